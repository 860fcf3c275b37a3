// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: every control in its place with its text and font,
// the window's own properties, the stacking, the tab order, the fonts'
// Cyrillic letters, the two long texts, and what a grab of the window shows
// where a fault in the layout would be seen.

#include "controls/formControls.h"
#include "controls/pictureBox.h"
#include "controls/microphoneProbe.h"
#include "windowFixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Holds the expected look of the lab window as a table and tests the built form against it. The
// fixture supplies the form, and most lookups go through its driver by object name, so the names
// tie table, stacking lists and tab lists together. Properties are read straight from the widgets;
// what depends on overlap, clipping or transparency is judged from pixels of a grab. Tests that
// grab the bench call Button2Click first, because the form starts on the title page, and compare
// stacking only after the work pages are built.
struct ControlRow {
    const char *name;
    const char *className;
    const char *parent;
    // Position is relative to the parent named above, not to the window, as QWidget::geometry
    // gives it.
    QRect geometry;
    // A null pointer means the text is not compared by the table test, as for Label9 and Label10,
    // whose lines have a test of their own. An empty string is a real expectation: the control
    // must show nothing.
    const char *text;
    FontSpec font;          // pixel size 0: the control shows no text
    bool autoSize = false;  // sized to its text: the size is the designer's measure
};

// The zero pixel size switches off the font checks for a row. It is the font that decides this,
// not the text: Lbl_otv starts empty but still has its font checked, since its row gives one.
constexpr FontSpec kNoFont{0};

