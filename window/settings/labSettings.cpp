// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/labSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace {

// Turns the text of the INI files and of the command line into LabSettings, and writes the
// teacher's part back. The table kKeys pairs each key with its reader and, where the dialog may
// write it, its writer; readFile, applyCommandLine and saveTeacherSettings work through it, so a
// value is held to the same rule wherever it comes from. The order in readLabSettings matters: the
// system file first, then the user's over it, and that only if the first did not lock. The command
// line's choices go over the result. Problems are handed back as translated text for the caller to
// show.
const char kContext[] = "LabSettings";
const QString kFileName = QStringLiteral("interference/interference.conf");

// Ties a value to its text in the files. The same tables serve readName and nameOf, so what is
// written reads back as the same value.
template <typename E>
struct Name {
    E value;
    const char *text;
};
constexpr Name<lab::SoundModel> kModels[] = {{lab::SoundModel::Described, "described"},
                                             {lab::SoundModel::Physical, "physical"}};
constexpr Name<lab::Phase> kPhases[] = {{lab::Phase::InPhase, "inphase"}, {lab::Phase::Antiphase, "antiphase"}};
constexpr Name<bool> kSwitch[] = {{false, "false"}, {true, "true"}};
constexpr Name<lab::ExpectedShown> kExpectedShown[] = {{lab::ExpectedShown::Never, "never"},
                                                       {lab::ExpectedShown::AfterCorrect, "afterCorrect"},
                                                       {lab::ExpectedShown::AfterTries, "afterTries"}};

// Compares exactly, case included: "physical" is taken, "Physical" is not. On failure into is not
// touched, which is what lets a bad line keep the earlier value.
template <typename E, size_t N>
bool readName(const Name<E> (&names)[N], const QString &text, E &into)
{
    for (const Name<E> &name : names) {
        if (text == QLatin1String(name.text)) {
            into = name.value;
            return true;
        }
    }
    return false;
}

// A value missing from its table gives an empty string, and saveTeacherSettings then removes the
// key, so a new enumerator needs a row in the table as well.
template <typename E, size_t N>
QString nameOf(const Name<E> (&names)[N], E value)
{
    for (const Name<E> &name : names)
        if (name.value == value)
            return QLatin1String(name.text);
    return {};
}

// hiddenFrequency: a switch, or each pupil's own deal.
bool readHidden(const QString &text, lab::TeacherSettings &into)
{
    // Tested before the switch, because kSwitch has no such word and would refuse it.
    if (text == QLatin1String("perPupil")) {
        into.hiddenFrequency = into.hiddenPerPupil = true;
        return true;
    }
    if (!readName(kSwitch, text, into.hiddenFrequency))
        return false;
    // A plain true or false also ends the per-pupil deal: with perPupil in the system file and
    // true in the user's, the frequency stays hidden but hiddenPerPupil is false.
    into.hiddenPerPupil = false;
    return true;
}

// perPupil is written only when both flags are set; hiddenPerPupil alone, with nothing hidden,
// comes out as "false".
QString hiddenName(const lab::TeacherSettings &teacher)
{
    return teacher.hiddenFrequency && teacher.hiddenPerPupil ? QStringLiteral("perPupil")
                                                             : nameOf(kSwitch, teacher.hiddenFrequency);
}

// Takes whole numbers from lowest to highest, both included, that are multiples of step counted
// from zero. With 0, 100 and 10, "40" is taken, while "35" is refused since 35 % 10 is 5, and so
// is "110" as too high. An empty text is no number. step must not be 0.
bool readNumber(const QString &text, int32_t lowest, int32_t highest, int32_t step, int32_t &into)
{
    bool number = false;
    const int32_t value = text.toInt(&number);
    if (!number || value < lowest || value > highest || value % step != 0)
        return false;
    into = value;
    return true;
}

// Judges only the text: the folder need not exist. A relative or empty path is refused, as it
// would depend on the directory the program was started from; "/srv/lab/../class/" is kept as
// "/srv/class".
bool readFolder(const QString &text, QString &into)
{
    if (!QDir::isAbsolutePath(text))
        return false;
    into = QDir::cleanPath(text);
    return true;
}

// A negative number fails in toUInt already. Zero is a seed like others and differs from an unset
// optional, which means that no seed was given.
bool readSeed(const QString &text, std::optional<uint32_t> &into)
{
    bool number = false;
    const uint32_t value = text.toUInt(&number);
    if (!number || value > lab::kMostClassSeed)
        return false;
    into = value;
    return true;
}

