/*
 * Turns a blobby's opcode program into a field over space and a triangle mesh of the surface where
 * that field crosses a threshold. compile checks the code, stores one instruction per result and
 * gathers the bounds of the primitives; it has to succeed before field or polygonise is used.
 * region reduces the program to the steps that matter inside a box, and evaluate runs those steps
 * at a point. polygonise splits a grid over the bounds into blocks, gives each its own region,
 * samples the corners in parallel and then cuts the cells into triangles.
 */
#include "dlblobby.h"

#include "dlfieldplugin.h"
#include "dlshadowmap.h"

#include <QFileInfo>

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>

namespace dlblobby {

// The surface lies where the field has this value. A lone ellipsoid reaches it where (1 - r2)^3 =
// 0.5, at about 0.454 of its unit radius.
constexpr float kThreshold = 0.5f;
constexpr int kCells = 48; // along the longest side of the bounds
// Smaller blocks see fewer primitives per point but call region more often. A side of 48 cells
// makes 12 blocks.
constexpr int kBlock = 4;  // cells along each side of a block that sees its own primitives

// The falloff of a primitive's field with the squared distance in its unit space: 1 at the centre, 0 from 1 on.
float falloff(float r2)
{
    // Without this cut the cube would turn negative: a squared distance of 2 would give -1 and eat
    // into neighbouring primitives.
    if (r2 >= 1)
        return 0;
    const float a = 1 - r2;
    return a * a * a;
}

// The tetrahedra a grid cell is cut into, by corner index (bit 0 x, bit 1 y, bit 2 z), sharing the diagonal 0-7.
const int kTetrahedra[6][4] = {{0, 1, 3, 7}, {0, 3, 2, 7}, {0, 2, 6, 7}, {0, 6, 4, 7}, {0, 4, 5, 7}, {0, 5, 1, 7}};

// Compares index with nfloats - count because index + count could overflow. With 20 floats and a
// count of 16, index may be 0 to 4.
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
    // A file in the current folder wins over the search path, and along the path the first folder
    // that has it wins.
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

// Does not call bound, so a plane adds nothing to the box the mesh is built in; it only changes
// the field of the other primitives.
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
    // B and D divide the distance in repulsion. Written as a negated test so that NaN is refused
    // as well.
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

// Loads the plug-in with its own copies of the arguments and adds its bounds to the whole shape's.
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
    // evaluate hands the plug-in the point without a transform, so its bounds are already in
    // object space.
    bound(in, DlMatrix(), lo, hi);
    in.plugin = std::move(plugin);
    in.op = Plugin;
    return true;
}

