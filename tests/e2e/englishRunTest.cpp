// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's run of the lab in a British English desktop session: the locale
// alone chooses English; the window, the tone and the maximum as in Russian,
// the answer typed with a comma taken as a decimal point, and the check shown
// with one. What the window says is read as a screen reader reads it.

#include "accessibilityBus.h"
#include "labSession.h"
#include "realService.h"

#include <algorithm>

namespace e2e {
namespace {

using namespace testsupport;

class LabInEnglish : public LabWithSoundAndReader {
protected:
    void SetUp() override
    {
        LabWithSoundAndReader::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The other locale variables left out, so that LANG alone speaks.
        Environment english = labEnvironment();
        english.insert(english.end(), {"LANG=en_GB.UTF-8", "LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LC_NUMERIC="});
        for (const std::string &setting : bus.labEnvironment())
            english.push_back(setting);
        lab.emplace(*display, LAB_PROGRAM, english, std::string(LabProgram::kEnglishTitle));
    }

    // Each line the window's objects say: role, name, text.
    std::vector<std::string> whatTheWindowSays() const
    {
        const auto lines = bus.shownObjects(std::string(LabProgram::kEnglishTitle));
        EXPECT_TRUE(lines) << "the lab's window was not found by its English name";
        return lines.value_or(std::vector<std::string>{});
    }
};

bool says(const std::vector<std::string> &lines, const std::string &line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string all;
    for (const std::string &line : lines)
        all += line + '\n';
    return all;
}

TEST_F(LabInEnglish, APupilsRunInEnglish)
{
    startOnTheBench();
    clickSwitch();
    ASSERT_TRUE(lab->click(labControls::kFrequencyButtons[2]));
    expectTone(recorder, 800, 1000);
    // At 487 the paths are equal: the maximum of order 0, twice as loud.
    ASSERT_TRUE(lab->dragMicrophoneTo(487));
    expectTone(recorder, 800, 2000);

    ASSERT_TRUE(lab->click(labControls::kWavelengthEdit));
    ASSERT_TRUE(display->pressKeys(lab->window(), {"4", "1", "comma", "2", "5"}));
    ASSERT_TRUE(lab->click(labControls::kCheckButton));

    const std::vector<std::string> lines = whatTheWindowSays();
    const std::string expected[] = {
        "frame\tInterference of Sound Waves  (a laboratory exercise for the school physics course)\t",
        "push button\tExperiment\t",
        "push button\tGenerator: on\t",
        "label\tGenerator frequency: 800 Hz\t800 Hz",
        "label\tOrder of maximum:\tOrder of maximum:",
        "text\tOrder of the maximum\t0",
        "text\tWavelength, cm\t41.25",
        "label\tCheck result: expected wavelength 41.25 cm\t41.25",
        "push button\tCheck\t",
        "push button\tClear\t",
    };
    for (const std::string &line : expected)
        EXPECT_TRUE(says(lines, line)) << "the window does not say \"" << line << "\"; it says:\n" << joined(lines);
    closeAndExpectPromptEnd();
}

} // namespace
} // namespace e2e
