// SPDX-License-Identifier: GPL-3.0-or-later
// With a pseudo-translation that wraps every text of the sources in ⟦ ⟧,
// every text the window shows and every name and description a screen
// reader hears carries the marks, on every page and in every message: a
// text without them did not go through the translation.

#include "languageFixture.h"

#include "accessibility/accessibleControls.h"
#include "handbook/handbook.h"
#include "settings/settingsDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <set>

namespace {

bool hasWords(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Qt's standard buttons (OK) come with Qt's own translation.
bool isQtsOwn(const QWidget *widget)
{
    const auto *box = qobject_cast<const QDialogButtonBox *>(widget->parentWidget());
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return box && button && box->standardButton(const_cast<QAbstractButton *>(button)) != QDialogButtonBox::NoButton;
}

class PseudoTranslationTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        auto pseudo = std::make_unique<QTranslator>();
        ASSERT_TRUE(pseudo->load(QStringLiteral(PSEUDO_QM))) << PSEUDO_QM;
        startIn(std::move(pseudo));
    }

    void note(const QString &where, const QString &text)
    {
        if (hasWords(text) && !text.contains(QStringLiteral("⟦")))
            unmarked.insert(where + QStringLiteral(": \"") + text + QStringLiteral("\""));
    }

    // The shown texts of the window or dialog and its visible controls.
    void walkWidgets(QWidget *top)
    {
        note(top->objectName() + QStringLiteral(" title"), top->windowTitle());
        for (QWidget *widget : driver().controls<QWidget>(top)) {
            if (!widget->isVisibleTo(top) || isQtsOwn(widget))
                continue;
            const QString name = widget->objectName();
            if (auto *label = qobject_cast<QLabel *>(widget))
                note(name, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                note(name, button->text());
            else if (auto *edit = qobject_cast<QLineEdit *>(widget))
                note(name, edit->text());
            else if (auto *choices = qobject_cast<QComboBox *>(widget))
                for (int i = 0; i < choices->count(); ++i)
                    note(name + QStringLiteral(" item"), choices->itemText(i));
            note(name + QStringLiteral(" tooltip"), widget->toolTip());
        }
    }

    // What a screen reader hears of the object and all below it.
    void walkAccessible(QAccessibleInterface *object, const QString &path)
    {
        if (!object || object->state().invisible)
            return;
        const QString here = path + QLatin1Char('/') + (object->object() ? object->object()->objectName() : QString());
        if (!(object->object() && object->object()->isWidgetType()
              && isQtsOwn(static_cast<QWidget *>(object->object())))) {
            note(here + QStringLiteral(" name"), object->text(QAccessible::Name));
            note(here + QStringLiteral(" description"), object->text(QAccessible::Description));
        }
        for (int i = 0; i < object->childCount(); ++i)
            walkAccessible(object->child(i), here);
    }

    void walk(QWidget *top)
    {
        walkWidgets(top);
        walkAccessible(QAccessible::queryAccessibleInterface(top), QString());
    }

    // Walks the next modal message box, then answers it.
    void walkNextMessageBox()
    {
        QTimer::singleShot(0, form.get(), [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            walk(box);
            box->accept();
        });
    }

    std::set<QString> unmarked;
};

TEST_F(PseudoTranslationTest, EveryShownTextAndAccessibleNameIsTranslated)
{
    // The program's name; its description is Qt's, the program's path.
    note(QStringLiteral("application"), QAccessible::queryAccessibleInterface(qApp)->text(QAccessible::Name));
    for (auto page : {&TForm1::Button4Click, &TForm1::Button1Click, &TForm1::Button2Click}) {
        (form.get()->*page)();
        walk(form.get());
    }
    // The generator on, with a checked answer.
    form->Button8Click();
    control<QLineEdit>("Ed_o")->setText("33");
    control<QPushButton>("Button6")->click();
    walk(form.get());
    auto *announcer = driver().control<accessibility::LiveAnnouncer>(QString());
    note(QStringLiteral("announcement"), announcer->message());
    form->Button8Click();
    walk(form.get());

    // The messages: no sound device, no calculator.
    deviceAvailable = false;
    walkNextMessageBox();
    form->Button8Click();
    form->Button8Click();
    *calculatorAnswer = platform::CalculatorStart::NotInstalled;
    walkNextMessageBox();
    form->Button3Click();

    // The handbook and its About box.
    form->Btn_helpClick();
    Handbook *handbook = driver().control<Handbook>(QString());
    walk(handbook);
    QTimer::singleShot(0, form.get(), [this] {
        QWidget *about = QApplication::activeModalWidget();
        ASSERT_NE(about, nullptr);
        walk(about);
        about->close();
    });
    driver().control<QPushButton>("AboutButton", handbook)->click();

    // The teacher's settings, and the bench with the frequency hidden and
    // the answer graded.
    form->Button4Click();
    form->settingsClick();
    auto *settings = driver().control<SettingsDialog>(QString());
    ASSERT_NE(settings, nullptr);
    walk(settings);
    settings->reject();
    lab::TeacherSettings teacher;
    teacher.hiddenFrequency = true;
    teacher.gradeAnswer = true;
    form->setTeacherSettings(teacher);
    form->Button2Click();
    control<QLineEdit>("Ed_o")->setText("1");
    control<QPushButton>("Button6")->click();
    walk(form.get());
    note(QStringLiteral("graded announcement"), announcer->message());

    // The journal page with a record in it, and the question before a new journal.
    control<QPushButton>("ButtonRecord")->click();
    note(QStringLiteral("record announcement"), announcer->message());
    form->ButtonJournalClick();
    walk(form.get());
    const QAbstractItemModel *records = control<QTableView>("Tbl_journal")->model();
    for (int column = 0; column < records->columnCount(); ++column) {
        note(QStringLiteral("journal heading"), records->headerData(column, Qt::Horizontal).toString());
        note(QStringLiteral("journal cell"), records->index(0, column).data().toString());
    }
    control<QPushButton>("ButtonNewJournal")->click();
    auto *question = driver().control<QMessageBox>("NewJournalQuestion");
    ASSERT_NE(question, nullptr);
    walk(question);
    question->reject();

    for (const QString &text : unmarked)
        ADD_FAILURE() << "not translated: " << text.toStdString();
}

} // namespace
