/*
 * Runs a compiled shading program over a batch of shading points at once, one lane per point, with
 * each instruction applied to the lanes whose entry in m_mask is set. The constructor works out
 * once what depends on the program alone; begin() then sizes the storage for the batch, resets it
 * and loads the globals from the points. Parameters and extra globals are set after begin(), since
 * its reset would wipe them, and before run(). runCode() steps through the instructions, calling
 * library functions directly and passing control operations to control(), which keeps a stack of
 * open blocks in m_frames. Lanes that leave a block early are marked in m_suspended and stay off
 * until the block they left, or its next iteration, takes them back.
 */
#include "svmmachine.h"

#include "svmops.h"
#include "svmservices.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// Loops check the stopper every so many iterations.
const int kCancelCheckInterval = 64;
// More open blocks than any compiled shader has means damaged code.
const int kMaxFrames = 4096;

// The globals a run starts from, taken from its shading points: a triple, a number (put
// first in a triple, the rest 0) or, where neither is named, a constant.
struct GlobalSource {
    const char* name;
    // Pointers to members keep the table plain constant data that sourceValue() can apply to
    // whichever shading point it is given.
    DlVec3 DlShadingPoint::*triple;
    float DlShadingPoint::*number;
    // Read only when both pointers are null, as in the "ncomps" row; the other rows hold an unused
    // 0 here.
    float constant;
};

// Several names share one field, so "P" and "Ps" start equal but live in separate registers: a
// shader that moves P leaves Ps where it was. StartGlobal stores an index into this table.
const GlobalSource kGlobalSources[] = {
    {"P", &DlShadingPoint::P, nullptr, 0},       {"Ps", &DlShadingPoint::P, nullptr, 0},
    {"Ns", &DlShadingPoint::N, nullptr, 0},      {"N", &DlShadingPoint::N, nullptr, 0},
    {"Ng", &DlShadingPoint::Ng, nullptr, 0},     {"I", &DlShadingPoint::I, nullptr, 0},
    {"Cs", &DlShadingPoint::Cs, nullptr, 0},     {"Os", &DlShadingPoint::Os, nullptr, 0},
    {"Oi", &DlShadingPoint::Os, nullptr, 0},     {"s", nullptr, &DlShadingPoint::s, 0},
    {"t", nullptr, &DlShadingPoint::t, 0},       {"u", nullptr, &DlShadingPoint::s, 0},
    {"v", nullptr, &DlShadingPoint::t, 0},       {"dPdu", &DlShadingPoint::dPds, nullptr, 0},
    {"dPdv", &DlShadingPoint::dPdt, nullptr, 0}, {"ncomps", nullptr, nullptr, 3},
};

DlVec3 sourceValue(const GlobalSource& source, const DlShadingPoint& sp)
{
    if (source.triple)
        return sp.*source.triple;
    return {source.number ? sp.*source.number : source.constant, 0, 0};
}

// A gather value that is a variable of the hit surface's shader rather than one of its
// colours or of the ray.
bool isShaderOutput(const std::string& name)
{
    // Ci and Oi are left out because the ray hit carries them as fields of its own, so they need
    // no lookup among the hit shader's kept values.
    return name.rfind("surface:", 0) == 0 && name != "surface:Ci" && name != "surface:Oi";
}

} // namespace

SvmMachine::SvmMachine(const SvmProgram& program, const SvmServices& services) : m_program(program), m_services(&services)
{
    // One flag per register: fromPoints marks globals that begin() fills itself, results marks
    // registers that some instruction writes.
    std::vector<char> fromPoints(program.registers.size(), 0), results(program.registers.size(), 0);
    for (size_t k = 0; k < std::size(kGlobalSources); ++k) {
        const int r = globalRegister(kGlobalSources[k].name);
        if (r >= 0) {
            // Globals the program does not have are dropped here, so begin() loops only over those
            // it must fill. The width is capped at 3 because a source is at most a triple.
            m_startGlobals.push_back({r, int(k), std::min(svmWidth(program.registers[size_t(r)].type), 3)});
            fromPoints[size_t(r)] = 1;
        }
    }
    // A damaged file may name a constant as an instruction's result: it changes too.
    for (const SvmInstruction& in : program.code)
        if (!in.args.empty() && (in.op == SvmOps::Move || std::strcmp(SvmOps::op(in.op).result, "0") != 0))
            if (in.args[0] >= 0 && in.args[0] < int(program.registers.size()))
                results[size_t(in.args[0])] = 1;
    for (size_t r = 0; r < program.registers.size(); ++r) {
        const SvmRegister& reg = program.registers[r];
        m_floatsPerLane.push_back(reg.floats());
        // A constant changes only if an instruction writes it. Other registers count as changing
        // unless begin() loads them from the points: those are overwritten for every lane anyway,
        // so resetting them first would be wasted work.
        m_changes.push_back(reg.role == SvmRegister::Constant ? results[r] : !fromPoints[r]);
        if (m_changes.back() && reg.type == SvmType::String)
            m_changedStrings.push_back(int(r));
    }
    for (const SvmInstruction& in : program.code) {
        // Control operations get a null function, which is how runCode() tells them from library
        // ones without looking the operation up again.
        m_functions.push_back(in.op >= SvmOps::ControlCount ? SvmOps::op(in.op).run : nullptr);
        // The operands of all instructions sit in one array, and this is where each instruction's
        // share starts. Only the room is made here; layOutOperands() fills in the addresses once
        // the registers have theirs.
        m_operandsAt.push_back(m_operands.size());
        m_operands.resize(m_operands.size() + in.args.size());
    }
    findConstantDefaults();
    // Joins the constant blocks that follow one another from the very start of the code. With
    // blocks guarded at 0 and 3 that end at 3 and 6, `from` is 1 and then 4, so the mark moves
    // from 0 to 3 to 6. A block that is not constant stops it, since the next `from` no longer
    // fits.
    for (const ConstantDefault& d : m_constantDefaults)
        if (d.from == m_pastConstantDefaults + 1)
            m_pastConstantDefaults = d.to;
    // Looked up by name once, as these are used for every lane. A register the program lacks is
    // negative, which each use tests for.
    m_du = globalRegister("du");
    m_dv = globalRegister("dv");
    m_P = globalRegister("P");
    m_N = globalRegister("N");
    m_L = globalRegister("L");
    m_Cl = globalRegister("Cl");
    m_Ps = globalRegister("Ps");
}

