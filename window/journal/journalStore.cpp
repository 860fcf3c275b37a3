// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalStore.h"

#include "journal/journalFormat.h"
#include "folderLock.h"
#include "journalLimits.h"
#include "safeFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdio.h>


namespace {

// On a full disk a write stops short without an error; the next one meets
// the error and names it.
bool writeWhole(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0)
            return false;
        written += now;
    }
    return true;
}

// Moves whatever stands at the name (a link or a FIFO itself included) to
// a free name beside it, never over another name:
// journal.json → journal.broken-20261224-140509.json. Empty when it cannot.
QString setAside(const QString &filePath, const char *kind)
{
    const QFileInfo info(filePath);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = info.dir().filePath(info.completeBaseName() + '.' + QLatin1String(kind) + '-' + stamp);
    const QByteArray from = QFile::encodeName(filePath);
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = (n == 1 ? base : base + '-' + QString::number(n)) + '.' + info.suffix();
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(candidate).constData(),
                        RENAME_NOREPLACE) == 0)
            return candidate;
        if (errno != EEXIST)
            break;
    }
    return {};
}

QString reasonFor(const platform::ReadResult &read, journalformat::Problem problem)
{
    using Status = platform::ReadResult::Status;
    using journalformat::Problem;
    switch (read.status) {
    case Status::NotRegular: return JournalStore::tr("это не обычный файл, а ссылка, канал, устройство или папка");
    case Status::TooLarge:
        return JournalStore::tr("он больше %1 МБ, а журнал столько не занимает").arg(lab::kMaxJournalBytes >> 20);
    case Status::Failed:
        return JournalStore::tr("его не удалось прочитать (%1)").arg(QString::fromLocal8Bit(std::strerror(read.error)));
    default: break;
    }
    switch (problem) {
    case Problem::Newer: return JournalStore::tr("он записан более новой версией программы");
    case Problem::OutOfRange: return JournalStore::tr("в нём есть числа, каких не бывает на стенде");
    case Problem::TooMany:
        return JournalStore::tr("в нём больше %1 записей, а столько журнал не хранит").arg(lab::kMaxJournalRecords);
    default: return JournalStore::tr("он повреждён или не дописан");
    }
}

} // namespace

JournalStore::JournalStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

JournalStore::~JournalStore() = default;

JournalStore::Loaded JournalStore::load()
{
    Loaded loaded;
    // A folder that cannot be made or locked is left to the save to report.
    const QFileInfo info(m_filePath);
    if (!m_lock && QDir().mkpath(info.absolutePath()))
        m_lock = std::make_unique<platform::FolderLock>(QFile::encodeName(info.absolutePath()).toStdString(),
                                                        QFile::encodeName(info.fileName() + ".lock").toStdString());
    m_readOnly = m_lock && m_lock->state() == platform::FolderLock::State::HeldElsewhere;
    loaded.readOnly = m_readOnly;

    using Status = platform::ReadResult::Status;
    const platform::ReadResult read =
        platform::readRegularFile(QFile::encodeName(m_filePath).toStdString(), lab::kMaxJournalBytes);
    if (read.status == Status::Missing)
        return loaded;
    using journalformat::Problem;
    const Problem problem = read.status == Status::Ok
        ? journalformat::parse(QByteArray::fromRawData(read.bytes.data(), qsizetype(read.bytes.size())), loaded.contents)
        : Problem::Broken;
    if (problem == Problem::None)
        return loaded;

    loaded.contents = {};
    loaded.setAside = true;
    loaded.reason = reasonFor(read, problem);
    // The lab that keeps the journal decides what becomes of it.
    if (m_readOnly)
        return loaded;
    loaded.setAsidePath = setAside(m_filePath, problem == Problem::Newer ? "newer" : "broken");
    m_blocked = loaded.setAsidePath.isEmpty();
    return loaded;
}

QByteArray JournalStore::serialise(const lab::JournalContents &contents)
{
    return journalformat::serialise(contents);
}

bool JournalStore::save(const lab::JournalContents &contents)
{
    if (m_readOnly) {
        m_lastError = tr("журнал ведёт другое окно программы");
        return false;
    }
    if (m_blocked) {
        m_lastError = tr("прежний файл журнала не удалось отложить, и он оставлен как есть");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        m_lastError = tr("не удалось создать папку %1").arg(QFileInfo(m_filePath).absolutePath());
        return false;
    }
    // Each step is checked before the rename: QSaveFile would rename a cut
    // short file over the journal. Left uncommitted, the temporary file goes.
    QSaveFile file(m_filePath);
    const QByteArray bytes = serialise(contents);
    if (!file.open(QIODevice::WriteOnly) || !writeWhole(file, bytes) || !file.flush() ||
        file.error() != QFileDevice::NoError || !file.commit()) {
        m_lastError = file.errorString();
        file.cancelWriting();
        return false;
    }
    m_lastError.clear();
    return true;
}
