/*
 * Answers lookups on a document tree by scanning it, without copying its records. The constructor
 * finds the Objects record and flattens the Connections records into a list of source, destination
 * and property. Lookups by name filter the object records; sources() and destinations() go through
 * the connection list and turn ids back into records with byId(). The record pointers handed out
 * point into the document, which must outlive them and keep its records in place.
 */
#include "fbxtreequery.h"

#include <type_traits>

FbxTreeQuery::FbxTreeQuery(const FbxRecord& document) : objectsRecord(document.child("Objects"))
{
    // A document without Connections leaves the list empty. Values 1 and 2 are the source and
    // destination ids, so a record with fewer than three values is skipped; the fourth, the
    // property name, is optional and defaults to empty.
    if (const FbxRecord* links = document.child("Connections"))
        for (const FbxRecord& c : links->children)
            if (c.values.size() >= 3)
                connections.append({qint64(number(c.values[1])), qint64(number(c.values[2])),
                                    c.values.size() > 3 ? std::get<QByteArray>(c.values[3]) : QByteArray()});
}

const FbxRecord* FbxTreeQuery::object(const QByteArray& recordName, const QByteArray& className, const QString& objectName) const
{
    // The file stores name and class in one string, so the wanted pair is joined the same way and
    // compared whole; the first match wins.
    const QByteArray wanted = fbxObjectName(className, objectName.toUtf8());
    for (const FbxRecord* record : objects(recordName))
        if (record->values.size() > 1 && std::get<QByteArray>(record->values[1]) == wanted)
            return record;
    return nullptr;
}

QVector<const FbxRecord*> FbxTreeQuery::objects(const QByteArray& recordName) const
{
    QVector<const FbxRecord*> found;
    // An empty recordName lets every object through, which byId() relies on. Without an Objects
    // record the result is empty.
    if (objectsRecord)
        for (const FbxRecord& record : objectsRecord->children)
            if (recordName.isEmpty() || record.name == recordName)
                found.append(&record);
    return found;
}

qint64 FbxTreeQuery::id(const FbxRecord& object)
{
    return qint64(number(object.values.at(0)));
}

QString FbxTreeQuery::name(const FbxRecord& object)
{
    const QByteArray full = std::get<QByteArray>(object.values.at(1));
    // The length 2 is needed because the separator starts with a zero byte, where a plain C string
    // would end. "Hips", then bytes 0 and 1, then "Model" gives "Hips"; a string without the
    // separator is returned whole.
    const int separator = full.indexOf(QByteArray("\x00\x01", 2));
    return QString::fromUtf8(separator >= 0 ? full.left(separator) : full);
}

QByteArray FbxTreeQuery::kind(const FbxRecord& object)
{
    return object.values.size() > 2 ? std::get<QByteArray>(object.values[2]) : QByteArray();
}

const FbxRecord* FbxTreeQuery::byId(qint64 wanted) const
{
    // Records without values are passed over before id() reads the first one.
    for (const FbxRecord* record : objects({}))
        if (!record->values.empty() && id(*record) == wanted)
            return record;
    return nullptr;
}

QVector<const FbxRecord*> FbxTreeQuery::sources(qint64 destination, const QByteArray& recordName) const
{
    QVector<const FbxRecord*> found;
    // Results follow the order of the connections, and an object connected twice appears twice. A
    // connection whose other end has no object record is left out.
    for (const Connection& c : connections)
        if (c.destination == destination)
            if (const FbxRecord* record = byId(c.source))
                if (recordName.isEmpty() || record->name == recordName)
                    found.append(record);
    return found;
}

QVector<const FbxRecord*> FbxTreeQuery::destinations(qint64 source, const QByteArray& recordName) const
{
    QVector<const FbxRecord*> found;
    for (const Connection& c : connections)
        if (c.source == source)
            if (const FbxRecord* record = byId(c.destination))
                if (recordName.isEmpty() || record->name == recordName)
                    found.append(record);
    return found;
}

const QByteArray* FbxTreeQuery::connectionProperty(qint64 source, qint64 destination) const
{
    // The pointer leads into this query's own list, so it must not be used after the query is
    // gone. With several connections between the two objects, the first one answers.
    for (const Connection& c : connections)
        if (c.source == source && c.destination == destination)
            return &c.property;
    return nullptr;
}

std::vector<FbxValue> FbxTreeQuery::property(const FbxRecord& object, const QByteArray& propertyName)
{
    if (const FbxRecord* list = object.child("Properties70"))
        for (const FbxRecord& p : list->children)
            if (!p.values.empty() && std::get<QByteArray>(p.values[0]) == propertyName)
                return std::vector<FbxValue>(p.values.begin() + std::min<size_t>(4, p.values.size()), p.values.end());
    return {};
}

bool FbxTreeQuery::hasProperty(const FbxRecord& object, const QByteArray& propertyName)
{
    if (const FbxRecord* list = object.child("Properties70"))
        for (const FbxRecord& p : list->children)
            if (!p.values.empty() && std::get<QByteArray>(p.values[0]) == propertyName)
                return true;
    return false;
}

double FbxTreeQuery::number(const FbxValue& value)
{
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            // Text, raw data and arrays count as 0; numbers() is the one that reads arrays.
            if constexpr (std::is_arithmetic_v<T>)
                return double(v);
            else
                return 0.0;
        },
        value);
}

std::vector<double> FbxTreeQuery::numbers(const FbxValue& value)
{
    return std::visit(
        [](const auto& v) -> std::vector<double> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<T>)
                return {double(v)};
            else if constexpr (std::is_same_v<T, QByteArray> || std::is_same_v<T, FbxRaw>)
                return {};
            else
                return std::vector<double>(v.begin(), v.end());
        },
        value);
}

std::vector<double> FbxTreeQuery::childNumbers(const FbxRecord& record, const QByteArray& childName)
{
    const FbxRecord* c = record.child(childName);
    return c && !c->values.empty() ? numbers(c->values[0]) : std::vector<double>();
}
