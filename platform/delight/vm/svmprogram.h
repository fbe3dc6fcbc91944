#pragma once

#include "svmtype.h"

#include <set>
#include <string>
#include <vector>

// One storage slot of the shading machine: a variable, a parameter, a global such as P,
// a constant or a temporary. Arrays hold `length` values of their type per lane.
struct SvmRegister {
    enum Role { Temporary, Local, Global, Parameter, Constant };

    SvmType type = SvmType::Float;
    int length = 0; // 0 for a single value
    Role role = Temporary;
    bool output = false;
    std::string name;         // variables, parameters and globals
    std::vector<float> value; // constants: the value; uniform across lanes
    std::string text;         // string constants

    int count() const { return length > 0 ? length : 1; }
    int floats() const { return svmWidth(type) * count(); }
};

// One instruction: an operation (see SvmOps), its register operands and, for control
// flow, the instruction it may jump to.
struct SvmInstruction {
    int op = 0;
    std::vector<int> args;
    int jump = -1;
    int line = 0; // source line, for messages
};

// A value a shader call gives one of the program's parameters, its register looked up
// once (see DlShaderContext::bindings) rather than by name at every run.
struct SvmBinding {
    int reg = -1;
    std::vector<float> floats;
    std::vector<std::string> strings;
};

// Compiled shader code: registers and instructions, stored as a text section after the
// shader description in the compiled file. A file written by a different code version,
// or whose checksum does not match, is refused.
struct SvmProgram {
    static constexpr int codeVersion = 2;

    std::string kind; // "surface", "light", ...
    std::string name;
    std::string source; // source file, for messages
    std::vector<SvmRegister> registers;
    std::vector<SvmInstruction> code;

    // The register of a global or parameter of that name; -1 when the shader does not use it.
    int find(const std::string& name, SvmRegister::Role role) const;
    bool uses(int op) const;
    // The names of the library functions the code calls.
    std::set<std::string> calledFunctions() const;
    // Whether the code differences values between neighbouring points (Du, Dv, Deriv,
    // calculatenormal, area).
    bool usesDerivatives() const;

    std::string toText() const;
    // Reads the code section out of a whole compiled file; on failure returns false with the reason.
    static bool fromText(const std::string& text, SvmProgram& program, std::string& error);
    // Reads and checks a compiled file; error reads "<path>: reason".
    static bool read(const std::string& path, SvmProgram& program, std::string& error);
};
