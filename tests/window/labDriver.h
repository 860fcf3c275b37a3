// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab driven the way a pupil drives it, through its controls: switch the
// generator on, choose a frequency, put the microphone at a place, read the
// order the bench shows. The window's tests and benchmarks look controls up
// here and nowhere else, and only this knows the microphone's picture.

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>

class MicrophoneProbe;
class TForm1;

class LabDriver
{
public:
    explicit LabDriver(TForm1 &form) : m_form(form) {}

    void switchOn();
    void switchOff();
    // Clicks the frequency button that plays hz.
    void chooseFrequency(int32_t hz);
    // The microphone to that left edge on the rail (the model's coordinate),
    // as a key or a screen reader puts it: one step there and a release.
    void moveMicrophoneTo(int32_t left);
    // «Новый журнал» on the journal's page, the question answered yes.
    void startNewJournal();
    // The order the bench shows, empty off a maximum.
    QString order() const;

    // The microphone's picture, for a test that drags it or looks at it.
    MicrophoneProbe &microphone() const;

    // The control of that name below root (the window unless given), or null.
    template <typename T = QWidget>
    T *control(const QString &name, const QObject *root = nullptr) const
    {
        return (root ? root : window())->template findChild<T *>(name);
    }
    // Every control of a kind below root (the window unless given).
    template <typename T = QWidget>
    QList<T *> controls(const QObject *root = nullptr) const
    {
        return (root ? root : window())->template findChildren<T *>();
    }

private:
    const QObject *window() const;

    TForm1 &m_form;
};