// Rows are looked up by name, so their order carries no meaning; stacking is tested separately. P1
// to P4 share one rectangle on purpose, as pages laid over each other. Some rows overlap or
// overhang by design: Img_polz ends at 345 + 177 = 522, below the 490 pixel height of GroupBox3.
const ControlRow kControls[] = {
    {"Button1", "QPushButton", "Form1", {141, 632, 120, 25}, "Ход работы", kArial16},
    {"P1", "QFrame", "Form1", {0, 0, 992, 617}, "", kNoFont},
    {"Button2", "QPushButton", "Form1", {277, 632, 120, 25}, "Эксперимент", kArial16},
    {"Button3", "QPushButton", "Form1", {413, 632, 120, 25}, "Калькулятор", kArial16},
    {"Button4", "QPushButton", "Form1", {5, 632, 120, 25}, "Заставка", kArial16},
    {"Button5", "QPushButton", "Form1", {840, 632, 120, 25}, "Закрыть", kArial16},
    {"P2", "QFrame", "Form1", {0, 0, 992, 617}, "", kNoFont},
    {"P3", "QFrame", "Form1", {0, 0, 992, 617}, "", kNoFont},
    // The journal's, on the free stretch of the strip and under the answers.
    {"ButtonJournal", "QPushButton", "Form1", {549, 632, 120, 25}, "Журнал", kArial16},
    {"P4", "QFrame", "Form1", {0, 0, 992, 617}, "", kNoFont},
    {"ButtonRecord", "QPushButton", "GroupBox4", {696, 71, 120, 26}, "Записать", kArial16BoldItalic},

    {"Label1", "QLabel", "P1", {144, 16, 215, 24}, "Лабораторная работа", kArial21, true},
    {"GroupBox2", "GroupBox", "P1", {8, 104, 977, 385}, "", kNoFont},
    {"Shape1", "RectangleShape", "GroupBox2", {32, 8, 510, 149}, "", kNoFont},
    {"Image1", "PictureBox", "GroupBox2", {552, 10, 293, 80}, "", kNoFont},
    {"Image2", "PictureBox", "GroupBox2", {37, 13, 500, 139}, "", kNoFont},

    {"GroupBox1", "GroupBox", "P2", {8, 8, 976, 490}, "", kNoFont},
    {"Label9", "QLabel", "GroupBox1", {16, 16, 900, 257}, nullptr, kArial16Bold},
    {"Label10", "QLabel", "GroupBox1", {16, 272, 900, 217}, nullptr, kArial16Bold},

    {"Lbl_otv", "QLabel", "P3", {674, 484, 4, 18}, "", kArial16BoldItalic, true},
    {"GroupBox3", "GroupBox", "P3", {8, 8, 976, 490}, "", kNoFont},
    {"GroupBox4", "GroupBox", "P3", {8, 504, 977, 105}, "", kNoFont},

    {"Img_din", "PictureBox", "GroupBox3", {8, 8, 150, 150}, "", kNoFont},
    {"Img_gen", "PictureBox", "GroupBox3", {313, 8, 350, 190}, "", kNoFont},
    {"Img_graf", "PictureBox", "GroupBox3", {337, 45, 162, 110}, "", kNoFont},
    {"Lbl_ton", "QLabel", "GroupBox3", {344, 53, 81, 18}, "400 Гц", kArial16BoldItalic},
    {"Label3", "QLabel", "GroupBox3", {340, 174, 81, 18}, "ЧАСТОТА", kArial15Bold},
    {"Label7", "QLabel", "GroupBox3", {174, 452, 182, 18}, "Смещение микрофона", kArial16BoldItalic, true},
    {"Bevel1", "SunkenBevel", "GroupBox3", {80, 428, 816, 5}, "", kNoFont},
    {"Label8", "QLabel", "GroupBox3", {550, 452, 247, 18}, "Не забудьте включить звук !!!", kArial16BoldItalic, true},
    {"Img_ur", "PictureBox", "GroupBox3", {529, 56, 105, 97}, "", kNoFont},
    {"Img_polz", "MicrophoneProbe", "GroupBox3", {100, 345, 67, 177}, "", kNoFont},
    {"Lbl_lev", "QLabel", "GroupBox3", {528, 45, 105, 18}, "1000", kArial16BoldItalic},
    {"Image4", "PictureBox", "GroupBox3", {816, 8, 150, 150}, "", kNoFont},
    {"Shape12", "RectangleShape", "GroupBox3", {77, 10, 3, 40}, "", kNoFont},
    {"Shape6", "RectangleShape", "GroupBox3", {77, 10, 120, 3}, "", kNoFont},
    {"Shape2", "RectangleShape", "GroupBox3", {195, 10, 3, 167}, "", kNoFont},
    {"Shape4", "RectangleShape", "GroupBox3", {195, 176, 120, 3}, "", kNoFont},
    {"Shape13", "RectangleShape", "GroupBox3", {87, 20, 3, 30}, "", kNoFont},
    {"Shape5", "RectangleShape", "GroupBox3", {87, 20, 98, 3}, "", kNoFont},
    {"Shape3", "RectangleShape", "GroupBox3", {184, 20, 3, 168}, "", kNoFont},
    {"Shape7", "RectangleShape", "GroupBox3", {184, 186, 131, 3}, "", kNoFont},
    {"Shape17", "RectangleShape", "GroupBox3", {894, 10, 3, 40}, "", kNoFont},
    {"Shape15", "RectangleShape", "GroupBox3", {781, 10, 116, 3}, "", kNoFont},
    {"Shape9", "RectangleShape", "GroupBox3", {778, 10, 3, 167}, "", kNoFont},
    {"Shape10", "RectangleShape", "GroupBox3", {661, 176, 120, 3}, "", kNoFont},
    {"Shape16", "RectangleShape", "GroupBox3", {885, 20, 3, 30}, "", kNoFont},
    {"Shape14", "RectangleShape", "GroupBox3", {790, 18, 97, 3}, "", kNoFont},
    {"Shape8", "RectangleShape", "GroupBox3", {790, 20, 3, 168}, "", kNoFont},
    {"Shape11", "RectangleShape", "GroupBox3", {661, 186, 131, 3}, "", kNoFont},
    {"Button12", "QPushButton", "GroupBox3", {418, 172, 20, 22}, "1", kArial16Bold},
    {"Button11", "QPushButton", "GroupBox3", {439, 172, 20, 22}, "2", kArial16Bold},
    {"Button13", "QPushButton", "GroupBox3", {460, 172, 20, 22}, "3", kArial16Bold},
    {"Button14", "QPushButton", "GroupBox3", {481, 172, 20, 22}, "4", kArial16Bold},
    {"Button8", "QPushButton", "GroupBox3", {521, 172, 50, 22}, "вкл", kArial16},
    {"Button9", "QPushButton", "GroupBox3", {572, 172, 20, 22}, "1", kArial16Bold},
    {"Button10", "QPushButton", "GroupBox3", {593, 172, 20, 22}, "2", kArial16Bold},
    {"Button15", "QPushButton", "GroupBox3", {614, 172, 20, 22}, "3", kArial16Bold},
    {"Button16", "QPushButton", "GroupBox3", {635, 172, 20, 22}, "4", kArial16Bold},

    {"Label13", "QLabel", "GroupBox4", {6, 12, 211, 18}, "Длина хода левой волны :", kArial16BoldItalic, true},
    {"Label5", "QLabel", "GroupBox4", {317, 12, 20, 18}, "см", kArial16BoldItalic, true},
    {"Label6", "QLabel", "GroupBox4", {317, 44, 20, 18}, "см", kArial16BoldItalic, true},
    {"Label12", "QLabel", "GroupBox4", {422, 12, 154, 18}, "Номер максимума :", kArial16BoldItalic, true},
    {"Label14", "QLabel", "GroupBox4", {422, 44, 117, 18}, "Длина волны :", kArial16BoldItalic, true},
    {"Label15", "QLabel", "GroupBox4", {653, 44, 20, 18}, "см", kArial16BoldItalic, true},
    {"Label4", "QLabel", "GroupBox4", {6, 44, 225, 18}, "Длина хода правой волны :", kArial16BoldItalic},
    {"Lbl_prov", "QLabel", "GroupBox4", {694, 15, 259, 18}, "", kArial16BoldItalic},
    {"Button6", "QPushButton", "GroupBox4", {696, 39, 120, 26}, "Проверить", kArial16BoldItalic},
    {"Button7", "QPushButton", "GroupBox4", {832, 39, 120, 26}, "Сброс", kArial16BoldItalic},
    {"Ed_a", "QLineEdit", "GroupBox4", {256, 7, 49, 26}, "", kArial16BoldItalic},
    {"Ed_b", "QLineEdit", "GroupBox4", {256, 39, 49, 26}, "", kArial16BoldItalic},
    {"Ed_v", "QLineEdit", "GroupBox4", {592, 7, 49, 26}, "", kArial16BoldItalic},
    {"Ed_o", "QLineEdit", "GroupBox4", {592, 39, 49, 26}, "", kArial16BoldItalic},
};

