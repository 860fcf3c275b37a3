// SPDX-License-Identifier: GPL-3.0-or-later
// The answer fields: what typing into them lets through, and the check and
// reset buttons.

#include "windowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

class AnswersTest : public WindowTest
{
protected:
    // The answer fields are on the page Button2Click opens, and they can take the focus only once
    // their window is active.
    void SetUp() override
    {
        WindowTest::SetUp();
        form->Button2Click();
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override
    {
        // Set back after every test, because the default locale belongs to the process and would
        // otherwise reach the next test.
        QLocale::setDefault(QLocale::system());
        WindowTest::TearDown();
    }

    // Types the text key by key, each key carrying its character.
    static void type(QWidget *field, const QString &text)
    {
        for (const QChar character : text) {
            // Qt's key codes for Latin letters are those of the capitals, so 'a' goes out as Key_A
            // while the event's text stays "a". Digits and punctuation are not changed by toUpper.
            const auto key = Qt::Key(character.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
            // sendEvent delivers at once, so the events can live on the stack and the field can be
            // read as soon as type() returns.
            QApplication::sendEvent(field, &press);
            QApplication::sendEvent(field, &release);
        }
    }

    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    std::string shown(const char *name) const { return control<QLabel>(name)->text().toStdString(); }
};

TEST_F(AnswersTest, TypingLetsThroughDigitsAndOneComma)
{
    struct Case {
        const char *typed;
        const char *text;
    };
    // Typing is judged key by key: in "12.3.4" the first full stop becomes the comma, the second
    // is dropped and the 4 still goes in, giving "12,34".
    const Case cases[] = {
        {"1.5", "1,5"},
        {"1,5,.", "1,5"},
        {"12.3.4", "12,34"},
        {"a1-2 x+", "12"},
        {".", ","},
        {"ф7", "7"}, // a Cyrillic letter
    };
    for (const char *name : {"Ed_a", "Ed_b", "Ed_v", "Ed_o"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(name) + " typed " + c.typed);
            QLineEdit *field = edit(name);
            field->clear();
            field->setFocus();
            type(field, QString::fromUtf8(c.typed));
            EXPECT_EQ(field->text().toStdString(), c.text);
        }
    }
}

TEST_F(AnswersTest, EditingKeysAndTheStandardShortcutsWork)
{
    QLineEdit *field = edit("Ed_o");
    field->setFocus();
    QTest::keyClicks(field, "12,5");
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "12,");
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), "2,");
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClicks(field, "7");
    EXPECT_EQ(field->text(), "27,");

    // The standard shortcuts work: select all, copy, cut, paste, undo.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "27,");
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "27,");
    // A new answer replaces the selected old one, rather than joining it.
    QTest::keyClicks(field, "4");
    EXPECT_EQ(field->text(), "4");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "27,");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "27,");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "27,");
    // What Ctrl+V brings in meets the rule: a full stop becomes the comma,
    // letters and a second comma are refused.
    const struct {
        const char *before, *clipboard, *after;
    } pastes[] = {{"", "1.5", "1,5"}, {"", "abc", ""}, {"3,", "4,5", "3,"}, {"7", "12", "712"}};
    for (const auto &paste : pastes) {
        field->setText(paste.before);
        QGuiApplication::clipboard()->setText(paste.clipboard);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), paste.after) << "Ctrl+V of " << paste.clipboard << " into " << paste.before;
    }
    // Pasting digits from the context menu replaces the selection.
    QGuiApplication::clipboard()->setText("99");
    field->selectAll();
    field->paste();
    EXPECT_EQ(field->text(), "99");

    // Tab still moves the focus on.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button1");
}

// The ways text reaches an edit other than a typed key, each bringing text
// into a field that already holds some, the cursor at its end.
using Route = void (*)(QLineEdit *field, const QString &text);

void pasteFromContextMenu(QLineEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    // The clipboard is filled first because Qt enables Paste according to what it holds when the
    // menu is made. The caller owns the menu, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    const auto actions = menu->actions();
    // Found by Qt's own translated label, and only by its beginning, since Qt may append the
    // shortcut to it.
    const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
        return action->text().startsWith(QLineEdit::tr("&Paste"));
    });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
}

