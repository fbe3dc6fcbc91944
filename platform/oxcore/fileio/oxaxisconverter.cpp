#include "oxaxisconverter.h"

#include "oxfileiokeys.h"
#include "oxsettings.h"

namespace {
// 0, 1, 2 for "X", "Y", "Z" (any case); `fallback` for anything else.
int oxAxisIndex(const QString& name, int fallback)
{
    const QString upper = name.trimmed().toUpper();
    if (upper == QLatin1String("X"))
        return 0;
    if (upper == QLatin1String("Y"))
        return 1;
    if (upper == QLatin1String("Z"))
        return 2;
    return fallback;
}
} // namespace

OxAxisConverter::OxAxisConverter(int conversionType) : m_type(conversionType) {}

void OxAxisConverter::setConversion(const OxSettings& settings)
{
    using namespace OxFileIOKeys;
    const char* axisKeys[3] = {LatAxis, VertAxis, DepthAxis};
    const char* invertKeys[3] = {InvertLat, InvertVert, InvertDepth};
    const char* defaults[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        m_axis[i] = oxAxisIndex(settings.getStringValue(QLatin1String(axisKeys[i]), QLatin1String(defaults[i])), i);
        m_sign[i] = settings.getBoolValue(QLatin1String(invertKeys[i]), false) ? -1.0f : 1.0f;
    }
    // Two scene axes from one file axis would flatten the geometry.
    if (m_axis[0] == m_axis[1] || m_axis[0] == m_axis[2] || m_axis[1] == m_axis[2]) {
        m_axis[0] = 0;
        m_axis[1] = 1;
        m_axis[2] = 2;
    }
    // An export scale is a percentage of the factor from the scene's
    // centimetres: file units per metre, as the export presets give it.
    m_scale = m_type == Export ? settings.getFloatValue(QLatin1String(Scale), 100.0f) / 100.0f
                               : settings.getFloatValue(QLatin1String(Scale), 1.0f);
    m_swapYZ = settings.getBoolValue(QLatin1String(SwapYZ), false);
}

void OxAxisConverter::convertOrientation(OxVec3& point) const
{
    convertOrientations(&point, 1);
}

void OxAxisConverter::convertOrientations(OxVec3* points, size_t count) const
{
    // In locals: the points' floats could alias the members' as far as the compiler knows.
    const int axis[3] = {m_axis[0], m_axis[1], m_axis[2]};
    const float factor[3] = {m_sign[0] * m_scale, m_sign[1] * m_scale, m_sign[2] * m_scale};
    const bool swapYZ = m_swapYZ;
    if (m_type == Import) {
        for (size_t p = 0; p < count; ++p) {
            const OxVec3 read = points[p];
            const OxVec3 file = swapYZ ? OxVec3(read.x, read.z, -read.y) : read;
            points[p] = OxVec3(factor[0] * file[axis[0]], factor[1] * file[axis[1]], factor[2] * file[axis[2]]);
        }
        return;
    }
    for (size_t p = 0; p < count; ++p) {
        OxVec3 file;
        for (int i = 0; i < 3; ++i)
            file[axis[i]] = factor[i] * points[p][i];
        points[p] = swapYZ ? OxVec3(file.x, -file.z, file.y) : file;
    }
}
