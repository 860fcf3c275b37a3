// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalFormat.h"

#include "answerGrading.h"
#include "answers.h"
#include "journalLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <cstdlib>
#include <map>

namespace journalformat {

namespace {

// Written by serialise() and compared by parse(): a changed name would make every journal already
// saved read as Broken.
constexpr char kFormat[] = "interference-journal";

// The file written straight as text: a journal of 100,000 records is
// written in a fraction of the time a QJsonDocument takes to build and
// write, and a save stays well within the second the last key of the
// pupil's name may wait. Compact, as QJsonDocument reads it back.
class JsonOut
{
public:
    // The expected size only saves regrowing the string; a longer text still fits.
    explicit JsonOut(std::size_t expected) { m_text.reserve(expected); }

    // Writes no comma itself: inside an object key() comes first, inside an array item(). Setting
    // m_first keeps the comma away from the first member.
    JsonOut &open(char bracket)
    {
        m_text += bracket;
        m_first = true;
        return *this;
    }
    // The container just closed is itself a value of the one around it, so whatever follows there
    // needs a comma. That is why one flag is enough and no stack of open brackets is kept.
    JsonOut &close(char bracket)
    {
        m_text += bracket;
        m_first = false;
        return *this;
    }
    // The key of the next value in an object, or none in an array.
    JsonOut &key(std::string_view name)
    {
        separate();
        string(name);
        m_text += ':';
        // The value comes straight after the colon. It, or the close() of a container opened here,
        // clears the flag again, so the next key gets its comma.
        m_first = true;
        return *this;
    }
    // Must come before each array element, scalar or object, as value() and open() add no comma of
    // their own.
    JsonOut &item()
    {
        separate();
        return *this;
    }
    // A string literal has to be wrapped in std::string_view by the caller: a bare const char *
    // converts to bool more readily and would be written as true.
    JsonOut &value(std::string_view text)
    {
        string(text);
        m_first = false;
        return *this;
    }
    JsonOut &value(int32_t number) { return digits(number); }
    JsonOut &value(double number) { return digits(number); }
    JsonOut &value(bool flag)
    {
        m_text += flag ? "true" : "false";
        m_first = false;
        return *this;
    }
    JsonOut &null()
    {
        m_text += "null";
        m_first = false;
        return *this;
    }
    QByteArray bytes() const { return QByteArray(m_text.data(), qsizetype(m_text.size())); }

private:
    void separate()
    {
        if (!m_first)
            m_text += ',';
        m_first = false;
    }
    // std::to_chars ignores the locale, so the decimal separator is a point even where the system
    // uses a comma, and it writes the shortest digits that read back as the same double. The
    // longest double takes 24 characters and an int32_t 11, so the buffer is large enough.
    template <typename Number>
    JsonOut &digits(Number number)
    {
        char buffer[32];
        const auto end = std::to_chars(std::begin(buffer), std::end(buffer), number).ptr;
        m_text.append(buffer, end);
        m_first = false;
        return *this;
    }
    // UTF-8 as it is, with quotes, backslashes and control characters escaped.
    void string(std::string_view text)
    {
        m_text += '"';
        // Works byte by byte. The bytes of a multibyte UTF-8 character are all 0x80 or above, so
        // they pass through; the cast to unsigned char below is needed because a signed char would
        // make them negative and so less than 0x20.
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                m_text += '\\';
                m_text += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                m_text += "\\u00";
                m_text += kHex[(c >> 4) & 0xf];
                m_text += kHex[c & 0xf];
            } else {
                m_text += c;
            }
        }
        m_text += '"';
    }

    std::string m_text;
    bool m_first = true;
};

// Takes an optional so that it serves both records, which may have no verdict, and tries, whose
// plain verdict converts to it.
void putVerdict(JsonOut &out, const std::optional<lab::Verdict> &verdict)
{
    out.key("verdict");
    if (!verdict)
        out.null();
    else
        out.value(std::string_view(*verdict == lab::Verdict::Correct ? "correct" : "wrong"));
}

