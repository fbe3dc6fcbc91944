/*
 * Copies, checks and serialises one parameter set. `visitFields` is the one list of fields, and
 * the writer, the reader and the finiteness check all walk it, so written and read order cannot
 * drift apart. A field added there changes the block's length, and a set saved before is then
 * refused by `Deserialize`.
 */
#include "csimparams.h"

#include "cbytereader.h"
#include "cbytewriter.h"

#include <cmath>
#include <cstring>

namespace {

// The array is five bytes long with its terminating zero; just the first four are written.
const char kParamsMagic[] = "NVSP";

// Visits every serialised field in order, for the writer and the reader alike.
template <typename Params, typename Visitor> void visitFields(Params& p, Visitor&& v)
{
    v(p.SquareUnitMass);
    v(p.BendSpringConst);
    v(p.SpringDamping);
    v(p.SimLevel);
    v(p.SpringConstX);
    v(p.SpringConstY);
    v(p.Friction);
    v(p.Shear);
    v(p.ShrinkX);
    v(p.ShrinkY);
    v(p.Thickness);
    v(p.ParamMask);
    v(p.Flags);
    v(p.CollisionTolerance);
    v(p.InternalPressure);
    v(p.SolverType);
    v(p.TimeStep);
    v(p.Iterations);
    v(p.Gravity);
    for (float& w : p.WindDirection)
        v(w);
    v(p.WindSpeed);
}

// The overload picked by a field's type fixes its width in the block, so changing a member's type
// changes the format. Six doubles and seventeen 4-byte values make 48 + 68 = 116 bytes.
struct FieldWriter {
    CByteWriter& out;
    void operator()(double value) { out.f64(value); }
    void operator()(float value) { out.f32(value); }
    void operator()(int value) { out.i32(value); }
    void operator()(unsigned value) { out.u32(value); }
};

struct FieldReader {
    CByteReader& in;
    void operator()(double& value) { value = in.f64(); }
    void operator()(float& value) { value = in.f32(); }
    void operator()(int& value) { value = in.i32(); }
    void operator()(unsigned& value) { value = in.u32(); }
};

CByteWriter fieldBlock(const CSimParams& params)
{
    CByteWriter block;
    // The visitor is handed modifiable references, so a const set has to be copied first.
    CSimParams copy = params;
    visitFields(copy, FieldWriter{block});
    return block;
}

} // namespace

void CSimParams::CopyMasked(const CSimParams& from, unsigned mask)
{
    auto take = [mask](unsigned bits, auto& to, const auto& value) {
        if (mask & bits)
            to = value;
    };
    take(MaskSquareUnitMass, SquareUnitMass, from.SquareUnitMass);
    take(MaskBendSpringConst, BendSpringConst, from.BendSpringConst);
    take(MaskSpringDamping, SpringDamping, from.SpringDamping);
    // One bit of the three is enough: mask 0x1000 copies `SimLevel` and nothing else.
    take(MaskSimLevel | MaskLayerUp | MaskLayerDown, SimLevel, from.SimLevel);
    take(MaskSpringConstX, SpringConstX, from.SpringConstX);
    take(MaskSpringConstY, SpringConstY, from.SpringConstY);
    take(MaskFriction, Friction, from.Friction);
    take(MaskShear, Shear, from.Shear);
    take(MaskShrinkX, ShrinkX, from.ShrinkX);
    take(MaskShrinkY, ShrinkY, from.ShrinkY);
    take(MaskThickness, Thickness, from.Thickness);
}

bool CSimParams::IsFinite() const
{
    bool finite = true;
    CSimParams copy = *this;
    // Integers are visited too; converted to double they are finite and cannot change the result.
    visitFields(copy, [&finite](auto value) {
        if (!std::isfinite(double(value)))
            finite = false;
    });
    return finite;
}

void CSimParams::Serialize(char*& buffer, int& length) const
{
    const CByteWriter block = fieldBlock(*this);
    CByteWriter out;
    out.bytes(kParamsMagic, 4);
    out.u32(kSerialVersion);
    out.u32(uint32_t(block.data().size()));
    out.bytes(block.data().data(), block.data().size());
    length = int(out.data().size());
    buffer = new char[out.data().size()];
    std::memcpy(buffer, out.data().data(), out.data().size());
}

bool CSimParams::Deserialize(const char* buffer, int length)
{
    if (!buffer || length <= 0)
        return false;
    CByteReader in(buffer, size_t(length));
    const size_t expected = fieldBlock(CSimParams()).data().size();
    // The order of these tests matters, as the header is read in sequence: magic, version, length.
    // The last test refuses both a cut-off block and one with bytes after it.
    if (!in.magic(kParamsMagic) || in.u32() != kSerialVersion || in.u32() != expected || in.remaining() != expected)
        return false;
    // Reading into a local set leaves this one untouched if the reader fails midway.
    CSimParams read;
    visitFields(read, FieldReader{in});
    if (!in.ok())
        return false;
    *this = read;
    return true;
}
