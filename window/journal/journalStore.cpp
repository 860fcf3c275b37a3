// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalStore.h"

#include "journal/journalFairness.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>


namespace {

const QString kFormat = QStringLiteral("interference-journal");

QJsonObject recordObject(const lab::JournalRecord &r)
{
    return {
        {"time", QString::fromStdString(r.time)},
        {"frequencyLabel", QString::fromStdString(r.frequencyLabel)},
        {"frequencyHz", r.frequencyHz},
        {"level", r.level},
        {"place", r.place},
        {"a", r.a},
        {"b", r.b},
        {"d", r.d},
        {"maximum", r.maximum},
        {"order", r.order},
        {"amplitude", r.amplitude},
        {"answer", QString::fromStdString(r.answer)},
        {"verdict", QString::fromStdString(r.verdict)},
    };
}

QJsonObject heardObject(const lab::HeardPoint &p)
{
    return {
        {"frequencyLabel", QString::fromStdString(p.frequencyLabel)},
        {"place", p.place},
        {"amplitude", p.amplitude},
        {"maximum", p.maximum},
    };
}

// Reads the fields of one object, failing as a whole on any missing or
// mistyped one.
class Fields
{
public:
    explicit Fields(const QJsonValue &value)
        : m_object(value.toObject())
        , m_ok(value.isObject())
    {
    }

    void text(const char *key, std::string &out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        m_ok = m_ok && v.isString();
        out = v.toString().toStdString();
    }
    void number(const char *key, int32_t &out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        m_ok = m_ok && v.isDouble() && v.toDouble() == double(v.toInt());
        out = v.toInt();
    }
    void flag(const char *key, bool &out)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        m_ok = m_ok && v.isBool();
        out = v.toBool();
    }
    QJsonArray array(const char *key)
    {
        const QJsonValue v = m_object.value(QLatin1String(key));
        m_ok = m_ok && v.isArray();
        return v.toArray();
    }
    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }

private:
    QJsonObject m_object;
    bool m_ok;
};

bool readRecord(const QJsonValue &value, lab::JournalRecord &r)
{
    Fields f(value);
    f.text("time", r.time);
    f.text("frequencyLabel", r.frequencyLabel);
    f.number("frequencyHz", r.frequencyHz);
    f.number("level", r.level);
    f.number("place", r.place);
    f.number("a", r.a);
    f.number("b", r.b);
    f.number("d", r.d);
    f.flag("maximum", r.maximum);
    f.number("order", r.order);
    f.number("amplitude", r.amplitude);
    f.text("answer", r.answer);
    f.text("verdict", r.verdict);
    return f.ok();
}

bool readHeard(const QJsonValue &value, lab::HeardPoint &p)
{
    Fields f(value);
    f.text("frequencyLabel", p.frequencyLabel);
    f.number("place", p.place);
    f.number("amplitude", p.amplitude);
    f.flag("maximum", p.maximum);
    return f.ok();
}

enum class Problem { None, Broken, Newer };

Problem parse(const QByteArray &bytes, lab::JournalContents &out)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Problem::Broken;
    const QJsonObject top = document.object();
    if (top.value("format").toString() != kFormat || !top.value("version").isDouble())
        return Problem::Broken;
    if (top.value("version").toInt() > JournalStore::kVersion)
        return Problem::Newer;

    Fields f(top);
    f.text("pupil", out.pupil);
    f.text("class", out.schoolClass);
    f.text("conclusion", out.conclusion);
    for (const QJsonValue &value : f.array("records")) {
        lab::JournalRecord record;
        if (!readRecord(value, record))
            f.fail();
        out.records.push_back(record);
    }
    for (const QJsonValue &value : f.array("heard")) {
        lab::HeardPoint point;
        if (!readHeard(value, point))
            f.fail();
        out.heard.push_back(point);
    }
    if (!readDeal(top.value("deal"), out.deal) || !readTries(top.value("tries"), out.tries))
        f.fail();
    return f.ok() ? Problem::None : Problem::Broken;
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

    Problem problem = Problem::Broken;
    if (file.open(QIODevice::ReadOnly)) {
        problem = parse(file.readAll(), loaded.contents);
        file.close();
    }
    if (problem == Problem::None)
        return loaded;

    loaded.contents = {};
    loaded.setAside = true;
    loaded.reason = problem == Problem::Newer ? tr("он записан более новой версией программы")
                                              : tr("он повреждён или не дописан");
    const QString aside = asideName(m_filePath, problem == Problem::Newer ? "newer" : "broken");
    if (QFile::rename(m_filePath, aside))
        loaded.setAsidePath = aside;
    else
        m_blocked = true;
    return loaded;
}

QByteArray JournalStore::serialise(const lab::JournalContents &contents)
{
    QJsonArray records, heard;
    for (const lab::JournalRecord &record : contents.records)
        records.append(recordObject(record));
    for (const lab::HeardPoint &point : contents.heard)
        heard.append(heardObject(point));
    const QJsonObject top{
        {"format", kFormat},
        {"version", kVersion},
        {"pupil", QString::fromStdString(contents.pupil)},
        {"class", QString::fromStdString(contents.schoolClass)},
        {"conclusion", QString::fromStdString(contents.conclusion)},
        {"records", records},
        {"heard", heard},
        {"deal", dealValue(contents.deal)},
        {"tries", triesArray(contents.tries)},
    };
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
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
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(serialise(contents)) < 0 || !file.commit()) {
        m_lastError = file.errorString();
        return false;
    }
    m_lastError.clear();
    return true;
}
