// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's sound model in the window: the physical model plays, shows
// and announces what the microphone hears where it stands, also after a
// switch-on or a new level or frequency, and glides its changes in; a new
// choice while the tone plays is heard at once.

#include "accessibility/accessibleControls.h"
#include "controls/pictureBox.h"
#include "screenProbes.h"
#include "soundModel.h"
#include "windowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

lab::TeacherSettings physicalModel(lab::Phase phase = lab::Phase::InPhase, int left = 100, int right = 100)
{
    lab::TeacherSettings settings;
    settings.soundModel = lab::SoundModel::Physical;
    settings.phase = phase;
    settings.leftLevelPercent = left;
    settings.rightLevelPercent = right;
    return settings;
}

class SoundModelTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->Button2Click();
    }


    // What the physical model gives where the microphone stands now.
    lab::InterferenceResult expected(const lab::TeacherSettings &settings) const
    {
        const lab::LabState &state = form->bench().selection();
        return lab::evaluateInterference(form->bench().place(), state.lambda_cm, state.lev, settings);
    }

    // Both channels, the level read-out and the meter agree on the amplitude.
    void expectHeard(int amplitude)
    {
        EXPECT_EQ(form->channels().amplitudes().left, amplitude);
        EXPECT_EQ(form->channels().amplitudes().right, amplitude);
        EXPECT_EQ(control<QLabel>("Lbl_lev")->text(), QString::number(amplitude));
        const int rows = int(litRuns(control<PictureBox>("Img_ur")->picture(), 30).size());
        EXPECT_EQ(rows, std::lround(amplitude / 500.0));
    }

    QString order() const { return control<QLineEdit>("Ed_v")->text(); }
};

TEST_F(SoundModelTest, ThePhysicalModelPlaysWhatTheMicrophoneHearsWhereItStands)
{
    const lab::TeacherSettings settings = physicalModel();
    form->setTeacherSettings(settings);
    EXPECT_EQ(form->bench().selection().teacher, settings);

    form->Button8Click(); // at the start place, next to the left loudspeaker
    expectHeard(expected(settings).amplitude);
    EXPECT_GT(form->channels().amplitudes().left, 2000);

    driver().moveMicrophoneTo(487);
    expectHeard(2000);
    EXPECT_EQ(order(), "0");

    driver().moveMicrophoneTo(511); // the minimum beside it
    expectHeard(expected(settings).amplitude);
    EXPECT_LT(form->channels().amplitudes().left, 100);
    EXPECT_EQ(order(), "");

    form->Button14Click(); // 1000 Hz: the maxima move under the microphone
    expectHeard(expected(settings).amplitude);
    form->Button16Click(); // level 4000
    expectHeard(expected(settings).amplitude);

    driver().moveMicrophoneTo(100);
    form->Button12Click(); // 400 Hz, in step here: louder than the described model gets, 20 rows
    expectHeard(expected(settings).amplitude);
    EXPECT_GT(form->channels().amplitudes().left, 9000);
}

TEST_F(SoundModelTest, InAntiphaseTheCentreIsSilentAndTheMaximaMoveByHalfAWavelength)
{
    auto *announcer = driver().control<accessibility::LiveAnnouncer>(QString());
    ASSERT_NE(announcer, nullptr);
    QSignalSpy announced(announcer, &accessibility::LiveAnnouncer::announced);
    form->setTeacherSettings(physicalModel(lab::Phase::Antiphase));
    form->Button8Click();

    driver().moveMicrophoneTo(487);
    expectHeard(0);
    EXPECT_EQ(order(), "");
    driver().moveMicrophoneTo(512); // d = 43, half a wavelength and a little
    EXPECT_EQ(order(), "0");
    EXPECT_GT(form->channels().amplitudes().left, 1900);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !announced.isEmpty(); }, 3000));
    EXPECT_EQ(announced.last().at(0).toString(), "Максимум, номер 0");
}

TEST_F(SoundModelTest, OneLoudspeakerSilentLeavesNoMaxima)
{
    const lab::TeacherSettings settings = physicalModel(lab::Phase::InPhase, 100, 0);
    form->setTeacherSettings(settings);
    form->Button8Click();
    driver().moveMicrophoneTo(487);
    expectHeard(1000); // one wave, at the centre's distance
    EXPECT_EQ(order(), "");
}

TEST_F(SoundModelTest, ANewChoiceWhileTheTonePlaysIsHeardAtOnce)
{
    form->Button8Click();
    driver().moveMicrophoneTo(487);
    expectHeard(2000);

    form->setTeacherSettings(physicalModel(lab::Phase::Antiphase));
    expectHeard(0);
    EXPECT_EQ(order(), "");

    form->setTeacherSettings(lab::TeacherSettings{});
    expectHeard(2000);
    EXPECT_EQ(order(), "0");
}

TEST_F(SoundModelTest, OnlyThePhysicalModelGlidesFromBlockToBlock)
{
    // Once a block has played, the next starts from its amplitude only
    // when gliding.
    for (bool physical : {false, true}) {
        SCOPED_TRACE(physical ? "physical" : "described");
        TearDown();
        SetUp();
        form->setTeacherSettings(physical ? physicalModel() : lab::TeacherSettings{});
        const std::size_t before = device.record->blocks().size();
        form->Button8Click();
        ASSERT_TRUE(device.record->waitForBlocks(before + 2, 5s));
        const int played = form->channels().amplitudes().left;
        EXPECT_EQ(form->channels().glideStart(tone::kLeft, 12345), physical ? played : 12345);
    }
}

} // namespace