// Reads the code in one pass, and each turn of the loop appends one instruction or fails. After a
// failure m_program holds only what was read so far and m_everywhere is not rebuilt, so the object
// must not be evaluated.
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
        // Position of this instruction in m_program, which is also the number later instructions
        // use to name its result.
        const int number = int(m_program.size());
        int a = 0;
        if (opcode == 1000 || opcode == 1001 || opcode == 1002) {
            // A constant reads 1 float, an ellipsoid a matrix of 16, and a segment 23: two end
            // points (6), a radius (1) and a matrix (16).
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
                // The matrix places the primitive in object space. Evaluation goes the other way,
                // so the inverse is kept and the matrix itself serves only for the bounds.
                in.toUnit = toObject.inverse();
                const float r = in.radius;
                // The falloff is zero from unit distance on, so the cube around the unit sphere
                // holds all of an ellipsoid. A segment from (0,0,0) to (2,0,0) with radius 1 gets
                // the box (-1,-1,-1) to (3,1,1).
                if (opcode == 1001)
                    bound(in, toObject, DlVec3(-1, -1, -1), DlVec3(1, 1, 1));
                else
                    bound(in, toObject,
                          DlVec3(std::min(in.start.x, in.end.x) - r, std::min(in.start.y, in.end.y) - r,
                                 std::min(in.start.z, in.end.z) - r),
                          DlVec3(std::max(in.start.x, in.end.x) + r, std::max(in.start.y, in.end.y) + r,
                                 std::max(in.start.z, in.end.z) + r));
                if (!(r > 0)) {
                    *error = "segment " + std::to_string(number) + " needs a positive radius";
                    return false;
                }
                // Only primitive fields count towards nleaf; constants and combinations do not.
                ++leaves;
            }
        } else if (opcode >= 0 && opcode <= 7) {
            // The cast relies on the first eight Op values being numbered like the opcodes.
            in.op = Op(opcode);
            // Opcodes 0 to 3 carry their own operand count, 4 and 5 take two operands, 6 and 7
            // take one.
            int count = opcode <= 3 ? 0 : opcode <= 5 ? 2 : 1;
            if (opcode <= 3 && (!operand(i, &count) || count < 0 || count > ncode)) {
                *error = "instruction " + std::to_string(number) + " has no operand count";
                return false;
            }
            for (int k = 0; k < count; ++k) {
                // Operands may name earlier results only: instruction 2 may use 0 and 1. This
                // rules out cycles and lets region and evaluate work in a single forward pass.
                if (!operand(i, &a) || a < 0 || a >= number) {
                    *error = "instruction " + std::to_string(number) + " names a result not computed before it";
                    return false;
                }
                in.operands.push_back(a);
            }
        } else if (opcode == 1003 || opcode == 1004) {
            const int count = opcode == 1003 ? 2 : 5;
            // Checked before the operands are read, because the helpers index them straight from
            // the code array.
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
    // Built last, when the bounds cover every primitive. This is the program field runs.
    m_everywhere = region(m_lo, m_hi);
    return true;
}

// Takes the box lo..hi through toObject, stores the axis-aligned box around the result in the
// instruction and widens the bounds of the whole shape by it.
void DlBlobby::bound(Instruction& in, const DlMatrix& toObject, const DlVec3& lo, const DlVec3& hi)
{
    in.bounded = true;
    // Starts inside out, so the first corner sets both ends.
    in.lo = DlVec3(1e30f, 1e30f, 1e30f);
    in.hi = -in.lo;
    for (int corner = 0; corner < 8; ++corner) {
        // All eight corners are needed since a rotation can make any of them the extreme one.
        // Corner 5, binary 101, takes hi.x, lo.y and hi.z.
        const DlVec3 p = toObject.point(DlVec3(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z));
        in.lo = dlMin(in.lo, p);
        in.hi = dlMax(in.hi, p);
    }
    m_lo = dlMin(m_lo, in.lo);
    m_hi = dlMax(m_hi, in.hi);
}

float DlBlobby::primitive(const Instruction& in, const DlVec3& p) const
{
    const DlVec3 q = in.toUnit.point(p);
    if (in.op == Ellipsoid)
        return dlblobby::falloff(dlDot(q, q));
    // A segment: the distance to the nearest point of the line between its ends.
    const DlVec3 axis = in.end - in.start;
    const float len2 = dlDot(axis, axis);
    // Clamping gives the segment round ends: from (0,0,0) to (2,0,0), the point (3,1,0) gives 6 /
    // 4 = 1.5, which becomes 1, the far end. Equal end points have no direction, so t stays 0 and
    // the shape is a sphere.
    const float t = len2 > 0 ? std::clamp(dlDot(q - in.start, axis) / len2, 0.0f, 1.0f) : 0.0f;
    const DlVec3 d = q - (in.start + axis * t);
    // Dividing by the squared radius makes the falloff reach zero exactly one radius from the
    // line.
    return dlblobby::falloff(dlDot(d, d) / (in.radius * in.radius));
}

