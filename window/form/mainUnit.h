// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's one window, Form1: a title page, a page of theory and working
// procedure, and the experiment bench, with the navigation buttons beneath.
// The bench's and the journal's pages are built when first wanted, so the
// window opens having made only what its title page shows.
// It holds its controls and the parts that do the work: the bench's state
// and reading (lab::Bench), the generator's sound (GeneratorSound), the
// journal (LabJournal) and the microphone's drag. Its handlers tell the
// bench what changed and show what it reads. The code is split by concern:
//   form1Window.cpp      the window itself, stacking, tab order and wiring
//   form1TitlePage.cpp   page P1
//   form1ProcedurePage.cpp  page P2 and its texts
//   form1Bench.cpp       the bench on page P3
//   form1AnswerBox.cpp   the answer fields under the bench, «Записать»
//   form1Navigation.cpp  the buttons under the pages and the page changes
//   form1Probe.cpp       the microphone drag and keys, and the maximum test
//   form1SoundModel.cpp  the teacher's sound model and how it is played
//   form1Generator.cpp   start-up, shut-down, the generator's buttons and screens
//   form1Accessibility.cpp  what a screen reader is told as the lab goes on
//   form1TeacherSettings.cpp  the teacher's settings: the dialog and the
//                        hidden frequency
// What the check says is checkMessages.h's; what it decides, lab's
// (answerCheck.h, lessonDeal.h).
// The journal's page is the journal room's (journal/labJournal.h); the
// window hands it what «Записать» records.

#include "bench.h"
#include "generator/clockRandom.h"
#include "generator/generatorSound.h"
#include "journal/labJournal.h"
#include "tries.h"
#include "form/checkMessages.h"
#include "settings/labSettings.h"
#include "labState.h"
#include "form/microphoneDrag.h"
#include "platformServices.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace accessibility {
class LiveAnnouncer;
}
class BenchRays;
class MicrophoneProbe;
class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsEntry;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    // The services are used for the window's whole life; the settings are
    // the ones read at start. The journal is kept in
    // journalFolders.journalFile and its reports go to
    // journalFolders.reportFolder, or to the school's folder when the
    // settings name one; what is left empty takes its standard place.
    TForm1(SoundOutput sound, platform::PlatformServices services, LabSettings settings = {},
           JournalFolders journalFolders = {},
           QWidget *parent = nullptr);
    ~TForm1() override;

    // The generator's displays: the trace from the selection, the meter
    // from the amplitude last given to the channels.
    void Graf();
    void urov();
    // The maximum test with the microphone's left edge at microphoneLeft,
    // where the microphone is put: shown in the read-outs, and its amplitude
    // given to both channels and kept for the meter.
    void reson(int microphoneLeft);

    // The bench's state and reading, which every part reads.
    const lab::Bench &bench() const { return benchState; }
    const tone::ChannelSettings &channels() const { return generatorSound.channels(); }
    const MicrophoneDrag &microphoneDrag() const { return drag; }
    LabJournal &labJournal() const { return *journal; }

    // The chosen frequency as the pupil may know it: "400 Гц", or its
    // button's letter ("Б") while the frequency is hidden.
    QString frequencyLabel() const;

    // Puts the teacher's settings into effect: at start, and when the
    // settings dialog is accepted. A new sound model, phase or loudspeaker
    // level is heard at once.
    void setTeacherSettings(const lab::TeacherSettings &teacher);

    // Stops the tone and waits for the audio thread to end; for a program
    // that ends without destroying the window.
    void stopAudioThread();

    // Where the window is to be shown: the screen at the lab's display mode
    // once the window has switched to it, else its screen's available area.
    QRect screenArea() const;

    // The bench's page and the journal's, built once, when either is first
    // shown or this asks for them; hidden until shown.
    void buildWorkPages();

