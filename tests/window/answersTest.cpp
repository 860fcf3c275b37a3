// The answer fields: what typing into them lets through, and the check and
// reset buttons.

#include "windowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

class AnswersTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->Button2Click();
        QApplication::setActiveWindow(form.get());
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        WindowTest::TearDown();
    }

    // Types the text key by key, each key carrying its character.
    static void type(QWidget *field, const QString &text)
    {
        for (const QChar character : text) {
            const auto key = Qt::Key(character.toUpper().unicode());
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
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

TEST_F(AnswersTest, EditingKeysWorkAndShortcutCharactersAreRefused)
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

    // Copy, cut, paste and undo from the keyboard do nothing here.
    QGuiApplication::clipboard()->setText("99");
    field->selectAll();
    for (char letter : {'c', 'x', 'v', 'z'}) {
        QTest::keyClick(field, letter, Qt::ControlModifier);
        EXPECT_EQ(field->text(), "27,") << "Ctrl+" << letter;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "99");
    // Pasting from the context menu is not filtered.
    field->paste();
    EXPECT_EQ(field->text(), "99");

    // Tab still moves the focus on.
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Button1");
}

TEST_F(AnswersTest, TheCheckShowsTheExpectedWavelengthForTheCurrentTone)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    auto *check = control<QPushButton>("Button6");
    // With no answer, nothing changes.
    check->click();
    EXPECT_EQ(shown("Lbl_prov"), "");

    edit("Ed_o")->setText(",");
    const std::pair<int, const char *> cases[] = {{400, "82,50"}, {600, "55,00"}, {800, "41,25"}, {1000, "33,00"}};
    for (const auto &[ton, expected] : cases) {
        lab::ton = ton;
        check->click();
        EXPECT_EQ(shown("Lbl_prov"), expected);
    }
    QLocale::setDefault(QLocale::c());
    lab::ton = 400;
    check->click();
    EXPECT_EQ(shown("Lbl_prov"), "82.50");
    // An emptied answer leaves the last result standing.
    edit("Ed_o")->clear();
    lab::ton = 800;
    check->click();
    EXPECT_EQ(shown("Lbl_prov"), "82.50");
}

TEST_F(AnswersTest, ResetEmptiesTheFieldsAndTheResultOnly)
{
    for (const char *name : {"Ed_a", "Ed_b", "Ed_v", "Ed_o"})
        edit(name)->setText("12");
    control<QPushButton>("Button6")->click();
    ASSERT_NE(shown("Lbl_prov"), "");
    lab::gen_on = 1;
    lab::setBothAmplitudes(2000);
    control<QPushButton>("Button7")->click();
    for (const char *name : {"Ed_a", "Ed_b", "Ed_v", "Ed_o"})
        EXPECT_EQ(edit(name)->text(), "") << name;
    EXPECT_EQ(shown("Lbl_prov"), "");
    EXPECT_EQ(lab::gen_on, 1);
    EXPECT_EQ(lab::ch_amp[lab::kLeft].load(), 2000);
    EXPECT_EQ(shown("Lbl_lev"), "1000");
}

} // namespace
