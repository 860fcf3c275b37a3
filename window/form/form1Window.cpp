// SPDX-License-Identifier: GPL-3.0-or-later
// The window itself: its properties, the three pages stacked in one place,
// the stacking and tab order, and the wiring of every handler.

#include "accessibility/accessibleControls.h"
#include "controls/answerKeys.h"
#include "form/answerValidator.h"
#include "controls/benchRays.h"
#include "controls/formControls.h"
#include "form/controlNames.h"
#include "form/namedControls.h"
#include "form/mainUnit.h"
#include "journal/journal.h"
#include "answerCheck.h"
#include "lessonDeal.h"
#include "controls/microphoneProbe.h"
#include "controls/pictureBox.h"
#include "pictureResources.h"

#include <QFrame>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char kCaption[] =
    QT_TRANSLATE_NOOP("TForm1", "Интерференция звуковых волн  (лабораторная работа для школьного курса физики)");
constexpr QSize kClientSize(992, 669);
// The pages cover the window but for a white strip at the bottom that holds
// the navigation buttons.
constexpr QRect kPageRect(0, 0, 992, 617);

QFrame *addPage(QWidget *window, const char *name, QFrame::Shadow bevel)
{
    auto *page = new QFrame(window);
    page->setObjectName(name);
    page->setGeometry(kPageRect);
    // Filled in the button-face colour, which the group boxes on it share.
    QPalette buttonFace = page->palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    page->setPalette(buttonFace);
    page->setAutoFillBackground(true);
    if (bevel != QFrame::Plain) {
        page->setFrameStyle(QFrame::Panel | bevel);
        page->setLineWidth(1);
    }
    return page;
}

} // namespace