// Tries the text-bearing kinds in turn. Any other widget, such as a frame or a shape, yields a
// null QString, which compares equal to an empty one, so its row can simply expect "".
QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return {};
}

// Qt keeps a widget's children in stacking order, and raising one moves it to the end, so the list
// reads from the bottom to the top. Only direct children are listed, not those nested deeper.
QStringList namesOfChildren(const QWidget *parent)
{
    QStringList names;
    // Child objects that are not widgets are left out, as they have no place in the stacking.
    for (const QObject *child : parent->children())
        if (child->isWidgetType())
            names << child->objectName();
    return names;
}

// Turns literals into a list that compares directly with what the form reports. Latin-1 is enough
// because object names are plain ASCII, unlike the Cyrillic texts, which are read as UTF-8.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *name : list)
        result << QString::fromLatin1(name);
    return result;
}

TEST_F(WindowTest, EveryControlStandsInItsPlaceWithItsTextAndFont)
{
    for (const ControlRow &row : kControls) {
        SCOPED_TRACE(row.name);
        const QWidget *widget = control(row.name);
        // Stops the test at a missing control, because each check below dereferences the pointer.
        ASSERT_NE(widget, nullptr);
        // The meta-object gives the most derived class declared with Q_OBJECT, so a control
        // replaced by a subclass of the expected type fails here.
        EXPECT_STREQ(widget->metaObject()->className(), row.className);
        EXPECT_EQ(widget->parentWidget()->objectName(), row.parent);
        if (row.autoSize) {
            // Sized to the text in a metric-compatible face: the designer's
            // measure within a few pixels, the place exact.
            EXPECT_EQ(widget->pos(), row.geometry.topLeft());
            // Label1, listed as 215 by 24, passes with a width of 211 to 219 and a height of 23 to
            // 25. Width gets more room because small differences in letter widths add up along the
            // text.
            EXPECT_NEAR(widget->width(), row.geometry.width(), 4);
            EXPECT_NEAR(widget->height(), row.geometry.height(), 1);
        } else {
            EXPECT_EQ(widget->geometry(), row.geometry);
        }
        if (row.text) {
            EXPECT_EQ(shownText(widget), QString::fromUtf8(row.text));
        }
        if (row.font.pixelSize) {
            // This is the family asked for, not the face the system found for it. A machine
            // without Arial still passes here; the face really used is examined in the next test.
            EXPECT_EQ(widget->font().family(), "Arial");
            EXPECT_EQ(widget->font().pixelSize(), row.font.pixelSize);
            EXPECT_EQ(widget->font().bold(), row.font.bold);
            EXPECT_EQ(widget->font().italic(), row.font.italic);
        }
    }
    // Pictures are shown at their own size.
    for (const PictureBox *picture : driver().controls<PictureBox>())
        EXPECT_EQ(picture->picture().size(), picture->size()) << picture->objectName().toStdString();
}