// One key of the files: how its value reads and, for the teacher's keys,
// how it is written back.
struct Key {
    // Group and key with a slash between, as QSettings addresses them; messages and command line
    // choices use only the part after the slash.
    const char *name;
    const char *expected; // what the value may be, for the message
    // Must leave the setting as it was when it returns false: readFile goes on with the same
    // object after a bad value.
    bool (*read)(const QString &text, LabSettings &into);
    // Null: not the dialog's to write; an empty value leaves the key out.
    QString (*write)(const lab::TeacherSettings &teacher);
};

// The parts after the slash must differ from each other across groups, since applyCommandLine
// finds a row by that part alone and takes the first match. The order here is also the order in
// which readFile reports bad values. QT_TRANSLATE_NOOP only marks the texts; translated() looks
// them up when a message is made.
const Key kKeys[] = {
    {"teacher/soundModel", QT_TRANSLATE_NOOP("LabSettings", "described или physical"),
     [](const QString &t, LabSettings &s) { return readName(kModels, t, s.teacher.soundModel); },
     [](const lab::TeacherSettings &t) { return nameOf(kModels, t.soundModel); }},
    {"teacher/phase", QT_TRANSLATE_NOOP("LabSettings", "inphase или antiphase"),
     [](const QString &t, LabSettings &s) { return readName(kPhases, t, s.teacher.phase); },
     [](const lab::TeacherSettings &t) { return nameOf(kPhases, t.phase); }},
    {"teacher/leftLevel", QT_TRANSLATE_NOOP("LabSettings", "число от 0 до 100, кратное 10"),
     [](const QString &t, LabSettings &s) { return readNumber(t, 0, 100, 10, s.teacher.leftLevelPercent); },
     [](const lab::TeacherSettings &t) { return QString::number(t.leftLevelPercent); }},
    {"teacher/rightLevel", QT_TRANSLATE_NOOP("LabSettings", "число от 0 до 100, кратное 10"),
     [](const QString &t, LabSettings &s) { return readNumber(t, 0, 100, 10, s.teacher.rightLevelPercent); },
     [](const lab::TeacherSettings &t) { return QString::number(t.rightLevelPercent); }},
    {"teacher/hiddenFrequency", QT_TRANSLATE_NOOP("LabSettings", "true, false или perPupil"),
     [](const QString &t, LabSettings &s) { return readHidden(t, s.teacher); }, hiddenName},
    {"teacher/gradeAnswer", QT_TRANSLATE_NOOP("LabSettings", "true или false"),
     [](const QString &t, LabSettings &s) { return readName(kSwitch, t, s.teacher.gradeAnswer); },
     [](const lab::TeacherSettings &t) { return nameOf(kSwitch, t.gradeAnswer); }},
    {"teacher/tolerance", QT_TRANSLATE_NOOP("LabSettings", "число от 1 до 50"),
     [](const QString &t, LabSettings &s) { return readNumber(t, 1, 50, 1, s.teacher.tolerancePercent); },
     [](const lab::TeacherSettings &t) { return QString::number(t.tolerancePercent); }},
    {"teacher/showExpected", QT_TRANSLATE_NOOP("LabSettings", "never, afterCorrect или afterTries"),
     [](const QString &t, LabSettings &s) { return readName(kExpectedShown, t, s.teacher.expectedShown); },
     [](const lab::TeacherSettings &t) { return nameOf(kExpectedShown, t.expectedShown); }},
    {"teacher/showExpectedTries", QT_TRANSLATE_NOOP("LabSettings", "число от 1 до 20"),
     [](const QString &t, LabSettings &s) { return readNumber(t, 1, 20, 1, s.teacher.expectedShownTries); },
     [](const lab::TeacherSettings &t) { return QString::number(t.expectedShownTries); }},
    {"class/seed", QT_TRANSLATE_NOOP("LabSettings", "число от 0 до 999999999"),
     [](const QString &t, LabSettings &s) { return readSeed(t, s.teacher.classSeed); },
     [](const lab::TeacherSettings &t) { return t.classSeed ? QString::number(*t.classSeed) : QString(); }},
    {"journal/reportFolder", QT_TRANSLATE_NOOP("LabSettings", "абсолютный путь к папке"),
     [](const QString &t, LabSettings &s) { return readFolder(t, s.reportFolder); },
     nullptr},
    {"class/folder", QT_TRANSLATE_NOOP("LabSettings", "абсолютный путь к папке"),
     [](const QString &t, LabSettings &s) { return readFolder(t, s.classFolder); }, nullptr},
};
// Kept out of kKeys, so that a user's file cannot set it, saving never writes it, and readLock can
// judge it by its own looser spelling.
const QString kLockedKey = QStringLiteral("teacher/locked");
// Far above any settings file a teacher writes.
constexpr qint64 kMostFileBytes = 64 * 1024;