void putFrequency(JsonOut &out, const lab::RecordedFrequency &frequency)
{
    out.key("frequencyHz").value(frequency.hz).key("hiddenButton").value(frequency.hiddenButton);
}

// The key names have to match those in readRecord() and readBench(), where a missing field fails
// the whole journal. That is also why an absent answer is written as null and not left out.
void putRecord(JsonOut &out, const lab::JournalRecord &r)
{
    out.item().open('{').key("time").value(r.time);
    putFrequency(out, r.frequency);
    out.key("level").value(r.level).key("place").value(r.place);
    out.key("a").value(r.a).key("b").value(r.b).key("d").value(r.d);
    out.key("maximum").value(r.maximum).key("order").value(r.order).key("amplitude").value(r.amplitude);
    out.key("answer");
    if (r.answer)
        out.value(*r.answer);
    else
        out.null();
    putVerdict(out, r.verdict);
    out.close('}');
}

void putHeard(JsonOut &out, const lab::HeardPoint &p)
{
    out.item().open('{');
    putFrequency(out, p.frequency);
    out.key("place").value(p.place).key("amplitude").value(p.amplitude).key("maximum").value(p.maximum);
    out.close('}');
}

void putDeal(JsonOut &out, const std::optional<lab::JournalDeal> &deal)
{
    // The key is written even without a deal, since parse() refuses a format 2 journal that lacks
    // it.
    out.key("deal");
    if (!deal) {
        out.null();
        return;
    }
    out.open('{').key("buttonHz").open('[');
    for (const int32_t hz : deal->buttonHz)
        out.item().value(hz);
    out.close(']').key("startButton").value(deal->startButton).close('}');
}

void putTry(JsonOut &out, const lab::JournalTry &t)
{
    out.item().open('{').key("time").value(t.time);
    putFrequency(out, t.frequency);
    out.key("answer").value(t.answer);
    putVerdict(out, t.verdict);
    out.close('}');
}

// put writes one whole element, its item() included, so the loop needs no separators of its own.
// An empty vector gives [].
template <typename Item>
void putArray(JsonOut &out, std::string_view name, const std::vector<Item> &items, void (*put)(JsonOut &, const Item &))
{
    out.key(name).open('[');
    for (const Item &item : items)
        put(out, item);
    out.close(']');
}

// Reads the fields of one object, failing as a whole on any missing or
// mistyped one.
class Fields
{
public:
    // m_ok can only turn from true to false, so a caller may read all the fields in a row and ask
    // ok() once at the end. The readers store a converted value even when they fail, so nothing
    // read may be used before that check.
    explicit Fields(const QJsonValue &value)
        : m_object(value.toObject())
        , m_ok(value.isObject())
    {
    }

    // A missing key gives an undefined value, which fails every type check below; missing and
    // mistyped fields therefore need no separate handling.
    QJsonValue value(const char *key) const { return m_object.value(QLatin1String(key)); }
    bool has(const char *key) const { return m_object.contains(QLatin1String(key)); }

