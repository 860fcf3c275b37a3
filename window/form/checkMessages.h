// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the check tells the pupil, on the bench and to a screen reader: the
// verdict and the expected wavelength in «Проверка», the tries made at the
// frequency beside it, and what those read-outs are called. It reads the
// bench's frequency and the teacher's settings, and the journal's tries.

#include "tries.h"

#include <QCoreApplication>
#include <QString>

namespace accessibility {
class LiveAnnouncer;
}
namespace lab {
class Bench;
}
class Journal;
class QLabel;

class CheckMessages
{
    Q_DECLARE_TR_FUNCTIONS(CheckMessages)

public:
    CheckMessages(const lab::Bench &bench, const Journal &journal, QLabel &result, QLabel &tries,
                  accessibility::LiveAnnouncer &announcer);

    // The read-outs' names, as the teacher's settings have the check.
    void describe() const;
    void showGrade(const lab::Grade &grade) const;
    // Shown only while the tries count.
    void showTries() const;
    // Tells a screen reader of a try, with the answer as typed.
    void announce(const QString &answer, const lab::Grade &grade) const;

private:
    QString expectedText() const;

    const lab::Bench &m_bench;
    const Journal &m_journal;
    QLabel &m_result;
    QLabel &m_tries;
    accessibility::LiveAnnouncer &m_announcer;
};
