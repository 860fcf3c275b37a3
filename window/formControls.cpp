/*
 * Builds group boxes, labels, buttons and line edits from a name, a geometry and a font, and sets
 * the stacking order among siblings. Each builder creates its widget under the given parent, which
 * then owns it, and returns the plain pointer for further set-up. The object name given here is
 * what stackInOrder later searches by, so the widgets have to be built before they are stacked.
 */
#include "formControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The size is in pixels, not points, so text keeps its proportion to the pixel geometries whatever
// the screen's resolution.
QFont arialFont(FontSpec spec)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(spec.pixelSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

GroupBox *addGroupBox(QWidget *parent, const char *name, QRect geometry, GroupBox::Frame frame)
{
    auto *box = new GroupBox(frame, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QLabel *addLabel(QWidget *parent, const LabelSpec &spec)
{
    auto *label = new QLabel(parent);
    label->setObjectName(spec.name);
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(spec.text));
    label->setFont(arialFont(spec.font));
    label->setAlignment(Qt::AlignTop | ((spec.options & Centred) ? Qt::AlignHCenter : Qt::AlignLeft));
    // An invalid colour leaves the label with its inherited text colour.
    if (spec.colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, spec.colour);
        label->setPalette(palette);
    }
    label->setGeometry(spec.geometry);
    // Measured before word wrap is on, so a one-line text keeps one line;
    // an empty label keeps the width of a space.
    if (spec.options & AutoSize) {
        const QSize text = label->sizeHint();
        label->resize(spec.text[0] ? text.width() : label->fontMetrics().horizontalAdvance(' '), text.height());
    }
    label->setWordWrap(spec.options & WordWrap);
    return label;
}

QPushButton *addButton(QWidget *parent, const ButtonSpec &spec)
{
    auto *button = new QPushButton(QString::fromUtf8(spec.text), parent);
    button->setObjectName(spec.name);
    button->setFont(arialFont(spec.font));
    button->setGeometry(spec.geometry);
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

// Raising the names in turn leaves the last on top; every name must already belong to a direct
// child of parent.
void stackInOrder(QWidget *parent, std::initializer_list<const char *> bottomToTop)
{
    for (const char *name : bottomToTop)
        parent->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly)->raise();
}
