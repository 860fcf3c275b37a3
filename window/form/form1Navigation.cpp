// SPDX-License-Identifier: GPL-3.0-or-later
// The strip under the pages: three page buttons, the calculator, the
// handbook's «?» and "Закрыть", visible on every page, with the journal's
// button after the calculator.

#include "controls/formControls.h"
#include "handbook/handbook.h"
#include "form/mainUnit.h"

#include <QFrame>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int kStripTop = 632;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 25;

constexpr ButtonSpec kNavigationButtons[] = {
    {"Button4", {5, kStripTop, kButtonWidth, kButtonHeight}, QT_TRANSLATE_NOOP("TForm1", "Заставка"), kArial16},
    {"Button1", {141, kStripTop, kButtonWidth, kButtonHeight}, QT_TRANSLATE_NOOP("TForm1", "Ход работы"), kArial16},
    {"Button2", {277, kStripTop, kButtonWidth, kButtonHeight}, QT_TRANSLATE_NOOP("TForm1", "Эксперимент"), kArial16},
    {"Button3", {413, kStripTop, kButtonWidth, kButtonHeight}, QT_TRANSLATE_NOOP("TForm1", "Калькулятор"), kArial16},
    {"Button5", {840, kStripTop, kButtonWidth, kButtonHeight}, QT_TRANSLATE_NOOP("TForm1", "Закрыть"), kArial16},
};
// Small, just before "Закрыть".
constexpr ButtonSpec kHelpButton = {"Btn_help", {807, kStripTop, kButtonHeight, kButtonHeight}, "?", kArial16};

} // namespace

void TForm1::buildNavigation()
{
    for (const ButtonSpec &button : kNavigationButtons)
        addButton(this, button);
    // F1 is the keyboard's way to the handbook, so Tab keeps to the lab's own controls.
    addButton(this, kHelpButton)->setFocusPolicy(Qt::NoFocus);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &TForm1::Btn_helpClick);
    wireClicks(*this, {
        {"Button4", &TForm1::Button4Click}, {"Button1", &TForm1::Button1Click}, {"Button2", &TForm1::Button2Click},
        {"Button3", &TForm1::Button3Click}, {"Button5", &TForm1::Button5Click}, {"Btn_help", &TForm1::Btn_helpClick},
    });
}

void TForm1::showPage(QFrame *page)
{
    for (QFrame *each : {P1, P2, P3, journal->page()})
        if (each)
            each->setVisible(each == page);
}

void TForm1::Button4Click()
{
    random.seedFromClock();
    showPage(P1);
}

void TForm1::Button1Click()
{
    showPage(P2);
}

void TForm1::Button2Click()
{
    buildWorkPages();
    if (pupilNamed())
        showPage(P3);
}

void TForm1::Btn_helpClick()
{
    // One handbook per window, made on first use.
    auto *handbook = findChild<Handbook *>(QString(), Qt::FindDirectChildrenOnly);
    (handbook ? handbook : new Handbook(this))->showInFront();
}

void TForm1::ButtonJournalClick()
{
    buildWorkPages();
    showPage(journal->page());
}
