// SPDX-License-Identifier: GPL-3.0-or-later
// The chosen frequency and level as the X server shows them: the chosen
// button of each group looks pressed, its neighbours alike, and the look
// moves with the choice.

#include "labSession.h"

#include <array>
#include <cmath>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

using namespace testsupport;

struct Colour {
    double red = 0, green = 0, blue = 0;
    double distance(const Colour &other) const
    {
        return std::hypot(red - other.red, green - other.green, blue - other.blue);
    }
};

using Faces = std::array<Colour, 4>;

// A strip of the button's face inside its frame, left of its digit, so that
// only the button's look is compared and not the digits.
std::string faceOf(Point centre)
{
    std::ostringstream area;
    area << centre.x - 8 << ',' << centre.y - 8 << ",3,16";
    return area.str();
}

std::optional<Faces> readFaces(const TestDisplay &display, const std::string &window, const Point (&buttons)[4])
{
    std::vector<std::string> command{WINDOW_COLOURS, window};
    for (Point centre : buttons)
        command.push_back(faceOf(centre));
    Environment environment = display.environment();
    environment.push_back("QT_QPA_PLATFORM=xcb");
    const CommandResult result = runCommand(command, environment);
    if (!result.succeeded())
        return std::nullopt;
    std::istringstream lines(result.output);
    Faces faces;
    for (Colour &face : faces)
        if (!(lines >> face.red >> face.green >> face.blue))
            return std::nullopt;
    return faces;
}

bool same(const Faces &a, const Faces &b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].distance(b[i]) > 0.01)
            return false;
    return true;
}

class ChosenButtons : public LabSession {
protected:
    // The faces once the window has painted the last click: two readings
    // alike in a row.
    std::optional<Faces> settledFaces(const Point (&buttons)[4])
    {
        std::optional<Faces> last = readFaces(*display, lab->window(), buttons);
        for (auto waited = 0ms; last && waited < 5s; waited += 100ms) {
            std::this_thread::sleep_for(100ms);
            const std::optional<Faces> now = readFaces(*display, lab->window(), buttons);
            if (now && same(*now, *last))
                return now;
            last = now;
        }
        return std::nullopt;
    }

    // Chooses button `chosen` of the group with a click, then moves the
    // keyboard focus and the pointer to an answer field, so that neither
    // focus nor hover marks a button.
    void choose(const Point (&buttons)[4], std::size_t chosen)
    {
        ASSERT_TRUE(lab->click(buttons[chosen]));
        ASSERT_TRUE(lab->click(labControls::kLeftPathEdit));
    }

    void expectChosenStandsOut(const Point (&buttons)[4], std::size_t chosen)
    {
        const std::optional<Faces> faces = settledFaces(buttons);
        ASSERT_TRUE(faces) << "the buttons could not be read from the X server";
        double unchosenSpread = 0, leastContrast = 1e9;
        for (std::size_t i = 0; i < faces->size(); ++i) {
            if (i == chosen)
                continue;
            leastContrast = std::min(leastContrast, (*faces)[i].distance((*faces)[chosen]));
            for (std::size_t j = 0; j < faces->size(); ++j)
                if (j != chosen)
                    unchosenSpread = std::max(unchosenSpread, (*faces)[i].distance((*faces)[j]));
        }
        EXPECT_GT(leastContrast, 3 * unchosenSpread + 4)
            << "button " << chosen + 1 << " does not stand out: its nearest neighbour differs by " << leastContrast
            << ", the others among themselves by up to " << unchosenSpread;
    }
};

TEST_F(ChosenButtons, TheChosenFrequencyAndLevelLookPressedAndTheLookMovesWithTheChoice)
{
    startOnTheBench();
    if (HasFatalFailure())
        return;
    const struct {
        const char *group;
        const Point (&buttons)[4];
    } groups[] = {{"frequency", labControls::kFrequencyButtons}, {"level", labControls::kLevelButtons}};
    for (const auto &group : groups) {
        SCOPED_TRACE(group.group);
        // The lab starts at the first of each.
        ASSERT_TRUE(lab->click(labControls::kLeftPathEdit));
        expectChosenStandsOut(group.buttons, 0);
        // Another, the last, back to the first, and the chosen one again:
        // a second click keeps it chosen.
        for (std::size_t chosen : {2u, 3u, 0u, 0u}) {
            SCOPED_TRACE(chosen + 1);
            choose(group.buttons, chosen);
            expectChosenStandsOut(group.buttons, chosen);
        }
    }
}

} // namespace
} // namespace e2e