namespace {

// The k-th of n directions spread evenly over the cone of half-angle `angle` around axis:
// equal steps of the cone's solid angle, turned by the golden angle each time.
DlVec3 coneDirection(const DlVec3& axis, float angle, int k, int n)
{
    const DlVec3 w = dlNormalize(axis);
    // The helper must not be nearly parallel to w, or their cross product would be too short to
    // normalize. The x axis serves unless w leans strongly along it; then the y axis does.
    const DlVec3 helper = std::fabs(w.x) < 0.9f ? DlVec3(1, 0, 0) : DlVec3(0, 1, 0);
    const DlVec3 u = dlNormalize(dlCross(helper, w)), v = dlCross(w, u);
    // Past pi the cosine would rise again and the cone would shrink, so the angle is held between
    // 0 and pi.
    const float cosAngle = std::cos(std::clamp(angle, 0.0f, float(M_PI)));
    // Equal steps in the cosine are equal steps of solid angle, and the half puts each direction
    // in the middle of its step. For a half-angle of pi/2 and n = 4 the cosines are 0.875, 0.625,
    // 0.375 and 0.125.
    const float cosTheta = 1 - (1 - cosAngle) * (k + 0.5f) / float(std::max(n, 1));
    // Rounding can take cosTheta slightly past 1, and the square root of a negative number would
    // give NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = 2.39996323f * float(k);
    return u * (sinTheta * std::cos(phi)) + v * (sinTheta * std::sin(phi)) + w * cosTheta;
}

// The first `count` (0, 1 or 3) components of value, set one by one: short enough that a
// call to copy them costs more than they do.
void putFirst(const DlVec3& value, int count, float* f)
{
    // A count of 2 would set just the first component, and one above 3 still sets three, so
    // callers cap the width at 3.
    if (count >= 1)
        f[0] = value.x;
    if (count >= 3) {
        f[1] = value.y;
        f[2] = value.z;
    }
}

} // namespace

void SvmMachine::setRegister(int r, int lane, const DlVec3& value)
{
    putFirst(value, std::min(svmWidth(reg(r).type), 3), floats(r, lane));
}

// The compiler puts the parameters' defaults first, each block guarded by its ParameterInit.
// A block of moves from constants, through temporaries no other code touches, gives the
// same value at every run.
void SvmMachine::findConstantDefaults()
{
    const std::vector<SvmInstruction>& code = m_program.code;
    // How often each register appears as an argument in the whole program, compared below with the
    // count inside one block.
    std::vector<int> uses(m_program.registers.size(), 0);
    for (const SvmInstruction& in : code)
        for (int a : in.args)
            if (a >= 0 && a < int(uses.size()))
                ++uses[size_t(a)];
    // Only the unbroken run of guarded blocks at the start is looked at. Asking for a forward jump
    // makes sure the walk ends even if a jump points backwards.
    for (size_t pc = 0; pc < code.size() && code[pc].op == SvmOps::ParameterInit && code[pc].jump > int(pc);
         pc = size_t(code[pc].jump)) {
        const int param = code[pc].args[0];
        const size_t to = std::min(size_t(code[pc].jump), code.size());
        // The precomputed start values are floats only, so string defaults are left to run as
        // ordinary code.
        if (reg(param).type == SvmType::String)
            continue;
        std::vector<int> inBlock(uses.size(), 0);
        std::vector<char> known(uses.size(), 0);
        bool constant = true;
        for (size_t k = pc + 1; k < to && constant; ++k) {
            const SvmInstruction& in = code[k];
            constant = in.op == SvmOps::Move && in.args.size() == 2;
            if (!constant)
                break;
            const int dst = in.args[0], src = in.args[1];
            // A source must be a constant or something this block has already set, and a target
            // the parameter itself or a temporary. Anything else could depend on the shading point
            // or leave a side effect that skipping the block would lose.
            constant = (reg(src).role == SvmRegister::Constant || known[size_t(src)]) &&
                       (dst == param || reg(dst).role == SvmRegister::Temporary);
            known[size_t(dst)] = 1;
            ++inBlock[size_t(dst)];
            ++inBlock[size_t(src)];
        }
        // A temporary set here must have all its uses inside the block, because a skipped block
        // leaves it unset. One written and read once in the block has a count of 2; a program
        // total of 3 means other code touches it, so the block has to run. The parameter is
        // exempt, being there to be read later.
        for (size_t r = 0; r < uses.size() && constant; ++r)
            constant = !known[r] || int(r) == param || uses[r] == inBlock[r];
        if (constant)
            m_constantDefaults.push_back({param, pc + 1, to});
    }
}

