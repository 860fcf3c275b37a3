// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalFairness.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

// A whole number that fits an int32_t: the file may be anyone's.
bool readInt(const QJsonValue &value, int32_t &out)
{
    // toInt() gives 0 for a fraction or for a number outside int, so the comparison turns both
    // away: 2.5 is compared with 0 and fails, while a real 0 passes. out is written only on
    // success.
    if (!value.isDouble() || value.toDouble() != double(value.toInt()))
        return false;
    out = value.toInt();
    return true;
}

bool readText(const QJsonValue &value, std::string &out)
{
    // Longer than any time, label or answer the lab writes.
    constexpr qsizetype kLongest = 64;
    // The size counts UTF-16 units, not the UTF-8 bytes that end up in out, so 64 Cyrillic letters
    // still pass although they take 128 bytes.
    if (!value.isString() || value.toString().size() > kLongest)
        return false;
    out = value.toString().toStdString();
    return true;
}

const char *verdictName(const std::optional<lab::Verdict> &verdict)
{
    if (!verdict)
        return "";
    return *verdict == lab::Verdict::Correct ? "correct" : "wrong";
}

bool readVerdict(const QJsonValue &value, std::optional<lab::Verdict> &verdict)
{
    // Compares the text with verdictName() of each state in turn, so reading accepts exactly the
    // names that writing produces.
    for (const std::optional<lab::Verdict> each : {std::optional<lab::Verdict>(), std::optional(lab::Verdict::Correct),
                                                   std::optional(lab::Verdict::Wrong)}) {
        // isString() matters for the empty name: toString() gives an empty string for a number or
        // a missing value too, and those would pass as "no verdict" without it.
        if (value.toString() == QLatin1String(verdictName(each)) && value.isString()) {
            verdict = each;
            return true;
        }
    }
    return false;
}

bool isTableFrequency(int32_t hz)
{
    return std::any_of(lab::kFrequencyTable.begin(), lab::kFrequencyTable.end(),
                       [hz](const lab::FrequencyRow &row) { return row.ton == hz; });
}

} // namespace

QJsonValue dealValue(const std::optional<lab::JournalDeal> &deal)
{
    if (!deal)
        return QJsonValue::Null;
    QJsonArray rows;
    for (const int32_t row : deal->rows)
        rows.append(row);
    return QJsonObject{{"rows", rows}, {"startButton", deal->startButton}};
}

bool readDeal(const QJsonValue &value, std::optional<lab::JournalDeal> &deal)
{
    // Cleared first, so a missing deal, a null one and a failed read all leave no deal behind.
    deal.reset();
    if (value.isUndefined() || value.isNull())
        return true;
    const QJsonObject object = value.toObject();
    const QJsonArray rows = object.value("rows").toArray();
    lab::JournalDeal read;
    // The size is compared before the loop below indexes the rows. A value that is not an array
    // gives an empty one and fails here too.
    if (!value.isObject() || rows.size() != qsizetype(read.rows.size())
        || !readInt(object.value("startButton"), read.startButton))
        return false;
    for (size_t i = 0; i < read.rows.size(); ++i)
        if (!readInt(rows[qsizetype(i)], read.rows[i]))
            return false;
    if (!lab::isValidDeal(read))
        return false;
    // Handed over only once every row and the start button have passed, so the caller never gets
    // half a deal.
    deal = read;
    return true;
}

QJsonArray triesArray(const std::vector<lab::JournalTry> &tries)
{
    QJsonArray array;
    for (const lab::JournalTry &each : tries)
        array.append(QJsonObject{
            {"time", QString::fromStdString(each.time)},
            {"frequencyHz", each.frequencyHz},
            {"frequencyLabel", QString::fromStdString(each.frequencyLabel)},
            {"answer", QString::fromStdString(each.answer)},
            {"verdict", QLatin1String(verdictName(each.verdict))},
        });
    return array;
}

bool readTries(const QJsonValue &value, std::vector<lab::JournalTry> &tries)
{
    tries.clear();
    // Only a missing value means no tries. Unlike the deal, a null is refused by the check below.
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue &item : value.toArray()) {
        const QJsonObject object = item.toObject();
        lab::JournalTry read;
        // On false the tries read before the bad one stay in the vector, so the caller may use it
        // only after true.
        if (!item.isObject() || !readText(object.value("time"), read.time)
            || !readInt(object.value("frequencyHz"), read.frequencyHz) || !isTableFrequency(read.frequencyHz)
            || !readText(object.value("frequencyLabel"), read.frequencyLabel)
            || !readText(object.value("answer"), read.answer) || !readVerdict(object.value("verdict"), read.verdict))
            return false;
        tries.push_back(std::move(read));
    }
    return true;
}
