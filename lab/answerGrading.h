// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check as a teacher may have it grade, judged against the bench: an
// answer is right when it lies within the tolerance of a wavelength the
// bench itself lets a pupil work out, at a place it marks as a maximum of
// the pupil's order, or of the wavelength the pupil's journal gives. So an
// honest reading is never failed, though the bench's maxima are a tenth of
// a wavelength wide and a reading leans high by up to a tenth over the order.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace lab {

struct TeacherSettings;

enum class Verdict {
    Correct,
    Wrong,
};

// The answer as the answer field holds it ("32,5", "32", ",5"); empty when it
// has no digit.
std::optional<double> answerValue(std::string_view text);

// A place of the rail the bench marks as a maximum.
struct MarkedMaximum {
    int32_t d = 0;     // path difference, cm
    int32_t order = 0; // as «Номер максимума» shows it

    bool operator==(const MarkedMaximum &) const = default;
};

// What the answers are judged against for one wavelength of the table.
struct AnswerKey {
    std::vector<MarkedMaximum> maxima;
    // The orders count from the first maximum at half a wavelength: the
    // physical model with the loudspeakers in antiphase.
    bool halfTurn = false;
    // The journal's own wavelength from its neighbouring maxima, if any.
    std::optional<double> journalWavelength;
};

// Every place of the rail the teacher's model marks as a maximum at lambda_cm.
AnswerKey answerKey(int32_t lambda_cm, const TeacherSettings &settings);

// The wavelength worked out honestly at a maximum: d / k, or d / (k + ½)
// when the orders count from half a wavelength. Empty at the in-phase centre,
// where there is nothing to divide by.
std::optional<double> honestWavelength(const MarkedMaximum &maximum, bool halfTurn);

// What the answer fields say of the place the pupil measured at.
struct PupilReading {
    std::optional<int32_t> order;          // «Номер максимума»
    std::optional<int32_t> pathDifference; // |a − b| of the two path lengths
};
PupilReading pupilReading(std::string_view pathLeft, std::string_view pathRight, std::string_view order);

// Right when the answer lies within tolerancePercent (bounds included) of an
// honest wavelength at a marked maximum of the pupil's order, and of the
// pupil's path difference when one of those has it, or of the journal's
// wavelength. An order the bench never marks with an honest wavelength, or
// none, counts every maximum. Empty when the answer has no digit.
std::optional<Verdict> judgeAnswer(std::string_view answer, const AnswerKey &key, const PupilReading &pupil,
                                   int32_t tolerancePercent);

} // namespace lab