// Sizes and fills everything that depends on the number of lanes, and is called by begin() only
// when that number changes. The order matters: registers get their places, then operands their
// addresses, then constants their values, and only then can the constant defaults be run through
// move().
void SvmMachine::layOut()
{
    const size_t n = size_t(m_lanes);
    const size_t count = m_program.registers.size();
    m_floatsAt.assign(count, 0);
    size_t at = 0;
    // Changing registers come first so that reset() can restore them with one copy. With 4 lanes
    // and registers of 3 changing floats, 1 constant and 1 changing, the offsets are 0, 16 and 12,
    // and m_changedFloats is 16 out of 20.
    for (const bool changed : {true, false}) {
        for (size_t r = 0; r < count; ++r)
            if (bool(m_changes[r]) == changed) {
                m_floatsAt[r] = at;
                at += n * size_t(m_floatsPerLane[r]);
            }
        if (changed)
            m_changedFloats = at;
    }
    m_floats.assign(at, 0.0f);
    m_parameterSet.resize(count);
    // Must follow the assignment of m_floats, which may move the storage the operands point into.
    layOutOperands();
    m_strings.resize(count);
    for (size_t r = 0; r < count; ++r) {
        const SvmRegister& reg = m_program.registers[r];
        // Strings are kept apart from the floats, `count` texts per lane, each starting as the
        // register's own text.
        if (reg.type == SvmType::String)
            m_strings[r].assign(n * reg.count(), reg.text);
        else if (reg.role == SvmRegister::Constant && int(reg.value.size()) == reg.floats())
            for (size_t i = 0; i < n; ++i)
                std::copy(reg.value.begin(), reg.value.end(), floats(int(r), int(i)));
    }
    // What a run starts from: the changed floats 0 but for the constant defaults.
    m_mask.assign(n, 1);
    m_startFloats.assign(m_changedFloats, 0.0f);
    m_startParameterSet.assign(count, 0);
    for (const ConstantDefault& d : m_constantDefaults) {
        // move() skips lanes that are off, which is why m_mask was set to 1 above.
        for (size_t pc = d.from; pc < d.to; ++pc)
            move(m_program.code[pc]);
        const size_t at = m_floatsAt[size_t(d.reg)];
        // Only the parameter's floats go into the start image, at the same offset they have in
        // m_floats. The temporaries the block went through stay 0 there.
        std::copy_n(m_floats.begin() + std::ptrdiff_t(at), size_t(m_floatsPerLane[d.reg]) * n,
                    m_startFloats.begin() + std::ptrdiff_t(at));
        // Marked as set, so that a constant default lying behind one that is not constant is still
        // skipped by its ParameterInit.
        m_startParameterSet[size_t(d.reg)] = 1;
    }
    m_lit.resize(n);
    m_lightVector.resize(n);
    m_lightSamples.resize(n);
    m_lightsGathered.resize(n);
    m_laidOutLanes = m_lanes;
}

void SvmMachine::layOutOperands()
{
    const std::vector<SvmInstruction>& code = m_program.code;
    for (size_t pc = 0; pc < code.size(); ++pc)
        for (size_t k = 0; k < code[pc].args.size(); ++k) {
            // Stores each operand's address with its floats per lane and per value, sparing the
            // instructions that lookup. The addresses hold until m_floats is next assigned, that
            // is until the next layOut().
            const int r = code[pc].args[k];
            SvmOperand& operand = m_operands[m_operandsAt[pc] + k];
            // Only code never checked names a register it does not have.
            if (r < 0 || r >= int(m_floatsAt.size()))
                continue;
            operand = {m_floats.data() + m_floatsAt[size_t(r)], m_floatsPerLane[size_t(r)], svmWidth(reg(r).type)};
        }
}

void SvmMachine::reset()
{
    // Copies over the leading, changing part of m_floats alone; the constants behind it keep what
    // layOut() wrote.
    std::copy(m_startFloats.begin(), m_startFloats.end(), m_floats.begin());
    for (int r : m_changedStrings)
        std::fill(m_strings[size_t(r)].begin(), m_strings[size_t(r)].end(), m_program.registers[size_t(r)].text);
    std::copy(m_startParameterSet.begin(), m_startParameterSet.end(), m_parameterSet.begin());
    // Lane by lane: a batch has few, and a call to fill each array costs more.
    for (size_t lane = 0; lane < m_lit.size(); ++lane) {
        // Clearing the gathered flag makes lightSamples() ask for light afresh in the next run;
        // without it a lane would see the samples of an earlier point.
        m_lit[lane] = 0;
        m_lightVector[lane] = DlVec3();
        m_lightSamples[lane].clear();
        m_lightsGathered[lane] = 0;
    }
}

