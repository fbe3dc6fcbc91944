#pragma once

#include "slnode.h"
#include "svmprogram.h"

#include <map>
#include <string>
#include <vector>

// Checks the types of a shading-language syntax tree and turns it into code for the
// shading machine. Functions are inlined where they are called; recursion is refused
// beyond a fixed depth.
class SlCodeGenerator {
public:
    // Throws SlError ("file:line: message") at the first fault.
    SvmProgram generate(const std::vector<SlNodePtr>& definitions, const std::string& source);

private:
    struct Value {
        int reg = -1;
        SvmType type = SvmType::Void;
        int length = 0;
    };

    int newRegister(SvmType type, int length = 0, SvmRegister::Role role = SvmRegister::Temporary, const std::string& name = "");
    int constantOf(float value);
    int constantOf(const std::string& text);
    int emitOp(int op, std::vector<int> args, const SlToken& at, int jump = -1);
    void patch(int instruction, int jump) { m_program.code[size_t(instruction)].jump = jump; }
    int here() const { return int(m_program.code.size()); }
    Value valueOf(int reg) const;

    void declare(const SlNode& d, SvmRegister::Role role);
    void parameters(const SlNode& shader);
    void statement(const SlNode& s);
    void ifStatement(const SlNode& s);
    void loop(const SlNode& s);
    void lightLoop(const SlNode& s);
    void gather(const SlNode& s);
    void jumpOut(const SlNode& s);
    void assign(const SlNode& target, const Value& value, const SlToken& at);

    Value expression(const SlNode& e, SvmType hint = SvmType::Void);
    Value name(const SlNode& e);
    Value condition(const SlNode& e);
    Value cast(const SlNode& e);
    Value tuple(const SlNode& e, SvmType type);
    Value binary(const SlToken& at, const std::string& op, const Value& a, const Value& b);
    Value conditional(const SlNode& e, SvmType hint);
    Value index(const SlNode& e);
    Value call(const SlNode& e, SvmType hint);
    Value callLibrary(const SlNode& e, const std::string& name, std::vector<Value> args, SvmType hint);
    Value callFunction(const SlNode& e, const SlNode& function, const std::vector<Value>& args);
    Value convert(const Value& v, SvmType type, const SlToken& at);
    // The space-changing operation that turns a value written in a space into "current" space.
    Value fromSpace(const Value& v, const std::string& space, const SlToken& at);

    SvmProgram m_program;
    std::map<std::string, std::vector<const SlNode*>> m_functions;
    // Functions defined inside the shader: how many scopes were open at their
    // definition, the ones whose variables they see.
    std::map<const SlNode*, size_t> m_nestedDepth;
    std::vector<std::map<std::string, int>> m_scopes;
    std::map<std::string, int> m_constants;
    int m_frames = 0;
    std::vector<int> m_loopFrames;
    struct Inline {
        int frame;
        int result;
        const SlNode* function;
    };
    std::vector<Inline> m_inlines;
};
