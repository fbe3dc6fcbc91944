#pragma once

#include <QtGlobal>

// The byte sink a file is written to. Results are 0 for success.
class U3DIO {
public:
    virtual ~U3DIO() = default;
    virtual int seek(quint32 position) = 0;
    virtual quint32 tell() const = 0;
    virtual int writeBytes(const char* bytes, quint32 count) = 0;
};