TEST_F(WindowTest, EveryTextFitsItsControlInAFaceWithCyrillicLetters)
{
    for (const QLabel *label : driver().controls<QLabel>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        // QFontInfo reports the face matched on this machine, which may be a substitute for the
        // family requested.
        const QString family = QFontInfo(label->font()).family();
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic)) << family.toStdString();
        const QFontMetrics metrics(label->font());
        // Spaces and line breaks need no glyph, so they are passed over; every other character
        // must exist in the font.
        for (const QChar letter : label->text())
            EXPECT_TRUE(letter.isSpace() || metrics.inFont(letter)) << QString(letter).toStdString();
        // A wrapping label is limited by height, so the height its text needs at the present width
        // is compared. Without wrapping, the width of the text is what counts, and it may fill the
        // label exactly.
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        } else {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
        }
    }
    // Buttons are held to a stricter rule than labels: the text must be narrower than the button,
    // not merely equal to it.
    for (const QPushButton *button : driver().controls<QPushButton>())
        EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width())
            << button->objectName().toStdString();
}

TEST_F(WindowTest, TheoryAndProcedureHaveTheirLinesAndQuotedTexts)
{
    const QStringList theory = control<QLabel>("Label9")->text().split('\n');
    const QStringList procedure = control<QLabel>("Label10")->text().split('\n');
    // A wrong count here need not end the test, as no theory line is read by index. The
    // procedure's count must be asserted, since index 8 is read below.
    EXPECT_EQ(theory.size(), 6);
    ASSERT_EQ(procedure.size(), 9);
    EXPECT_EQ(procedure[1], "");
    EXPECT_EQ(procedure[2], "Ход работы:");
    EXPECT_EQ(procedure[3], "Включите генератор.");
    EXPECT_EQ(procedure[8], "Занесите результат в поле и проверьте его.");
    // Catches stray blanks at either end of a line, and also a carriage return left by a different
    // line ending, which trimmed() would remove.
    for (const QString &line : theory + procedure)
        EXPECT_EQ(line, line.trimmed()) << line.toStdString();
}

TEST_F(WindowTest, TheWindowIsFixedWhiteWithCaptionIconAndNoMaximise)
{
    // The height is the 617 pixels of the pages plus a strip of 52 for the buttons under them.
    EXPECT_EQ(form->size(), QSize(992, 669));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const QString caption = form->windowTitle();
    // Only the beginning and the closing bracket are fixed; what stands between the brackets is
    // left open.
    EXPECT_TRUE(caption.startsWith("Интерференция звуковых волн  (")) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(")"));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_DOUBLE_EQ(form->windowOpacity(), 1.0);
    EXPECT_TRUE(form->windowIcon().availableSizes().contains(QSize(48, 48)));
}

TEST_F(WindowTest, ControlsAreStackedAsDesigned)
{
    // The bench and the journal are otherwise built only when first opened, and P3 and P4 would be
    // absent from the form's children.
    form->buildWorkPages();
    EXPECT_EQ(namesOfChildren(form.get()),
              names({"Button1", "P1", "Button2", "Button3", "Button4", "Button5", "P2", "P3", "Btn_help", "P4", "ButtonJournal"}));
    EXPECT_EQ(namesOfChildren(control("P3")), names({"Lbl_otv", "GroupBox3", "GroupBox4"}));
    EXPECT_EQ(namesOfChildren(control("GroupBox2")), names({"Shape1", "Image1", "Image2"}));
    EXPECT_EQ(namesOfChildren(control("GroupBox3")),
              names({"Img_din", "Img_gen", "Img_graf", "Lbl_ton", "Label3", "Label7", "Bevel1", "Label8",
                     "Img_ur", "Img_polz", "Lbl_lev", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6",
                     "Shape7", "Shape8", "Shape9", "Shape10", "Shape11", "Image4", "Shape12", "Shape13",
                     "Shape14", "Shape15", "Shape16", "Shape17", "BenchRays", "Button12", "Button11",
                     "Button13", "Button14", "Button8", "Button9", "Button10", "Button15", "Button16"}));
    // Labels under the fields and buttons of the answers.
    const QStringList answers = namesOfChildren(control("GroupBox4"));
    // Seven labels come first, at indexes 0 to 6, and their order is not checked. A missing name
    // gives -1 and fails as well.
    EXPECT_EQ(answers.indexOf("Lbl_prov"), 7);
    EXPECT_EQ(answers.indexOf("Lbl_tries"), 8);
    EXPECT_EQ(answers.indexOf("Lbl_status"), 9);
    // Takes everything from index 10 to the end, so an extra control stacked on top of the answers
    // fails too.
    EXPECT_EQ(answers.mid(10), names({"Button6", "Button7", "Ed_a", "Ed_b", "Ed_v", "Ed_o", "ButtonRecord"}));
}

