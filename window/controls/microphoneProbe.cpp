// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/microphoneProbe.h"

#include "benchReading.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

using namespace lab::bench;

// Long enough to span the gaps of a key repeat and of a steady drag.
constexpr int kRestMs = 300;
// On X11 Qt tells a repeat's release from the key's by the press that
// follows it at once; when that press is late, a repeat looks like a
// release. A release counts only if no press follows within this.
constexpr int kReleaseMs = 100;
constexpr int kSmallStep = 1;
constexpr int kLargeStep = 10;
// The bench cuts the picture off below; the mark keeps within what is seen,
// inside the bench's frame.
constexpr int kFrameMargin = 3;

} // namespace

MicrophoneProbe::MicrophoneProbe(const QImage &picture, QWidget *parent)
    : PictureBox(picture, parent)
{
    // Reached by Tab only: a drag with the mouse leaves the keyboard focus
    // where it was, so a pupil typing an answer goes on typing there.
    setFocusPolicy(Qt::TabFocus);
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestMs);
    connect(&m_rest, &QTimer::timeout, this, &MicrophoneProbe::tellAtRest);
    m_releasing.setSingleShot(true);
    m_releasing.setInterval(kReleaseMs);
    connect(&m_releasing, &QTimer::timeout, this, &MicrophoneProbe::release);
}

void MicrophoneProbe::placeAt(int left)
{
    if (m_keyHeld || m_mouseHeld)
        return;
    emit stepRequested(left);
    emit letGo();
}

void MicrophoneProbe::noteFinding(const QString &finding)
{
    m_finding = finding;
    m_rest.start();
}

void MicrophoneProbe::paintEvent(QPaintEvent *event)
{
    PictureBox::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    const int seen = parentWidget() ? parentWidget()->height() - kFrameMargin - y() : height();
    mark.rect = QRect(0, 0, width(), std::min(height(), seen));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

void MicrophoneProbe::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    int left;
    switch (event->key()) {
    case Qt::Key_Left:
        left = x() - (shift ? kLargeStep : kSmallStep);
        break;
    case Qt::Key_Right:
        left = x() + (shift ? kLargeStep : kSmallStep);
        break;
    case Qt::Key_Home:
        left = kMicrophoneMinLeft;
        break;
    case Qt::Key_End:
        left = kMicrophoneMaxLeft;
        break;
    default:
        PictureBox::keyPressEvent(event);
        return;
    }
    if (m_mouseHeld)
        return; // the mouse has hold of it
    m_releasing.stop();
    m_keyHeld = true;
    emit stepRequested(left);
}

void MicrophoneProbe::keyReleaseEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool moveKey = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
    if (!moveKey) {
        PictureBox::keyReleaseEvent(event);
        return;
    }
    // A repeat sends a release before each press; only the last one counts.
    if (!event->isAutoRepeat() && m_keyHeld)
        m_releasing.start();
}

void MicrophoneProbe::focusInEvent(QFocusEvent *event)
{
    PictureBox::focusInEvent(event);
    update();
}

void MicrophoneProbe::focusOutEvent(QFocusEvent *event)
{
    release();
    PictureBox::focusOutEvent(event);
    update();
}

void MicrophoneProbe::moveEvent(QMoveEvent *event)
{
    PictureBox::moveEvent(event);
    // A finding belongs to the place where it was made.
    m_finding.clear();
    m_rest.start();
}

void MicrophoneProbe::mousePressEvent(QMouseEvent *event)
{
    m_mouseHeld = !m_keyHeld;
    if (m_mouseHeld)
        PictureBox::mousePressEvent(event);
}

void MicrophoneProbe::mouseMoveEvent(QMouseEvent *event)
{
    if (m_mouseHeld)
        PictureBox::mouseMoveEvent(event);
}

void MicrophoneProbe::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_mouseHeld)
        return;
    m_mouseHeld = false;
    PictureBox::mouseReleaseEvent(event);
}

void MicrophoneProbe::release()
{
    m_releasing.stop();
    if (!m_keyHeld)
        return;
    m_keyHeld = false;
    emit letGo();
    tellAtRest();
}

void MicrophoneProbe::tellAtRest()
{
    if (m_keyHeld)
        return; // the release tells the final place
    m_rest.stop();
    if (x() != m_toldLeft) {
        m_toldLeft = x();
        QAccessibleValueChangeEvent value(this, lab::shownPlace(x()));
        QAccessible::updateAccessibility(&value);
        QAccessibleEvent name(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
    if (!m_finding.isEmpty())
        emit announcement(m_finding);
}
