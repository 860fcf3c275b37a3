// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal's values as the pupil reads them, made when shown in the
// language of the run: "400 Гц" or the hidden button's letter, the answer
// with the language's decimal separator, the verdict.

#include "journalRecord.h"

#include <QString>

QString frequencyText(const lab::RecordedFrequency &frequency);
// The letter of a hidden frequency's button: «А», «Б», «В», «Г» in Russian.
QString hiddenLetter(int32_t button);
QString answerText(double answer);
QString verdictText(lab::Verdict verdict);
