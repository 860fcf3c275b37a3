// SPDX-License-Identifier: GPL-3.0-or-later
// In each language every label's and button's text, and every column head
// of the journal, fits the rectangle the window's design gives it, at the
// window's fonts: a text that would not fit is to be reworded, never clipped.

#include "languageFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QStyleOptionButton>
#include <QTableView>

#include <map>

namespace {

// The labels that take the size of their text, with the room the design
// leaves them: up to the next control on their line, or to the edge of
// their page or box.
const std::map<QString, int> kRoom = {
    {"Label1", 840},  // alone at the top of the title page
    {"Label7", 368},  // the rail's captions, side by side
    {"Label8", 418},
    {"Label13", 250}, // the answers' captions, before their fields
    {"Label12", 170}, {"Label14", 170},
    {"Label5", 105},  {"Label6", 105}, // the units, before the next caption
    {"Label15", 43},  // before the check button
};

class TextFitTest : public LanguageTest, public testing::WithParamInterface<LabLanguage>
{
protected:
    // Fails for each control whose text does not fit.
    void expectFit() const
    {
        QStringList found;
        for (const QLabel *label : driver().controls<QLabel>()) {
            const QString name = label->objectName();
            const int width = kRoom.count(name) ? kRoom.at(name) : label->width();
            const QSize needed = label->wordWrap()
                ? QSize(width, label->heightForWidth(width))
                : label->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), 0, label->text()).size();
            if (needed.width() > width || needed.height() > label->height())
                found << QStringLiteral("%1 \"%2\": needs %3 × %4, has %5 × %6")
                             .arg(name, label->text())
                             .arg(needed.width()).arg(needed.height()).arg(width).arg(label->height());
        }
        for (const QPushButton *button : driver().controls<QPushButton>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            if (needed > room.width())
                found << QStringLiteral("%1 \"%2\": needs %3, has %4")
                             .arg(button->objectName(), button->text()).arg(needed).arg(room.width());
        }
        // The journal's column heads, each within its column.
        for (const QTableView *table : driver().controls<QTableView>()) {
            const QHeaderView *header = table->horizontalHeader();
            for (int column = 0; column < header->count(); ++column) {
                const QString head = table->model()->headerData(column, Qt::Horizontal).toString();
                // What the header itself asks for the text and its margins.
                const int needed = header->sectionSizeHint(column);
                if (needed > header->sectionSize(column))
                    found << QStringLiteral("%1 column %2 \"%3\": needs %4, has %5")
                                 .arg(table->objectName()).arg(column).arg(head).arg(needed)
                                 .arg(header->sectionSize(column));
            }
        }
        for (const QString &misfit : found)
            ADD_FAILURE() << misfit.toStdString();
    }
};

TEST_P(TextFitTest, EveryTextFitsItsControl)
{
    startIn(GetParam());
    // The read-outs and the switch at each of their texts.
    using Select = void (TForm1::*)();
    for (Select frequency : {&TForm1::Button12Click, &TForm1::Button11Click, &TForm1::Button13Click,
                             &TForm1::Button14Click}) {
        (form.get()->*frequency)();
        expectFit();
    }
    form->Button16Click();
    form->Button8Click();
    control<QLineEdit>("Ed_o")->setText("1");
    control<QPushButton>("Button6")->click();
    expectFit();
    // The status line's longest record: 1000 Hz, a three-digit place and
    // difference, a maximum of order 15.
    driver().moveMicrophoneTo(801);
    control<QPushButton>("ButtonRecord")->click();
    ASSERT_FALSE(control<QLabel>("Lbl_status")->text().isEmpty());
    expectFit();

    // The frequency hidden and the answer graded: the letters, "? Hz", the
    // verdict and the tries, and after three wrong tries, as the teacher may
    // have it, the verdict with the expected value.
    lab::TeacherSettings teacher;
    teacher.hiddenFrequency = true;
    teacher.gradeAnswer = true;
    teacher.expectedShown = lab::ExpectedShown::AfterTries;
    form->setTeacherSettings(teacher);
    expectFit();
    for (int wrong = 0; wrong < 3; ++wrong)
        control<QPushButton>("Button6")->click();
    expectFit();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, testing::Values(LabLanguage::Russian, LabLanguage::English),
                         [](const testing::TestParamInfo<LabLanguage> &info) {
                             return std::string(info.param == LabLanguage::English ? "English" : "Russian");
                         });

} // namespace
