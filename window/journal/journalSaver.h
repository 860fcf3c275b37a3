// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saves the journal on a thread of its own, so the window never waits for
// the disk: each save is handed over at once, and when saves come faster
// than the disk takes them only the latest is written.

#include "journalRecord.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>


class JournalStore;

class JournalSaver : public QObject
{
    Q_OBJECT

public:
    explicit JournalSaver(JournalStore &store, QObject *parent = nullptr);
    // Writes what is still to be written, then ends the thread.
    ~JournalSaver() override;

    void save(lab::JournalContents contents);
    // Waits until every save handed over is on disk (or has failed).
    void flush();

signals:
    // After each write, on the thread the saver lives in.
    void saved(bool ok, const QString &error);

private:
    void run();
    void write(const lab::JournalContents &contents);

    JournalStore &m_store;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::optional<lab::JournalContents> m_pending;
    bool m_writing = false;
    bool m_stop = false;
    std::thread m_thread;
};