// Prepares the machine for a batch and must come before parameters are set, as reset() puts back
// the default values and the set flags. A gridWidth of 0 or less means the points form no grid,
// and a negative `shaded` counts every lane as shaded.
void SvmMachine::begin(const DlShadingPoint* points, int count, int gridWidth, int shaded)
{
    m_points.assign(points, points + count);
    m_gridWidth = gridWidth;
    m_lanes = count;
    m_shadedLanes = shaded < 0 ? m_lanes : std::min(shaded, m_lanes);
    // Storage is kept from run to run: a machine kept for many points allocates once, and
    // what no run changes (the constants) is written once.
    if (m_laidOutLanes != m_lanes)
        layOut();
    reset();
    for (int lane = 0; lane < m_lanes; ++lane) {
        const DlShadingPoint& sp = m_points[lane];
        for (const StartGlobal& g : m_startGlobals)
            putFirst(sourceValue(kGlobalSources[g.source], sp), g.floats, floats(g.reg, lane));
        // du and dv are the distances in s and t to the neighbouring point of the grid. Where
        // there is no neighbour they keep the 0 from reset().
        for (int axis = 0; axis < 2 && m_gridWidth > 0; ++axis) {
            const int r = axis == 0 ? m_du : m_dv;
            float sign = 1;
            const int other = neighbour(lane, axis, sign);
            if (r >= 0 && other >= 0)
                setRegister(r, lane, {std::fabs(axis == 0 ? m_points[other].s - sp.s : m_points[other].t - sp.t), 0, 0});
        }
    }
}

// The lane next to this one along a grid axis, or -1 without a grid or with fewer than two points
// that way. Lanes run row by row; the last point of a row or column looks back and gets sign -1.
// In a grid 4 wide with 12 lanes, lane 7 is column 3 of row 1: axis 0 gives lane 6 with sign -1,
// axis 1 gives lane 11 with sign 1.
int SvmMachine::neighbour(int lane, int axis, float& sign) const
{
    if (m_gridWidth <= 0)
        return -1;
    const int rows = m_lanes / m_gridWidth;
    const int column = lane % m_gridWidth, row = lane / m_gridWidth;
    const int along = axis == 0 ? column : row;
    const int size = axis == 0 ? m_gridWidth : rows;
    const int step = axis == 0 ? 1 : m_gridWidth;
    if (size < 2)
        return -1;
    sign = along + 1 < size ? 1.0f : -1.0f;
    return along + 1 < size ? lane + step : lane - step;
}

int SvmMachine::globalRegister(const char* name) const
{
    return m_program.find(name, SvmRegister::Global);
}

// Ignores a negative register, so a caller can pass on the result of globalRegister() without
// checking whether the program has that global.
void SvmMachine::setGlobal(int reg, int lane, const DlVec3& value)
{
    if (reg >= 0)
        setRegister(reg, lane, value);
}

// Gives a parameter the same value in every lane and marks it set, so its default is skipped.
// Returns false, changing nothing, if the register is not a parameter or too few values are given;
// extra values are ignored. Call it after begin(), which fixes the number of lanes and clears what
// was set before.
bool SvmMachine::setParameter(int r, const std::vector<float>& values, const std::vector<std::string>& strings)
{
    if (r < 0 || m_program.registers[size_t(r)].role != SvmRegister::Parameter)
        return false;
    const SvmRegister& p = reg(r);
    if (p.type == SvmType::String) {
        if (int(strings.size()) < p.count())
            return false;
        for (int lane = 0; lane < m_lanes; ++lane)
            std::copy(strings.begin(), strings.begin() + p.count(), texts(r, lane));
    } else {
        // A single float may stand for every component of a triple.
        const bool broadcast = values.size() == 1 && p.length == 0 && svmIsTriple(p.type);
        if (!broadcast && int(values.size()) < p.floats())
            return false;
        for (int lane = 0; lane < m_lanes; ++lane)
            for (int i = 0; i < p.floats(); ++i)
                floats(r, lane)[i] = values[broadcast ? 0 : i];
    }
    m_parameterSet[r] = 1;
    return true;
}

// A binding that does not fit is passed over, and that parameter then gets its default as if it
// had not been named.
void SvmMachine::setParameters(const std::vector<SvmBinding>& bindings)
{
    for (const SvmBinding& b : bindings)
        setParameter(b.reg, b.floats, b.strings);
}

// Asks the services for a lane's light on first use and keeps the answer until the next reset().
// Changes to P or N after that first call do not alter the samples within the run.
const std::vector<DlLightSample>& SvmMachine::lightSamples(int lane)
{
    if (!m_lightsGathered[lane]) {
        // The shader may have moved P or bent N before asking for light.
        DlShadingPoint sp = m_points[lane];
        if (m_P >= 0)
            sp.P = global(m_P, lane);
        if (m_N >= 0)
            sp.N = dlNormalize(global(m_N, lane));
        // A light asking surface() sees the parameters as they stand when light is asked for.
        static const std::string kSurface = "surface";
        // Copying the lane's parameters by name is costly, so it is done only if some light will
        // ask for them.
        if (m_services->lightsAsk(sp, kSurface)) {
            DlShaderMessages messages;
            if (sp.messages)
                messages = *sp.messages;
            // The messages are copied first so that the point's own set is left as it was. The
            // copy lives on this stack, so sp.messages is good only for the call below.
            messages.surface = parameters(lane);
            sp.messages = &messages;
            m_services->lights(sp, m_lightSamples[lane]);
        } else {
            m_services->lights(sp, m_lightSamples[lane]);
        }
        m_lightsGathered[lane] = 1;
    }
    return m_lightSamples[lane];
}

