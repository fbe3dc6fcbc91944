#pragma once

#include "dlshader.h"
#include "svmops.h"
#include "svmprogram.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

class SvmServices;

// An instruction's operand as the registers are laid out for the batch: its first lane's
// floats, the floats from one lane to the next, and the floats of one value (see svmWidth).
struct SvmOperand {
    float* at = nullptr;
    int stride = 0;
    int width = 0;
};

// Runs a compiled shader over a batch of shading points at once: every instruction works
// on all lanes whose running-state mask is on, so the cost of decoding is shared.
class SvmMachine {
public:
    SvmMachine(const SvmProgram& program, const SvmServices& services);

    // Starts a batch of points; globals the shader reads are filled from them. Points of a
    // grid come row by row, gridWidth to a row, so that derivatives can difference
    // neighbours; 0 for scattered points, whose derivatives are 0.
    // The first `shaded` points (all when negative) are shaded for their own sake; the
    // others only lend derivatives their values, and print nothing.
    void begin(const DlShadingPoint* points, int count, int gridWidth = 0, int shaded = -1);
    void begin(const std::vector<DlShadingPoint>& points, int gridWidth = 0, int shaded = -1)
    {
        begin(points.data(), int(points.size()), gridWidth, shaded);
    }
    // Overrides a parameter's default for all lanes; false when the shader has no such
    // parameter (reg -1) or the values do not fit it.
    bool setParameter(int reg, const std::vector<float>& floats, const std::vector<std::string>& strings);
    bool setParameter(const std::string& name, const std::vector<float>& floats, const std::vector<std::string>& strings)
    {
        return setParameter(m_program.find(name, SvmRegister::Parameter), floats, strings);
    }
    void setParameters(const std::vector<SvmBinding>& bindings);
    // Sets a triple or float global at a lane; nothing for reg -1 (a global the shader does not use).
    void setGlobal(int reg, int lane, const DlVec3& value);
    void setGlobal(const std::string& name, int lane, const DlVec3& value)
    {
        setGlobal(m_program.find(name, SvmRegister::Global), lane, value);
    }
    // Runs the shader; false when the render was cancelled while it ran.
    bool run();
    // Runs only what gives the parameters their defaults, for message passing to shaders
    // that run before this one at a point.
    bool runParameterDefaults();

    // A triple or float global after the run (zero for reg -1, a global the shader does not use).
    DlVec3 global(int reg, int lane) const
    {
        if (reg < 0)
            return {};
        const float* f = floats(reg, lane);
        return m_floatsPerLane[size_t(reg)] == 1 ? DlVec3(f[0], f[0], f[0]) : DlVec3(f[0], f[1], f[2]);
    }
    DlVec3 global(const std::string& name, int lane) const { return global(m_program.find(name, SvmRegister::Global), lane); }
    // Light shaders: whether illuminate or solar lit the lane, and L as they set it
    // (from the light towards the surface point).
    bool lit(int lane) const { return m_lit[lane] != 0; }
    const DlVec3& lightVector(int lane) const { return m_lightVector[lane]; }

    // For the library: lanes, registers and services.
    int lanes() const { return m_lanes; }
    int shadedLanes() const { return m_shadedLanes; }
    bool on(int lane) const { return m_mask[lane] != 0; }
    // The lane next to lane along u (axis 0) or v (axis 1) and the sign of the step; -1 when
    // the batch is no grid or too small.
    int neighbour(int lane, int axis, float& sign) const;
    float* floats(int reg, int lane) { return m_floats.data() + m_floatsAt[reg] + size_t(lane) * m_floatsPerLane[reg]; }
    const float* floats(int reg, int lane) const
    {
        return m_floats.data() + m_floatsAt[reg] + size_t(lane) * m_floatsPerLane[reg];
    }
    std::string& text(int reg, int lane) { return m_strings[reg][size_t(lane) * m_program.registers[reg].count()]; }
    std::string* texts(int reg, int lane) { return &m_strings[reg][size_t(lane) * m_program.registers[reg].count()]; }
    const SvmRegister& reg(int index) const { return m_program.registers[index]; }
    // The operands of one of the program's instructions, in the order of its arguments.
    const SvmOperand* operands(const SvmInstruction& in) const
    {
        return m_operands.data() + m_operandsAt[size_t(&in - m_program.code.data())];
    }
    const SvmServices& services() const { return *m_services; }
    // The services of the next run: a machine kept for many runs serves each caller's.
    void setServices(const SvmServices& services) { m_services = &services; }
    const DlShadingPoint& point(int lane) const { return m_points[lane]; }
    // Light samples at a lane's point, gathered once per run.
    const std::vector<DlLightSample>& lightSamples(int lane);
    // The light sample the innermost running illuminance loop visits at a lane; null
    // outside such a loop.
    const DlLightSample* currentLightSample(int lane) const;
    // The values of the shader's parameters at a lane, for message passing.
    DlShaderValues parameters(int lane) const;
    // Copies a message's value into register reg at a lane when its kind and size fit; a
    // single number also fills a triple.
    bool handOver(int reg, int lane, const DlShaderValue& value);
    // A warning that something gave a defined fallback result (one per kind and shader).
    void warn(const std::string& message) const;

private:
    struct Frame {
        int op;
        std::vector<char> saved;
        std::vector<char> other; // the else lanes of an if
        int index = 0;           // illuminance: the light sample
        int iterations = 0;
    };

