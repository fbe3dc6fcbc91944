#include "optwindshape.h"

#include <QtMath>

namespace {

// A fan facing +Z: a hexagonal hub with six blades on its edges, a post
// behind it and a base plate on the ground. 26 points, 9 faces.
OptWindShape makeFan()
{
    constexpr int kSides = 6;
    constexpr float kSize = 10.0f, kBaseDepth = 1.2f;
    constexpr float kHub = 0.15f, kBlade = 1.0f, kBladeNarrowing = 0.35f;
    OptWindShape fan;
    QVector<int> hub;
    for (int i = 0; i < kSides; ++i) {
        const float a = float(2 * M_PI * i / kSides);
        fan.points.append(OxVec3(kHub * qCos(a), kHub * qSin(a), 0));
        hub.append(i);
    }
    fan.faces.append(hub);
    for (int i = 0; i < kSides; ++i) {
        const float a = float(2 * M_PI * i / kSides), b = float(2 * M_PI * (i + 1) / kSides);
        const float width = (b - a) * kBladeNarrowing;
        const float middle = (a + b) / 2;
        const int outer = fan.points.size();
        fan.points.append(OxVec3(kBlade * qCos(middle + width / 2), kBlade * qSin(middle + width / 2), 0.05f));
        fan.points.append(OxVec3(kBlade * qCos(middle - width / 2), kBlade * qSin(middle - width / 2), 0.05f));
        fan.faces.append({(i + 1) % kSides, i, outer + 1, outer});
    }
    const auto quad = [&fan](const OxVec3& a, const OxVec3& b, const OxVec3& c, const OxVec3& d) {
        const int first = fan.points.size();
        fan.points << a << b << c << d;
        fan.faces.append({first, first + 1, first + 2, first + 3});
    };
    quad(OxVec3(-0.05f, -0.1f, -0.1f), OxVec3(0.05f, -0.1f, -0.1f), OxVec3(0.05f, -kBaseDepth, -0.1f),
         OxVec3(-0.05f, -kBaseDepth, -0.1f));
    quad(OxVec3(-0.4f, -kBaseDepth, 0.3f), OxVec3(0.4f, -kBaseDepth, 0.3f), OxVec3(0.4f, -kBaseDepth, -0.5f),
         OxVec3(-0.4f, -kBaseDepth, -0.5f));
    // Built one unit across about the hub, drawn at a size that shows beside
    // a figure, standing on its base plate.
    for (OxVec3& point : fan.points)
        point = (point + OxVec3(0, kBaseDepth, 0)) * kSize;
    return fan;
}

} // namespace

const OptWindShape* OptWindShape::find(const QString& name)
{
    static const OptWindShape s_fan = makeFan();
    return name == QLatin1String("fan") ? &s_fan : nullptr;
}
