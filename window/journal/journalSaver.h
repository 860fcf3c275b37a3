// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saves the journal on a thread of its own, so the window never waits for
// the disk. Saves are coalesced: one is written while at most one more
// waits, and the one that waits is only a mark. The journal is copied when
// the thread is free to write it, so a change made while a save is under
// way (a key of the pupil's name) costs nothing, and the last change is on
// disk once the save under way and one more are done.

#include "journalRecord.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>


class JournalStore;

class JournalSaver : public QObject
{
    Q_OBJECT

public:
    // snapshot: the journal as it stands, called on the window's thread
    // whenever a save is handed over.
    JournalSaver(JournalStore &store, std::function<lab::JournalContents()> snapshot, QObject *parent = nullptr);
    // Writes what is still to be written, then ends the thread.
    ~JournalSaver() override;

    // The journal changed: it is saved.
    void changed();
    // Waits until every change so far is on disk (or its save has failed),
    // with saved() emitted for each save.
    void flush();

signals:
    // After each write, on the window's thread.
    void saved(bool ok, const QString &error);

private:
    void handOver();
    void written(bool ok, const QString &error);
    void run();

    JournalStore &m_store;
    std::function<lab::JournalContents()> m_snapshot;
    // On the window's thread: changes made since the last hand-over.
    bool m_changed = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    // Guarded by m_mutex: the copy handed over, and whether the thread is
    // still on it.
    std::optional<lab::JournalContents> m_handed;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};
