// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/formControls.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Enter and Return click the focused button, as Space does. Qt's buttons
// take them only inside a dialog, and marking them as dialog buttons would
// change how they are drawn.
class EnterClicks : public QObject
{
public:
    explicit EnterClicks(QPushButton *button)
        : QObject(button)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
};

// Drawn checked, in the style's own pressed look, while its value is chosen.
class ChoiceButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

} // namespace

QFont arialFont(FontSpec face)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(face.pixelSize);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    return font;
}

GroupBox *addGroupBox(QWidget *parent, const char *name, QRect geometry, GroupBox::Frame frame)
{
    auto *box = new GroupBox(frame, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QLabel *addLabel(QWidget *parent, const LabelSpec &control)
{
    auto *label = new QLabel(parent);
    label->setObjectName(control.name);
    label->setTextFormat(Qt::PlainText);
    label->setText(QCoreApplication::translate(kControlTexts, control.text));
    label->setFont(arialFont(control.font));
    label->setAlignment(Qt::AlignTop | ((control.options & Centred) ? Qt::AlignHCenter : Qt::AlignLeft));
    if (control.colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, control.colour);
        label->setPalette(palette);
    }
    label->setGeometry(control.geometry);
    // Measured before word wrap is on, so a one-line text keeps one line;
    // an empty label keeps the width of a space.
    if (control.options & AutoSize) {
        const QSize text = label->sizeHint();
        label->resize(!label->text().isEmpty() ? text.width() : label->fontMetrics().horizontalAdvance(' '), text.height());
    }
    label->setWordWrap(control.options & WordWrap);
    return label;
}

QPushButton *addButton(QWidget *parent, const ButtonSpec &control)
{
    const QString text = QCoreApplication::translate(kControlTexts, control.text);
    auto *button = control.choice ? new ChoiceButton(text, parent) : new QPushButton(text, parent);
    button->setCheckable(control.choice);
    button->setObjectName(control.name);
    button->setFont(arialFont(control.font));
    button->setGeometry(control.geometry);
    new EnterClicks(button);
    return button;
}

QLineEdit *addEdit(QWidget *parent, const char *name, QRect geometry, FontSpec font)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFont(arialFont(font));
    edit->setGeometry(geometry);
    return edit;
}