    bool runCode(size_t end);
    bool framesFit(const SvmInstruction& in) const;
    void move(const SvmInstruction& in);
    void control(const SvmInstruction& in, size_t& pc);
    void resume(int value);
    void restore(const Frame& frame);
    bool any() const { return std::find(m_mask.begin(), m_mask.end(), 1) != m_mask.end(); }
    // Points every operand at its register's storage, once the registers are laid out.
    void layOutOperands();
    void suspend(int value);
    void lightLoopNext(const SvmInstruction& in, size_t& pc);
    void gatherNext(const SvmInstruction& in, size_t& pc);
    bool inCategory(const DlLightSample& sample, const std::string& category) const;
    void lightDirection(const SvmInstruction& in, bool solar);
    int globalRegister(const char* name) const;
    void setRegister(int r, int lane, const DlVec3& value);
    // Gives every register its starting value for m_lanes lanes.
    void layOut();
    // Gives the registers a run may change, and the lanes' light, their starting values again.
    void reset();

    const SvmProgram& m_program;
    const SvmServices* m_services;
    int m_lanes = 0;
    int m_gridWidth = 0;
    int m_shadedLanes = 0;
    std::vector<DlShadingPoint> m_points;
    // Every register's floats, lane after lane, one register after another: those a run
    // changes first, so that begin() resets them at one go.
    std::vector<float> m_floats;
    std::vector<size_t> m_floatsAt;   // per register: where its first lane starts
    size_t m_changedFloats = 0;       // the floats of the registers a run changes
    std::vector<float> m_startFloats; // their values when a run starts
    std::vector<std::vector<std::string>> m_strings;
    std::vector<char> m_parameterSet;
    std::vector<char> m_startParameterSet; // the parameters with constant defaults
    std::vector<char> m_mask;
    std::vector<int> m_suspended; // 0 running; 2d+1 broken out of frame d; 2d+2 continued in frame d
    std::vector<char> m_lit;
    std::vector<DlVec3> m_lightVector;
    std::vector<std::vector<DlLightSample>> m_lightSamples;
    std::vector<char> m_lightsGathered;
    std::vector<Frame> m_frames;
    mutable std::set<std::string> m_warned;
    struct StartGlobal {
        int reg;
        int source; // index of its source
        int floats; // of the register filled: its width, at most 3
    };
    std::vector<StartGlobal> m_startGlobals;
    std::vector<int> m_floatsPerLane; // per register
    // The registers a run may change, which begin() resets: all but the constants and
    // the globals it fills from the points anyway.
    std::vector<char> m_changes;
    std::vector<int> m_changedStrings;    // registers
    std::vector<SvmFunction> m_functions; // per instruction, null for control flow
    std::vector<SvmOperand> m_operands;   // of every instruction, one after another
    std::vector<size_t> m_operandsAt;     // per instruction: where its operands start
    // A parameter whose default the code moves in from constants alone: worked out when
    // the registers are laid out and put in place by begin(), its code skipped.
    struct ConstantDefault {
        int reg;
        size_t from, to; // the instructions that give it
    };
    std::vector<ConstantDefault> m_constantDefaults;
    size_t m_pastConstantDefaults = 0; // the first instruction after those of the leading ones
    void findConstantDefaults();
    int m_laidOutLanes = -1; // the lanes the registers hold storage and constants for
    // Globals the machine itself reads or writes; -1 where the shader does not use one.
    int m_du = -1, m_dv = -1, m_P = -1, m_N = -1, m_L = -1, m_Cl = -1, m_Ps = -1;
};