// The sample the innermost open illuminance loop is on for this lane, or null outside such a loop,
// before its first step or past the lane's last sample.
const DlLightSample* SvmMachine::currentLightSample(int lane) const
{
    for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame)
        if (frame->op == SvmOps::Illuminance) {
            // lightLoopNext() has already moved the index on to the following sample, hence the
            // step back.
            const int index = frame->index - 1;
            const std::vector<DlLightSample>& samples = m_lightSamples[lane];
            return index >= 0 && index < int(samples.size()) ? &samples[index] : nullptr;
        }
    return nullptr;
}

// Copies a value into a register for one lane if its kind and size match exactly, except that a
// single float fills a whole triple. On a mismatch it returns false and the register keeps its
// value.
bool SvmMachine::handOver(int reg, int lane, const DlShaderValue& value)
{
    const SvmRegister& out = m_program.registers[size_t(reg)];
    if (out.type == SvmType::String) {
        if (int(value.strings.size()) != out.count())
            return false;
        std::copy(value.strings.begin(), value.strings.end(), texts(reg, lane));
        return true;
    }
    float* d = floats(reg, lane);
    if (value.floats.size() == 1 && out.length == 0 && svmIsTriple(out.type)) {
        std::fill(d, d + 3, value.floats[0]);
        return true;
    }
    if (int(value.floats.size()) != out.floats())
        return false;
    std::copy(value.floats.begin(), value.floats.end(), d);
    return true;
}

// Collects the present values of one lane's parameters by name, including changes the shader has
// made to them so far.
DlShaderValues SvmMachine::parameters(int lane) const
{
    DlShaderValues values;
    for (size_t r = 0; r < m_program.registers.size(); ++r) {
        const SvmRegister& p = m_program.registers[r];
        if (p.role != SvmRegister::Parameter)
            continue;
        DlShaderValue& value = values[p.name];
        if (p.type == SvmType::String) {
            const std::string* first = &m_strings[r][size_t(lane) * p.count()];
            value.strings.assign(first, first + p.count());
        } else {
            const float* first = floats(int(r), lane);
            value.floats.assign(first, first + p.floats());
        }
    }
    return values;
}

// Passes each distinct message on once per machine, so a fault met in every lane or run does not
// flood the log.
void SvmMachine::warn(const std::string& message) const
{
    if (m_warned.insert(message).second)
        m_services->warn(m_program.name + ": " + message);
}

// Switches off the running lanes and notes in `value` what they wait for: for the block at index d
// of m_frames, 2d + 1 means its end and 2d + 2 its next iteration. Both are above 0, which means
// not suspended. Lanes already off keep their earlier mark.
void SvmMachine::suspend(int value)
{
    for (int i = 0; i < m_lanes; ++i)
        if (m_mask[i]) {
            m_suspended[i] = value;
            m_mask[i] = 0;
        }
}

// Only clears the marks. The lanes run again once the mask is rebuilt, so a restore() or an
// equivalent loop has to follow.
void SvmMachine::resume(int value)
{
    for (int i = 0; i < m_lanes; ++i)
        if (m_suspended[i] == value)
            m_suspended[i] = 0;
}

// Turns on the lanes that ran when the block was opened, except those suspended for a block
// further out. If a lane breaks out of loop 0 from inside an If, its mark is 1: EndIf leaves it
// off, and the end of the loop clears the mark before restoring it.
void SvmMachine::restore(const Frame& frame)
{
    for (int i = 0; i < m_lanes; ++i)
        m_mask[i] = frame.saved[i] && m_suspended[i] == 0;
}

// Returns false if the code's blocks do not balance or the services report a cancel; the registers
// then hold whatever had been computed up to that point.
bool SvmMachine::run()
{
    return runCode(m_program.code.size());
}

// The compiler puts the parameters' defaults first, each block guarded by its ParameterInit.
bool SvmMachine::runParameterDefaults()
{
    // Finds where the leading default blocks end and runs only up to there, which fills the
    // parameters without starting the rest of the shader.
    size_t end = 0;
    while (end < m_program.code.size() && m_program.code[end].op == SvmOps::ParameterInit && m_program.code[end].jump > int(end))
        end = size_t(m_program.code[end].jump);
    return runCode(std::min(end, m_program.code.size()));
}

bool SvmMachine::runCode(size_t end)
{
    // Every run starts with all lanes on and no block open, whatever state an earlier run stopped
    // in. Register values are not touched here; that is the work of begin().
    m_mask.assign(size_t(m_lanes), 1);
    m_suspended.assign(size_t(m_lanes), 0);
    m_frames.clear();
    // Straight past the leading defaults of parameters that already have their values,
    // the constant ones always.
    size_t pc = std::min(m_pastConstantDefaults, end);
    const std::vector<SvmInstruction>& code = m_program.code;
    while (pc < end && code[pc].op == SvmOps::ParameterInit && code[pc].jump > int(pc) && m_parameterSet[code[pc].args[0]])
        pc = size_t(code[pc].jump);
    // Only control operations change which lanes run.
    bool running = any();
    while (pc < end) {
        const SvmInstruction& in = code[pc];
        // Advanced before the instruction is carried out, so that a jump in control() can simply
        // overwrite it.
        ++pc;
        if (const SvmFunction run = m_functions[pc - 1]) {
            // With no lane on, instructions are still stepped over one by one, since a later
            // control operation may turn lanes back on.
            if (running)
                run(*this, in);
            continue;
        }
        if (in.op == SvmOps::Move) { // the commonest control operation opens and closes no block
            if (running)
                move(in);
            continue;
        }
        // control() uses the top of m_frames without checking, so this test has to come first.
        if (!framesFit(in)) {
            warn("damaged code: unbalanced blocks");
            return false;
        }
        if (in.op == SvmOps::LoopEnd || in.op == SvmOps::IlluminanceEnd) {
            Frame& loop = m_frames.back();
            if (++loop.iterations % kCancelCheckInterval == 0 && m_services->cancelled())
                return false;
        }
        control(in, pc);
        running = any();
    }
    return true;
}

