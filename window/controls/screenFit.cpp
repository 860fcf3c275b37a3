// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/screenFit.h"

#include <QScreen>
#include <QScrollArea>

#include <cmath>

namespace {

// The frame around the client area, once the window is shown.
QMargins frameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

ScreenFit::ScreenFit(QWidget &window)
    : ScreenFit(window, window.screen()->availableGeometry())
{
}

ScreenFit::ScreenFit(QWidget &window, QRect available)
    : m_window(window)
{
    // The frame is not known before the window is first shown, so the size
    // is judged by the client area and the window placed once shown.
    if (window.width() <= available.width() && window.height() <= available.height()) {
        window.show();
        window.move(window.pos() + available.center() - window.frameGeometry().center());
        return;
    }

    m_frame = std::make_unique<QScrollArea>();
    m_frame->setWindowTitle(window.windowTitle());
    m_frame->setWindowIcon(window.windowIcon());
    m_frame->setWidget(&window); // the frame now holds the window as a child
    m_frame->show();
    m_frame->resize(available.size().shrunkBy(frameMargins(*m_frame)));
    m_frame->move(available.topLeft());
}

ScreenFit::~ScreenFit()
{
    if (m_frame)
        m_frame->takeWidget();
}

bool ScreenFit::fitsScreenOf(const QWidget &window, QSize devicePixels)
{
    const qreal scale = window.screen()->devicePixelRatio();
    return std::ceil(window.width() * scale) <= devicePixels.width()
        && std::ceil(window.height() * scale) <= devicePixels.height();
}

QWidget *ScreenFit::shownWindow() const
{
    return m_frame ? static_cast<QWidget *>(m_frame.get()) : &m_window;
}
