// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/classFolder.h"

#include "journal/journalFormat.h"
#include "pupilDeal.h"
#include "safeFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <map>
#include <sys/stat.h>
#include <utility>

namespace {

// Reads a folder of handed-in journals into one marked entry per pupil, with a list of files that
// could not be taken. readClassFolder lists the names, has readHandIn load and check each journal,
// and keeps the latest for each class and pupil; only then does it look for reports, mark the work
// and settle the deals, so superseded hand-ins cost no marking. A folder that cannot be listed
// gives just an error, while a bad file never stops the rest. sameReading compares two such
// results.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ClassFolder)
};

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The names in the folder, without "." and "..", or the error.
std::optional<QStringList> namesIn(const QString &folder, int &error)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        error = errno;
        return std::nullopt;
    }
    QStringList names;
    // readdir returns null both at the end and on failure, and only errno tells them apart, so it
    // is cleared first.
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names << name;
    }
    // Taken before closedir, which may set errno itself.
    error = errno;
    ::closedir(dir);
    if (error != 0)
        return std::nullopt;
    return names;
}

// lstat does not follow links, so a link to a PDF does not count as a report.
bool isRegularFile(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// A journal file's journal, or why it cannot be taken (no reason: it is gone).
std::optional<HandedIn> readHandIn(const QString &path, QString &reason)
{
    // The cap holds for the reading itself, so an oversized file is refused before any parsing.
    const platform::ReadResult read = platform::readRegularFile(QFile::encodeName(path).toStdString(), kHandInCapBytes);
    switch (read.status) {
    case platform::ReadResult::Status::Ok:
        break;
    case platform::ReadResult::Status::Missing: // gone since the folder was listed: nothing to say
        return std::nullopt;
    case platform::ReadResult::Status::NotRegular:
        reason = Texts::tr("не обычный файл (ссылка, канал, устройство или папка); не открыт");
        return std::nullopt;
    case platform::ReadResult::Status::TooLarge:
        reason = Texts::tr("больше %1 МБ; не прочитан").arg(kHandInCapBytes >> 20);
        return std::nullopt;
    case platform::ReadResult::Status::Failed:
        reason = Texts::tr("не читается: %1").arg(systemReason(read.error));
        return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromStdString(read.bytes);
    HandedIn handedIn;
    switch (journalformat::parse(bytes, handedIn.journal)) {
    case journalformat::Problem::None:
        break;
    case journalformat::Problem::Newer:
        reason = Texts::tr("записан более новой версией программы");
        return std::nullopt;
    case journalformat::Problem::Broken:
        reason = Texts::tr("не журнал этой программы или повреждён");
        return std::nullopt;
    case journalformat::Problem::OutOfRange:
        reason = Texts::tr("значение вне пределов работы");
        return std::nullopt;
    case journalformat::Problem::TooMany:
        reason = Texts::tr("записей больше, чем бывает в журнале");
        return std::nullopt;
    }
    const QJsonObject place = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("handIn")).toObject();
    // A missing or malformed time leaves this invalid, and the hand-in is still taken.
    handedIn.at = QDateTime::fromString(place.value(QStringLiteral("at")).toString(), Qt::ISODate);
    // The name comes from the file and may be of any length, so it is cut to 100 characters.
    handedIn.pc = place.value(QStringLiteral("pc")).toString().left(100);
    return handedIn;
}

using PupilKey = std::pair<std::string, std::string>; // class, pupil

// With equal times the greater file name wins, so the choice does not hang on the order in which
// the folder lists its files.
bool later(const HandedIn &a, const HandedIn &b)
{
    return std::pair(a.at, a.fileName) > std::pair(b.at, b.fileName);
}

} // namespace

