#pragma once

#include <QImage>

class QString;

// A picture built into the plug-in: its 32-bit pixels, row after row, in
// qCompress form (a 4-byte big-endian size, then a zlib stream). The table
// parloEmbeddedImages (made by makepromo.py) ends with a record without name.
struct ParloEmbeddedImage {
    const char* name;
    int width;
    int height;
    int hasAlpha;
    int compressedSize;
    const unsigned char* compressed;

    // The record named `name`; null when the table has none.
    static const ParloEmbeddedImage* find(const QString& name);
    // The picture, or a null image when its bytes do not unpack to its size.
    QImage image() const;
};

extern const ParloEmbeddedImage parloEmbeddedImages[];
