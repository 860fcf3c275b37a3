// SPDX-License-Identifier: GPL-3.0-or-later
// Every part that shows or records the bench says the same of it, at every
// place of the rail, in both sound models and both phases: the read-outs,
// the microphone's name and value for a screen reader and what it
// announces, the sound and the meter, the record «Записать» makes, its
// announcement, the journal's table, the heard points the plot draws, the
// CSV and the grading's marked maxima. The truth is the sound model itself.

#include "accessibility/accessibleControls.h"
#include "answerGrading.h"
#include "benchReading.h"
#include "controls/microphoneProbe.h"
#include "generator/levelMeter.h"
#include "journal/journal.h"
#include "journal/journalCsv.h"
#include "soundModel.h"
#include "windowFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <ostream>

// Failures show the texts as text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using lab::Phase;
using lab::SoundModel;

class BenchAgreementTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->Button2Click();
    }

    QString text(const char *name) const
    {
        if (auto *edit = driver().control<QLineEdit>(name))
            return edit->text();
        return control<QLabel>(name)->text();
    }
    const Journal &journal() const { return form->labJournal().journal(); }
};

struct Lesson {
    SoundModel model;
    Phase phase;
    int32_t hz;
    int32_t lambda;
};

TEST_F(BenchAgreementTest, EveryPartSaysTheSameAtEveryPlace)
{
    const Lesson lessons[] = {
        {SoundModel::Described, Phase::InPhase, 400, 83},
        {SoundModel::Described, Phase::Antiphase, 600, 55},
        {SoundModel::Physical, Phase::InPhase, 800, 41},
        {SoundModel::Physical, Phase::Antiphase, 400, 83},
    };
    LabDriver lab = driver();
    lab.switchOn();
    QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(&lab.microphone());
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->valueInterface(), nullptr);
    auto *announcer = driver().control<accessibility::LiveAnnouncer>(QString());
    QSignalSpy said(announcer, &accessibility::LiveAnnouncer::announced);

    for (const Lesson &lesson : lessons) {
        lab::TeacherSettings settings;
        settings.soundModel = lesson.model;
        settings.phase = lesson.phase;
        form->setTeacherSettings(settings);
        lab.chooseFrequency(lesson.hz);
        const lab::AnswerKey key = lab::answerKey(lesson.lambda, settings);
        const size_t recordsBefore = journal().contents().records.size();
        std::vector<lab::MarkedMaximum> maxima;

        for (int32_t left = lab::bench::kMicrophoneMinLeft; left <= lab::bench::kMicrophoneMaxLeft; ++left) {
            SCOPED_TRACE(testing::Message() << "left " << left << ", " << lesson.hz << " Hz, physical "
                                            << (lesson.model == SoundModel::Physical) << ", antiphase "
                                            << (lesson.phase == Phase::Antiphase));
            const lab::InterferenceResult truth = lab::evaluateInterference(left, lesson.lambda, 1000, settings);
            const int32_t shown = lab::shownPlace(left);
            lab.moveMicrophoneTo(left);
            if (truth.maximum)
                maxima.push_back({truth.d, truth.order});

            // The bench and the sound.
            ASSERT_EQ(text("Ed_a"), QString::number(truth.a));
            ASSERT_EQ(text("Ed_b"), QString::number(truth.b));
            ASSERT_EQ(lab.order(), truth.maximum ? QString::number(truth.order) : QString());
            ASSERT_EQ(text("Lbl_lev"), QString::number(truth.amplitude));
            ASSERT_EQ(form->channels().amplitudes().left, truth.amplitude);
            ASSERT_EQ(form->channels().amplitudes().right, truth.amplitude);
            ASSERT_EQ(levelMeterRows(form->bench().playedAmplitude()), levelMeterRows(truth.amplitude));

            // A screen reader's slider, on the shown scale.
            ASSERT_EQ(slider->text(QAccessible::Name), QStringLiteral("Микрофон, смещение %1 см").arg(shown));
            ASSERT_EQ(slider->valueInterface()->currentValue().toInt(), shown);

            // The plot's point.
            const auto &heard = journal().contents().heard;
            const auto point = std::find_if(heard.begin(), heard.end(), [&](const lab::HeardPoint &p) {
                return p.place == left && p.frequency.hz == lesson.hz;
            });
            ASSERT_NE(point, heard.end());
            ASSERT_EQ(point->amplitude, truth.amplitude);
            ASSERT_EQ(point->maximum, truth.maximum);

            // «Записать»: the record, its row and what is said of it.
            control<QPushButton>("ButtonRecord")->click();
            const lab::JournalRecord &record = journal().contents().records.back();
            ASSERT_EQ(record.place, left);
            ASSERT_EQ((std::array{record.a, record.b, record.d}), (std::array{truth.a, truth.b, truth.d}));
            ASSERT_EQ(record.maximum, truth.maximum);
            if (truth.maximum) {
                ASSERT_EQ(record.order, truth.order);
            }
            ASSERT_EQ(record.amplitude, truth.amplitude);
            const int row = journal().rowCount() - 1;
            ASSERT_EQ(journal().cellText(row, 4), QString::number(shown)); // «Место, см»
            ASSERT_EQ(journal().cellText(row, 8), truth.maximum ? QString::number(truth.order) : QStringLiteral("—"));
            ASSERT_EQ(said.last().at(0).toString(),
                      QStringLiteral("Записано: %1 Гц, смещение %2 см, разность хода %3 см, %4")
                          .arg(lesson.hz)
                          .arg(shown)
                          .arg(truth.d)
                          .arg(truth.maximum ? QStringLiteral("максимум, номер %1").arg(truth.order)
                                             : QStringLiteral("не максимум")));
        }

        ASSERT_EQ(journal().contents().records.size() - recordsBefore, size_t(lab::kRailLength + 1));
        // The grading marks the maxima the bench shows, no more.
        EXPECT_EQ(key.maxima, maxima);

        // The CSV: a line for each record, after the heading's five.
        const QList<QByteArray> lines = journalCsv(journal(), QDate(2027, 1, 4)).split('\n');
        for (size_t k = recordsBefore; k < journal().contents().records.size(); ++k) {
            const lab::JournalRecord &record = journal().contents().records[k];
            const QList<QByteArray> cells = lines.at(qsizetype(5 + k)).split(';');
            ASSERT_GE(cells.size(), 10) << lines.at(qsizetype(5 + k)).toStdString();
            EXPECT_EQ(cells[4].toInt(), lab::shownPlace(record.place)) << k;
            EXPECT_EQ(cells[7].toInt(), record.d) << k;
            EXPECT_EQ(cells[9].toInt(), record.amplitude) << k;
        }
    }
}

} // namespace
