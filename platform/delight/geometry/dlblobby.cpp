#include "dlblobby.h"

#include "dlfieldplugin.h"
#include "dlshadowmap.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace dlblobby {

constexpr float kThreshold = 0.5f;
constexpr int kCells = 48; // along the longest side of the bounds

// The falloff of a primitive's field with the squared distance in its unit space: 1 at the centre, 0 from 1 on.
float falloff(float r2)
{
    if (r2 >= 1)
        return 0;
    const float a = 1 - r2;
    return a * a * a;
}

// The tetrahedra a grid cell is cut into, by corner index (bit 0 x, bit 1 y, bit 2 z), sharing the diagonal 0-7.
const int kTetrahedra[6][4] = {{0, 1, 3, 7}, {0, 3, 2, 7}, {0, 2, 6, 7}, {0, 6, 4, 7}, {0, 4, 5, 7}, {0, 5, 1, 7}};

bool floatsInRange(int index, int count, int nfloats)
{
    return index >= 0 && count >= 0 && count <= nfloats && index <= nfloats - count;
}

bool stringsInRange(int index, int count, const std::vector<std::string>& strings)
{
    return index >= 0 && count >= 0 && count <= int(strings.size()) && index <= int(strings.size()) - count;
}

// A file named relative to the current folder or found along the path; the name as given otherwise.
std::string findFile(const std::string& name, const std::vector<std::string>& path)
{
    if (QFileInfo(QString::fromStdString(name)).isAbsolute() || QFileInfo::exists(QString::fromStdString(name)))
        return name;
    for (const std::string& folder : path)
        if (QFileInfo::exists(QString::fromStdString(folder + "/" + name)))
            return folder + "/" + name;
    return name;
}

} // namespace dlblobby

DlBlobby::DlBlobby() = default;
DlBlobby::~DlBlobby() = default;

bool DlBlobby::compileRepellingPlane(const int* operands, const float* floats, int nfloats,
                                     const std::vector<std::string>& strings, const Surroundings& surroundings, Instruction& in,
                                     std::string* error)
{
    // Operands: the depth map's name in the strings, the start of A, B, C and D in the floats.
    if (!dlblobby::stringsInRange(operands[0], 1, strings) || !dlblobby::floatsInRange(operands[1], 4, nfloats)) {
        *error = "a repelling plane names a depth map or floats out of range";
        return false;
    }
    std::copy_n(floats + operands[1], 4, in.repulsion);
    if (!(in.repulsion[1] > 0) || !(in.repulsion[3] > 0)) {
        *error = "a repelling plane needs positive reaches B and D";
        return false;
    }
    std::string reason;
    in.plane = DlShadowMap::read(dlblobby::findFile(strings[size_t(operands[0])], surroundings.texturePath), &reason);
    if (!in.plane) {
        *error = "a repelling plane's depth map " + reason;
        return false;
    }
    in.op = RepellingPlane;
    return true;
}

bool DlBlobby::compilePlugin(const int* operands, const float* floats, int nfloats, const std::vector<std::string>& strings,
                             const Surroundings& surroundings, Instruction& in, std::string* error)
{
    // Operands: the plug-in's name in the strings, then the count and start of its floats and of its strings.
    if (!dlblobby::stringsInRange(operands[0], 1, strings) || !dlblobby::floatsInRange(operands[2], operands[1], nfloats) ||
        !dlblobby::stringsInRange(operands[4], operands[3], strings)) {
        *error = "a field plug-in names its file or arguments out of range";
        return false;
    }
    const std::vector<float> arguments(floats + operands[2], floats + operands[2] + operands[1]);
    const std::vector<std::string> texts(strings.begin() + operands[4], strings.begin() + operands[4] + operands[3]);
    std::shared_ptr<const DlFieldPlugin> plugin =
        DlFieldPlugin::load(strings[size_t(operands[0])], surroundings.pluginPath, arguments, texts, error);
    if (!plugin)
        return false;
    DlVec3 lo, hi;
    plugin->bound(lo, hi);
    growBounds(DlMatrix(), lo, hi);
    in.plugin = std::move(plugin);
    in.op = Plugin;
    return true;
}

