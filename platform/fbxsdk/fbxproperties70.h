#pragma once

#include <QByteArray>
#include <QString>

#include "fbxrecord.h"
#include "kfbxvector4.h"

class KFbxObject;

// Builds a "Properties70" record: one "P" child per property, each with
// its name, two type words, its flags ("A" animatable) and its values.
class FbxProperties70 {
public:
    explicit FbxProperties70(FbxRecord& owner) : record(owner.add("Properties70")) {}

    void addInt(const char* name, const char* type1, const char* type2, qint32 value);
    void addBool(const char* name, bool value) { addInt(name, "bool", "", value ? 1 : 0); }
    void addEnum(const char* name, qint32 value) { addInt(name, "enum", "", value); }
    void addDouble(const char* name, const char* type1, const char* type2, const char* flags, double value);
    void addVector(const char* name, const char* type1, const char* type2, const char* flags, const KFbxVector4& value);
    void addString(const char* name, const char* type1, const char* type2, const QString& value);
    void addTime(const char* name, qint64 ticks);
    void addCompound(const char* name);
    // Every value-holding property of the object, as it declared it.
    void addDeclared(KFbxObject& object);

private:
    FbxRecord& add(const QByteArray& name, const QByteArray& type1, const QByteArray& type2, const QByteArray& flags);
    FbxRecord& record;
};