void pasteWithShiftInsert(QLineEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    // Unlike Ctrl+V, this shortcut does paste, so it has to keep to the same rule as the menu.
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

void drop(QLineEdit *field, const QString &text)
{
    // Both events only point to the data, so it has to outlive them.
    QMimeData data;
    data.setText(text);
    // Four pixels from the right edge lies beyond these short texts, so the drop lands after the
    // last character, as the other routes do.
    const QPointF atTheEnd(field->width() - 4, field->height() / 2);
    // As a drag ends over the field: it enters, then drops.
    QDragEnterEvent enter(atTheEnd.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent event(atTheEnd, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &event);
}

void commitFromInputMethod(QLineEdit *field, const QString &text)
{
    QInputMethodEvent event;
    // A commit string arrives as finished text with no key press, so a filter on keys alone would
    // not see it.
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}

TEST_F(AnswersTest, TextArrivingByAnyRouteIsHeldToTheKeyRule)
{
    const std::pair<const char *, Route> routes[] = {
        {"context menu paste", &pasteFromContextMenu},
        {"Shift+Insert", &pasteWithShiftInsert},
        {"drop", &drop},
        {"input method", &commitFromInputMethod},
    };
    struct Case {
        const char *before;
        const char *arriving;
        const char *after;
    };
    // Arriving text is taken whole or not at all, and judged together with what the field holds:
    // "5,0" is fine by itself but refused after "2,", where it would make a second comma. Typing
    // the same characters would keep the allowed ones.
    const Case cases[] = {
        {"1", "25", "125"},
        {"", "1.5", "1,5"},   // a full stop becomes the comma, as typed
        {"3", ",75", "3,75"},
        {"7", "abc", "7"},    // letters: refused
        {"7", "12a", "7"},    // refused as a whole, not cut down to 12
        {"2,", "5,0", "2,"},  // a second comma
        {"", "1,2,3", ""},
        {"4", " 5", "4"},
        {"4", "-5", "4"},
        {"8", "9\b", "8"},
        {"8", "٣", "8"},       // an Arabic-Indic digit
        {"", "и", ""},        // a Cyrillic letter
    };
    for (const auto &[routeName, route] : routes) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(routeName) + ": \"" + c.arriving + "\" into \"" + c.before + "\"");
            QLineEdit *field = edit("Ed_o");
            field->setText(QString::fromUtf8(c.before));
            field->setFocus();
            // Moves the cursor to the end without selecting, so the text is added to the old one
            // and does not replace it.
            field->end(false);
            route(field, QString::fromUtf8(c.arriving));
            EXPECT_EQ(field->text().toStdString(), c.after);
        }
    }
}

TEST_F(AnswersTest, TheCheckShowsTheExpectedWavelengthForTheCurrentTone)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto *check = control<QPushButton>("Button6");
    // With no answer, nothing changes.
    check->click();
    EXPECT_EQ(shown("Lbl_prov"), "");

    edit("Ed_o")->setText(",");
    const std::pair<void (TForm1::*)(), const char *> cases[] = {{&TForm1::Button12Click, "82,50"},
                                                                {&TForm1::Button11Click, "55,00"},
                                                                {&TForm1::Button13Click, "41,25"},
                                                                {&TForm1::Button14Click, "33,00"}};
    for (const auto &[selectTone, expected] : cases) {
        (form.get()->*selectTone)();
        check->click();
        EXPECT_EQ(shown("Lbl_prov"), expected);
    }
    QLocale::setDefault(QLocale::c());
    form->Button12Click(); // 400 Hz
    check->click();
    EXPECT_EQ(shown("Lbl_prov"), "82.50");
    // An emptied answer leaves the last result standing.
    edit("Ed_o")->clear();
    check->click();
    EXPECT_EQ(shown("Lbl_prov"), "82.50");
    // Another frequency takes away the result that spoke of the one before.
    form->Button13Click(); // 800 Hz
    EXPECT_EQ(shown("Lbl_prov"), "");
}

TEST_F(AnswersTest, ResetEmptiesTheFieldsAndTheResultOnly)
{
    for (const char *name : {"Ed_a", "Ed_b", "Ed_v", "Ed_o"})
        edit(name)->setText("12");
    control<QPushButton>("Button6")->click();
    ASSERT_NE(shown("Lbl_prov"), "");
    form->Button8Click();
    form->Button10Click();
    control<QPushButton>("Button7")->click();
    for (const char *name : {"Ed_a", "Ed_b", "Ed_v", "Ed_o"})
        EXPECT_EQ(edit(name)->text(), "") << name;
    EXPECT_EQ(shown("Lbl_prov"), "");
    EXPECT_EQ(form->bench().selection().gen_on, 1);
    EXPECT_EQ(form->channels().amplitudes().left, 2000);
    EXPECT_EQ(shown("Lbl_lev"), "2000");
}

} // namespace