// A text of the tables above, marked there for translation.
QString translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

QString keyOf(const char *name)
{
    // Everything after the first slash: "class/seed" gives "seed".
    return QString::fromLatin1(name).section(QLatin1Char('/'), 1);
}

// A value as a message may quote it: on one line, and cut short.
constexpr qsizetype kQuotedCharacters = 40;

} // namespace

// Builds the quote one character at a time, with one '?' for each character that must not be
// shown, and stops once it holds kQuotedCharacters UTF-16 units.
QString quotedValue(const QString &value)
{
    QString quoted;
    qsizetype at = 0;
    for (; at < value.size() && quoted.size() < kQuotedCharacters; ++at) {
        const QChar c = value[at];
        // A surrogate pair goes in whole, so the cut cannot split a character; when 39 units are
        // already there, the quote ends at 41. The at++ here and the loop's ++at together step
        // over both halves. A lone surrogate falls through and becomes '?'.
        if (c.isHighSurrogate() && at + 1 < value.size() && value[at + 1].isLowSurrogate()) {
            quoted += value.mid(at++, 2);
            continue;
        }
        // Nothing that breaks the line, turns the text or hides in it.
        const bool shown = c.category() != QChar::Other_Control && c.category() != QChar::Other_Format
                           && !c.isSurrogate() && c != QChar::LineSeparator && c != QChar::ParagraphSeparator;
        quoted += shown ? c : QChar(u'?');
    }
    // The whole value was used up, so nothing was cut: 40 plain characters are quoted as they are,
    // while 41 give the first 40, an ellipsis and the length 41.
    if (at == value.size())
        return quoted;
    // Both arguments go into one arg() call: with two calls in a row, a "%2" inside the quoted
    // value would be taken for a place to fill.
    return QCoreApplication::translate("LabSettings", "%1… (длина %2)").arg(quoted, QString::number(value.size()));
}

namespace {

// What stands at a settings file's path.
enum class Found { Nothing, File, Unreadable };

// Only a regular file of a sane size is read: a pipe or a device there would
// hold the start for good. A path that cannot even be looked at (a folder
// without access) counts as a file that cannot be read; why says what it is.
Found lookAt(const QString &path, QString &why)
{
    struct stat status = {};
    // stat looks at the path without opening it, so a pipe cannot block here. It follows links: a
    // link to a regular file is fine, and one that leads nowhere counts as Nothing.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        // ENOTDIR means that a part of the path is a file, so no settings file can stand below it.
        if (errno == ENOENT || errno == ENOTDIR)
            return Found::Nothing;
        why = QString::fromLocal8Bit(std::strerror(errno));
        return Found::Unreadable;
    }
    if (!S_ISREG(status.st_mode))
        why = QCoreApplication::translate("LabSettings", "не обычный файл");
    else if (status.st_size > kMostFileBytes)
        why = QCoreApplication::translate("LabSettings", "больше %1 КиБ").arg(kMostFileBytes / 1024);
    // The verdict rests on why, so the caller must pass it in empty. A file of exactly 65536 bytes
    // still passes; one byte more does not.
    return why.isEmpty() ? Found::File : Found::Unreadable;
}

// The lock fails closed: only a plain "false" leaves the class's settings open.
enum class Lock { Open, Locked, NotUnderstood };
// Unlike readName, this ignores case and spaces around the word: " Off " opens. An empty value is
// in neither list, so it is NotUnderstood, which readFile treats as locked.
Lock readLock(const QString &text)
{
    static const QStringList no = {"false", "no", "off", "0"}, yes = {"true", "yes", "on", "1"};
    const QString value = text.trimmed().toLower();
    if (no.contains(value))
        return Lock::Open;
    return yes.contains(value) ? Lock::Locked : Lock::NotUnderstood;
}