ClassFolder readClassFolder(const QString &folder, const ClassMarking &marking)
{
    ClassFolder contents;
    int error = 0;
    const std::optional<QStringList> names = namesIn(folder, error);
    if (!names) {
        contents.error = systemReason(error);
        return contents;
    }
    const QDir dir(folder);
    std::map<PupilKey, HandedIn> latest;
    for (const QString &name : *names) {
        // A hand-in's file while it is being written, or the folder's own.
        if (name.startsWith(QLatin1Char('.')))
            continue;
        // Reports are not listed on their own; each is looked up later from its journal's name.
        if (name.endsWith(QLatin1String(".pdf")))
            continue;
        if (!name.endsWith(QLatin1String(".json"))) {
            contents.unreadable.push_back({name, Texts::tr("не работа ученика")});
            continue;
        }
        QString reason;
        std::optional<HandedIn> handedIn = readHandIn(dir.filePath(name), reason);
        if (!handedIn) {
            // An empty reason means the file vanished after the listing, so it is passed over in
            // silence.
            if (!reason.isEmpty())
                contents.unreadable.push_back({name, reason});
            continue;
        }
        handedIn->fileName = name;
        // Keyed by the names as dealName gives them, the same ones that pupilDeal gets below, so
        // grouping and dealing agree on who a pupil is.
        const PupilKey key{lab::dealName(handedIn->journal.schoolClass), lab::dealName(handedIn->journal.pupil)};
        // try_emplace leaves its argument unmoved when the key is already there, which is why
        // handedIn can still be compared and moved below.
        auto [place, first] = latest.try_emplace(key, std::move(*handedIn));
        if (first)
            continue;
        // Counted before the replacement, which brings its own count of 1. With two files seen, a
        // third gives 3 whether or not it is the later one.
        const int versions = place->second.versions + 1;
        if (later(*handedIn, place->second))
            place->second = std::move(*handedIn);
        place->second.versions = versions;
    }
    for (auto &[key, handedIn] : latest) {
        // Swaps the ending, so "a.json" looks for "a.pdf".
        const QString report = handedIn.fileName.chopped(qsizetype(std::strlen(".json"))) + QStringLiteral(".pdf");
        if (isRegularFile(dir.filePath(report)))
            handedIn.reportName = report;
        handedIn.marks = lab::pupilMarks(handedIn.journal, marking.tolerancePercent);
        if (handedIn.journal.deal)
            handedIn.deal = lab::dealtRows(*handedIn.journal.deal);
        if (marking.perPupilSeed) {
            const lab::FrequencyDeal own = lab::pupilDeal(*marking.perPupilSeed, key.first, key.second);
            // A journal that keeps no deal is not called foreign; it is given the pupil's own deal
            // on the next line.
            handedIn.foreignDeal = handedIn.deal && *handedIn.deal != own;
            handedIn.deal = handedIn.deal.value_or(own);
            // Adds to the oddness found by pupilMarks and never clears it.
            handedIn.marks.odd = handedIn.marks.odd || handedIn.foreignDeal;
        }
        contents.latest.push_back(std::move(handedIn));
    }
    return contents;
}

// The marks are left out, so readings that differ in tolerance alone count as the same. Both lists
// are compared in order, and the four-iterator std::equal also finds lists of different length
// unequal.
bool sameReading(const ClassFolder &a, const ClassFolder &b)
{
    const auto sameHandIn = [](const HandedIn &x, const HandedIn &y) {
        return x.fileName == y.fileName && x.reportName == y.reportName && x.at == y.at && x.pc == y.pc &&
               x.versions == y.versions && x.deal == y.deal && x.foreignDeal == y.foreignDeal &&
               x.journal == y.journal;
    };
    const auto sameUnreadable = [](const UnreadableFile &x, const UnreadableFile &y) {
        return x.fileName == y.fileName && x.reason == y.reason;
    };
    return a.error == b.error && std::equal(a.latest.begin(), a.latest.end(), b.latest.begin(), b.latest.end(), sameHandIn) &&
           std::equal(a.unreadable.begin(), a.unreadable.end(), b.unreadable.begin(), b.unreadable.end(),
                      sameUnreadable);
}
