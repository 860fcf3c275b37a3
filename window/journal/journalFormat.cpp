// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalFormat.h"

#include "answerGrading.h"
#include "journalLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace journalformat {

namespace {

const QString kFormat = QStringLiteral("interference-journal");

QJsonValue verdictValue(const std::optional<lab::Verdict> &verdict)
{
    if (!verdict)
        return QJsonValue::Null;
    return *verdict == lab::Verdict::Correct ? QStringLiteral("correct") : QStringLiteral("wrong");
}

void putFrequency(QJsonObject &object, const lab::RecordedFrequency &frequency)
{
    object.insert(QLatin1String("frequencyHz"), frequency.hz);
    object.insert(QLatin1String("hiddenButton"), frequency.hiddenButton);
}

QJsonObject recordObject(const lab::JournalRecord &r)
{
    QJsonObject object{
        {"time", QString::fromStdString(r.time)},
        {"level", r.level},
        {"place", r.place},
        {"a", r.a},
        {"b", r.b},
        {"d", r.d},
        {"maximum", r.maximum},
        {"order", r.order},
        {"amplitude", r.amplitude},
        {"answer", r.answer ? QJsonValue(*r.answer) : QJsonValue(QJsonValue::Null)},
        {"verdict", verdictValue(r.verdict)},
    };
    putFrequency(object, r.frequency);
    return object;
}

QJsonObject heardObject(const lab::HeardPoint &p)
{
    QJsonObject object{{"place", p.place}, {"amplitude", p.amplitude}, {"maximum", p.maximum}};
    putFrequency(object, p.frequency);
    return object;
}

QJsonValue dealValue(const std::optional<lab::JournalDeal> &deal)
{
    if (!deal)
        return QJsonValue::Null;
    QJsonArray buttons;
    for (int32_t hz : deal->buttonHz)
        buttons.append(hz);
    return QJsonObject{{"buttonHz", buttons}, {"startButton", deal->startButton}};
}

QJsonObject tryObject(const lab::JournalTry &t)
{
    QJsonObject object{
        {"time", QString::fromStdString(t.time)},
        {"answer", t.answer},
        {"verdict", verdictValue(t.verdict)},
    };
    putFrequency(object, t.frequency);
    return object;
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

    QJsonValue value(const char *key) const { return m_object.value(QLatin1String(key)); }
    bool has(const char *key) const { return m_object.contains(QLatin1String(key)); }

    void text(const char *key, std::string &out, size_t maxCharacters = lab::kMaxJournalText)
    {
        const QJsonValue v = value(key);
        const QString text = v.toString();
        m_ok = m_ok && v.isString() && size_t(text.size()) <= maxCharacters;
        out = text.toStdString();
    }
    void number(const char *key, int32_t &out)
    {
        const QJsonValue v = value(key);
        m_ok = m_ok && v.isDouble() && v.toDouble() == double(v.toInt());
        out = v.toInt();
    }
    void real(const char *key, double &out)
    {
        const QJsonValue v = value(key);
        m_ok = m_ok && v.isDouble();
        out = v.toDouble();
    }
    void optionalReal(const char *key, std::optional<double> &out)
    {
        if (value(key).isNull()) {
            m_ok = m_ok && has(key);
            out.reset();
            return;
        }
        double v = 0;
        real(key, v);
        out = v;
    }
    void optionalVerdict(const char *key, std::optional<lab::Verdict> &out)
    {
        const QJsonValue v = value(key);
        out.reset();
        if (v.isNull()) {
            m_ok = m_ok && has(key);
        } else if (v == QLatin1String("correct")) {
            out = lab::Verdict::Correct;
        } else if (v == QLatin1String("wrong")) {
            out = lab::Verdict::Wrong;
        } else {
            m_ok = false;
        }
    }
    void flag(const char *key, bool &out)
    {
        const QJsonValue v = value(key);
        m_ok = m_ok && v.isBool();
        out = v.toBool();
    }
    QJsonArray array(const char *key)
    {
        const QJsonValue v = value(key);
        m_ok = m_ok && v.isArray();
        return v.toArray();
    }
    void frequency(lab::RecordedFrequency &out)
    {
        number("frequencyHz", out.hz);
        number("hiddenButton", out.hiddenButton);
    }
    bool ok() const { return m_ok; }
    void fail() { m_ok = false; }

private:
    QJsonObject m_object;
    bool m_ok;
};

// The parts both formats share: the pupil's texts and how the records and
// heard points are laid out; each format reads one item its own way.
template <typename Item, typename Read>
void readArray(Fields &top, const char *key, size_t limit, std::vector<Item> &out, Read read, bool &tooMany)
{
    const QJsonArray array = top.array(key);
    if (size_t(array.size()) > limit) {
        tooMany = true;
        return;
    }
    out.reserve(size_t(array.size()));
    for (const QJsonValue &value : array) {
        Item item;
        if (!read(value, item))
            top.fail();
        out.push_back(std::move(item));
    }
}

bool readRecord(const QJsonValue &value, lab::JournalRecord &r)
{
    Fields f(value);
    f.text("time", r.time, 64);
    f.frequency(r.frequency);
    f.number("level", r.level);
    f.number("place", r.place);
    f.number("a", r.a);
    f.number("b", r.b);
    f.number("d", r.d);
    f.flag("maximum", r.maximum);
    f.number("order", r.order);
    f.number("amplitude", r.amplitude);
    f.optionalReal("answer", r.answer);
    f.optionalVerdict("verdict", r.verdict);
    return f.ok();
}

bool readHeard(const QJsonValue &value, lab::HeardPoint &p)
{
    Fields f(value);
    f.frequency(p.frequency);
    f.number("place", p.place);
    f.number("amplitude", p.amplitude);
    f.flag("maximum", p.maximum);
    return f.ok();
}

bool readTry(const QJsonValue &value, lab::JournalTry &t)
{
    Fields f(value);
    f.text("time", t.time, 64);
    f.frequency(t.frequency);
    f.real("answer", t.answer);
    std::optional<lab::Verdict> verdict;
    f.optionalVerdict("verdict", verdict);
    t.verdict = verdict.value_or(lab::Verdict::Wrong);
    return f.ok() && verdict;
}

bool readDeal(const QJsonValue &value, std::optional<lab::JournalDeal> &out)
{
    out.reset();
    if (value.isNull())
        return true;
    Fields f(value);
    lab::JournalDeal deal;
    const QJsonArray buttons = f.array("buttonHz");
    if (size_t(buttons.size()) != deal.buttonHz.size())
        return false;
    for (size_t i = 0; i < deal.buttonHz.size(); ++i) {
        const QJsonValue hz = buttons.at(qsizetype(i));
        if (!hz.isDouble() || hz.toDouble() != double(hz.toInt()))
            return false;
        deal.buttonHz[i] = hz.toInt();
    }
    f.number("startButton", deal.startButton);
    out = deal;
    return f.ok();
}

// Format 1 kept what the window showed, in the language of the run that
// made each record: "400 Гц" or "400 Hz", a button's letter in either
// alphabet, the answer as typed with either separator, "Верно" or "Correct".
namespace format1 {

constexpr const char *kLetters[][2] = {{"А", "A"}, {"Б", "B"}, {"В", "C"}, {"Г", "D"}};

// The frequency a label names; hz is the record's own (0 for a heard point).
std::optional<lab::RecordedFrequency> frequency(const std::string &label, int32_t hz)
{
    for (int32_t button = 0; button < int32_t(std::size(kLetters)); ++button) {
        if (label == kLetters[button][0] || label == kLetters[button][1])
            return lab::RecordedFrequency{hz, button};
    }
    for (const char *unit : {" Гц", " Hz"}) {
        const std::string shown = std::to_string(hz) + unit;
        if (hz > 0 && label == shown)
            return lab::RecordedFrequency{hz, lab::RecordedFrequency::kShown};
    }
    return std::nullopt;
}

// A heard point kept only its label: "600 Hz" tells its value, a letter
// takes the value of the records under the same label.
std::optional<lab::RecordedFrequency> heardFrequency(const std::string &label,
                                                     const std::map<std::string, int32_t> &recordedHz)
{
    const auto recorded = recordedHz.find(label);
    if (recorded != recordedHz.end())
        return frequency(label, recorded->second);
    const size_t space = label.find(' ');
    const int32_t hz = space == std::string::npos ? 0 : std::atoi(label.substr(0, space).c_str());
    return frequency(label, hz);
}

bool verdict(const std::string &text, std::optional<lab::Verdict> &out)
{
    if (text.empty())
        out.reset();
    else if (text == "Верно" || text == "Correct")
        out = lab::Verdict::Correct;
    else if (text == "Неверно" || text == "Incorrect")
        out = lab::Verdict::Wrong;
    else
        return false;
    return true;
}

bool answer(const std::string &text, std::optional<double> &out)
{
    out.reset();
    if (text.empty())
        return true;
    out = lab::answerValue(text);
    return out.has_value();
}

// Its place counted from the rail's left end; the model counts from 100.
constexpr int32_t kPlaceOrigin = 100;

bool readRecord(const QJsonValue &value, lab::JournalRecord &r, std::map<std::string, int32_t> &recordedHz)
{
    Fields f(value);
    std::string label, answerText, verdictText;
    f.text("time", r.time, 64);
    f.text("frequencyLabel", label, 64);
    f.number("frequencyHz", r.frequency.hz);
    f.number("level", r.level);
    f.number("place", r.place);
    f.number("a", r.a);
    f.number("b", r.b);
    f.number("d", r.d);
    f.flag("maximum", r.maximum);
    f.number("order", r.order);
    f.number("amplitude", r.amplitude);
    f.text("answer", answerText, 64);
    f.text("verdict", verdictText, 64);
    const std::optional<lab::RecordedFrequency> frequency = format1::frequency(label, r.frequency.hz);
    if (!f.ok() || !frequency || !answer(answerText, r.answer) || !verdict(verdictText, r.verdict))
        return false;
    r.frequency = *frequency;
    r.place = r.place > INT32_MAX - kPlaceOrigin ? INT32_MAX : r.place + kPlaceOrigin;
    recordedHz.emplace(label, r.frequency.hz);
    return true;
}

bool readHeard(const QJsonValue &value, lab::HeardPoint &p, const std::map<std::string, int32_t> &recordedHz)
{
    Fields f(value);
    std::string label;
    f.text("frequencyLabel", label, 64);
    f.number("place", p.place);
    f.number("amplitude", p.amplitude);
    f.flag("maximum", p.maximum);
    const std::optional<lab::RecordedFrequency> frequency = heardFrequency(label, recordedHz);
    if (!f.ok() || !frequency)
        return false;
    p.frequency = *frequency;
    p.place = p.place > INT32_MAX - kPlaceOrigin ? INT32_MAX : p.place + kPlaceOrigin;
    return true;
}

} // namespace format1

template <typename Item>
bool allInRange(const std::vector<Item> &items)
{
    return std::all_of(items.begin(), items.end(), [](const Item &item) { return lab::inRange(item); });
}

} // namespace

