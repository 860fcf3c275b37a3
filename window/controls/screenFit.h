// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a fixed-size window centred on its screen. Qt scales the window's
// layout, made in device-independent pixels, to the screen's density; where
// the scaled window would not fit the screen's available area, it is shown
// instead inside a scrolling frame that fills that area, with the same
// caption and icon, so that every part of it stays within reach.

#include <QWidget>

#include <memory>

class QScrollArea;

class ScreenFit
{
public:
    explicit ScreenFit(QWidget &window);
    // The same within that area of the screen, which Qt may not know yet.
    ScreenFit(QWidget &window, QRect available);
    ~ScreenFit(); // takes the window back out of the frame, if it had one
    ScreenFit(const ScreenFit &) = delete;
    ScreenFit &operator=(const ScreenFit &) = delete;

    // The window itself, or the scrolling frame that holds it.
    QWidget *shownWindow() const;

    // Whether the window, at the scale of the screen it will show on, fits a
    // screen of that many device pixels.
    static bool fitsScreenOf(const QWidget &window, QSize devicePixels);

private:
    QWidget &m_window;
    std::unique_ptr<QScrollArea> m_frame;
};