// Reads the file's values over the settings; a bad one keeps what it had.
// False when the file is there but could not be read.
bool readFile(const QString &path, bool systemWide, LabSettings &settings, QStringList &problems)
{
    // No path means that there is no such file, which is no failure; false here would make
    // readLabSettings lock the settings.
    if (path.isEmpty())
        return true;
    QString why;
    const Found found = lookAt(path, why);
    if (found == Found::Nothing)
        return true;
    // QSettings can be neither copied nor moved, so it is built in place, and only once lookAt has
    // found a regular file. Below the check of why it is always there, because an Unreadable path
    // comes with a reason.
    std::optional<QSettings> file;
    if (found == Found::File) {
        file.emplace(path, QSettings::IniFormat);
        if (file->status() == QSettings::AccessError)
            why = QCoreApplication::translate("LabSettings", "нет доступа");
        else if (file->status() != QSettings::NoError)
            why = QCoreApplication::translate("LabSettings", "не INI");
    }
    // Set by lookAt or by the status above. Returning here, before the first key is read, leaves
    // the settings untouched.
    if (!why.isEmpty()) {
        problems << (systemWide ? QCoreApplication::translate(
                                      "LabSettings", "interference: %1: файл не читается (%2); настройки класса закреплены")
                                : QCoreApplication::translate(
                                      "LabSettings", "interference: %1: файл не читается (%2); настройки из него не взяты"))
                        .arg(path, why);
        return false;
    }
    auto report = [&](const QString &key, const QString &value, const QString &expected) {
        problems << QCoreApplication::translate("LabSettings", "interference: %1: %2=%3: ожидается %4; строка пропущена")
                        .arg(path, key, quotedValue(value), expected);
    };
    for (const Key &key : kKeys) {
        const QString name = QString::fromLatin1(key.name);
        // A key the file does not name keeps the value from before: the default or, while the
        // user's file is read, the system file's.
        if (!file->contains(name))
            continue;
        const QString value = file->value(name).toString();
        if (!key.read(value, settings))
            report(keyOf(key.name), value, translated(key.expected));
    }
    // Only the class's file may lock; a locked= in the user's file is passed over without a
    // message.
    if (systemWide && file->contains(kLockedKey)) {
        const QString value = file->value(kLockedKey).toString();
        const Lock lock = readLock(value);
        // Without the key, locked stays false. A word that is not understood, such as "maybe",
        // locks and is reported too.
        settings.locked = lock != Lock::Open;
        if (lock == Lock::NotUnderstood)
            problems << QCoreApplication::translate(
                            "LabSettings", "interference: %1: locked=%2: ожидается true или false; настройки класса закреплены")
                            .arg(path, quotedValue(value));
    }
    return true;
}

} // namespace

SettingsFiles SettingsFiles::standard()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    SettingsFiles files;
    files.user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kFileName;
    // The first folder is the user's; XDG_CONFIG_DIRS follow, the most important first.
    // Qt names /etc/xdg there only when XDG_CONFIG_DIRS is unset or empty.
    for (qsizetype i = 1; i < folders.size() && files.system.isEmpty(); ++i) {
        const QString path = folders[i] + QLatin1Char('/') + kFileName;
        QString why;
        // An unreadable file counts as found: readFile will then report it and the settings lock,
        // instead of a less important folder's file quietly taking its place. The reason is
        // dropped here because readFile looks again.
        if (lookAt(path, why) != Found::Nothing)
            files.system = path;
    }
    return files;
}

LabSettings readLabSettings(const SettingsFiles &files, QStringList &problems)
{
    LabSettings settings;
    // The system file goes first so that the user's values can override it and so that locked is
    // known before the user's file is considered.
    if (!readFile(files.system, true, settings, problems)) {
        // What the class wanted is not known: the pupils get the defaults, and cannot change them.
        settings = {};
        settings.locked = true;
        settings.classFileUnread = true;
    }
    // With the lock on, the user's file is not opened at all, so its mistakes are not reported
    // either. A user's file that cannot be read only adds a problem: the result is not needed, as
    // the values so far stand.
    if (!settings.locked)
        readFile(files.user, false, settings, problems);
    // Filled in last, so that a folder from either file wins over the documents folder.
    if (settings.reportFolder.isEmpty())
        settings.reportFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    settings.userFile = files.user;
    return settings;
}