bool DlBlobby::compile(int nleaf, const int* code, int ncode, const float* floats, int nfloats,
                       const std::vector<std::string>& strings, const Surroundings& surroundings, std::string* error)
{
    m_program.clear();
    m_objectToWorld = surroundings.objectToWorld;
    int leaves = 0;
    const auto operand = [&](int& i, int* out) {
        if (i >= ncode)
            return false;
        *out = code[i++];
        return true;
    };
    const auto floatsAt = [&](int index, int count) { return dlblobby::floatsInRange(index, count, nfloats); };
    for (int i = 0; i < ncode;) {
        const int opcode = code[i++];
        Instruction in;
        const int number = int(m_program.size());
        int a = 0;
        if (opcode == 1000 || opcode == 1001 || opcode == 1002) {
            const int size = opcode == 1000 ? 1 : opcode == 1001 ? 16 : 23;
            if (!operand(i, &a) || !floatsAt(a, size)) {
                *error = "instruction " + std::to_string(number) + " reads floats out of range";
                return false;
            }
            const float* f = floats + a;
            if (opcode == 1000) {
                in.op = Constant;
                in.value = f[0];
            } else {
                in.op = opcode == 1001 ? Ellipsoid : Segment;
                if (opcode == 1002) {
                    in.start = DlVec3(f[0], f[1], f[2]);
                    in.end = DlVec3(f[3], f[4], f[5]);
                    in.radius = f[6];
                    f += 7;
                }
                const DlMatrix toObject = DlMatrix::fromArray(f);
                in.toUnit = toObject.inverse();
                const float r = in.radius;
                if (opcode == 1001)
                    growBounds(toObject, DlVec3(-1, -1, -1), DlVec3(1, 1, 1));
                else
                    growBounds(toObject,
                               DlVec3(std::min(in.start.x, in.end.x) - r, std::min(in.start.y, in.end.y) - r,
                                      std::min(in.start.z, in.end.z) - r),
                               DlVec3(std::max(in.start.x, in.end.x) + r, std::max(in.start.y, in.end.y) + r,
                                      std::max(in.start.z, in.end.z) + r));
                if (!(r > 0)) {
                    *error = "segment " + std::to_string(number) + " needs a positive radius";
                    return false;
                }
                ++leaves;
            }
        } else if (opcode >= 0 && opcode <= 7) {
            in.op = Op(opcode);
            int count = opcode <= 3 ? 0 : opcode <= 5 ? 2 : 1;
            if (opcode <= 3 && (!operand(i, &count) || count < 0 || count > ncode)) {
                *error = "instruction " + std::to_string(number) + " has no operand count";
                return false;
            }
            for (int k = 0; k < count; ++k) {
                if (!operand(i, &a) || a < 0 || a >= number) {
                    *error = "instruction " + std::to_string(number) + " names a result not computed before it";
                    return false;
                }
                in.operands.push_back(a);
            }
        } else if (opcode == 1003 || opcode == 1004) {
            const int count = opcode == 1003 ? 2 : 5;
            if (i + count > ncode) {
                *error = "instruction " + std::to_string(number) + " lacks its operands";
                return false;
            }
            const int* operands = code + i;
            i += count;
            std::string reason;
            const bool read = opcode == 1003
                                  ? compileRepellingPlane(operands, floats, nfloats, strings, surroundings, in, &reason)
                                  : compilePlugin(operands, floats, nfloats, strings, surroundings, in, &reason);
            if (!read) {
                *error = "instruction " + std::to_string(number) + ": " + reason;
                return false;
            }
            ++leaves;
        } else {
            *error = "opcode " + std::to_string(opcode) + " is not supported";
            return false;
        }
        m_program.push_back(std::move(in));
    }
    if (m_program.empty() || leaves != nleaf) {
        *error = std::to_string(leaves) + " primitive fields where " + std::to_string(nleaf) + " were declared";
        return false;
    }
    return true;
}

void DlBlobby::growBounds(const DlMatrix& toObject, const DlVec3& lo, const DlVec3& hi)
{
    for (int corner = 0; corner < 8; ++corner) {
        const DlVec3 p = toObject.point(DlVec3(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z));
        m_lo = DlVec3(std::min(m_lo.x, p.x), std::min(m_lo.y, p.y), std::min(m_lo.z, p.z));
        m_hi = DlVec3(std::max(m_hi.x, p.x), std::max(m_hi.y, p.y), std::max(m_hi.z, p.z));
    }
}

float DlBlobby::primitive(const Instruction& in, const DlVec3& p) const
{
    const DlVec3 q = in.toUnit.point(p);
    if (in.op == Ellipsoid)
        return dlblobby::falloff(dlDot(q, q));
    // A segment: the distance to the nearest point of the line between its ends.
    const DlVec3 axis = in.end - in.start;
    const float len2 = dlDot(axis, axis);
    const float t = len2 > 0 ? std::clamp(dlDot(q - in.start, axis) / len2, 0.0f, 1.0f) : 0.0f;
    const DlVec3 d = q - (in.start + axis * t);
    return dlblobby::falloff(dlDot(d, d) / (in.radius * in.radius));
}

float DlBlobby::repulsion(const Instruction& in, const DlVec3& p) const
{
    // How far the point stands in front of the surface the depth map saw; a point behind
    // it is pushed as hard as one on it. Outside the map nothing repels.
    float pointDepth = 0;
    const float mapDepth = in.plane->depthAt(m_objectToWorld.point(p), &pointDepth);
    if (!std::isfinite(mapDepth))
        return 0;
    const float d = std::max(0.0f, mapDepth - pointDepth);
    const float* r = in.repulsion;
    return -(r[0] * std::exp(-d / r[1]) + r[2] * std::exp(-d / r[3]));
}

