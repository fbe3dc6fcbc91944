/*
 * Builds the pin mesh by turning a profile of heights and radii around the y axis. makePin stacks
 * the rings, adds the point and closes the surface with polygons that refer to vertices by
 * position, so vertex order and index arithmetic must agree. PinAvatar::find hands out one shared
 * mesh.
 */
#include "pinavatar.h"

#include <cmath>

namespace {

constexpr int RingCount = 13;
constexpr int RingSize = 9;

// Height and radius of each ring, from the needle up to the head's cap.
const float ringProfile[RingCount][2] = {{0.2f, 0.05f}, {1.4f, 0.06f}, {2.2f, 0.07f}, {2.3f, 0.45f}, {2.5f, 0.5f},
                                         {2.7f, 0.3f},  {3.2f, 0.28f}, {3.6f, 0.3f},  {3.8f, 0.55f}, {4.2f, 0.62f},
                                         {4.6f, 0.6f},  {4.9f, 0.45f}, {5.1f, 0.3f}};

PinAvatar makePin()
{
    PinAvatar pin;
    for (const auto& ring : ringProfile) {
        for (int k = 0; k < RingSize; ++k) {
            const float angle = 2.0f * float(M_PI) * float(k) / float(RingSize);
            pin.vertices << OxVec3(ring[1] * std::cos(angle), ring[0], ring[1] * std::sin(angle));
        }
    }
    pin.vertices << OxVec3(0.0f, -0.1f, 0.0f); // the point
    // Vertex k of ring r has index r * RingSize + k, so the rings take 0 to 116 and the point gets
    // 117.
    const int tip = pin.vertices.size() - 1;
    QVector<int> cap;
    for (int k = RingSize - 1; k >= 0; --k)
        cap << (RingCount - 1) * RingSize + k;
    pin.polygons << cap;
    for (int k = 0; k < RingSize; ++k)
        pin.polygons << QVector<int>{tip, (k + 1) % RingSize, k};
    for (int r = 0; r + 1 < RingCount; ++r) {
        for (int k = 0; k < RingSize; ++k) {
            // The modulo joins a ring's last vertex to its first: r = 0 and k = 8 give the
            // quadrilateral 8, 0, 9, 17.
            const int next = (k + 1) % RingSize;
            pin.polygons << QVector<int>{r * RingSize + k, r * RingSize + next, (r + 1) * RingSize + next,
                                         (r + 1) * RingSize + k};
        }
    }
    return pin;
}

} // namespace

const PinAvatar* PinAvatar::find(const QString& name)
{
    static const PinAvatar pin = makePin();
    return name == QLatin1String("PinAvatar") ? &pin : nullptr;
}
