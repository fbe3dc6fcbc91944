#pragma once

#include <QByteArray>

#include "fbxrecord.h"

// Reads the text form of our FBX files back into the document tree.
// Numbers come back as 64-bit integers or doubles (the text does not say
// which of the file's types they had), arrays as arrays of those, strings
// that read "Class::name" for a class of the file as "name\x00\x01Class",
// and a bare letter as a char. Throws FbxReadError with the line and reason.
class FbxAsciiReader {
public:
    static FbxRecord read(const QByteArray& text);
};