// The names of the controls the Tab key visits from Button1 on, once round.
QStringList tabChain(TForm1 &form)
{
    // focusWidget() returns null while no window of the application is active, and the loop below
    // dereferences it.
    QApplication::setActiveWindow(&form);
    LabDriver(form).control("Button1")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // Each name is noted before Tab is pressed, so Button1 opens the list and is not repeated at
    // its end. The limit of 40 ends a chain that never comes back to Button1; the longest expected
    // one, on the bench, has 6 + 17 = 23 stops.
    do {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget()->objectName() != "Button1" && visited.size() < 40);
    return visited;
}

// The microphone follows the generator's buttons, so the keys can move it,
// and "Записать" the microphone; the journal's button follows the calculator's.
TEST_F(WindowTest, TabVisitsTheButtonsThenTheBenchThenTheAnswers)
{
    // These six lead the chain on every page. Tab skips hidden widgets, so on the title page they
    // are all there is, and each later page adds only its own controls.
    const QStringList navigation = names({"Button1", "Button2", "Button3", "ButtonJournal", "Button4", "Button5"});
    EXPECT_EQ(tabChain(*form), navigation);
    form->Button2Click();
    EXPECT_EQ(tabChain(*form),
              navigation + names({"Button8", "Button9", "Button10", "Button11", "Button12", "Button13",
                                  "Button14", "Button15", "Button16", "Img_polz", "ButtonRecord", "Button6",
                                  "Button7", "Ed_a", "Ed_b", "Ed_v", "Ed_o"}));
    form->ButtonJournalClick();
    EXPECT_EQ(tabChain(*form),
              navigation + names({"Ed_pupil", "Ed_class", "Tbl_journal", "ButtonDeleteRecord", "Lbl_results",
                                  "Ed_conclusion", "ButtonSaveReport", "ButtonPrint", "ButtonExportCsv",
                                  "ButtonNewJournal", "ButtonSettings"}));
}

// The comparison includes alpha, which qRgb sets to 255, so a transparent white pixel does not
// count.
bool isWhite(QRgb pixel)
{
    return pixel == qRgb(255, 255, 255);
}

// Pages fill rows 0 to 616, so row 617 is the first of the strip and 668 the last of the window.
// The buttons stand in rows 632 to 656, which lets both be checked across the full width. The
// columns checked over the strip's whole height miss the buttons: 130 and 136 lie between 125 and
// 141, 700 between 669 and 840, and 980 beyond 960.
TEST_F(WindowTest, TheStripUnderThePagesIsWhiteOnEveryPage)
{
    for (void (TForm1::*showPage)() : {&TForm1::Button4Click, &TForm1::Button1Click, &TForm1::Button2Click}) {
        (form.get()->*showPage)();
        const QImage shot = screenshot();
        for (int x = 0; x < shot.width(); ++x) {
            // Asserting rather than expecting ends the test at the first bad pixel, instead of
            // reporting hundreds along the row.
            ASSERT_TRUE(isWhite(shot.pixel(x, 617))) << x;
            ASSERT_TRUE(isWhite(shot.pixel(x, 668))) << x;
        }
        // Between the buttons, from the pages' edge to the window's.
        for (int y = 617; y < 669; ++y)
            for (int x : {130, 136, 700, 980})
                ASSERT_TRUE(isWhite(shot.pixel(x, y))) << x << "," << y;
        // The page itself is not white: it ends where the strip begins.
        EXPECT_FALSE(isWhite(shot.pixel(600, 612)));
    }
}

