/*
 * Shows a window centred on its screen if it fits there with its frame, and otherwise inside a
 * maximised scroll area. The constructor makes that choice once, and shownWindow() returns
 * whichever widget is top-level as a result.
 */
#include "screenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

ScreenFit::ScreenFit(QWidget &window)
    : m_window(window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    window.winId(); // creates the native window, so its frame may be known
    const QMargins frame = window.windowHandle()->frameMargins();
    const QSize outer = window.size().grownBy(frame);

    if (outer.width() <= available.width() && outer.height() <= available.height()) {
        window.move(available.center() - QRect(QPoint(), outer).center());
        window.show();
        return;
    }

    m_frame = std::make_unique<QScrollArea>();
    m_frame->setWindowTitle(window.windowTitle());
    m_frame->setWindowIcon(window.windowIcon());
    m_frame->setWidget(&window); // the frame now holds the window as a child
    m_frame->setGeometry(available);
    m_frame->showMaximized();
}

ScreenFit::~ScreenFit()
{
    // A scroll area deletes the widget it holds. The window belongs to the caller, so it is taken
    // out before the frame goes.
    if (m_frame)
        m_frame->takeWidget();
}

QWidget *ScreenFit::shownWindow() const
{
    return m_frame ? static_cast<QWidget *>(m_frame.get()) : &m_window;
}
