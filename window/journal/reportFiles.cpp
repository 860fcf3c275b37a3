// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/reportFiles.h"

#include "safeFiles.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>

namespace {

// A file name's limit on Linux and on the school's shares, in bytes.
constexpr qsizetype kNameBytes = 255;
// What a clash adds: " (2)" up to " (999)".
constexpr qsizetype kNumberBytes = 6;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReportFiles)
};

// Characters a name must not hold: control characters, those that hide or
// reorder the rest (a name that reads as "…fdp.exe" backwards), and those no
// font shows (private use, unassigned, non-characters, lone surrogates).
bool refused(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return QChar::isNonCharacter(c);
    }
}

// One of the pupil's texts for a name; the signs a shared folder refuses
// become "_".
QString namePart(const std::string &text)
{
    static const QString folderSigns = QStringLiteral("/\\:*?\"<>|");
    QString part;
    for (const char32_t c : QString::fromStdString(text).simplified().toUcs4()) {
        if (refused(c))
            continue;
        if (c < 0x10000 && folderSigns.contains(QChar(char16_t(c))))
            part += QLatin1Char('_');
        else
            part += QString::fromUcs4(&c, 1);
    }
    return part.simplified();
}

// The longest start of text, whole characters, that takes at most bytes.
QString cutToBytes(const QString &text, qsizetype bytes)
{
    QString kept;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        bytes -= one.toUtf8().size();
        if (bytes < 0)
            break;
        kept += one;
    }
    return kept.trimmed();
}

QString reasonOf(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return Texts::tr("на диске не хватает места");
    return qt_error_string(error);
}

} // namespace

QString safeFileStem(const QStringList &texts, const QDateTime &when, const QString &extension)
{
    const QString time = when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QStringList names;
    for (const QString &text : texts) {
        const QString part = namePart(text.toStdString());
        if (!part.isEmpty())
            names << part;
    }
    // The texts give way from their end; the time always fits.
    const qsizetype room = kNameBytes - kNumberBytes - extension.toUtf8().size() - time.toUtf8().size() - 1;
    const QString front = cutToBytes(names.join(QLatin1Char(' ')), room);
    return front.isEmpty() ? time : front + QLatin1Char(' ') + time;
}

QString reportFileStem(const lab::JournalContents &contents, const QDateTime &when, const QString &extension)
{
    return safeFileStem({Texts::tr("Отчёт"), QString::fromStdString(contents.pupil),
                         QString::fromStdString(contents.schoolClass)},
                        when, extension);
}

ReportFileSaved saveReportFile(const QString &folder, const lab::JournalContents &contents, const QString &extension,
                               const QByteArray &bytes)
{
    const QString stem = reportFileStem(contents, QDateTime::currentDateTime(), extension);
    const platform::PublishResult published =
        platform::publishNewFile(QFile::encodeName(folder).toStdString(), stem.toStdString(),
                                 extension.toStdString(), std::string_view(bytes.constData(), size_t(bytes.size())));
    ReportFileSaved saved;
    saved.ok = published.ok;
    if (published.ok)
        saved.path = QDir(folder).filePath(QString::fromStdString(published.fileName));
    else
        saved.reason = reasonOf(published.error);
    return saved;
}
