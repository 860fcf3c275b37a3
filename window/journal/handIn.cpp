// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/handIn.h"

#include "journal/journal.h"
#include "journal/journalReport.h"
#include "journal/journalStore.h"
#include "journal/reportFiles.h"
#include "safeFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>

namespace {

// Gives the free functions below a tr() whose translation context is "HandIn".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HandIn)
};

// Turns an errno value into words for the pupil, grouping codes that call for the same response; a
// code outside the groups falls back to the system's own message.
QString reason(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Texts::tr("папки класса нет или она не подключена");
    case ENOSPC:
    case EDQUOT:
        return Texts::tr("в папке класса нет места");
    case EACCES:
    case EPERM:
    case EROFS:
        return Texts::tr("в папку класса нельзя записать");
    case EIO:
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ETIMEDOUT:
    case ECONNRESET:
        return Texts::tr("связь с папкой класса прервалась");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// The folder is encoded the way the file system expects, while the stem goes over as UTF-8. The
// view borrows the bytes without copying them, so they must stay alive until the call returns.
platform::PublishResult publish(const QString &folder, const QString &stem, const char *extension,
                                const QByteArray &bytes)
{
    return platform::publishNewFile(QFile::encodeName(folder).toStdString(), stem.toStdString(), extension,
                                    std::string_view(bytes.constData(), size_t(bytes.size())));
}

} // namespace

HandInFiles handInFiles(const Journal &journal, const HandInPlace &place)
{
    const lab::JournalContents &contents = journal.contents();
    HandInFiles files;
    files.folder = place.folder;
    files.stem = safeFileStem({QString::fromStdString(contents.schoolClass), QString::fromStdString(contents.pupil),
                               place.pc},
                              place.at, QStringLiteral(".json"));
    // The store's own serialisation is parsed back so that the hand-in's time and computer can be
    // added as one more top-level key, leaving the journal in memory untouched.
    QJsonObject top = QJsonDocument::fromJson(JournalStore::serialise(contents)).object();
    top.insert(QStringLiteral("handIn"), QJsonObject{{"at", place.at.toString(Qt::ISODate)}, {"pc", place.pc}});
    files.journal = QJsonDocument(top).toJson(QJsonDocument::Compact);
    files.report = reportPdf(journal, place.at.date());
    return files;
}

// The journal goes first and the report follows only if that succeeded. ok is set after both are
// written, so a result can have a journalName and still be a failure.
HandInResult handIn(const HandInFiles &files)
{
    HandInResult result;
    const platform::PublishResult written = publish(files.folder, files.stem, ".json", files.journal);
    if (!written.ok) {
        result.error = Texts::tr("Работа не сдана: %1. Журнал на этом компьютере не изменился; попробуйте ещё раз "
                          "или позовите учителя.")
                           .arg(reason(written.error));
        // Nothing has been handed in at this point, so the report is not attempted.
        return result;
    }
    result.journalName = QString::fromStdString(written.fileName);
    // The report under the journal's own name, " (2)" and all.
    const QString reportStem = result.journalName.chopped(qsizetype(std::strlen(".json")));
    // Cutting the five characters of ".json" turns a published "name (2).json" into the stem "name
    // (2)", which keeps the pair recognisable in the folder.
    const platform::PublishResult report = publish(files.folder, reportStem, ".pdf", files.report);
    if (!report.ok) {
        result.error = Texts::tr("Журнал сдан (%1), но отчёт в PDF не записан: %2. Нажмите «Сдать работу» ещё раз.")
                           .arg(result.journalName, reason(report.error));
        // The journal already written stays in the folder; another attempt goes through both steps
        // again.
        return result;
    }
    // The name is taken from the publishing result, not put together from the stem, because the
    // name given to the file may differ.
    result.reportName = QString::fromStdString(report.fileName);
    result.ok = true;
    return result;
}
