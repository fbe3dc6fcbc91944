/*
 * Writes a light as its name, one word of switch bits, the type and nine floats.
 */
#include "u3dlight.h"

#include "u3dbitstream.h"

int U3DLight::writeData(U3DBitStream& stream)
{
    stream.writeString(m_name);
    stream.writeU32((enabled ? 0x1 : 0) | (specular ? 0x2 : 0) | (spotDecay ? 0x4 : 0));
    // A value above Spot is written as Ambient.
    stream.writeU8(lightType <= Spot ? lightType : Ambient);
    for (float value :
         {colour[0], colour[1], colour[2], 1.0f, attenuation[0], attenuation[1], attenuation[2], spotAngle, intensity})
        stream.writeF32(value);
    return 0;
}
