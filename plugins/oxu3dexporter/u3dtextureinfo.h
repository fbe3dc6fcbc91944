#pragma once

#include "u3dstringlist.h"

// The description of one continuation image of a texture.
struct U3DTextureInfo {
    enum Compression : quint8 { Jpeg24 = 0, Png = 1, Jpeg8 = 2, Tiff = 3 };

    Compression compression = Png;
    bool alpha = false;
    bool blue = false;
    bool green = false;
    bool red = false;
    bool luminance = false;
    bool external = false;
    quint32 byteCount = 0;
    U3DStringList fileReferences;
};
