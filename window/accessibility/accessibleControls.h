// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader (through Qt's accessibility, which reaches Orca over
// AT-SPI on Linux) is told about the window's own kinds of control:
//   - labels are text objects, so a reader can read the theory and the
//     procedure line by line; a read-out label names itself by what it shows;
//   - the pictures, wires and rail are graphics;
//   - a checkable button is a choice that reports itself checked when chosen
//     (Qt tells a reader when that changes);
//   - the microphone is a slider whose value is its left edge on the rail;
//   - a LiveAnnouncer speaks short messages such as "Максимум, номер 3".
// Names and descriptions themselves are set by the window.

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;

namespace accessibility {

// Makes Qt use the interfaces here; safe to call more than once.
void installAccessibleControls();

// A read-out label: its accessible name is `format` with the label's text for
// %1, or the part before the colon while the label is empty
// ("Уровень сигнала: %1" gives "Уровень сигнала: 2000" or "Уровень сигнала").
// The label's own text changes are announced by Qt as name changes.
void setReadOutName(QLabel *label, const QString &format);

// Speaks a message at once: a notification object whose name is the message
// and that shows itself anew for every message, which Orca reads out.
class LiveAnnouncer : public QObject
{
    Q_OBJECT

public:
    explicit LiveAnnouncer(QObject *parent);

    const QString &message() const { return m_message; }
    void announce(const QString &message);

signals:
    void announced(const QString &message);

private:
    QString m_message;
};

} // namespace accessibility