// Operations that step or close a block need one to be open. Else also needs the lanes of the
// other branch, which only an If records. The remaining operations are held to the depth limit,
// whether or not they open a block.
bool SvmMachine::framesFit(const SvmInstruction& in) const
{
    switch (in.op) {
    case SvmOps::Else:
    case SvmOps::EndIf:
    case SvmOps::LoopTest:
    case SvmOps::LoopStep:
    case SvmOps::LoopEnd:
    case SvmOps::FunctionEnd:
    case SvmOps::IlluminanceNext:
    case SvmOps::IlluminanceEnd:
    case SvmOps::GatherNext:
        return !m_frames.empty() && (in.op != SvmOps::Else || m_frames.back().other.size() == size_t(m_lanes));
    default:
        return m_frames.size() < size_t(kMaxFrames);
    }
}

// Carries out one control operation. `pc` already points at the next instruction and is changed
// only to jump. For Break, Return and Continue, in.jump is not a position in the code but the
// index in m_frames of the block being left.
void SvmMachine::control(const SvmInstruction& in, size_t& pc)
{
    const int depth = int(m_frames.size());
    switch (SvmOps::Control(in.op)) {
    case SvmOps::Jump:
        pc = size_t(in.jump);
        break;
    case SvmOps::If: {
        Frame frame{in.op, m_mask, m_mask};
        for (int i = 0; i < m_lanes; ++i) {
            const bool c = *floats(in.args[0], i) != 0;
            m_mask[i] = frame.saved[i] && c;
            frame.other[i] = frame.saved[i] && !c;
        }
        // The block stays open even if no lane takes the branch, so the jump has to land where
        // Else or EndIf can still deal with it.
        m_frames.push_back(std::move(frame));
        if (!any())
            pc = size_t(in.jump);
        break;
    }
    case SvmOps::Else:
        for (int i = 0; i < m_lanes; ++i)
            m_mask[i] = m_frames.back().other[i] && m_suspended[i] == 0;
        if (!any())
            pc = size_t(in.jump);
        break;
    case SvmOps::EndIf:
        restore(m_frames.back());
        m_frames.pop_back();
        break;
    case SvmOps::Loop:
    case SvmOps::Function:
        m_frames.push_back({in.op, m_mask, {}});
        break;
    case SvmOps::LoopTest:
        // Lanes that fail the test drop out and wait while the others go on; the loop ends for the
        // whole batch when none is left.
        for (int i = 0; i < m_lanes; ++i)
            m_mask[i] = m_mask[i] && *floats(in.args[0], i) != 0;
        if (!any()) {
            // The mark for lanes that broke out must be cleared before restore(), or they would
            // stay off after the loop. The frame is removed last because restore() reads it.
            resume(2 * (depth - 1) + 1);
            restore(m_frames.back());
            m_frames.pop_back();
            pc = size_t(in.jump);
        }
        break;
    case SvmOps::LoopStep:
        // Lanes that hit Continue rejoin here, in time for the loop's step and next test. Those
        // that broke out have a different mark and stay off.
        for (int i = 0; i < m_lanes; ++i)
            if (m_suspended[i] == 2 * (depth - 1) + 2) {
                m_suspended[i] = 0;
                m_mask[i] = 1;
            }
        break;
    case SvmOps::LoopEnd:
    case SvmOps::IlluminanceEnd:
        pc = size_t(in.jump);
        break;
    case SvmOps::Break:
    case SvmOps::Return:
        suspend(2 * in.jump + 1);
        break;
    case SvmOps::Continue:
        suspend(2 * in.jump + 2);
        break;
    case SvmOps::FunctionEnd:
        resume(2 * (depth - 1) + 1);
        restore(m_frames.back());
        m_frames.pop_back();
        break;
    case SvmOps::Illuminance:
        m_frames.push_back({in.op, m_mask, {}});
        break;
    case SvmOps::IlluminanceNext:
        lightLoopNext(in, pc);
        break;
    case SvmOps::Illuminate:
    case SvmOps::Solar:
        // Opened as an If with no lanes for another branch, so framesFit() refuses an Else in it.
        // The mask is saved before lightDirection() switches off lanes outside the cone, and
        // closing the block brings them back.
        m_frames.push_back({SvmOps::If, m_mask, {}});
        lightDirection(in, in.op == SvmOps::Solar);
        if (!any())
            pc = size_t(in.jump);
        break;
    case SvmOps::GatherNext:
        gatherNext(in, pc);
        break;
    case SvmOps::ParameterInit:
        // The flag is shared by all lanes: a default runs for the whole batch or not at all.
        if (m_parameterSet[in.args[0]])
            pc = size_t(in.jump);
        break;
    case SvmOps::Move: // run by runCode
    case SvmOps::ControlCount:
        break;
    }
}

