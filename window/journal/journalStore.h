// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal on disk: one JSON file, replaced whole by an atomic write (a
// temporary file beside it, then a rename), so a crash or a kill during a
// save leaves the old journal or the new one. A file that cannot be read
// back (broken, cut short, empty, or from a newer version of the lab) is set
// aside under a new name, never overwritten. One lab at a time keeps the
// journal: the first to load it holds a lock on its folder, and another lab
// of the same user, on another display, reads it but never writes.

#include "journalRecord.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace platform {
class FolderLock;
}

class JournalStore
{
    Q_DECLARE_TR_FUNCTIONS(JournalStore)

public:
    explicit JournalStore(QString filePath);
    ~JournalStore();

    struct Loaded {
        lab::JournalContents contents;
        // Set when a file could not be read back: where it now lies, or
        // empty if it could not be moved (then nothing is saved over it).
        bool setAside = false;
        QString setAsidePath;
        QString reason; // for the pupil, in Russian
        // Another lab keeps this journal: it was read, and is never saved here.
        bool readOnly = false;
    };
    Loaded load();

    // False with lastError() set when the file could not be written; the
    // file on disk is then as it was.
    bool save(const lab::JournalContents &contents);
    const QString &lastError() const { return m_lastError; }
    const QString &filePath() const { return m_filePath; }

    static QByteArray serialise(const lab::JournalContents &contents);

private:
    QString m_filePath;
    QString m_lastError;
    bool m_blocked = false; // a file that could not be set aside is kept as it is
    std::unique_ptr<platform::FolderLock> m_lock;
    bool m_readOnly = false;
};
