#pragma once

#include "u3dblock.h"
#include "u3dstring.h"

#include <memory>

class OxU3DMeshSource;
struct OxU3DTriangle;

// The base mesh continuation of a CLOD mesh: every position, normal,
// texture coordinate and face. Positions and normals go into the file's Z-up
// frame, (x, y, z) becoming (x, -z, y).
class U3DClodBase : public U3DBlock {
public:
    static constexpr quint32 blockType = 0xFFFFFF3B;
    U3DClodBase(const U3DString& name, std::unique_ptr<OxU3DMeshSource> source);
    ~U3DClodBase() override;

    int writeData(U3DBitStream& stream) override;

protected:
    // The second texture coordinate as the file holds it.
    virtual float writtenV(float v) const = 0;

private:
    void writeFace(U3DBitStream& stream, const OxU3DTriangle& triangle) const;

    U3DString m_name;
    std::unique_ptr<OxU3DMeshSource> m_source;
};