QByteArray serialise(const lab::JournalContents &contents)
{
    QJsonArray records, heard, tries;
    for (const lab::JournalRecord &record : contents.records)
        records.append(recordObject(record));
    for (const lab::HeardPoint &point : contents.heard)
        heard.append(heardObject(point));
    for (const lab::JournalTry &tried : contents.tries)
        tries.append(tryObject(tried));
    const QJsonObject top{
        {"format", kFormat},
        {"version", kVersion},
        {"pupil", QString::fromStdString(contents.pupil)},
        {"class", QString::fromStdString(contents.schoolClass)},
        {"conclusion", QString::fromStdString(contents.conclusion)},
        {"records", records},
        {"heard", heard},
        {"deal", dealValue(contents.deal)},
        {"tries", tries},
    };
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

Problem parse(const QByteArray &bytes, lab::JournalContents &out)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Problem::Broken;
    const QJsonObject top = document.object();
    const QJsonValue version = top.value("version");
    if (top.value("format").toString() != kFormat || !version.isDouble() || version.toDouble() < 1 ||
        version.toDouble() != double(version.toInt(-1)))
        return Problem::Broken;
    if (version.toDouble() > kVersion)
        return Problem::Newer;

    Fields f(top);
    f.text("pupil", out.pupil);
    f.text("class", out.schoolClass);
    f.text("conclusion", out.conclusion);
    bool tooMany = false;
    if (version.toInt() == 1) {
        std::map<std::string, int32_t> recordedHz;
        readArray(f, "records", lab::kMaxJournalRecords, out.records,
                  [&](const QJsonValue &v, lab::JournalRecord &r) { return format1::readRecord(v, r, recordedHz); },
                  tooMany);
        readArray(f, "heard", lab::kMaxHeardPoints, out.heard,
                  [&](const QJsonValue &v, lab::HeardPoint &p) { return format1::readHeard(v, p, recordedHz); },
                  tooMany);
    } else {
        readArray(f, "records", lab::kMaxJournalRecords, out.records, readRecord, tooMany);
        readArray(f, "heard", lab::kMaxHeardPoints, out.heard, readHeard, tooMany);
        readArray(f, "tries", lab::kMaxJournalTries, out.tries, readTry, tooMany);
        if (!readDeal(f.value("deal"), out.deal) || !f.has("deal"))
            f.fail();
    }
    if (tooMany)
        return Problem::TooMany;
    if (!f.ok())
        return Problem::Broken;
    if (!allInRange(out.records) || !allInRange(out.heard) || !allInRange(out.tries) ||
        (out.deal && !lab::inRange(*out.deal)))
        return Problem::OutOfRange;
    return Problem::None;
}

} // namespace journalformat
