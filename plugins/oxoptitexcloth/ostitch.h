#pragma once

#include "csimparams.h"
#include "oxbase.h"
#include "oxvec3.h"

#include <cstdint>
#include <memory>
#include <vector>

class CShape;

// A stitch sewing panels of a garment together, or (flag 0x400) a button:
// model vertex indices with optional values, the point set's values, display
// and button values the engine reads, and its fabric values. The object
// name is the engine stitch's name.
class OStitch : public OxBase {
    Q_OBJECT
public:
    enum : uint32_t { FlagButton = 0x400 };

    OStitch();
    ~OStitch() override;

    // Stores the points (values empty for none) and the point set's values.
    void setPoints(std::vector<uint32_t> indices, std::vector<float> values, uint32_t value1, uint32_t value2, uint32_t flags,
                   int pointSetSwitch, float factor);
    // A new engine shape for the stitch (a button's for a button), with its
    // point list; the previous one is deleted.
    void buildEngineStitch();
    // The engine shape, owned by the stitch until a model takes it.
    CShape* getEngineStitch() const { return m_engineShape.get(); }
    // Hands the engine shape over (to the model that binds it).
    CShape* takeEngineStitch() { return m_engineShape.release(); }

    bool isButton() const { return m_stitchFlags & FlagButton; }
    const CSimParams& getParameters() const { return m_params; }
    void setParameters(const CSimParams& params) { m_params = params; }
    const std::vector<uint32_t>& getPointIndices() const { return m_pointIndices; }
    const std::vector<float>& getPointValues() const { return m_pointValues; }
    uint32_t getPointSetValue1() const { return m_pointSetValue1; }
    uint32_t getPointSetValue2() const { return m_pointSetValue2; }
    uint32_t getStitchFlags() const { return m_stitchFlags; }
    int getPointSetSwitch() const { return m_pointSetSwitch; }
    float getPointSetFactor() const { return m_pointSetFactor; }

    // Display colours (packed) and values.
    uint32_t displayColors[3] = {0, 0, 0};
    float displayValues[2] = {0, 0};
    // Button values (size first) and vectors.
    float buttonValues[3] = {1.0f, 0.25f, 0.0f};
    OxVec3 buttonVectors[2];

    OX_SAVES_SECTIONS

    enum StitchSection : short {
        SectionPoints = 15812,
        SectionDisplay = 15826,
        SectionButton = 15829,
        SectionParameters = 15813
    };

private:
    CSimParams m_params;
    std::unique_ptr<CShape> m_engineShape;
    std::vector<uint32_t> m_pointIndices;
    std::vector<float> m_pointValues;
    uint32_t m_pointSetValue1 = 0;
    uint32_t m_pointSetValue2 = 0;
    uint32_t m_stitchFlags = 0;
    int m_pointSetSwitch = 0;
    float m_pointSetFactor = 0;
};
