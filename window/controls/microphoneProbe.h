// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The microphone picture on its rail, as the keyboard and a screen reader
// meet it. It takes the focus and then shows a focus mark; a held arrow key
// (Shift for 10 cm), Home or End asks for a place on the rail, and the key's
// release lets go, just as a mouse press, its moves and its release do. A
// screen reader sees a slider whose value is the microphone's shift along
// the rail (lab::shownPlace).
//
// What the reader is told of a move waits until the microphone comes to
// rest, so a fast key repeat is announced once, at its final place.

#include "controls/pictureBox.h"

#include <QTimer>

class MicrophoneProbe : public PictureBox
{
    Q_OBJECT

public:
    MicrophoneProbe(const QImage &picture, QWidget *parent);

    // A screen reader's request to put the microphone at that left edge: one
    // step there and a release, as from a key.
    void placeAt(int left);
    // What the last maximum test found at the current place, for example
    // "Максимум, номер 3", or empty; told with the place once it is at rest.
    void noteFinding(const QString &finding);

signals:
    // The left edge a key asks for; the first of a hold takes hold of the
    // microphone, as a mouse press does.
    void stepRequested(int left);
    // The key was released (and not pressed again at once), or the focus
    // left while it was held.
    void letGo();
    // A live announcement for the screen reader.
    void announcement(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void release();
    // Sends the reader the place and the finding, unless a key is still held.
    void tellAtRest();

    bool m_keyHeld = false;
    bool m_mouseHeld = false;
    int m_toldLeft = -1;
    QString m_finding;
    QTimer m_rest;
    QTimer m_releasing;
};
