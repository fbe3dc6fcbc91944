/*
 * Packs pick ids into colours and unpacks them from rendered pixels, with the blue byte telling
 * the kind.
 */
#include "oxdrawstyle.h"

QColor OxDrawStyle::gizmoPickColor(int part)
{
    // One byte holds the part, so usable parts are 1 to 255; 0 decodes as nothing.
    return QColor(part & 0xff, 0, PickGizmo);
}

QColor OxDrawStyle::nodePickColor(int nodeIndex)
{
    // The added 1 keeps index 0 apart from an empty code. Node 299 becomes 300, stored as red 44
    // and green 1, and decodes as 44 + 256 - 1 = 299. Two bytes limit the index to 65534.
    const int code = nodeIndex + 1;
    return QColor(code & 0xff, (code >> 8) & 0xff, PickNode);
}

QColor OxDrawStyle::materialPickColor(int materialIndex)
{
    const int code = materialIndex + 1;
    return QColor(code & 0xff, (code >> 8) & 0xff, PickMaterial);
}

OxDrawStyle::PickKind OxDrawStyle::decodePick(const QColor& pixel, int& id)
{
    id = 0;
    switch (pixel.blue()) {
    case PickGizmo:
        id = pixel.red();
        return id ? PickGizmo : PickNothing;
    case PickNode:
    case PickMaterial: {
        const int code = pixel.red() | (pixel.green() << 8);
        if (code == 0)
            return PickNothing;
        id = code - 1;
        return PickKind(pixel.blue());
    }
    default:
        return PickNothing;
    }
}

// Rows alternate between 0xAA and 0x55 bytes: every other pixel, shifted by
// one on the next row.
const unsigned char OxDrawStyle::s_polyStipple[128] = {
#define OX_STIPPLE_ROWS 0xAA, 0xAA, 0xAA, 0xAA, 0x55, 0x55, 0x55, 0x55
    OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS,
    OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS,
    OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS, OX_STIPPLE_ROWS
#undef OX_STIPPLE_ROWS
};
