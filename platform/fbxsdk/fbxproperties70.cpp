/*
 * Turns properties into "P" records. The private add() writes the four leading values (name, two
 * type words, flags), and its callers then append the value itself through the returned reference.
 * That reference points into a vector of children, so it must be used before the next property is
 * added. addDeclared() does the same for a whole object, choosing the type words from each
 * property's definition.
 */
#include "fbxproperties70.h"

#include "kfbxobject.h"

FbxRecord& FbxProperties70::add(const QByteArray& name, const QByteArray& type1, const QByteArray& type2, const QByteArray& flags)
{
    return record.add("P", {name, type1, type2, flags});
}

void FbxProperties70::addInt(const char* name, const char* type1, const char* type2, qint32 value)
{
    add(name, type1, type2, "").values.emplace_back(value);
}

void FbxProperties70::addDouble(const char* name, const char* type1, const char* type2, const char* flags, double value)
{
    add(name, type1, type2, flags).values.emplace_back(value);
}

void FbxProperties70::addVector(const char* name, const char* type1, const char* type2, const char* flags,
                                const KFbxVector4& value)
{
    FbxRecord& p = add(name, type1, type2, flags);
    // Only the first three components are written; a fourth one is left out.
    for (int i = 0; i < 3; ++i)
        p.values.emplace_back(value[i]);
}

void FbxProperties70::addString(const char* name, const char* type1, const char* type2, const QString& value)
{
    add(name, type1, type2, "").values.emplace_back(value.toUtf8());
}

void FbxProperties70::addTime(const char* name, qint64 ticks)
{
    add(name, "KTime", "Time", "").values.emplace_back(ticks);
}

void FbxProperties70::addCompound(const char* name)
{
    // A compound has no value, so the record ends after its flags.
    add(name, "Compound", "", "");
}

void FbxProperties70::addDeclared(KFbxObject& object)
{
    using Kind = KFbxPropertyDefinition::Kind;
    for (int i = 0; i < object.getPropertyCount(); ++i) {
        const KFbxPropertyDefinition& definition = object.propertyDefinition(i);
        const KFbxProperty property = object.getProperty(i);
        const QByteArray name = definition.fileName.toUtf8();
        const QByteArray flags = definition.animatable ? "A" : "";
        QByteArray type1, type2;
        // The declared type splits at its first bar: "Vector|" gives "Vector" and an empty second
        // word, "A|B|C" gives "A" and "B|C".
        if (!definition.fileType.isEmpty()) {
            type1 = definition.fileType.section('|', 0, 0).toUtf8();
            type2 = definition.fileType.section('|', 1).toUtf8();
        }
        // Both words are chosen by testing type1 alone, so a declared type with an empty second
        // word keeps it empty and does not pick up the default one.
        auto typed = [&](const char* first, const char* second) -> FbxRecord& {
            return add(name, type1.isEmpty() ? QByteArray(first) : type1, type1.isEmpty() ? QByteArray(second) : type2, flags);
        };
        switch (definition.kind) {
        case Kind::Bool:
            // FbxValue has no single bool, so the value goes out as a 32-bit 1 or 0; the cast also
            // fixes which alternative, and so which type letter, is stored.
            typed("bool", "").values.emplace_back(qint32(property.getBool() ? 1 : 0));
            break;
        case Kind::Integer:
            typed("int", "Integer").values.emplace_back(qint32(property.getInt()));
            break;
        case Kind::Enum:
            typed("enum", "").values.emplace_back(qint32(property.getInt()));
            break;
        case Kind::Number:
            // Without a declared type, an animatable number is typed "Number" with an empty second
            // word, a fixed one "double" and "Number".
            if (definition.animatable)
                typed("Number", "").values.emplace_back(property.getDouble());
            else
                typed("double", "Number").values.emplace_back(property.getDouble());
            break;
        case Kind::Double3: {
            FbxRecord& p = typed("Vector3D", "Vector");
            const KFbxVector4 v = property.getDouble3();
            for (int c = 0; c < 3; ++c)
                p.values.emplace_back(v[c]);
            break;
        }
        case Kind::String:
            typed("KString", "").values.emplace_back(property.getString().toUtf8());
            break;
        // A slot holds no value, so no record is written for it.
        case Kind::Slot:
            break;
        }
    }
}
