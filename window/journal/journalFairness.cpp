// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalFairness.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A whole number that fits an int32_t: the file may be anyone's.
bool readInt(const QJsonValue &value, int32_t &out)
{
    if (!value.isDouble() || value.toDouble() != double(value.toInt()))
        return false;
    out = value.toInt();
    return true;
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
    deal.reset();
    if (value.isUndefined() || value.isNull())
        return true;
    const QJsonObject object = value.toObject();
    const QJsonArray rows = object.value("rows").toArray();
    lab::JournalDeal read;
    if (!value.isObject() || rows.size() != qsizetype(read.rows.size())
        || !readInt(object.value("startButton"), read.startButton))
        return false;
    for (size_t i = 0; i < read.rows.size(); ++i)
        if (!readInt(rows[qsizetype(i)], read.rows[i]))
            return false;
    if (!lab::isValidDeal(read))
        return false;
    deal = read;
    return true;
}