public slots:
    void Button4Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void ButtonJournalClick();
    // «Записать»: the bench's reading and the answer go into the journal.
    void recordClick();

    void Button8Click();
    void Button12Click();
    void Button11Click();
    void Button13Click();
    void Button14Click();
    void Button9Click();
    void Button10Click();
    void Button15Click();
    void Button16Click();

    void Button6Click();
    void Button7Click();
    // The bench's status line, under the answers: what «Записать» did.
    void showBenchStatus(const QString &text);
    // The check's result and the status line speak of the place and the
    // frequency they were given at: a move or another frequency clears them.
    void forgetBenchMessages();
    // The handbook, also on F1.
    void Btn_helpClick();
    // Opens «Настройки»; absent when the settings are locked.
    void settingsClick();

    // Each takes the typed character's 8-bit code and sets it to the
    // character to insert, or to 0 to insert nothing.
    void Ed_aKeyPress(char &key);
    void Ed_bKeyPress(char &key);
    void Ed_vKeyPress(char &key);
    void Ed_oKeyPress(char &key);

    void Img_polzMouseDown(QPoint position);
    void Img_polzMouseMove(QPoint position);
    void Img_polzMouseUp(QPoint position);
    // A key held on the microphone drags it: left is the place the key asks for.
    void Img_polzKeyDown(int left);
    void Img_polzKeyUp();

signals:
    // Each try of the check, with the answer as typed.
    void answerChecked(const QString &answer, const lab::Grade &grade);

private:
    void FormCreate();
    void FormDestroy();

    void setWindowProperties();
    void buildNavigation();
    void buildTitlePage();
    void buildProcedurePage();
    void buildBench();
    void buildAnswerBox();
    void buildJournal(JournalFolders folders);
    void stackPages();
    void arrangeTabOrder();
    struct Click {
        const char *button;
        void (TForm1::*handler)();
    };
    // Each button of that name under parent to its handler.
    void wireClicks(const QWidget &parent, std::initializer_list<Click> clicks);
    void wireBench();
    void showPage(QFrame *page);
    // What the bench's controls show of its state, once they are built.
    void showBenchState();
    // The level read-out; what it says waits for the bench to be built.
    void showLevel(const QString &text);
    void showTries();
    void filterAnswerKey(QLineEdit *edit, char &key);
    void selectFrequency(const lab::FrequencyRow &row);
    void selectLevel(const lab::LevelRow &row);
    void showChosenButtons();
    // Gives both channels the amplitude the bench plays.
    void playAmplitude();
    // The microphone to that left edge on the rail, and its picture with it.
    void placeMicrophone(int left);
    // The tone for the selection until the microphone moves again.
    // The sound model, phase and loudspeakers' levels of the settings.
    void applySoundModel(const lab::TeacherSettings &settings);
    void playSelection();
    void showAudioDeviceError();
    void describeForScreenReader();
    void tellGeneratorState();
    void buildSettingsButton(const LabSettings &settings);
    void showFrequencyButtons();
    // Letters the buttons as the journal's deal has them (the journal deals
    // one when it has none yet) and chooses the deal's start button.
    void takeJournalDeal();
    // With a deal per pupil: asks the pupil's name before the bench opens.
    bool pupilNamed();
    void showFrequency();

    QFrame *P1 = nullptr;
    QFrame *P2 = nullptr;
    QFrame *P3 = nullptr;

    QWidget *GroupBox3 = nullptr;
    PictureBox *Img_graf = nullptr;
    PictureBox *Img_ur = nullptr;
    MicrophoneProbe *Img_polz = nullptr;
    QLabel *Lbl_ton = nullptr;
    QLabel *Lbl_lev = nullptr;
    QPushButton *Button8 = nullptr;
    BenchRays *rays = nullptr;

    QLineEdit *Ed_a = nullptr;
    QLineEdit *Ed_b = nullptr;
    QLineEdit *Ed_v = nullptr;
    QLineEdit *Ed_o = nullptr;
    QLabel *Lbl_prov = nullptr;
    QLabel *Lbl_status = nullptr; // what «Записать» did
    QString levelText;
    accessibility::LiveAnnouncer *announcer = nullptr;
    LabJournal *journal = nullptr;
    std::unique_ptr<CheckMessages> check;
    SettingsEntry *settingsEntry = nullptr;

    ClockRandom random;

    lab::Bench benchState;
    // The settings the window was started with, for the settings button
    // when the journal's page is built.
    const LabSettings startSettings;
    // The class's shared folder; empty: nothing is handed in.
    const QString classFolder;
    MicrophoneDrag drag;
    // What the loudspeakers play, and the audio thread from a switch-on on.
    GeneratorSound generatorSound;
    platform::PlatformServices services;
    // The screen at the lab's mode, as switched to before Qt hears of it.
    std::optional<QRect> labScreen;
};
