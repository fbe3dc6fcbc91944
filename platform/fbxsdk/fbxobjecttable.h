#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "fbxrecord.h"

// The "Objects" and "Connections" records of a document being built, with
// the ids of its objects: handed out in the order they are asked for, from
// a fixed start, so that one scene always gets the same ids. Id 0 is the
// scene's root.
class FbxObjectTable {
public:
    // The id of a scene object, the same each time it is asked for.
    qint64 idOf(const void* object);
    // The id of a record that stands for no scene object.
    qint64 newId() { return nextId++; }
    // Connects `child` to `parent`, through one of the parent's properties when `property` is given.
    void connect(qint64 child, qint64 parent, const QByteArray& property = {});
    // Appends an object record (id, "name\x00\x01Class", subclass) and counts its type. The reference
    // holds until the next object is added.
    FbxRecord& addObject(const QByteArray& recordName, qint64 id, const QByteArray& className, const QString& name,
                         const QByteArray& subclass);
    int count(const QByteArray& recordName) const { return typeCounts.value(recordName); }

    FbxRecord objects{"Objects"};
    FbxRecord connections{"Connections"};

private:
    QHash<const void*, qint64> ids;
    qint64 nextId = 1000000;
    QHash<QByteArray, int> typeCounts;
};