TEST_F(WindowTest, TheLoudspeakersShowTheirWhiteBackground)
{
    form->Button2Click();
    const QImage shot = screenshot();
    // The wires over each picture reach down to 50 on the bench, which is 42 within a picture
    // placed at 8. The upper pair of points, at 60, is therefore clear of them too.
    for (const char *name : {"Img_din", "Image4"}) {
        // The bottom corners of the photograph, clear of the wires.
        for (QPoint corner : {QPoint(2, 147), QPoint(147, 147), QPoint(2, 60), QPoint(147, 60)})
            EXPECT_TRUE(isWhite(shot.pixel(onWindow(name, corner)))) << name << " " << corner.x() << "," << corner.y();
    }
}

TEST_F(WindowTest, TheMicrophoneIsCutOffAtTheBenchsLowerEdge)
{
    form->Button2Click();
    QWidget *microphone = &driver().microphone();
    // Forty rows starting just under the bench, more than the 32 by which the microphone overhangs
    // it.
    const QRect below = QRect(onWindow("GroupBox3", {0, 490}), QSize(976, 40));
    // Taken while the microphone stands at its starting place, 100, which is why the loop shifts
    // it by left - 100. Its 140 rows end at 345 + 140 = 485, still above the bench's edge at 490.
    const QRect inside = QRect(microphone->mapTo(form.get(), QPoint(0, 0)), QSize(67, 140));
    for (int left : {100, 450, 809}) {
        driver().moveMicrophoneTo(left);
        // Two grabs differ only in whether the microphone is visible, so any difference between
        // them is its doing. Showing it again readies the next round.
        const QImage shown = screenshot();
        microphone->hide();
        const QImage hidden = screenshot();
        microphone->show();
        EXPECT_EQ(shown.copy(below), hidden.copy(below)) << left;
        // Guards the check above: a microphone that was not drawn at all would also leave the area
        // below unchanged.
        EXPECT_NE(shown.copy(inside.translated(left - 100, 0)), hidden.copy(inside.translated(left - 100, 0))) << left;
    }
}

TEST_F(WindowTest, ReadOutsLieOverTheDisplaySurfaces)
{
    form->Button2Click();
    const QRgb screenColour = qRgb(53, 54, 60);
    // Both surfaces must be drawn before the grab; untouched, they let the generator's picture
    // through, as the last test shows.
    form->Graf();
    form->urov();
    const QImage shot = screenshot();
    for (const char *name : {"Lbl_ton", "Lbl_lev"}) {
        const QWidget *label = control(name);
        // Counts white pixels inside the read-out's rectangle. If the surface covered the label,
        // its letters would be missing and the count would stay low.
        int lit = 0;
        for (int y = 0; y < label->height(); ++y)
            for (int x = 0; x < label->width(); ++x)
                lit += isWhite(shot.pixel(onWindow(name, {x, y})));
        EXPECT_GT(lit, 20) << name;
    }
    // Elsewhere the surfaces show their dark screen.
    EXPECT_EQ(shot.pixel(onWindow("Img_graf", {150, 100})), screenColour);
    // The point is below the level read-out, which overlaps only the top few rows of this surface,
    // and above the meter's lit rows near the bottom.
    EXPECT_EQ(shot.pixel(onWindow("Img_ur", {50, 50})), screenColour);
}

TEST_F(WindowTest, TheGeneratorsScreensShowThroughTheEmptySurfaces)
{
    form->Button2Click();
    const QImage shot = screenshot();
    // The reference is the picture itself, free of anything laid over it.
    const QImage generator = control<PictureBox>("Img_gen")->picture();
    for (const char *name : {"Img_graf", "Img_ur"}) {
        // Surface and generator share a parent, so subtracting positions gives the surface's
        // centre in the picture's own coordinates. For Img_graf the centre is (417, 99), and less
        // (313, 8) that makes (104, 91).
        const QPoint point = control(name)->geometry().center() - control("Img_gen")->pos();
        // Alpha is forced to opaque on the picture's side, so that only the colours can differ
        // from the grab.
        EXPECT_EQ(shot.pixel(onWindow("Img_gen", point)), generator.pixel(point) | 0xff000000) << name;
    }
}

} // namespace