void SvmMachine::move(const SvmInstruction& in)
{
    if (reg(in.args[0]).type == SvmType::String) {
        // Arrays of different lengths copy only as many texts as both have.
        const int count = std::min(reg(in.args[0]).count(), reg(in.args[1]).count());
        for (int lane = 0; lane < m_lanes; ++lane)
            if (m_mask[lane])
                std::copy_n(texts(in.args[1], lane), count, texts(in.args[0], lane));
        return;
    }
    // A register's floats per lane are all its values' floats.
    const SvmOperand* o = operands(in);
    // The stride is the floats a register has per lane, the width those of one value, so an array
    // has a stride larger than its width.
    const SvmOperand &to = o[0], &from = o[1];
    for (int lane = 0; lane < m_lanes; ++lane) {
        if (!m_mask[lane])
            continue;
        float* d = to.at + size_t(lane) * to.stride;
        const float* s = from.at + size_t(lane) * from.stride;
        // A number assigned to a matrix becomes that number times the identity: elements 0, 5, 10
        // and 15 get it, the rest 0.
        if (from.stride == 1 && to.width == 16) {
            for (int i = 0; i < 16; ++i)
                d[i] = i % 5 == 0 ? s[0] : 0.0f;
        } else if (from.stride == 1) {
            std::fill(d, d + to.stride, s[0]);
        } else if (to.stride == 3 && from.stride == 3) { // the commonest, without a call to copy
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        } else {
            // Covers whole matrices and arrays; the shorter side sets the length, so the copy
            // stays inside both registers.
            std::copy_n(s, std::min(to.stride, from.stride), d);
        }
    }
}

// One step of an illuminance loop: the next light sample of every lane that has one and
// whose light falls inside the cone.
void SvmMachine::lightLoopNext(const SvmInstruction& in, size_t& pc)
{
    Frame& frame = m_frames.back();
    // Already the index of this loop's frame, where control() counts the open blocks and subtracts
    // 1; the suspension marks come out the same.
    const int depth = int(m_frames.size()) - 1;
    // Lanes that hit Continue are released first, so the loop below can give them their next
    // sample.
    resume(2 * depth + 2);
    // A category, when named, comes last.
    const bool named = !in.args.empty() && reg(in.args.back()).type == SvmType::String;
    // The cone's axis and angle are arguments 1 and 2, so three are needed besides the category.
    // Four arguments ending in a string make a cone with a category; two ending in a string have
    // no cone.
    const bool cone = in.args.size() - (named ? 1 : 0) >= 3;
    bool more = false;
    // Moves on through the samples until one lights at least one lane, so the body is not run for
    // nothing. It gives up when no lane has a sample at this index.
    for (;;) {
        const int index = frame.index++;
        for (int i = 0; i < m_lanes; ++i) {
            m_mask[i] = 0;
            if (!frame.saved[i] || m_suspended[i] != 0)
                continue;
            const std::vector<DlLightSample>& samples = lightSamples(i);
            if (index >= int(samples.size()))
                continue;
            // Set before the sample is judged: one that is ambient, of another category or outside
            // the cone must not end the search while later ones remain.
            more = true;
            const DlLightSample& s = samples[index];
            if (s.ambient || (named && !inCategory(s, text(in.args.back(), i))))
                continue;
            if (cone) {
                const float* axis = floats(in.args[1], i);
                const float angle = *floats(in.args[2], i);
                const DlVec3 a = dlNormalize({axis[0], axis[1], axis[2]});
                // The angle is capped at pi because the cosine rises again beyond it, which would
                // narrow a very wide cone.
                if (dlDot(a, s.L) < std::cos(std::min(angle, float(M_PI))))
                    continue;
            }
            if (m_L >= 0)
                std::copy(&s.L.x, &s.L.x + 3, floats(m_L, i));
            if (m_Cl >= 0)
                std::copy(&s.Cl.x, &s.Cl.x + 3, floats(m_Cl, i));
            m_mask[i] = 1;
        }
        if (any() || !more)
            break;
        more = false;
    }
    if (!any()) {
        // Samples have run out: lanes that broke out are released, the mask from before the loop
        // returns, and the frame goes last because `frame` refers into m_frames.
        resume(2 * depth + 1);
        restore(frame);
        m_frames.pop_back();
        pc = size_t(in.jump);
    }
}

