#pragma once

#include <string>

class SvmMachine;
struct SvmInstruction;

// A library function of the shading machine; runs one instruction over the active lanes.
using SvmFunction = void (*)(SvmMachine& machine, const SvmInstruction& instruction);

// One operation of the shading machine. Signature codes: f float, c color, p point,
// v vector, n normal, m matrix, s string, t any triple, x float or triple, a any value,
// A any value or array, X an array of floats or of triples;
// a trailing '*' repeats the last code. The result code '=' is the first argument's
// type and '>' the widest argument's.
struct SvmOp {
    const char* name;
    const char* result;
    const char* args;
    SvmFunction run; // null for the control operations the machine runs itself
};

// The operations in a fixed order: control flow first, then the library. Compiled files
// name operations by name and signature, so the order may change between versions.
class SvmOps {
public:
    enum Control {
        Jump,
        If,
        Else,
        EndIf,
        Loop,
        LoopTest,
        LoopStep,
        LoopEnd,
        Break,
        Continue,
        Function,
        Return,
        FunctionEnd,
        Illuminance,
        IlluminanceNext,
        IlluminanceEnd,
        Illuminate,
        Solar,
        GatherNext,
        ParameterInit,
        Move,
        ControlCount
    };

    static int count();
    static const SvmOp& op(int index);
    // "name/result:args", unique per operation.
    static std::string key(int index);
    // -1 when no operation has that key.
    static int find(const std::string& key);
};