    void text(const char *key, std::string &out, size_t maxCharacters = lab::kMaxJournalText)
    {
        const QJsonValue v = value(key);
        const QString text = v.toString();
        // The limit counts UTF-16 units, so a Cyrillic letter counts as one although it takes two
        // bytes in out.
        m_ok = m_ok && v.isString() && size_t(text.size()) <= maxCharacters;
        out = text.toStdString();
    }
    void number(const char *key, int32_t &out)
    {
        const QJsonValue v = value(key);
        // toInt() gives 0 for a fraction or a number beyond int, so 12.5 is compared with 0 and
        // fails, while a written 0 passes.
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
        // Only a written null means no value. A missing key is undefined, not null, so it goes on
        // to real() and fails there.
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
    // A value that is not an array gives an empty one, so callers can loop over the result without
    // checking first.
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
    // For faults found outside this object, such as a bad element of one of its arrays.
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
    // Stops before any item is converted, so an oversized list costs no further time or memory.
    // out stays as it was, and only tooMany tells the caller.
    if (size_t(array.size()) > limit) {
        tooMany = true;
        return;
    }
    out.reserve(size_t(array.size()));
    for (const QJsonValue &value : array) {
        Item item;
        // A bad item marks the whole journal as failed but the loop goes on, so out may hold
        // half-read items until parse() returns Broken.
        if (!read(value, item))
            top.fail();
        out.push_back(std::move(item));
    }
}

// What the bench showed, the same in both formats.
void readBench(Fields &f, lab::JournalRecord &r)
{
    // Checks types only; whether the bench could give such values is decided by allInRange() at
    // the end of parse().
    f.number("level", r.level);
    f.number("place", r.place);
    f.number("a", r.a);
    f.number("b", r.b);
    f.number("d", r.d);
    f.flag("maximum", r.maximum);
    f.number("order", r.order);
    f.number("amplitude", r.amplitude);
}

bool readRecord(const QJsonValue &value, lab::JournalRecord &r)
{
    Fields f(value);
    f.text("time", r.time, 64);
    f.frequency(r.frequency);
    readBench(f, r);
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
    // Read through an optional because optionalVerdict() accepts null, which a try may not have.
    // The fallback to Wrong only fills the field: without a verdict the function returns false.
    std::optional<lab::Verdict> verdict;
    f.optionalVerdict("verdict", verdict);
    t.verdict = verdict.value_or(lab::Verdict::Wrong);
    return f.ok() && verdict;
}

bool readDeal(const QJsonValue &value, std::optional<lab::JournalDeal> &out)
{
    out.reset();
    // Only a written null means no deal. A missing one is undefined, gives no buttons below and
    // fails on their count.
    if (value.isNull())
        return true;
    Fields f(value);
    lab::JournalDeal deal;
    const QJsonArray buttons = f.array("buttonHz");
    if (size_t(buttons.size()) != deal.buttonHz.size())
        return false;
    for (size_t i = 0; i < deal.buttonHz.size(); ++i) {
        // The same whole-number test as Fields::number(), repeated because array elements have no
        // key to look up.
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

// The row is the button's index, in the Russian and the Latin alphabet. The alphabets must not be
// mixed: the Cyrillic "В" is button 2, while the Latin "B", which looks the same, is button 1.
constexpr const char *kLetters[][2] = {{"А", "A"}, {"Б", "B"}, {"В", "C"}, {"Г", "D"}};

// The frequency a label names; hz is the record's own (0 for a heard point).
std::optional<lab::RecordedFrequency> frequency(const std::string &label, int32_t hz)
{
    // Letters are tried first and take hz as given, even 0, since the label itself says nothing
    // about the value.
    for (int32_t button = 0; button < int32_t(std::size(kLetters)); ++button) {
        if (label == kLetters[button][0] || label == kLetters[button][1])
            return lab::RecordedFrequency{hz, button};
    }
    for (const char *unit : {" Гц", " Hz"}) {
        // The label is rebuilt from hz and compared whole, so the two must agree: "400 Hz" with
        // 400 passes, with 600 it gives nothing.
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
    // atoi() gives 0 for text that is not a number, and frequency() accepts no shown label with 0.
    // As it also rebuilds the label, "600 Hz" passes but "0600 Hz" does not.
    const size_t space = label.find(' ');
    const int32_t hz = space == std::string::npos ? 0 : std::atoi(label.substr(0, space).c_str());
    return frequency(label, hz);
}

// Here an empty text stands for no verdict, where format 2 has null. An unknown word returns false
// and leaves out untouched.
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

// As the answer field would have taken it, typed with either separator.
bool answer(const std::string &text, std::optional<double> &out)
{
    out.reset();
    if (text.empty())
        return true;
    constexpr std::size_t kFieldLength = 8;
    // The text passes the answer field's own filter before it is turned into a number; a text that
    // yields no number is refused below.
    if (text.size() > kFieldLength || !lab::filterAnswerText(text, "", ','))
        return false;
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
    readBench(f, r);
    f.text("answer", answerText, 64);
    f.text("verdict", verdictText, 64);
    // The qualified name is needed: the variable being declared here already hides the function
    // called frequency.
    const std::optional<lab::RecordedFrequency> frequency = format1::frequency(label, r.frequency.hz);
    if (!f.ok() || !frequency || !answer(answerText, r.answer) || !verdict(verdictText, r.verdict))
        return false;
    r.frequency = *frequency;
    // Adding to a place near INT32_MAX would overflow, which is undefined for signed numbers, so
    // such a place is clamped and left to the range check in parse(). An ordinary 25 becomes 125.
    r.place = r.place > INT32_MAX - kPlaceOrigin ? INT32_MAX : r.place + kPlaceOrigin;
    // emplace() keeps the first value stored under a label, so later records with the same letter
    // do not change what the heard points take.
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
    // Needs recordedHz complete, so all the records must have been read before the first heard
    // point.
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
    // A lambda and not the bare function name, because lab::inRange is called here for several
    // item types and the right one has to be chosen for each. An empty list passes.
    return std::all_of(items.begin(), items.end(), [](const Item &item) { return lab::inRange(item); });
}

} // namespace

// The reservation is an estimate from the counts: 1,000 records without tries, heard points or a
// conclusion reserve 4096 + 256,000 bytes at once.
QByteArray serialise(const lab::JournalContents &contents)
{
    // About 230 bytes a record.
    JsonOut out(4096 + contents.conclusion.size() + 256 * (contents.records.size() + contents.tries.size()) +
                100 * contents.heard.size());
    out.open('{').key("format").value(std::string_view(kFormat)).key("version").value(kVersion);
    out.key("pupil").value(contents.pupil).key("class").value(contents.schoolClass);
    out.key("conclusion").value(contents.conclusion);
    // The keys, and the functions that write the items, mirror the format 2 branch of parse(); a
    // field added on one side has to be added on the other.
    putArray(out, "records", contents.records, putRecord);
    putArray(out, "heard", contents.heard, putHeard);
    putDeal(out, contents.deal);
    putArray(out, "tries", contents.tries, putTry);
    out.close('}');
    return out.bytes();
}

// out is filled as the reading goes and its lists are appended to, never cleared, so pass a fresh
// object and use it only when the result is None. Format 1 has no deal or tries, and out keeps
// what it had there.
Problem parse(const QByteArray &bytes, lab::JournalContents &out)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Problem::Broken;
    const QJsonObject top = document.object();
    const QJsonValue version = top.value("version");
    // toInt(-1) gives -1 for a version that is not a whole int, so 1.5 is Broken, while 3 passes
    // here and is reported as Newer below.
    if (top.value("format").toString() != QLatin1String(kFormat) || !version.isDouble() || version.toDouble() < 1 ||
        version.toDouble() != double(version.toInt(-1)))
        return Problem::Broken;
    // Checked before any field is read, since a later format may have other fields and would
    // otherwise be reported as Broken.
    if (version.toDouble() > kVersion)
        return Problem::Newer;

    Fields f(top);
    f.text("pupil", out.pupil);
    f.text("class", out.schoolClass);
    f.text("conclusion", out.conclusion);
    bool tooMany = false;
    if (version.toInt() == 1) {
        // Filled by the records and then used by the heard points, so the two calls below must
        // stay in this order.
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
    // Has to come before the other checks: a list that was too long is left empty without failing
    // f, so the journal would otherwise pass as one with no records.
    if (tooMany)
        return Problem::TooMany;
    if (!f.ok())
        return Problem::Broken;
    // Ranges are checked last, on fully converted values, so both formats obey the same limits,
    // and the places of format 1 are judged after their shift.
    if (!allInRange(out.records) || !allInRange(out.heard) || !allInRange(out.tries) ||
        (out.deal && !lab::inRange(*out.deal)))
        return Problem::OutOfRange;
    return Problem::None;
}

} // namespace journalformat
