#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <variant>
#include <vector>

#include "fbxsdk_export.h"

// The bytes of a value typed as raw data ("R"), apart from strings ("S").
struct FbxRaw {
    QByteArray bytes;
    bool operator==(const FbxRaw& other) const { return bytes == other.bytes; }
};

// One value of a record, in the file's types: C (a one-byte char), Y, I, L
// (16, 32, 64-bit integers), F, D, S, R and the arrays f, d, l, i, b.
using FbxValue = std::variant<char, qint16, qint32, qint64, float, double, QByteArray, FbxRaw, std::vector<float>,
                              std::vector<double>, std::vector<qint64>, std::vector<qint32>, std::vector<bool>>;

// The file's letter for a value's type.
FBXSDK_EXPORT char fbxTypeCode(const FbxValue& value);

// A record of the document tree that every form of the file serialises: a
// name, values and nested records. An object's name is written as
// "name\x00\x01Class", which the text form shows as "Class::name".
struct FBXSDK_EXPORT FbxRecord {
    QByteArray name;
    std::vector<FbxValue> values;
    std::vector<FbxRecord> children;

    FbxRecord() = default;
    explicit FbxRecord(const QByteArray& name, std::vector<FbxValue> values = {}) : name(name), values(std::move(values)) {}

    // Appends a child and returns it.
    FbxRecord& add(const QByteArray& childName, std::vector<FbxValue> childValues = {});
    // The first child of that name, or null.
    const FbxRecord* child(const QByteArray& childName) const;
};

// "name\x00\x01Class", the stored form of an object's name.
FBXSDK_EXPORT QByteArray fbxObjectName(const QByteArray& className, const QByteArray& name);