float DlBlobby::repulsion(const Instruction& in, const DlVec3& p) const
{
    // How far the point stands in front of the surface the depth map saw; a point behind
    // it is pushed as hard as one on it. Outside the map nothing repels.
    float pointDepth = 0;
    // The map is addressed in world space, so the object space point is transformed first.
    const float mapDepth = in.plane->depthAt(m_objectToWorld.point(p), &pointDepth);
    if (!std::isfinite(mapDepth))
        return 0;
    const float d = std::max(0.0f, mapDepth - pointDepth);
    const float* r = in.repulsion;
    // Negative, so adding it lowers the field and the surface draws back. With A = 2, B = 1 and C
    // = 0 it is -2 on the surface and about -0.74 at distance 1. A map depth of 1e30 makes both
    // terms vanish.
    return -(r[0] * std::exp(-d / r[1]) + r[2] * std::exp(-d / r[3]));
}

// Builds a step list that gives the same field as the whole program, but only for points inside
// lo..hi. Primitives out of reach become the constant 0, and constants are folded forward, so one
// missing primitive can remove a whole product.
DlBlobby::Region DlBlobby::region(const DlVec3& lo, const DlVec3& hi) const
{
    Region r;
    // Per instruction: the step computing it, or -1 with its constant value.
    std::vector<int> step(m_program.size(), -1);
    // The initial zero matters: a primitive skipped below leaves its entry alone and so counts as
    // 0.
    std::vector<float> constant(m_program.size(), 0);
    const auto add = [&](Op op, float value) {
        // The start of the operand list is fixed here, so a step's operands have to be appended
        // right after it is added.
        r.steps.push_back({op, 0, int(r.operands.size()), 0, value});
        return int(r.steps.size()) - 1;
    };
    // An operand as a step, a constant one made for it when needed.
    const auto operand = [&](int instruction) {
        // The new step is remembered, so a constant used by several instructions gets one step,
        // and later ones treat it as a computed operand.
        if (step[size_t(instruction)] < 0)
            step[size_t(instruction)] = add(Constant, constant[size_t(instruction)]);
        return step[size_t(instruction)];
    };
    for (size_t i = 0; i < m_program.size(); ++i) {
        const Instruction& in = m_program[i];
        const auto isConstant = [&](size_t k) { return step[size_t(in.operands[k])] < 0; };
        const auto constantOf = [&](size_t k) { return constant[size_t(in.operands[k])]; };
        switch (in.op) {
        case Constant:
            constant[i] = in.value;
            break;
        case Ellipsoid:
        case Segment:
        case Plugin:
        case RepellingPlane:
            // Touching boxes count as overlapping. An instruction without bounds is kept for every
            // box.
            if (!in.bounded || (in.lo.x <= hi.x && in.hi.x >= lo.x && in.lo.y <= hi.y && in.hi.y >= lo.y && in.lo.z <= hi.z &&
                                in.hi.z >= lo.z)) {
                step[i] = add(in.op, 0);
                r.steps.back().instruction = int(i);
            }
            break;
        case Add:
        case Multiply:
        case Maximum:
        case Minimum: {
            // The constant operands fold into the value the combination starts from.
            float start = in.op == Multiply ? 1.0f : in.op == Maximum ? -1e30f : in.op == Minimum ? 1e30f : 0.0f;
            std::vector<int> dynamic;
            for (size_t k = 0; k < in.operands.size(); ++k) {
                if (!isConstant(k)) {
                    dynamic.push_back(step[size_t(in.operands[k])]);
                    continue;
                }
                const float v = constantOf(k);
                // A sum of the constants 0.2 and 0.3 and one primitive becomes a step that starts
                // at 0.5 and has one operand.
                start = in.op == Add        ? start + v
                        : in.op == Multiply ? start * v
                        : in.op == Maximum  ? std::max(start, v)
                                            : std::min(start, v);
            }
            // No operands gives 0, for a product too. A constant zero factor settles a product
            // whatever its other operands are.
            if (in.operands.empty() || (in.op == Multiply && start == 0)) {
                constant[i] = 0;
            } else if (dynamic.empty()) {
                constant[i] = start;
            } else {
                step[i] = add(in.op, start);
                r.steps.back().count = int(dynamic.size());
                r.operands.insert(r.operands.end(), dynamic.begin(), dynamic.end());
            }
            break;
        }
        case Subtract:
        case Divide:
        case Negate:
        case Identity: {
            bool folds = true;
            for (size_t k = 0; k < in.operands.size(); ++k)
                folds = folds && isConstant(k);
            if (folds) {
                const float a = constantOf(0), b = in.operands.size() > 1 ? constantOf(1) : 0.0f;
                // Division by zero gives 0, as it does in evaluate; the two must agree or the
                // field would jump between blocks.
                constant[i] = in.op == Subtract ? a - b : in.op == Divide ? (b != 0 ? a / b : 0.0f) : in.op == Negate ? -a : a;
            } else if (in.op == Identity) {
                // Shares its operand's step, so nothing is computed twice.
                step[i] = step[size_t(in.operands[0])];
            } else {
                int operands[2];
                // Operands are turned into steps before the combining step is added, because
                // evaluate can read only results of earlier steps. compile limits these operations
                // to two operands, which the array relies on.
                for (size_t k = 0; k < in.operands.size(); ++k)
                    operands[k] = operand(in.operands[k]);
                step[i] = add(in.op, 0);
                r.steps.back().count = int(in.operands.size());
                r.operands.insert(r.operands.end(), operands, operands + in.operands.size());
            }
            break;
        }
        }
    }
    if (!m_program.empty()) {
        // The last instruction is the value of the program. If it folded to a constant, result is
        // -1 and value holds the field for the whole box.
        r.result = step.back();
        r.value = constant.back();
    }
    return r;
}

