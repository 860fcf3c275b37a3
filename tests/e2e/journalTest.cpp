// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's journal on the real display, from the mouse to the printed
// report: three maxima recorded at 400 Hz, the table and the wavelength on
// the journal page (read through the accessibility interface), the PDF read
// back with pdftotext, the CSV read back, and the journal found again after
// the lab was killed.

#include "accessibilityBus.h"
#include "labSession.h"
#include "realService.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {
namespace {

using namespace testsupport;
namespace fs = std::filesystem;

// The journal's controls in window coordinates.
constexpr Point kSaveReportButton{10 + 95, 548 + 14}; // "Сохранить отчёт"
constexpr Point kExportCsvButton{350 + 110, 548 + 14}; // "Таблица в CSV"


std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> withPrefix(const std::string &text, const std::string &prefix)
{
    std::vector<std::string> out;
    for (const std::string &line : lines(text)) {
        if (line.starts_with(prefix))
            out.push_back(line.substr(prefix.size()));
    }
    return out;
}

// The one file with this extension that appears in the folder within 10 s.
fs::path awaitFile(const fs::path &folder, const std::string &extension)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    do {
        std::error_code ignored;
        for (const auto &entry : fs::directory_iterator(folder, ignored)) {
            if (entry.path().extension() == extension)
                return entry.path();
        }
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

std::string contents(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The generator plays through the test's sound server while the places are
// recorded.
class JournalOnTheDisplay : public LabWithSoundAndReader {
protected:
    void SetUp() override
    {
        LabWithSoundAndReader::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        REQUIRE_REAL_SERVICE(!findOnPath("pdftotext").empty(), "pdftotext (poppler-utils)");
        home = runtimeFolder / "home";
        fs::create_directories(home);
    }

    // A home of the test's own: the journal under its data folder, the
    // reports in its Documents.
    Environment pupilsEnvironment() const
    {
        Environment environment = bus.labEnvironment();
        environment.push_back("HOME=" + home.string());
        environment.push_back("XDG_DATA_HOME=" + (home / ".local/share").string());
        environment.push_back("XDG_CONFIG_HOME=" + (home / ".config").string());
        return environment;
    }

    fs::path home;
};

TEST_F(JournalOnTheDisplay, FromTheBenchToThePrintedReportAndBackAfterAKill)
{
    startOnTheBench(pupilsEnvironment());
    clickSwitch();
    ASSERT_NO_FATAL_FAILURE(recordTheMaximaAs("Иванова Мария"));

    const std::string page = bus.readJournal();
    const std::vector<std::string> rows = withPrefix(page, "row\t");
    ASSERT_EQ(rows.size(), 3u) << page;
    // After the number and the time: frequency, level, place, a, b, Δ, the
    // order and the amplitude.
    const char *const expected[] = {
        "\t400 Гц\t1000\t387\t472\t472\t0\t0\t2000\t\t",
        "\t400 Гц\t1000\t436\t515\t431\t84\t1\t2000\t\t",
        "\t400 Гц\t1000\t485\t559\t392\t167\t2\t2000\t\t",
    };
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i].ends_with(expected[i])) << rows[i];
    EXPECT_EQ(withPrefix(page, "pupil\t"), std::vector<std::string>{"Иванова Мария"});
    const std::vector<std::string> results = withPrefix(page, "results\t");
    ASSERT_EQ(results.size(), 1u) << page;
    EXPECT_NE(results[0].find("400 Гц: λ = 83,5 ± 0,5 см"), std::string::npos) << results[0];

    // The report, read back as text.
    const fs::path documents = home / "Documents";
    ASSERT_TRUE(lab->click(kSaveReportButton));
    const fs::path pdf = awaitFile(documents, ".pdf");
    ASSERT_FALSE(pdf.empty()) << "no report in " << documents;
    const CommandResult text = runCommand({"pdftotext", "-layout", pdf.string(), "-"}, {}, 20s);
    ASSERT_TRUE(text.succeeded()) << "pdftotext could not read " << pdf;
    for (const char *wanted : {"Интерференция звуковых волн", "Ученик: Иванова Мария", "λ = 83,5 ± 0,5 см",
                               "v = λ·f = 334 ± 2 м/с", "Вывод:"})
        EXPECT_NE(text.output.find(wanted), std::string::npos) << wanted << " is not in the report:\n" << text.output;
    int recordLines = 0;
    for (const std::string &line : lines(text.output))
        recordLines += line.find("400 Гц") != std::string::npos && line.find(" 1000 ") != std::string::npos;
    EXPECT_EQ(recordLines, 3) << text.output;

    // The table for a spreadsheet.
    ASSERT_TRUE(lab->click(kExportCsvButton));
    const fs::path csv = awaitFile(documents, ".csv");
    ASSERT_FALSE(csv.empty()) << "no table in " << documents;
    const std::vector<std::string> table = lines(contents(csv));
    ASSERT_EQ(table.size(), 8u) << contents(csv);
    EXPECT_EQ(table[0], "\xEF\xBB\xBF" "Ученик;Иванова Мария\r");
    EXPECT_TRUE(table[4].starts_with("№;Время;Частота, Гц;")) << table[4];
    EXPECT_TRUE(table[6].ends_with(";400;1000;436;515;431;84;1;2000;;;0\r")) << table[6];

    // Killed, the lab finds its journal again at the next start.
    ASSERT_TRUE(lab->sendSignal(SIGKILL));
    ASSERT_TRUE(lab->waitForExit(kStopsWithin).has_value());
    lab.emplace(*display, LAB_PROGRAM, labEnvironment());
    ASSERT_TRUE(lab->start(pupilsEnvironment())) << "the lab's window did not appear again";
    ASSERT_TRUE(lab->click(labControls::kJournalButton));
    const std::string again = bus.readJournal();
    EXPECT_EQ(withPrefix(again, "row\t"), rows) << again;
    EXPECT_EQ(withPrefix(again, "pupil\t"), std::vector<std::string>{"Иванова Мария"});
    closeAndExpectPromptEnd();
}

} // namespace
} // namespace e2e
