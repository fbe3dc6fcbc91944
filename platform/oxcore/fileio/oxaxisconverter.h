#pragma once

#include "oxcore_export.h"
#include "oxvec3.h"

#include <cstddef>

class OxSettings;

// Maps points between a file's axes and units and the scene's (Y up,
// centimetres), as the import or export options describe them:
// "LatAxis", "VertAxis", "DepthAxis" ("X", "Y" or "Z": the file axis that
// gives the scene's X, Y and Z), "InvertLat", "InvertVert", "InvertDepth",
// "Scale" (on import the factor from file units to scene centimetres, 243.84
// for 1 unit = 8 ft; on export file units per metre, a percentage of the
// factor from centimetres to file units: 0.4101 for 1 unit = 8 ft) and
// "SwapYZ" (the file has +Z up: turned a quarter turn about X, which keeps
// the geometry's handedness).
class OXCORE_EXPORT OxAxisConverter {
public:
    enum ConversionType { Import = 0, Export = 1 };

    explicit OxAxisConverter(int conversionType = Import);

    // Reads the keys above; missing ones keep the identity mapping.
    void setConversion(const OxSettings& settings);
    // Import: file to scene; export: scene to file.
    void convertOrientation(OxVec3& point) const;
    // Converts `count` points in place, each as convertOrientation does.
    void convertOrientations(OxVec3* points, size_t count) const;
    // The factor applied to points (an export's "Scale" / 100); a writer of directions (normals)
    // sets it to 1 for them and back.
    float getScaleFactor() const { return m_scale; }
    void setScaleFactor(float scale) { m_scale = scale; }

private:
    int m_type;
    int m_axis[3] = {0, 1, 2};
    float m_sign[3] = {1.0f, 1.0f, 1.0f};
    float m_scale = 1.0f;
    bool m_swapYZ = false;
};
