#pragma once

#include <QByteArray>

#include "fbxrecord.h"

#include "fbxsdk_export.h"

// The text form of a document: "; FBX 7.4.0 project file" (the version the
// document records), then one line per record, "Name: values" with a
// braced block for nested records, arrays as "*N { a: … }". Object names
// read "Class::name"; a quote inside a string is written as "&quot;"; raw
// data is written as a string of its Base64 text; numbers in the shortest
// form that reads back to the same value.
class FBXSDK_EXPORT FbxAsciiWriter {
public:
    static QByteArray write(const FbxRecord& document, int version);
};