float DlBlobby::field(const DlVec3& p) const
{
    std::vector<float> values(m_program.size());
    for (size_t i = 0; i < m_program.size(); ++i) {
        const Instruction& in = m_program[i];
        const auto arg = [&](size_t k) { return values[size_t(in.operands[k])]; };
        float v = 0;
        switch (in.op) {
        case Constant:
            v = in.value;
            break;
        case Ellipsoid:
        case Segment:
            v = primitive(in, p);
            break;
        case RepellingPlane:
            v = repulsion(in, p);
            break;
        case Plugin:
            v = in.plugin->value(p);
            break;
        case Add:
        case Multiply:
        case Maximum:
        case Minimum:
            v = in.op == Multiply ? 1.0f : in.op == Maximum ? -1e30f : in.op == Minimum ? 1e30f : 0.0f;
            for (size_t k = 0; k < in.operands.size(); ++k)
                v = in.op == Add        ? v + arg(k)
                    : in.op == Multiply ? v * arg(k)
                    : in.op == Maximum  ? std::max(v, arg(k))
                                        : std::min(v, arg(k));
            if (in.operands.empty())
                v = 0;
            break;
        case Subtract:
            v = arg(0) - arg(1);
            break;
        case Divide:
            v = arg(1) != 0 ? arg(0) / arg(1) : 0.0f;
            break;
        case Negate:
            v = -arg(0);
            break;
        case Identity:
            v = arg(0);
            break;
        }
        values[i] = v;
    }
    return values.back();
}

DlMesh DlBlobby::polygonise() const
{
    DlMesh mesh;
    mesh.facing = DlMesh::ByNormals;
    if (!(m_lo.x <= m_hi.x))
        return mesh;
    const DlVec3 size = m_hi - m_lo;
    const float cell = std::max(size.x, std::max(size.y, size.z)) / dlblobby::kCells;
    if (!(cell > 0))
        return mesh;
    const int nx = std::max(1, int(std::ceil(size.x / cell))), ny = std::max(1, int(std::ceil(size.y / cell))),
              nz = std::max(1, int(std::ceil(size.z / cell)));
    // Field values at the grid's corners, x fastest.
    std::vector<float> grid(size_t(nx + 1) * size_t(ny + 1) * size_t(nz + 1));
    const auto at = [&](int x, int y, int z) { return m_lo + DlVec3(float(x), float(y), float(z)) * cell; };
    const auto index = [&](int x, int y, int z) { return (size_t(z) * size_t(ny + 1) + size_t(y)) * size_t(nx + 1) + size_t(x); };
    for (int z = 0; z <= nz; ++z)
        for (int y = 0; y <= ny; ++y)
            for (int x = 0; x <= nx; ++x)
                grid[index(x, y, z)] = field(at(x, y, z)) - dlblobby::kThreshold;
    // The surface point on an edge between corners of opposite sign, with the outward normal there.
    const auto addCrossing = [&](const DlVec3& pa, float fa, const DlVec3& pb, float fb) {
        const DlVec3 p = pa + (pb - pa) * (fa / (fa - fb));
        const float e = cell * 0.25f;
        const DlVec3 gradient(field(p + DlVec3(e, 0, 0)) - field(p - DlVec3(e, 0, 0)),
                              field(p + DlVec3(0, e, 0)) - field(p - DlVec3(0, e, 0)),
                              field(p + DlVec3(0, 0, e)) - field(p - DlVec3(0, 0, e)));
        mesh.P.push_back(p);
        mesh.N.push_back(dlNormalize(-gradient)); // the field falls outwards
        return int(mesh.P.size()) - 1;
    };
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) {
                DlVec3 corner[8];
                float value[8];
                for (int c = 0; c < 8; ++c) {
                    const int cx = x + (c & 1), cy = y + (c >> 1 & 1), cz = z + (c >> 2 & 1);
                    corner[c] = at(cx, cy, cz);
                    value[c] = grid[index(cx, cy, cz)];
                }
                for (const auto& tet : dlblobby::kTetrahedra) {
                    std::vector<int> in, out;
                    for (int k : tet)
                        (value[k] > 0 ? in : out).push_back(k);
                    if (in.empty() || out.empty())
                        continue;
                    std::vector<int> ring;
                    if (in.size() == 2) {
                        // A quad: the four crossings in order around it.
                        const int order[4][2] = {{in[0], out[0]}, {in[0], out[1]}, {in[1], out[1]}, {in[1], out[0]}};
                        for (const auto& e : order)
                            ring.push_back(addCrossing(corner[e[0]], value[e[0]], corner[e[1]], value[e[1]]));
                    } else {
                        const std::vector<int>& lone = in.size() == 1 ? in : out;
                        const std::vector<int>& rest = in.size() == 1 ? out : in;
                        for (int k : rest)
                            ring.push_back(addCrossing(corner[lone[0]], value[lone[0]], corner[k], value[k]));
                    }
                    for (size_t k = 1; k + 1 < ring.size(); ++k)
                        mesh.addTriangle(ring[0], ring[k], ring[k + 1]);
                }
            }
    return mesh;
}