// One step of a gather loop: every lane with samples left traces its next ray, spread
// evenly over the cone around the direction, and learns whether it hit. Arguments: the hit
// flag, category, P, direction, angle, sample count, then pairs of value name and variable.
void SvmMachine::gatherNext(const SvmInstruction& in, size_t& pc)
{
    Frame& frame = m_frames.back();
    const int depth = int(m_frames.size()) - 1;
    resume(2 * depth + 2);
    const int index = frame.index++;
    // The hit shader's values are kept only when the loop asks for one of them.
    bool keepSurface = false;
    for (size_t k = 6; k + 1 < in.args.size(); k += 2)
        keepSurface |= reg(in.args[k]).type == SvmType::String && isShaderOutput(text(in.args[k], 0));
    for (int i = 0; i < m_lanes; ++i) {
        m_mask[i] = 0;
        // Each lane has its own sample count, so lanes drop out one by one. With counts of 2 and
        // 4, the first lane is off from index 2 on and the loop ends at index 4.
        if (!frame.saved[i] || m_suspended[i] != 0 || float(index) >= *floats(in.args[5], i))
            continue;
        const float* P = floats(in.args[2], i);
        const float* axis = floats(in.args[3], i);
        const DlVec3 origin(P[0], P[1], P[2]);
        const DlVec3 direction =
            coneDirection(DlVec3(axis[0], axis[1], axis[2]), *floats(in.args[4], i), index, int(*floats(in.args[5], i)));
        // A copy of the lane's point with only P replaced, so the trace starts at the loop's own
        // origin and m_points stays as begin() set it.
        DlShadingPoint sp = m_points[i];
        sp.P = origin;
        DlRayHit found;
        found.keepSurface = keepSurface;
        const bool hit = m_services->traceHit(sp, direction, found);
        *floats(in.args[0], i) = hit ? 1.0f : 0.0f;
        for (size_t k = 6; k + 1 < in.args.size(); k += 2) {
            const std::string& name = text(in.args[k], i);
            if (isShaderOutput(name)) {
                // The hit shader's value; the variable is left alone where it has none of its kind.
                if (found.surface) {
                    // The hit shader's values are stored under their plain names, so the prefix is
                    // cut off before the lookup.
                    const auto value = found.surface->find(name.substr(std::string("surface:").size()));
                    if (value != found.surface->end())
                        handOver(in.args[k + 1], i, value->second);
                }
                continue;
            }
            // A name that matches none of these gives the distance to the hit as a single number.
            const DlVec3 value = name == "surface:Ci"      ? found.Ci
                                 : name == "surface:Oi"    ? found.Oi
                                 : name == "ray:origin"    ? origin
                                 : name == "ray:direction" ? direction
                                                           : DlVec3(found.distance, 0, 0);
            const SvmRegister& out = reg(in.args[k + 1]);
            if (out.type != SvmType::String && out.length == 0) // as compiled; a hand-made file may differ
                std::copy(&value.x, &value.x + std::min(out.floats(), 3), floats(in.args[k + 1], i));
        }
        // A lane runs the body whether or not its ray hit; the flag written above is what tells
        // the two apart.
        m_mask[i] = 1;
    }
    if (!any()) {
        resume(2 * depth + 1);
        restore(frame);
        m_frames.pop_back();
        pc = size_t(in.jump);
    }
}

// Whether a light belongs to a category: its "__category" lists categories separated by
// commas; a category starting with "-" asks for the lights outside it, an empty one for all.
bool SvmMachine::inCategory(const DlLightSample& sample, const std::string& category) const
{
    if (category.empty())
        return true;
    const bool outside = category[0] == '-';
    // For "-fill" the name looked for is "fill", and the final comparison turns the answer round.
    const std::string wanted = outside ? category.substr(1) : category;
    bool member = false;
    if (sample.parameters) {
        const auto it = sample.parameters->find("__category");
        if (it != sample.parameters->end() && !it->second.strings.empty()) {
            const std::string& list = it->second.strings[0];
            // Whole items are compared, so "key" does not match "keys". Looking for "fill" in
            // "key,fill" tests characters 0 to 3, then 4 to 8. At the last item `end` is the
            // list's size, and the step past it ends the loop.
            for (size_t start = 0; start <= list.size() && !member;) {
                const size_t end = std::min(list.find(',', start), list.size());
                member = list.compare(start, end - start, wanted) == 0;
                start = end + 1;
            }
        }
    }
    // A light with no "__category" is a member of nothing: it fails a plain category and passes
    // one starting with "-".
    return member != outside;
}

// The light cone of illuminate(from[, axis, angle]) or solar([axis, angle]): L runs from
// the light towards the surface point Ps.
void SvmMachine::lightDirection(const SvmInstruction& in, bool solar)
{
    // illuminate() has its `from` point in front of the axis, solar() does not, so the axis and
    // angle sit one place later for illuminate().
    const size_t coneAt = solar ? 0 : 1;
    const bool cone = in.args.size() >= coneAt + 2;
    for (int i = 0; i < m_lanes; ++i) {
        if (!m_mask[i])
            continue;
        DlVec3 l;
        if (solar) {
            if (cone) {
                const float* a = floats(in.args[0], i);
                l = {a[0], a[1], a[2]};
            }
        } else {
            const float* from = floats(in.args[0], i);
            // Uses the Ps register, which the shader may have changed, and falls back on the
            // shading point's P when the program has no such global.
            const float* p = m_Ps >= 0 ? floats(m_Ps, i) : &m_points[i].P.x;
            l = DlVec3(p[0], p[1], p[2]) - DlVec3(from[0], from[1], from[2]);
            if (cone) {
                const float* a = floats(in.args[coneAt], i);
                const float angle = *floats(in.args[coneAt + 1], i);
                if (dlDot(dlNormalize(l), dlNormalize({a[0], a[1], a[2]})) < std::cos(std::min(angle, float(M_PI)))) {
                    // The lane skips the body of the block, and m_lit and L keep the values they
                    // had.
                    m_mask[i] = 0;
                    continue;
                }
            }
        }
        if (m_L >= 0)
            std::copy(&l.x, &l.x + 3, floats(m_L, i));
        // Stays set after the block closes, until the next reset(), so a lane counts as lit once
        // one of these blocks has reached it.
        m_lit[i] = 1;
        m_lightVector[i] = l;
    }
}
