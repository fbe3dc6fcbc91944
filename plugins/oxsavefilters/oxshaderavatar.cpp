/*
 * Generates the built-in wire meshes from a small table and looks them up by name. A mesh starts
 * as unit-sized rings and sphere points, gets its faces by vertex index, and is then stretched
 * into the box from its table row. The first lookup builds the whole set, which lasts until the
 * program ends, so callers share the returned pointers and must not delete them.
 */
#include "oxshaderavatar.h"

#include <qopengl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRingCorners = 102;
constexpr float kTwoPi = 6.2831853f;

// A row needs at least 204 vertices for the rings, and two more spare vertices than triangles: 251
// leaves 47, and 40 triangles use 42 of them.
const OxShaderAvatar::Shape kAvatarShapes[] = {
    {"RSLCameraAvatar", 204, 2, 0, {-6.459f, -7.545f, 38.057f}, {6.459f, 7.545f, 38.899f}},
    {"RSLDistantlightAvatar", 243, 29, 12, {-15.021f, -4.615f, -0.085f}, {15.021f, 4.615f, 26.822f}},
    {"RSLNullLightAvatar", 251, 8, 40, {-18.021f, -17.823f, -17.823f}, {17.823f, 17.823f, 18.021f}},
    {"RSLPointlightAvatar", 486, 2, 240, {-18.021f, -17.823f, -17.139f}, {17.823f, 17.823f, 17.139f}},
    {"RSLSpotlightAvatar", 224, 11, 0, {-12.653f, -10.700f, -9.277f}, {12.463f, 11.024f, 18.288f}},
};

OxShaderAvatar::Face avatarFace(std::vector<int> vertices)
{
    OxShaderAvatar::Face face;
    // The corners all use UV index 0, the single pair the constructor stores.
    face.uvs.assign(vertices.size(), 0);
    face.vertices = std::move(vertices);
    return face;
}

} // namespace

OxShaderAvatar::OxShaderAvatar(const Shape& shape) : m_name(shape.name), m_uvs{0.0f, 0.0f}
{
    // Two rings, one above the other, then the leftover vertices wound on a sphere.
    for (int ring = 0; ring < 2; ++ring) {
        for (int i = 0; i < kRingCorners; ++i) {
            const float angle = kTwoPi * float(i) / kRingCorners;
            m_vertices.insert(m_vertices.end(), {std::cos(angle), std::sin(angle), float(ring)});
        }
    }
    // With 204 vertices this is 0 and the loop, with its division by `extra`, is skipped.
    const int extra = shape.vertices - 2 * kRingCorners;
    for (int i = 0; i < extra; ++i) {
        // The half step keeps the height inside -1 to 1, so the square root stays real: 47 points
        // run from about 0.979 to -0.979.
        const float height = 1.0f - 2.0f * (float(i) + 0.5f) / float(extra);
        const float radius = std::sqrt(1.0f - height * height);
        const float turn = 2.39996323f * float(i);
        m_vertices.insert(m_vertices.end(), {radius * std::cos(turn), radius * std::sin(turn), 0.5f + height});
    }

    for (int ring = 0; ring < 2; ++ring) {
        std::vector<int> corners(kRingCorners);
        for (int i = 0; i < kRingCorners; ++i)
            corners[size_t(i)] = ring * kRingCorners + i;
        m_faces.push_back(avatarFace(corners));
        // The same ring in reverse order faces the other way.
        std::reverse(corners.begin(), corners.end());
        m_faces.push_back(avatarFace(corners));
    }
    // Quads spread round the rings.
    for (int q = 0; q < shape.quads; ++q) {
        // Integer division spaces the quads: 8 of them start at corners 0, 12, 25, 38, 51, 63, 76
        // and 89.
        const int i = q * kRingCorners / shape.quads;
        const int next = (i + 1) % kRingCorners;
        m_faces.push_back(avatarFace({i, next, kRingCorners + next, kRingCorners + i}));
    }
    for (int t = 0; t < shape.triangles; ++t) {
        const int first = 2 * kRingCorners + t;
        m_faces.push_back(avatarFace({first, first + 1, first + 2}));
    }
    // Comes last because it measures the finished vertices.
    fitInto(shape.min, shape.max);
}

void OxShaderAvatar::fitInto(const float* min, const float* max)
{
    for (int axis = 0; axis < 3; ++axis) {
        float low = m_vertices[size_t(axis)];
        float high = low;
        for (size_t i = size_t(axis); i < m_vertices.size(); i += 3) {
            low = std::min(low, m_vertices[i]);
            high = std::max(high, m_vertices[i]);
        }
        // The rings span every axis, so the divisor is not zero. For the camera's z, 0 to 1
        // becomes 38.057 to 38.899.
        const float scale = (max[axis] - min[axis]) / (high - low);
        for (size_t i = size_t(axis); i < m_vertices.size(); i += 3)
            m_vertices[i] = min[axis] + (m_vertices[i] - low) * scale;
    }
}

const OxShaderAvatar* OxShaderAvatar::find(const QByteArray& name)
{
    static const std::vector<OxShaderAvatar> avatars(std::begin(kAvatarShapes), std::end(kAvatarShapes));
    for (const OxShaderAvatar& avatar : avatars)
        if (avatar.m_name == name)
            return &avatar;
    return nullptr;
}

void OxShaderAvatar::draw() const
{
    for (const Face& face : m_faces) {
        glBegin(GL_POLYGON);
        for (int vertex : face.vertices)
            glVertex3fv(this->vertex(vertex));
        glEnd();
    }
}
