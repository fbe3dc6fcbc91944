/*
 * Implements the record tree: appending and finding children, type letters and stored object
 * names.
 */
#include "fbxrecord.h"

char fbxTypeCode(const FbxValue& value)
{
    // The letters follow the order of FbxValue's alternatives: a qint32 has index 2 and gives 'I'.
    // Change both together.
    static const char codes[] = "CYILFDSRfdlib";
    return codes[value.index()];
}

FbxRecord& FbxRecord::add(const QByteArray& childName, std::vector<FbxValue> childValues)
{
    children.emplace_back(childName, std::move(childValues));
    // Valid until the next add() here, which may move the children.
    return children.back();
}

const FbxRecord* FbxRecord::child(const QByteArray& childName) const
{
    for (const FbxRecord& record : children)
        if (record.name == childName)
            return &record;
    return nullptr;
}

QByteArray fbxObjectName(const QByteArray& className, const QByteArray& name)
{
    // The explicit length keeps the zero byte, which would otherwise end the literal.
    return name + QByteArray("\x00\x01", 2) + className;
}
