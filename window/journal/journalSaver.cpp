// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalSaver.h"

#include "journal/journalStore.h"

#include <QCoreApplication>
#include <QMetaObject>

JournalSaver::JournalSaver(JournalStore &store, std::function<lab::JournalContents()> snapshot, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_snapshot(std::move(snapshot))
{
    // Where no thread can be made (a tight process limit), each save is
    // written at once instead: slower, but nothing is lost.
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error &) {
    }
}

JournalSaver::~JournalSaver()
{
    if (m_changed)
        handOver();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void JournalSaver::changed()
{
    m_changed = true;
    bool busy;
    {
        std::lock_guard lock(m_mutex);
        busy = m_busy;
    }
    // Else the save under way hands the next over when it is done.
    if (!busy)
        handOver();
}

void JournalSaver::handOver()
{
    m_changed = false;
    if (!m_thread.joinable()) {
        const bool ok = m_store.save(m_snapshot());
        emit saved(ok, ok ? QString() : m_store.lastError());
        return;
    }
    lab::JournalContents contents = m_snapshot();
    {
        std::lock_guard lock(m_mutex);
        m_handed = std::move(contents);
        m_busy = true;
    }
    m_wake.notify_one();
}

void JournalSaver::written(bool ok, const QString &error)
{
    emit saved(ok, error);
    bool busy;
    {
        std::lock_guard lock(m_mutex);
        busy = m_busy;
    }
    if (m_changed && !busy)
        handOver();
}

void JournalSaver::flush()
{
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_done.wait(lock, [this] { return !m_busy; });
        }
        // The results of the saves so far, then what changed meanwhile.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (m_changed)
            handOver();
        std::lock_guard lock(m_mutex);
        if (!m_busy)
            return;
    }
}

void JournalSaver::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_handed || m_stop; });
        // What was handed over is written before the thread ends.
        if (!m_handed)
            return;
        const lab::JournalContents contents = std::move(*m_handed);
        m_handed.reset();
        lock.unlock();
        const bool ok = m_store.save(contents);
        const QString error = ok ? QString() : m_store.lastError();
        lock.lock();
        m_busy = false;
        m_done.notify_all();
        QMetaObject::invokeMethod(this, [this, ok, error] { written(ok, error); }, Qt::QueuedConnection);
    }
}
