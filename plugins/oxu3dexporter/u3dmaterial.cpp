/*
 * Writes a material as a mask of its component flags followed by the values.
 */
#include "u3dmaterial.h"

#include "u3dbitstream.h"

int U3DMaterial::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    quint32 attributes = 0;
    for (int i = 0; i < 6; ++i)
        if (components[i])
            attributes |= 1u << i;
    stream.writeU32(attributes);
    // Every value is written even if its flag is clear, so the layout stays fixed.
    for (const float* colour : {ambient, diffuse, specular, emissive})
        for (int i = 0; i < 3; ++i)
            stream.writeF32(colour[i]);
    stream.writeF32(reflectivity);
    stream.writeF32(opacity);
    return 0;
}
