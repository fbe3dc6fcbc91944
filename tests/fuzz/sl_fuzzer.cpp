// Compiles any text as a shader; what compiles is written out, read back and run over a
// few points, stopped after a bounded number of loop turns.
#include <cstddef>
#include <cstdint>
#include <string>

#include "slcompiler.h"
#include "slerror.h"
#include "svmmachine.h"
#include "svmservices.h"

namespace {

// Answers the machine's questions with fixed values, so a run depends on the input alone; only the
// count behind cancelled() changes between calls.
class FuzzServices : public SvmServices {
public:
    void lights(const DlShadingPoint&, std::vector<DlLightSample>& out) const override
    {
        DlLightSample s;
        s.L = {0, 0, -1};
        s.Cl = {1, 1, 1};
        out.push_back(s);
    }
    DlVec3 trace(const DlShadingPoint&, const DlVec3&) const override { return {}; }
    DlVec3 texture(const std::string&, float, float) const override { return {1, 1, 1}; }
    float shadow(const std::string&, const DlVec3&, float) const override { return 0; }
    bool spaceToCamera(const std::string& space, DlMatrix& out) const override
    {
        out = DlMatrix();
        return space == "world" || space == "shader";
    }
    // The first 16 calls give false, the 17th and later ones true, which stops a shader that would
    // loop forever. The count belongs to this object, so each input starts again from 0.
    bool cancelled() const override { return ++m_checks > 16; }
    void warn(const std::string&) const override {}
    void print(const std::string&) const override {}

private:
    mutable int m_checks = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    SlCompiler compiler;
    try {
        compiler.compileText(text, "fuzz.sl");
    } catch (const SlError&) {
        // Refused source is a normal result; an exception of another type is not caught here and
        // ends the run as a crash.
        return 0;
    }
    SvmProgram program;
    std::string error;
    if (!SvmProgram::fromText("end\n" + compiler.program().toText(), program, error))
        __builtin_trap(); // what the compiler writes must read back
    const FuzzServices services;
    SvmMachine machine(program, services);
    std::vector<DlShadingPoint> points(4);
    for (size_t i = 0; i < points.size(); ++i) {
        points[i].N = points[i].Ng = {0, 0, -1};
        points[i].I = {0, 0, 1};
        // Gives 0, 1/3, 2/3 and 1; without the cast, integer division would give 0, 0, 0 and 1.
        points[i].s = float(i) / 3;
    }
    machine.begin(points, 2);
    machine.run();
    return 0;
}