// Runs the steps in order, each writing its result to its own slot of scratch. The caller provides
// at least one float per step, and p has to lie in the box the region was built for.
float DlBlobby::evaluate(const Region& region, const DlVec3& p, float* scratch) const
{
    if (region.result < 0)
        return region.value;
    for (size_t k = 0; k < region.steps.size(); ++k) {
        const Region::Step& s = region.steps[k];
        const int* o = region.operands.data() + s.first;
        // Holds the folded constants, from which the four combining operations carry on.
        float v = s.value;
        switch (s.op) {
        case Constant:
            break;
        case Ellipsoid:
        case Segment:
            v = primitive(m_program[size_t(s.instruction)], p);
            break;
        case RepellingPlane:
            v = repulsion(m_program[size_t(s.instruction)], p);
            break;
        case Plugin:
            v = m_program[size_t(s.instruction)].plugin->value(p);
            break;
        case Add:
            for (int i = 0; i < s.count; ++i)
                v += scratch[o[i]];
            break;
        case Multiply:
            for (int i = 0; i < s.count; ++i)
                v *= scratch[o[i]];
            break;
        case Maximum:
            for (int i = 0; i < s.count; ++i)
                v = std::max(v, scratch[o[i]]);
            break;
        case Minimum:
            for (int i = 0; i < s.count; ++i)
                v = std::min(v, scratch[o[i]]);
            break;
        case Subtract:
            v = scratch[o[0]] - scratch[o[1]];
            break;
        case Divide:
            v = scratch[o[1]] != 0 ? scratch[o[0]] / scratch[o[1]] : 0.0f;
            break;
        case Negate:
            v = -scratch[o[0]];
            break;
        case Identity:
            v = scratch[o[0]];
            break;
        }
        scratch[k] = v;
    }
    return scratch[region.result];
}

float DlBlobby::field(const DlVec3& p) const
{
    // One buffer per thread, so concurrent calls do not share results. It only grows, which spares
    // an allocation per point.
    thread_local std::vector<float> scratch;
    scratch.resize(std::max(scratch.size(), m_everywhere.steps.size()));
    return evaluate(m_everywhere, p, scratch.data());
}