TForm1::TForm1(SoundOutput soundOutput, platform::PlatformServices platformServices, LabSettings labSettings,
               JournalFolders journalFolders,
               QWidget *parent)
    : QWidget(parent)
    , startSettings(labSettings)
    , classFolder(labSettings.classFolder)
    , generatorSound(std::move(soundOutput))
    , services(platformServices)
{
    // Before any control exists, since Qt asks for their interfaces as they are made.
    accessibility::installAccessibleControls();
    setObjectName("Form1");
    setWindowProperties();

    // The title page is what the window opens on; the bench and the
    // journal's pages are built when first wanted (buildWorkPages).
    P1 = addPage(this, "P1", QFrame::Plain);
    P2 = addPage(this, "P2", QFrame::Plain);
    buildTitlePage();
    buildProcedurePage();
    buildNavigation();
    nameControls(*this);
    announcer = new accessibility::LiveAnnouncer(this);
    buildJournal(journalPlaces(std::move(journalFolders), labSettings.reportFolder));
    stackPages();
    arrangeTabOrder();
    FormCreate();
    setTeacherSettings(labSettings.teacher);
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::buildWorkPages()
{
    if (P3)
        return;
    P3 = addPage(this, "P3", QFrame::Raised);
    buildBench();
    buildAnswerBox();
    // Lbl_otv lies under the bench but for its lowest rows.
    stackInOrder(P3, {"Lbl_otv", "GroupBox3", "GroupBox4"});
    wireBench();
    describeForScreenReader();
    journal->buildPage(addPage(this, "P4", QFrame::Raised));
    // What the check says reads the journal's tries.
    check = std::make_unique<CheckMessages>(benchState, journal->journal(), *Lbl_prov,
                                            *P3->findChild<QLabel *>("Lbl_tries"), *announcer);
    connect(this, &TForm1::answerChecked, this,
            [this](const QString &answer, const lab::Grade &grade) { check->announce(answer, grade); });
    buildSettingsButton(startSettings);
    stackPages();
    arrangeTabOrder();
    showBenchState();
}

void TForm1::stackPages()
{
    // P3 on top of the pages under the strip; the journal's page and button lie over these.
    stackInOrder(this, {"Button1", "P1", "Button2", "Button3", "Button4", "Button5", "P2", "P3", "Btn_help", "P4",
                        "ButtonJournal"});
}

void TForm1::buildJournal(JournalFolders folders)
{
    journal = new LabJournal(*this, announcer, std::move(folders));
    // A record names the frequency as the pupil knows it, and is graded as the check is.
    journal->setFrequency([this](int32_t) { return benchState.recordedFrequency(); });
    journal->setVerdict([this](std::string_view answer) {
        return lab::recordVerdict(journal->journal().contents().tries, benchState.selection().ton, answer);
    });
    // A new journal deals the hidden frequencies afresh.
    connect(journal, &LabJournal::newJournalStarted, this, [this] {
        if (benchState.teacher().hiddenFrequency)
            takeJournalDeal();
        showTries();
        forgetBenchMessages();
    });
    // What was recorded is said on the bench too.
    connect(journal, &LabJournal::recorded, this, &TForm1::showBenchStatus);
    if (!classFolder.isEmpty())
        journal->offerHandIn(classFolder);
    // The pupil's deal again when the name or class changed.
    connect(journal, &LabJournal::changed, this, [this] {
        if (lab::pupilDealDue(benchState.teacher(), journal->journal().contents()))
            takeJournalDeal();
    });

    // Over the journal's page, after the calculator's button.
    QPushButton *open = addButton(this, {"ButtonJournal", {549, 632, 120, 25}, "", kArial16});
    open->setText(tr("Журнал"));
    open->setAccessibleDescription(tr("Показать журнал измерений и отчёт"));
    connect(open, &QPushButton::clicked, this, &TForm1::ButtonJournalClick);
}

void TForm1::setWindowProperties()
{
    setWindowTitle(tr(kCaption));
    // From the picture itself: an icon from a file name would first look
    // through Qt's icon plug-ins.
    setWindowIcon(QIcon(QPixmap::fromImage(assets::picture(assets::windowIcon))));
    // Minimise and close, no maximise; the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setWindowOpacity(1.0);
    QPalette white = palette();
    white.setColor(QPalette::Window, kWhite);
    setPalette(white);
    setAutoFillBackground(true);
}

void TForm1::arrangeTabOrder()
{
    // Hidden pages drop out of the chain by themselves, so on the title and
    // procedure pages Tab cycles through the six buttons under the pages;
    // the controls of pages not yet built join it when they are.
    static const char *const chain[] = {
        "Button1", "Button2", "Button3", "ButtonJournal", "Button4", "Button5",
        "Button8", "Button9", "Button10", "Button11", "Button12", "Button13", "Button14", "Button15", "Button16",
        "Img_polz", "ButtonRecord", "Button6", "Button7", "Ed_a", "Ed_b", "Ed_v", "Ed_o",
    };
    QWidget *previous = nullptr;
    const auto append = [&previous](QWidget *next) {
        if (previous && next)
            QWidget::setTabOrder(previous, next);
        previous = next ? next : previous;
    };
    for (const char *name : chain)
        append(findChild<QWidget *>(name));
    for (QWidget *next : journal->pageTabOrder())
        append(next);
    // «Настройки» ends the journal page's row.
    append(findChild<QWidget *>("ButtonSettings"));
}

void TForm1::wireClicks(const QWidget &parent, std::initializer_list<Click> clicks)
{
    for (const Click &click : clicks)
        connect(parent.findChild<QPushButton *>(click.button), &QPushButton::clicked, this, click.handler);
}

void TForm1::wireBench()
{
    wireClicks(*P3, {
        {"Button8", &TForm1::Button8Click},
        {"Button12", &TForm1::Button12Click}, {"Button11", &TForm1::Button11Click},
        {"Button13", &TForm1::Button13Click}, {"Button14", &TForm1::Button14Click},
        {"Button9", &TForm1::Button9Click},   {"Button10", &TForm1::Button10Click},
        {"Button15", &TForm1::Button15Click}, {"Button16", &TForm1::Button16Click},
        {"Button6", &TForm1::Button6Click},   {"Button7", &TForm1::Button7Click},
    });

    // The key filter sees each typed character before the edit inserts it;
    // the validator holds text that arrives by any other route to its rule.
    auto *keys = new AnswerKeys(this, [this](QLineEdit *edit, char &key) {
        using KeyPress = void (TForm1::*)(char &);
        const KeyPress handler = edit == Ed_a ? &TForm1::Ed_aKeyPress
                               : edit == Ed_b ? &TForm1::Ed_bKeyPress
                               : edit == Ed_v ? &TForm1::Ed_vKeyPress
                                              : &TForm1::Ed_oKeyPress;
        (this->*handler)(key);
    });
    for (QLineEdit *edit : {Ed_a, Ed_b, Ed_v, Ed_o}) {
        keys->watch(edit);
        new AnswerValidator(edit);
    }

    connect(Img_polz, &PictureBox::mouseDown, this, &TForm1::Img_polzMouseDown);
    connect(Img_polz, &PictureBox::mouseMove, this, &TForm1::Img_polzMouseMove);
    connect(Img_polz, &PictureBox::mouseUp, this, &TForm1::Img_polzMouseUp);
    connect(Img_polz, &MicrophoneProbe::stepRequested, this, &TForm1::Img_polzKeyDown);
    connect(Img_polz, &MicrophoneProbe::letGo, this, &TForm1::Img_polzKeyUp);
}
