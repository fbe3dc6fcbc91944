#pragma once

#include "u3dblock.h"

// The file header: version, profile, the two sizes the file patches at
// offsets 20 and 24 once it is written, and the character encoding.
class U3DHeaderBlock : public U3DBlock {
public:
    static constexpr quint32 blockType = 0x00443355;
    U3DHeaderBlock() : U3DBlock(blockType) {}

    int writeData(U3DBitStream& stream) override;
    bool noCompression() const { return m_noCompression; }

private:
    double m_unitsScalingFactor = 1.0;
    bool m_extensible = false;
    bool m_noCompression = false;
    bool m_definedUnits = false;
};
