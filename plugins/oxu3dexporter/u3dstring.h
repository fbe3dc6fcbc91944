#pragma once

#include "u3dtlist.h"

#include <QByteArray>

// The writer's string: its bytes and a terminating zero, which counts in the
// length, so an empty string has length 1.
class U3DString : public U3DTList<char> {
public:
    U3DString() { append('\0'); }
    U3DString(const QByteArray& bytes)
    {
        for (char c : bytes)
            append(c);
        append('\0');
    }
    U3DString(const char* text) : U3DString(QByteArray(text)) {}

    int length() const { return count(); }
    QByteArray toByteArray() const { return QByteArray(data(), count() - 1); }
    bool operator==(const U3DString& other) const { return toByteArray() == other.toByteArray(); }
};
