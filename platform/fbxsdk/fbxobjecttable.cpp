/*
 * Fills a document's object and connection lists and hands out ids: the first lookup of a pointer
 * draws the next number from the counter behind newId(), so ids for scene objects and for other
 * records never collide.
 */
#include "fbxobjecttable.h"

qint64 FbxObjectTable::idOf(const void* object)
{
    auto found = ids.find(object);
    if (found != ids.end())
        return *found;
    const qint64 id = newId();
    ids.insert(object, id);
    return id;
}

void FbxObjectTable::connect(qint64 child, qint64 parent, const QByteArray& property)
{
    // "OO" carries two ids; "OP" adds the property name as a last value.
    if (property.isEmpty())
        connections.add("C", {QByteArray("OO"), child, parent});
    else
        connections.add("C", {QByteArray("OP"), child, parent, property});
}

FbxRecord& FbxObjectTable::addObject(const QByteArray& recordName, qint64 id, const QByteArray& className, const QString& name,
                                     const QByteArray& subclass)
{
    ++typeCounts[recordName];
    return objects.add(recordName, {id, fbxObjectName(className, name.toUtf8()), subclass});
}
