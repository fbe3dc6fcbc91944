#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <vector>

#include "fbxrecord.h"

// Questions tests ask of a document tree read back from a file: objects by
// class and name, their connections and their properties, with numbers
// compared as doubles whatever type the file gave them.
class FbxTreeQuery {
public:
    explicit FbxTreeQuery(const FbxRecord& document);

    // The object record ("Model", "Geometry" …) named `name` of the file class (the part after "::"), or null.
    const FbxRecord* object(const QByteArray& recordName, const QByteArray& className, const QString& name) const;
    QVector<const FbxRecord*> objects(const QByteArray& recordName) const;
    static qint64 id(const FbxRecord& object);
    static QString name(const FbxRecord& object);    // without its class
    static QByteArray kind(const FbxRecord& object); // the third value: "Mesh", "Cluster" …
    // The objects connected to `id` as children (sources), and those it is connected to (destinations), of one record type.
    QVector<const FbxRecord*> sources(qint64 id, const QByteArray& recordName = {}) const;
    QVector<const FbxRecord*> destinations(qint64 id, const QByteArray& recordName = {}) const;
    // The property through which `source` is connected to `destination` ("" for an object connection, null when none).
    const QByteArray* connectionProperty(qint64 source, qint64 destination) const;
    // The values of the "P" record of that name, after its four name and type words.
    static std::vector<FbxValue> property(const FbxRecord& object, const QByteArray& name);
    static bool hasProperty(const FbxRecord& object, const QByteArray& name);

    static double number(const FbxValue& value);
    static std::vector<double> numbers(const FbxValue& value);
    // The numbers of the first value of child `childName`.
    static std::vector<double> childNumbers(const FbxRecord& record, const QByteArray& childName);

private:
    struct Connection {
        qint64 source;
        qint64 destination;
        QByteArray property;
    };
    const FbxRecord* objectsRecord = nullptr;
    QVector<Connection> connections;
    const FbxRecord* byId(qint64 id) const;
};