namespace {

// Each key here must equal the part after the slash of a row in kKeys, where applyCommandLine
// looks up the reader. The ranges in this table are only shown as text; the limits that count are
// in kKeys, and the two must be changed together.
constexpr SettingOption kOptions[] = {
    {"sound-model", "soundModel", "described|physical",
     QT_TRANSLATE_NOOP("LabSettings", "Звук у микрофона: described — как в описании работы, physical — физическая модель.")},
    {"phase", "phase", "inphase|antiphase",
     QT_TRANSLATE_NOOP("LabSettings", "Динамики в фазе (inphase) или в противофазе (antiphase).")},
    {"left-level", "leftLevel", "0-100",
     QT_TRANSLATE_NOOP("LabSettings", "Громкость левого динамика в процентах от уровня генератора, шагом 10.")},
    {"right-level", "rightLevel", "0-100",
     QT_TRANSLATE_NOOP("LabSettings", "Громкость правого динамика в процентах от уровня генератора, шагом 10.")},
    {"hidden-frequency", "hiddenFrequency", "",
     QT_TRANSLATE_NOOP("LabSettings", "Скрыть частоту: кнопки частоты подписаны буквами А, Б, В, Г.")},
    {"grade-answer", "gradeAnswer", "",
     QT_TRANSLATE_NOOP("LabSettings", "Оценивать ответ: «Проверить» говорит «Верно» или «Неверно».")},
    {"tolerance", "tolerance", "1-50",
     QT_TRANSLATE_NOOP("LabSettings", "Допуск оценки в процентах от ожидаемой длины волны (10 по умолчанию).")},
    {"show-expected", "showExpected", "never|afterCorrect|afterTries",
     QT_TRANSLATE_NOOP("LabSettings", "Когда проверка показывает ожидаемую длину волны: никогда, после «Верно» "
                                      "(по умолчанию) или после --show-expected-tries попыток.")},
    {"show-expected-tries", "showExpectedTries", "1-20",
     QT_TRANSLATE_NOOP("LabSettings", "Попыток, после которых видна ожидаемая длина волны (3 по умолчанию).")},
    {"class-seed", "seed", "0-999999999",
     QT_TRANSLATE_NOOP("LabSettings", "Номер раздачи скрытых частот: у всего класса буквы играют одни и те же частоты.")},
};

} // namespace

// A view of kOptions, which lives as long as the program. The extern declaration in the header
// gives this const object external linkage.
const std::span<const SettingOption> kSettingOptions(kOptions);

QString applyCommandLine(LabSettings &settings, const QList<SettingChoice> &choices)
{
    // The choices are tried on a copy, so that a bad third one does not leave the first two in
    // force. If an option is given twice, the later value wins.
    LabSettings chosen = settings;
    for (const SettingChoice &choice : choices) {
        // Both searches are expected to succeed, as their results are used unchecked: a choice's
        // key has to come from kSettingOptions and have its row in kKeys.
        const auto option = std::find_if(kSettingOptions.begin(), kSettingOptions.end(),
                                         [&](const SettingOption &o) { return choice.key == QLatin1String(o.key); });
        const auto key = std::find_if(std::begin(kKeys), std::end(kKeys),
                                      [&](const Key &k) { return choice.key == keyOf(k.name); });
        const QString name = QStringLiteral("--") + QLatin1String(option->option);
        // The option as the message names it: "--left-level=35" for one with a value,
        // "--grade-answer" alone for a switch.
        const QString given = option->valueName[0] ? name + QLatin1Char('=') + quotedValue(choice.value) : name;
        // Tested inside the loop, so locked settings with no choices are no error.
        if (settings.locked)
            return QCoreApplication::translate(
                       "LabSettings",
                       "interference: %1: настройки класса закреплены (locked), параметр не принят")
                .arg(given);
        if (!key->read(choice.value, chosen))
            return QCoreApplication::translate("LabSettings", "interference: %1: ожидается %2").arg(given, translated(key->expected));
    }
    settings = chosen;
    return {};
}

QString saveTeacherSettings(const QString &userFile, const lab::TeacherSettings &teacher)
{
    // userFile must not be empty; SettingsDialog::accept checks that before it calls.
    const QString folder = QFileInfo(userFile).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("LabSettings", "его папку не создать");
    QSettings file(userFile, QSettings::IniFormat);
    for (const Key &key : kKeys) {
        // Rows without a writer, the two folders, are skipped, so what the user's file says of
        // them stays.
        if (!key.write)
            continue;
        const QString name = QString::fromLatin1(key.name);
        // An unset class seed gives an empty value. The key has to be removed then, or the seed
        // saved earlier would come back at the next start.
        if (const QString value = key.write(teacher); value.isEmpty())
            file.remove(name);
        else
            file.setValue(name, value);
    }
    // Writes now: QSettings would otherwise put it off, and the status below could not yet tell of
    // a failure.
    file.sync();
    if (file.status() == QSettings::NoError)
        return {};
    const QFileInfo info(userFile);
    // Permissions are looked at only after a failure, to choose the wording; a file that does not
    // exist yet is judged by its folder.
    return !QFileInfo(folder).isWritable() || (info.exists() && !info.isWritable())
               ? QCoreApplication::translate("LabSettings", "запись запрещена")
               : QCoreApplication::translate("LabSettings", "файл не записан");
}