DlMesh DlBlobby::polygonise() const
{
    DlMesh mesh;
    // The cell cases below do not keep a consistent winding, so the side a triangle faces has to
    // come from the normals.
    mesh.facing = DlMesh::ByNormals;
    // An inverted box gives an empty mesh, and the negated test catches NaN as well.
    if (!(m_lo.x <= m_hi.x))
        return mesh;
    const DlVec3 size = m_hi - m_lo;
    const float cell = std::max(size.x, std::max(size.y, size.z)) / dlblobby::kCells;
    if (!(cell > 0))
        return mesh;
    // Cells are cubes sized by the longest side. A box of 48 by 24 by 10.5 has cells of size 1 and
    // 48, 24 and 11 of them; a flat side still gets one layer.
    const int n[3] = {std::max(1, int(std::ceil(size.x / cell))), std::max(1, int(std::ceil(size.y / cell))),
                      std::max(1, int(std::ceil(size.z / cell)))};
    const auto at = [&](int x, int y, int z) { return m_lo + DlVec3(float(x), float(y), float(z)) * cell; };
    const auto index = [&](int x, int y, int z) {
        // There is one more corner than cells along each axis, hence the + 1 in the strides.
        return (size_t(z) * size_t(n[1] + 1) + size_t(y)) * size_t(n[0] + 1) + size_t(x);
    };
    // The cells are split into blocks, each with the part of the program that reaches it:
    // its corners and the points the normals are taken around.
    struct Block {
        int from[3], to[3]; // cells, to exclusive
        Region region;
        std::vector<float> scratch;
        DlMesh piece;
    };
    int blocks[3];
    // Rounds up, so 11 cells make 3 blocks, the last with 3 cells.
    for (int a = 0; a < 3; ++a)
        blocks[a] = (n[a] + dlblobby::kBlock - 1) / dlblobby::kBlock;
    std::vector<Block> block(size_t(blocks[0]) * size_t(blocks[1]) * size_t(blocks[2]));
    const float e = cell * 0.25f; // the step of the normals' differences
    // Field values at the grid's corners, x fastest; each block fills the corners at its low
    // sides, the last blocks those at the far sides too.
    std::vector<float> grid((size_t(n[0]) + 1) * size_t(n[1] + 1) * size_t(n[2] + 1));
    // First pass: each corner is written by one block only, so no locking is needed. The second
    // pass reads corners filled by neighbouring blocks and may start only when this one has
    // finished.
    tbb::parallel_for(size_t(0), block.size(), [&](size_t b) {
        Block& k = block[b];
        // With 12, 6 and 3 blocks along the axes, block 100 is at x = 4, y = 2, z = 1.
        const size_t coordinate[3] = {b % size_t(blocks[0]), b / size_t(blocks[0]) % size_t(blocks[1]),
                                      b / (size_t(blocks[0]) * size_t(blocks[1]))};
        int last[3];
        for (int a = 0; a < 3; ++a) {
            k.from[a] = int(coordinate[a]) * dlblobby::kBlock;
            k.to[a] = std::min(n[a], k.from[a] + dlblobby::kBlock);
            // Of 11 cells, the first block fills corners 0 to 3 and leaves corner 4 to the next,
            // while the last block fills 8 to 11.
            last[a] = k.to[a] == n[a] ? n[a] : k.to[a] - 1;
        }
        // The normals sample the field a step e away from the surface, which can be outside the
        // block. A region without the margin could lack a primitive that reaches there.
        const DlVec3 margin(2 * e, 2 * e, 2 * e);
        k.region = region(at(k.from[0], k.from[1], k.from[2]) - margin, at(k.to[0], k.to[1], k.to[2]) + margin);
        k.scratch.resize(k.region.steps.size());
        for (int z = k.from[2]; z <= last[2]; ++z)
            for (int y = k.from[1]; y <= last[1]; ++y)
                for (int x = k.from[0]; x <= last[0]; ++x)
                    grid[index(x, y, z)] = evaluate(k.region, at(x, y, z), k.scratch.data()) - dlblobby::kThreshold;
    });
    tbb::parallel_for(size_t(0), block.size(), [&](size_t b) {
        Block& k = block[b];
        // Uses this block's region and scratch, so blocks running at the same time do not disturb
        // each other.
        const auto fieldAt = [&](const DlVec3& p) { return evaluate(k.region, p, k.scratch.data()); };
        // The surface point on an edge between corners of opposite sign, with the outward normal there.
        const auto addCrossing = [&](const DlVec3& pa, float fa, const DlVec3& pb, float fb) {
            // Linear interpolation to where the field is zero: values of 0.3 and -0.1 put the
            // point 0.75 of the way from pa. One value is above zero and the other is not, so the
            // divisor cannot be zero.
            const DlVec3 p = pa + (pb - pa) * (fa / (fa - fb));
            // Central differences; the division by 2e is left out because normalizing removes the
            // scale.
            const DlVec3 gradient(fieldAt(p + DlVec3(e, 0, 0)) - fieldAt(p - DlVec3(e, 0, 0)),
                                  fieldAt(p + DlVec3(0, e, 0)) - fieldAt(p - DlVec3(0, e, 0)),
                                  fieldAt(p + DlVec3(0, 0, e)) - fieldAt(p - DlVec3(0, 0, e)));
            // Each call adds a new point, even for an edge that a neighbouring tetrahedron also
            // cuts.
            k.piece.P.push_back(p);
            k.piece.N.push_back(dlNormalize(-gradient)); // the field falls outwards
            return int(k.piece.P.size()) - 1;
        };
        for (int z = k.from[2]; z < k.to[2]; ++z)
            for (int y = k.from[1]; y < k.to[1]; ++y)
                for (int x = k.from[0]; x < k.to[0]; ++x) {
                    DlVec3 corner[8];
                    float value[8];
                    for (int c = 0; c < 8; ++c) {
                        const int cx = x + (c & 1), cy = y + (c >> 1 & 1), cz = z + (c >> 2 & 1);
                        corner[c] = at(cx, cy, cz);
                        // The threshold is already subtracted in the grid, so the sign tells
                        // inside from outside.
                        value[c] = grid[index(cx, cy, cz)];
                    }
                    // Each cell is cut the same way, so the diagonals on a shared face match and
                    // the surface has no cracks between cells.
                    for (const auto& tet : dlblobby::kTetrahedra) {
                        int in[4], out[4], ins = 0, outs = 0;
                        // A value of exactly zero counts as outside, so each corner falls in one
                        // of the two groups.
                        for (int c : tet)
                            value[c] > 0 ? in[ins++] = c : out[outs++] = c;
                        if (ins == 0 || outs == 0)
                            continue;
                        int ring[4], corners = 0;
                        if (ins == 2) {
                            // A quad: the four crossings in order around it.
                            const int order[4][2] = {{in[0], out[0]}, {in[0], out[1]}, {in[1], out[1]}, {in[1], out[0]}};
                            for (const auto& edge : order)
                                ring[corners++] = addCrossing(corner[edge[0]], value[edge[0]], corner[edge[1]], value[edge[1]]);
                        } else {
                            // One corner stands alone on its side, and the surface cuts the three
                            // edges that leave it.
                            const int lone = ins == 1 ? in[0] : out[0];
                            const int* rest = ins == 1 ? out : in;
                            for (int r = 0; r < 3; ++r)
                                ring[corners++] = addCrossing(corner[lone], value[lone], corner[rest[r]], value[rest[r]]);
                        }
                        // A fan around the first point: a triangle gives (0, 1, 2), a quad also
                        // (0, 2, 3).
                        for (int c = 1; c + 1 < corners; ++c)
                            k.piece.addTriangle(ring[0], ring[c], ring[c + 1]);
                    }
                }
    });
    // Joined one after another in block order, so the mesh does not depend on which thread
    // finished first.
    for (Block& k : block) {
        const int base = int(mesh.P.size());
        mesh.P.insert(mesh.P.end(), k.piece.P.begin(), k.piece.P.end());
        mesh.N.insert(mesh.N.end(), k.piece.N.begin(), k.piece.N.end());
        // Indices in a piece count from its own first point and are shifted by the points already
        // in the mesh.
        for (int v : k.piece.triangles)
            mesh.triangles.push_back(base + v);
    }
    return mesh;
}
