// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalStore.h"

#include "journal/journalFormat.h"
#include "journalLimits.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>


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

// A free name beside the file: journal.json → journal.broken-20261224-140509.json
QString asideName(const QString &filePath, const char *kind)
{
    const QFileInfo info(filePath);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = info.dir().filePath(info.completeBaseName() + '.' + QLatin1String(kind) + '-' + stamp);
    QString candidate = base + '.' + info.suffix();
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + '-' + QString::number(n) + '.' + info.suffix();
    return candidate;
}

} // namespace

JournalStore::JournalStore(QString filePath)
    : m_filePath(std::move(filePath))
{
}

JournalStore::Loaded JournalStore::load()
{
    Loaded loaded;
    QFile file(m_filePath);
    if (!file.exists())
        return loaded;

    using journalformat::Problem;
    Problem problem = Problem::Broken;
    if (file.open(QIODevice::ReadOnly)) {
        problem = journalformat::parse(file.readAll(), loaded.contents);
        file.close();
    }
    if (problem == Problem::None)
        return loaded;

    loaded.contents = {};
    loaded.setAside = true;
    switch (problem) {
    case Problem::Newer: loaded.reason = tr("он записан более новой версией программы"); break;
    case Problem::OutOfRange: loaded.reason = tr("в нём есть числа, каких не бывает на стенде"); break;
    case Problem::TooMany:
        loaded.reason = tr("в нём больше %1 записей, а столько журнал не хранит").arg(lab::kMaxJournalRecords);
        break;
    default: loaded.reason = tr("он повреждён или не дописан"); break;
    }
    const QString aside = asideName(m_filePath, problem == Problem::Newer ? "newer" : "broken");
    if (QFile::rename(m_filePath, aside))
        loaded.setAsidePath = aside;
    else
        m_blocked = true;
    return loaded;
}

QByteArray JournalStore::serialise(const lab::JournalContents &contents)
{
    return journalformat::serialise(contents);
}

bool JournalStore::save(const lab::JournalContents &contents)
{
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
