// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalSaver.h"

#include "journal/journalStore.h"

JournalSaver::JournalSaver(JournalStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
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
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void JournalSaver::save(lab::JournalContents contents)
{
    if (!m_thread.joinable()) {
        write(contents);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_pending = std::move(contents);
    }
    m_wake.notify_one();
}

void JournalSaver::flush()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return !m_pending && !m_writing; });
}

void JournalSaver::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stop; });
        // What is pending is written before the thread ends.
        if (!m_pending)
            return;
        const lab::JournalContents contents = std::move(*m_pending);
        m_pending.reset();
        m_writing = true;
        lock.unlock();
        write(contents);
        lock.lock();
        m_writing = false;
        m_done.notify_all();
    }
}

void JournalSaver::write(const lab::JournalContents &contents)
{
    const bool ok = m_store.save(contents);
    emit saved(ok, ok ? QString() : m_store.lastError());
}
