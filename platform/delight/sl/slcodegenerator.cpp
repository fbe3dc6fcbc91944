/*
 * Turns the syntax tree of one shader into an SvmProgram: a register table and a flat instruction
 * list. generate() collects the file's functions, then walks parameters and body; statement() and
 * expression() emit code as they recurse, and an expression hands back a Value naming the register
 * with its result. User functions are expanded in place at each call. Forward jumps are emitted
 * first and patched once their end is known. m_frames follows how deeply control constructs nest,
 * so that break, continue and return can name the frame they leave; it must be lowered wherever it
 * was raised.
 */
#include "slcodegenerator.h"

#include "slerror.h"
#include "svmops.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

struct GlobalVariable {
    const char* name;
    SvmType type;
};

// Names and types a shader may use without declaring them. name() gives one a register on its
// first use, so the program holds only the globals its code names.
const GlobalVariable kGlobals[] = {
    {"P", SvmType::Point},     {"N", SvmType::Normal},  {"Ng", SvmType::Normal},  {"I", SvmType::Vector},
    {"E", SvmType::Point},     {"s", SvmType::Float},   {"t", SvmType::Float},    {"u", SvmType::Float},
    {"v", SvmType::Float},     {"du", SvmType::Float},  {"dv", SvmType::Float},   {"dPdu", SvmType::Vector},
    {"dPdv", SvmType::Vector}, {"Cs", SvmType::Color},  {"Os", SvmType::Color},   {"Ci", SvmType::Color},
    {"Oi", SvmType::Color},    {"L", SvmType::Vector},  {"Cl", SvmType::Color},   {"Ol", SvmType::Color},
    {"Ps", SvmType::Point},    {"Ns", SvmType::Normal}, {"time", SvmType::Float}, {"ncomps", SvmType::Float},
    {"alpha", SvmType::Float},
};

const float kPi = 3.14159265358979f;
// Bounds inline expansion, which would never end for a function that calls itself.
const int kMaxInlineDepth = 32;

SvmType typeNamed(const SlToken& at, const std::string& word)
{
    SvmType type;
    if (!svmTypeFromName(word, type))
        throw SlError(at, "unknown type '" + word + "'");
    return type;
}

// Maps the result code of an operation's signature to a type. Codes without a type of their own,
// such as '=' and '>', come out as Void here and are resolved in callLibrary().
SvmType resultType(char code)
{
    switch (code) {
    case 'f':
        return SvmType::Float;
    case 'c':
        return SvmType::Color;
    case 'p':
        return SvmType::Point;
    case 'v':
        return SvmType::Vector;
    case 'n':
        return SvmType::Normal;
    case 'm':
        return SvmType::Matrix;
    case 's':
        return SvmType::String;
    default:
        return SvmType::Void;
    }
}

// 0 no fit, 1 fits after promoting a float, 2 fits as it is.
int fit(SvmType type, int length, char code)
{
    // 'A' accepts an array as well as a single value, so it is settled before the array test
    // below.
    if (code == 'A')
        return type == SvmType::Void ? 0 : 2;
    const int w = svmWidth(type);
    if (code == 'X')
        return length > 0 && (w == 1 || w == 3) ? 2 : 0;
    // From here on the codes stand for single values, and an array fits none of them.
    if (length > 0)
        return 0;
    switch (code) {
    case 'f':
        return type == SvmType::Float ? 2 : 0;
    case 's':
        return type == SvmType::String ? 2 : 0;
    case 'm':
        return type == SvmType::Matrix ? 2 : 0;
    case 'x':
        return w == 1 || w == 3 ? 2 : 0;
    case 'a':
        return type == SvmType::Void ? 0 : 2;
    default:
        // The remaining codes (c, p, v, n, t) take whichever triple comes, as triples share a
        // layout; a float has to be widened first and so scores 1.
        return w == 3 ? 2 : (type == SvmType::Float ? 1 : 0);
    }
}

} // namespace

// Registers are never reused or removed, so the returned index stays valid for the whole program.
// A reference into m_program.registers does not: the push_back may move the vector.
int SlCodeGenerator::newRegister(SvmType type, int length, SvmRegister::Role role, const std::string& name)
{
    SvmRegister r;
    r.type = type;
    r.length = length;
    r.role = role;
    r.name = name;
    m_program.registers.push_back(std::move(r));
    return int(m_program.registers.size()) - 1;
}

int SlCodeGenerator::constantOf(float value)
{
    // Nine significant digits tell different floats apart, so a shared key means the same value.
    // The leading f or s keeps the number 1 and the string "1" from sharing an entry.
    char key[40];
    std::snprintf(key, sizeof key, "f%.9g", double(value));
    auto it = m_constants.find(key);
    if (it != m_constants.end())
        return it->second;
    const int r = newRegister(SvmType::Float, 0, SvmRegister::Constant);
    m_program.registers[size_t(r)].value = {value};
    return m_constants[key] = r;
}

int SlCodeGenerator::constantOf(const std::string& text)
{
    const std::string key = "s" + text;
    auto it = m_constants.find(key);
    if (it != m_constants.end())
        return it->second;
    const int r = newRegister(SvmType::String, 0, SvmRegister::Constant);
    m_program.registers[size_t(r)].text = text;
    return m_constants[key] = r;
}

// Appends an instruction and returns its index, which patch() takes later if the jump target is
// not known yet. For Break, Continue and Return, jump carries a frame number instead of a code
// address.
int SlCodeGenerator::emitOp(int op, std::vector<int> args, const SlToken& at, int jump)
{
    SvmInstruction in;
    in.op = op;
    in.args = std::move(args);
    in.jump = jump;
    in.line = at.line;
    m_program.code.push_back(std::move(in));
    return here() - 1;
}

// Copies type and length out of the table, so the Value stays usable when the table grows; a later
// change to the register's type does not reach it.
SlCodeGenerator::Value SlCodeGenerator::valueOf(int reg) const
{
    const SvmRegister& r = m_program.registers[size_t(reg)];
    return {reg, r.type, r.length};
}

SvmProgram SlCodeGenerator::generate(const std::vector<SlNodePtr>& definitions, const std::string& source)
{
    m_program = SvmProgram();
    m_program.source = source;
    const SlNode* shader = nullptr;
    // All file-level functions are collected before code is generated, so the shader can call one
    // defined further down.
    for (const SlNodePtr& d : definitions) {
        if (d->kind == SlNode::Shader) {
            if (shader)
                throw SlError(d->at, "a file holds only one shader");
            shader = d.get();
        } else {
            m_functions[d->text].push_back(d.get());
        }
    }
    if (!shader)
        throw SlError(definitions.empty() ? SlToken() : definitions.back()->at, "no shader definition");
    m_program.kind = shader->typeName;
    m_program.name = shader->text;
    // The outermost scope holds the shader's parameters; callFunction() keeps it in view for every
    // function.
    m_scopes.assign(1, {});
    parameters(*shader);
    // The last child is the body, the ones before it are the parameters.
    statement(*shader->kids.back());
    return std::move(m_program);
}

void SlCodeGenerator::parameters(const SlNode& shader)
{
    for (size_t i = 0; i + 1 < shader.kids.size(); ++i) {
        const SlNode& p = *shader.kids[i];
        if (p.kids.empty())
            throw SlError(p.at, "parameter '" + p.text + "' needs a default value");
        declare(p, SvmRegister::Parameter);
    }
}

void SlCodeGenerator::declare(const SlNode& d, SvmRegister::Role role)
{
    const SvmType type = typeNamed(d.at, d.typeName);
    if (type == SvmType::Void)
        throw SlError(d.at, "variable '" + d.text + "' cannot be void");
    // arraySize is above 0 for a given size and 0 for empty brackets, where the initialiser's
    // values are counted: float a[] = {1, 2, 3} gets length 3. A length of 0 marks a single value
    // throughout.
    int length = d.arraySize > 0 ? d.arraySize : 0;
    if (d.arraySize == 0) {
        if (d.kids.empty() || d.kids[0]->kind != SlNode::Tuple)
            throw SlError(d.at, "array '" + d.text + "' needs a size");
        length = int(d.kids[0]->kids.size());
    }
    // Only the innermost scope is searched: hiding a name of an outer block is allowed, declaring
    // it twice in one block is not.
    if (m_scopes.back().count(d.text))
        throw SlError(d.at, "'" + d.text + "' is already declared");
    if (d.isExtern && role == SvmRegister::Local) {
        // No variable of its own: the name keeps meaning the enclosing one (P, L, Cl ... in a function).
        if (!d.kids.empty())
            throw SlError(d.at, "extern variable '" + d.text + "' cannot be given a value");
        SlNode enclosing(SlNode::Name, d.at);
        enclosing.text = d.text;
        // The lookup has to finish before the entry is added, or it would find the new entry
        // itself; C++17 evaluates the right side of an assignment first.
        m_scopes.back()[d.text] = name(enclosing).reg;
        return;
    }
    const int reg = newRegister(type, length, role, d.text);
    m_program.registers[size_t(reg)].output = d.output;
    // The name is bound before its initialiser is generated, so an initialiser that mentions it
    // reads the new register.
    m_scopes.back()[d.text] = reg;
    if (d.kids.empty())
        return;
    // A parameter's default sits behind a ParameterInit whose jump is patched to the instruction
    // after it, so that the default can be skipped.
    const int guard = role == SvmRegister::Parameter ? emitOp(SvmOps::ParameterInit, {reg}, d.at) : -1;
    const SlNode& init = *d.kids[0];
    if (length > 0) {
        if (init.kind != SlNode::Tuple || int(init.kids.size()) != length)
            throw SlError(init.at, "array '" + d.text + "' needs " + std::to_string(length) + " values in { }");
        for (int k = 0; k < length; ++k) {
            // The element type serves twice: as a hint, which gives a bare tuple the right kind,
            // and as the type converted to.
            const Value v = convert(expression(*init.kids[size_t(k)], type), type, init.at);
            emitOp(SvmOps::find("setelement/a:fa"), {reg, constantOf(float(k)), v.reg}, init.at);
        }
    } else {
        const Value v = convert(expression(init, type), type, init.at);
        emitOp(SvmOps::Move, {reg, v.reg}, init.at);
    }
    if (guard >= 0)
        patch(guard, here());
}

void SlCodeGenerator::statement(const SlNode& s)
{
    switch (s.kind) {
    case SlNode::Block:
        // Leaving the block ends its names only; their registers stay in the program.
        m_scopes.emplace_back();
        for (const SlNodePtr& k : s.kids)
            statement(*k);
        m_scopes.pop_back();
        break;
    case SlNode::Sequence:
        for (const SlNodePtr& k : s.kids)
            declare(*k, SvmRegister::Local);
        break;
    case SlNode::Declare:
        declare(s, SvmRegister::Local);
        break;
    case SlNode::Expression:
        expression(*s.kids[0]);
        break;
    case SlNode::If:
        ifStatement(s);
        break;
    case SlNode::Loop:
        loop(s);
        break;
    case SlNode::LightLoop:
        lightLoop(s);
        break;
    case SlNode::Break:
    case SlNode::Continue:
    case SlNode::Return:
        jumpOut(s);
        break;
    case SlNode::Function:
        m_functions[s.text].push_back(&s);
        // Records how many scopes surround the definition, so that callFunction() can bring them
        // back into view.
        m_nestedDepth[&s] = m_scopes.size();
        break;
    default:
        break;
    }
}

void SlCodeGenerator::ifStatement(const SlNode& s)
{
    const Value c = condition(*s.kids[0]);
    // The If jumps to the Else, not past it: with the If at 10 and a first branch in 11 to 14, its
    // target becomes 15. The Else jumps to the EndIf, so control still passes the instruction that
    // ends the frame.
    const int branch = emitOp(SvmOps::If, {c.reg}, s.at);
    ++m_frames;
    statement(*s.kids[1]);
    if (s.kids.size() > 2) {
        patch(branch, here());
        const int otherwise = emitOp(SvmOps::Else, {}, s.at);
        statement(*s.kids[2]);
        patch(otherwise, here());
    } else {
        patch(branch, here());
    }
    emitOp(SvmOps::EndIf, {}, s.at);
    --m_frames;
}

void SlCodeGenerator::loop(const SlNode& s)
{
    // A scope of its own keeps a variable declared in the loop's header from outliving the loop.
    m_scopes.emplace_back();
    if (s.kids[0]->kind == SlNode::Sequence)
        statement(*s.kids[0]);
    else if (s.kids[0]->kind != SlNode::Empty)
        expression(*s.kids[0]);
    emitOp(SvmOps::Loop, {}, s.at);
    // Stores the frame's number and then counts it: two loops nested directly, starting from depth
    // 0, get 0 and 1.
    m_loopFrames.push_back(m_frames++);
    // LoopEnd jumps back to the condition's code, so the condition is computed anew on each pass,
    // while the initialiser and the Loop instruction are not repeated.
    const int top = here();
    // A missing condition becomes the constant 1, which leaves ending the loop to a jump out of
    // its body.
    const Value c = s.kids[1] ? condition(*s.kids[1]) : Value{constantOf(1), SvmType::Float, 0};
    const int test = emitOp(SvmOps::LoopTest, {c.reg}, s.at);
    statement(*s.kids[3]);
    emitOp(SvmOps::LoopStep, {}, s.at);
    if (s.kids[2]->kind != SlNode::Empty)
        expression(*s.kids[2]);
    emitOp(SvmOps::LoopEnd, {}, s.at, top);
    patch(test, here());
    m_loopFrames.pop_back();
    --m_frames;
    m_scopes.pop_back();
}

void SlCodeGenerator::lightLoop(const SlNode& s)
{
    if (s.text == "gather") {
        gather(s);
        return;
    }
    std::vector<int> args;
    int category = -1;
    const size_t count = s.kids.size() - 1;
    for (size_t k = 0; k < count; ++k) {
        const Value v = expression(*s.kids[k]);
        // illuminance may name a light category first; the machine takes it last.
        if (k == 0 && s.text == "illuminance" && v.type == SvmType::String && v.length == 0) {
            // Leaving args untouched keeps the slots below counted from the position:
            // illuminance("key", P, N, 1) is passed on as P, N, 1, "key".
            category = v.reg;
            continue;
        }
        if (v.type == SvmType::String || v.type == SvmType::Matrix || v.length > 0)
            throw SlError(s.kids[k]->at, "bad argument to " + s.text);
        // A position, an axis and an angle, in that order; solar has no position.
        const size_t slot = args.size() + (s.text == "solar" ? 1 : 0);
        // For solar the first argument has slot 1 and becomes a vector, the second has slot 2 and
        // becomes a float.
        const SvmType wanted = slot == 0 ? SvmType::Point : slot == 1 ? SvmType::Vector : SvmType::Float;
        args.push_back(convert(v, wanted, s.kids[k]->at).reg);
    }
    // Axis and angle come as a pair: solar takes 0 or 2 arguments, the others 1 or 3, the category
    // not counted.
    const size_t expected = s.text == "solar" ? 0 : 1;
    if (args.size() != expected && args.size() != expected + 2)
        throw SlError(s.at,
                      s.text + " takes " +
                          (expected ? "a position, and optionally an axis and an angle" : "an axis and an angle, or nothing"));
    if (s.text == "illuminance") {
        if (category >= 0)
            args.push_back(category);
        emitOp(SvmOps::Illuminance, {}, s.at);
        m_loopFrames.push_back(m_frames++);
        // IlluminanceEnd jumps back to this instruction, so the arguments above are computed once
        // and not for each light.
        const int next = emitOp(SvmOps::IlluminanceNext, args, s.at);
        m_scopes.emplace_back();
        statement(*s.kids.back());
        m_scopes.pop_back();
        emitOp(SvmOps::IlluminanceEnd, {}, s.at, next);
        patch(next, here());
        m_loopFrames.pop_back();
        --m_frames;
        return;
    }
    if (m_program.kind != "light")
        throw SlError(s.at, s.text + " is only allowed in light shaders");
    const int start = emitOp(s.text == "solar" ? SvmOps::Solar : SvmOps::Illuminate, args, s.at);
    // illuminate and solar open a frame but no loop, so m_loopFrames gets no entry and a break
    // directly in their body can only mean a loop around them.
    ++m_frames;
    statement(*s.kids.back());
    patch(start, here());
    emitOp(SvmOps::EndIf, {}, s.at);
    --m_frames;
}

// gather(category, P, dir, angle, samples, "name", variable...) hit-statement else miss-statement:
// a loop over the samples, each running one of the statements with the named variables filled.
void SlCodeGenerator::gather(const SlNode& s)
{
    // The last two children are the hit and the miss statement. Before them come five arguments
    // and then pairs: a count of 5, 7 or 9 passes, 6 does not.
    const size_t count = s.kids.size() - 2;
    if (count < 5 || (count - 5) % 2 != 0)
        throw SlError(s.at, "gather takes a category, a position, a direction, an angle, a sample count and "
                            "pairs of a value name and a variable");
    const SvmType wanted[] = {SvmType::String, SvmType::Point, SvmType::Vector, SvmType::Float, SvmType::Float};
    // GatherNext gets this register as its first argument, and the If below tests it to choose
    // between the two statements.
    const int hit = newRegister(SvmType::Float);
    std::vector<int> args = {hit};
    for (size_t k = 0; k < 5; ++k) {
        const Value v = expression(*s.kids[k]);
        if (v.length > 0 || (wanted[k] == SvmType::String) != (v.type == SvmType::String))
            throw SlError(s.kids[k]->at, "bad argument to gather");
        args.push_back(wanted[k] == SvmType::String ? v.reg : convert(v, wanted[k], s.kids[k]->at).reg);
    }
    for (size_t k = 5; k < count; k += 2) {
        const SlNode& name = *s.kids[k];
        const SlNode& variable = *s.kids[k + 1];
        const std::string& text = name.text;
        const bool triple = text == "surface:Ci" || text == "surface:Oi" || text == "ray:origin" || text == "ray:direction";
        // Any other "surface:" name is a variable of the hit shader, of a kind known only
        // when it runs.
        const bool shaderValue = !triple && text.rfind("surface:", 0) == 0 && text.size() > 8;
        // The prefix "surface:" has 8 characters and a name must follow it, so "surface:Kd" passes
        // and "surface:" alone does not.
        if (name.kind != SlNode::String || (!triple && !shaderValue && text != "ray:length"))
            throw SlError(name.at, "gather cannot give \"" + text + "\"");
        const Value out = expression(variable);
        const bool fits =
            shaderValue || (out.length == 0 && svmIsTriple(out.type) == triple && (triple || out.type == SvmType::Float));
        // Only a plain variable will do: GatherNext is handed its register, and the register of a
        // larger expression would be a temporary.
        if (variable.kind != SlNode::Name || !fits)
            throw SlError(variable.at, "gather gives \"" + text + "\" to a variable of its type only");
        args.push_back(constantOf(text));
        args.push_back(out.reg);
    }
    emitOp(SvmOps::Loop, {}, s.at);
    m_loopFrames.push_back(m_frames++);
    const int next = emitOp(SvmOps::GatherNext, args, s.at);
    m_scopes.emplace_back();
    const int branch = emitOp(SvmOps::If, {hit}, s.at);
    ++m_frames;
    statement(*s.kids[count]);
    patch(branch, here());
    const int otherwise = emitOp(SvmOps::Else, {}, s.at);
    statement(*s.kids[count + 1]);
    patch(otherwise, here());
    emitOp(SvmOps::EndIf, {}, s.at);
    --m_frames;
    m_scopes.pop_back();
    // The way back goes to GatherNext, past the argument code, so the arguments are evaluated once
    // for all samples.
    emitOp(SvmOps::LoopEnd, {}, s.at, next);
    patch(next, here());
    m_loopFrames.pop_back();
    --m_frames;
}

void SlCodeGenerator::jumpOut(const SlNode& s)
{
    if (s.kind == SlNode::Return) {
        if (m_inlines.empty())
            throw SlError(s.at, "return outside a function");
        // A copy: the returned expression may call further functions, which grow m_inlines.
        const Inline f = m_inlines.back();
        if (!s.kids.empty()) {
            if (f.result < 0)
                throw SlError(s.at, "a void function returns no value");
            const Value v = convert(expression(*s.kids[0], m_program.registers[size_t(f.result)].type),
                                    m_program.registers[size_t(f.result)].type, s.at);
            // The value is stored before the Return, whose frame number is the function's own, so
            // loops and ifs opened inside the function are left as well.
            emitOp(SvmOps::Move, {f.result, v.reg}, s.at);
        }
        emitOp(SvmOps::Return, {}, s.at, f.frame);
        return;
    }
    const int levels = int(s.number);
    const int innermostFunctionFrame = m_inlines.empty() ? -1 : m_inlines.back().frame;
    // callFunction() empties m_loopFrames, so a break inside a function cannot reach its caller's
    // loops.
    if (levels < 1 || levels > int(m_loopFrames.size()) ||
        m_loopFrames[m_loopFrames.size() - size_t(levels)] < innermostFunctionFrame)
        throw SlError(s.at, std::string(s.kind == SlNode::Break ? "break" : "continue") + " outside a loop");
    // Counts outward from the innermost loop: with loops at frames 1 and 4, break 2 picks frame 1.
    const int frame = m_loopFrames[m_loopFrames.size() - size_t(levels)];
    emitOp(s.kind == SlNode::Break ? SvmOps::Break : SvmOps::Continue, {}, s.at, frame);
}

SlCodeGenerator::Value SlCodeGenerator::condition(const SlNode& e)
{
    const Value c = expression(e, SvmType::Float);
    if (c.type != SvmType::Float || c.length > 0)
        throw SlError(e.at, "a condition must be a float or a comparison");
    return c;
}

SlCodeGenerator::Value SlCodeGenerator::convert(const Value& v, SvmType type, const SlToken& at)
{
    if (v.type == type)
        return v;
    // A single float can be widened to anything but a string; a triple can only become another
    // triple.
    const bool ok =
        (v.type == SvmType::Float && v.length == 0 && type != SvmType::String) || (svmIsTriple(v.type) && svmIsTriple(type));
    if (!ok)
        throw SlError(at, std::string("cannot use a ") + svmTypeName(v.type) + (v.length ? " array" : "") + " as a " +
                              svmTypeName(type));
    // No instruction is emitted and the register keeps its old type, so from here on the Value's
    // type counts and not the register's.
    if (svmIsTriple(v.type))
        return {v.reg, type, v.length}; // triples share their layout
    const int r = newRegister(type, v.length);
    emitOp(SvmOps::Move, {r, v.reg}, at);
    return valueOf(r);
}

SlCodeGenerator::Value SlCodeGenerator::name(const SlNode& e)
{
    // The innermost scope comes first, so a local or a parameter hides a global of the same name,
    // and PI too, which is tried last.
    for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
        const auto it = scope->find(e.text);
        if (it != scope->end())
            return valueOf(it->second);
    }
    for (const GlobalVariable& g : kGlobals)
        if (e.text == g.name) {
            // Searched before one is made, so that a global has a single register however often it
            // is named.
            int r = m_program.find(g.name, SvmRegister::Global);
            if (r < 0)
                r = newRegister(g.type, 0, SvmRegister::Global, g.name);
            return valueOf(r);
        }
    if (e.text == "PI")
        return valueOf(constantOf(kPi));
    throw SlError(e.at, "unknown variable '" + e.text + "'");
}

// hint is the type the surroundings would like. It steers bare tuples and the choice between
// library overloads but promises nothing, so callers that need a certain type still check or
// convert the result.
SlCodeGenerator::Value SlCodeGenerator::expression(const SlNode& e, SvmType hint)
{
    switch (e.kind) {
    case SlNode::Number:
        return valueOf(constantOf(float(e.number)));
    case SlNode::String:
        return valueOf(constantOf(e.text));
    case SlNode::Name:
        return name(e);
    case SlNode::Call:
        return call(e, hint);
    case SlNode::Unary: {
        const Value a = expression(*e.kids[0], hint);
        if (a.type == SvmType::String || a.length > 0 || (e.text == "!" && a.type != SvmType::Float))
            throw SlError(e.at, "bad operand of '" + e.text + "'");
        const int r = newRegister(a.type);
        emitOp(SvmOps::find(e.text == "-" ? "neg/=:x" : "!/f:f"), {r, a.reg}, e.at);
        return valueOf(r);
    }
    case SlNode::Binary: {
        // Code for both operands is emitted with no branch between them, so the right side of &&
        // and || is evaluated whatever the left side gives.
        const bool logic = e.text == "&&" || e.text == "||";
        const Value a = logic ? condition(*e.kids[0]) : expression(*e.kids[0], hint);
        const Value b = logic ? condition(*e.kids[1]) : expression(*e.kids[1], hint);
        return binary(e.at, e.text, a, b);
    }
    case SlNode::Assign: {
        const Value target = expression(*e.kids[0]);
        Value v = expression(*e.kids[1], target.type);
        // The first character of a compound operator is the operation: += becomes +, applied to
        // the target's present value.
        if (e.text != "=")
            v = binary(e.at, e.text.substr(0, 1), target, v);
        assign(*e.kids[0], v, e.at);
        return expression(*e.kids[0]);
    }
    case SlNode::Conditional:
        return conditional(e, hint);
    case SlNode::Index:
        return index(e);
    case SlNode::Cast:
        return cast(e);
    case SlNode::Tuple:
        // Only triple and matrix hints are handed on; with any other, the number of components
        // decides.
        return tuple(e, hint == SvmType::Matrix || (hint != SvmType::Void && svmIsTriple(hint)) ? hint : SvmType::Void);
    default:
        throw SlError(e.at, "expected an expression");
    }
}

void SlCodeGenerator::assign(const SlNode& target, const Value& value, const SlToken& at)
{
    if (target.kind == SlNode::Name) {
        const Value t = name(target);
        const SvmRegister& r = m_program.registers[size_t(t.reg)];
        // r refers into the register table and must be read before convert() runs, which may add a
        // register and move the table.
        if (r.role == SvmRegister::Constant)
            throw SlError(at, "cannot assign to '" + target.text + "'");
        if (t.length != value.length)
            throw SlError(at, "cannot assign arrays of different sizes");
        emitOp(SvmOps::Move, {t.reg, convert(value, t.type, at).reg}, at);
        return;
    }
    // target[index] = value
    const Value array = expression(*target.kids[0]);
    const Value i = expression(*target.kids[1], SvmType::Float);
    if (i.type != SvmType::Float)
        throw SlError(target.at, "an index must be a float");
    // An element of an array has the array's type, a component of a triple or matrix is a float.
    const SvmType element = array.length > 0 ? array.type : SvmType::Float;
    if (array.length == 0 && !svmIsTriple(array.type) && array.type != SvmType::Matrix)
        throw SlError(target.at, "only arrays, triples and matrices can be indexed");
    emitOp(SvmOps::find("setelement/a:fa"), {array.reg, i.reg, convert(value, element, at).reg}, at);
}

SlCodeGenerator::Value SlCodeGenerator::binary(const SlToken& at, const std::string& op, const Value& a, const Value& b)
{
    // Operators sit in the library table under their symbol, so they share the choice of overload
    // with functions. The empty Call node only carries the position for error messages.
    std::vector<Value> args = {a, b};
    SlNode call(SlNode::Call, at);
    return callLibrary(call, op, args, SvmType::Void);
}

SlCodeGenerator::Value SlCodeGenerator::conditional(const SlNode& e, SvmType hint)
{
    const Value c = condition(*e.kids[0]);
    const int branch = emitOp(SvmOps::If, {c.reg}, e.at);
    ++m_frames;
    const Value a = expression(*e.kids[1], hint);
    const int result = newRegister(a.type, a.length);
    emitOp(SvmOps::Move, {result, a.reg}, e.at);
    patch(branch, here());
    const int otherwise = emitOp(SvmOps::Else, {}, e.at);
    // The first branch's type is the hint, so in c ? P : (0, 0, 0) the tuple becomes a point and
    // not a color.
    Value b = expression(*e.kids[2], a.type);
    // A float beside a triple is promoted, whichever side it stands on: widen
    // the result, which the first branch's move then fills component-wise.
    if (a.type == SvmType::Float && a.length == 0 && svmIsTriple(b.type) && b.length == 0)
        m_program.registers[size_t(result)].type = b.type;
    // Covers the opposite case, a float second branch beside a triple, by widening it to the
    // result's type.
    b = convert(b, m_program.registers[size_t(result)].type, e.at);
    emitOp(SvmOps::Move, {result, b.reg}, e.at);
    patch(otherwise, here());
    emitOp(SvmOps::EndIf, {}, e.at);
    --m_frames;
    return valueOf(result);
}

SlCodeGenerator::Value SlCodeGenerator::index(const SlNode& e)
{
    const Value array = expression(*e.kids[0]);
    const Value i = expression(*e.kids[1], SvmType::Float);
    if (i.type != SvmType::Float || i.length > 0)
        throw SlError(e.at, "an index must be a float");
    if (array.type == SvmType::String && array.length == 0)
        return array; // a texture name with its first channel: the channel is not chosen here
    if (array.length == 0 && !svmIsTriple(array.type) && array.type != SvmType::Matrix)
        throw SlError(e.at, "only arrays, triples and matrices can be indexed");
    const int r = newRegister(array.length > 0 ? array.type : SvmType::Float);
    emitOp(SvmOps::find("element/a:af"), {r, array.reg, i.reg}, e.at);
    return valueOf(r);
}

SlCodeGenerator::Value SlCodeGenerator::tuple(const SlNode& e, SvmType type)
{
    const size_t n = e.kids.size();
    // With no type wanted, 16 components make a matrix and any other number is taken for a color,
    // so a bare pair fails as a color of the wrong size.
    if (type == SvmType::Void)
        type = n == 16 ? SvmType::Matrix : SvmType::Color;
    if (int(n) != svmWidth(type))
        throw SlError(e.at, std::string("a ") + svmTypeName(type) + " needs " + std::to_string(svmWidth(type)) + " components");
    std::vector<int> args = {newRegister(type)};
    for (const SlNodePtr& k : e.kids) {
        const Value v = expression(*k, SvmType::Float);
        if (v.type != SvmType::Float || v.length)
            throw SlError(k->at, "a component must be a float");
        args.push_back(v.reg);
    }
    emitOp(SvmOps::find("build/a:f*"), args, e.at);
    return valueOf(args[0]);
}

SlCodeGenerator::Value SlCodeGenerator::cast(const SlNode& e)
{
    const SvmType type = typeNamed(e.at, e.typeName);
    const SlNode& inner = *e.kids[0];
    // A tuple is built straight in the cast's type, so point (1, 2, 3) never passes through color.
    Value v = inner.kind == SlNode::Tuple ? tuple(inner, type) : expression(inner, type);
    if (type == SvmType::Float && svmIsTriple(v.type))
        throw SlError(e.at, "cannot cast a triple to float");
    v = convert(v, type, e.at);
    return e.text.empty() ? v : fromSpace(v, e.text, e.at);
}

SlCodeGenerator::Value SlCodeGenerator::fromSpace(const Value& v, const std::string& space, const SlToken& at)
{
    const int r = newRegister(v.type);
    const int s = constantOf(space);
    // Points, vectors and normals each have an operation of their own, as a matrix acts
    // differently on a position, a direction and a surface normal.
    switch (v.type) {
    case SvmType::Color:
        emitOp(SvmOps::find("colorfromspace/c:sc"), {r, s, v.reg}, at);
        break;
    case SvmType::Point:
        emitOp(SvmOps::find("transform/p:ssp"), {r, s, constantOf("current"), v.reg}, at);
        break;
    case SvmType::Vector:
        emitOp(SvmOps::find("vtransform/v:ssv"), {r, s, constantOf("current"), v.reg}, at);
        break;
    case SvmType::Normal:
        emitOp(SvmOps::find("ntransform/n:ssn"), {r, s, constantOf("current"), v.reg}, at);
        break;
    case SvmType::Matrix:
        emitOp(SvmOps::find("spacematrix/m:sm"), {r, s, v.reg}, at);
        break;
    default:
        throw SlError(at, std::string("a ") + svmTypeName(v.type) + " has no space");
    }
    return valueOf(r);
}

SlCodeGenerator::Value SlCodeGenerator::call(const SlNode& e, SvmType hint)
{
    static const char* const kComponents[] = {"xcomp", "ycomp", "zcomp"};
    // Arguments are generated without a hint, since their types are what chooses the callee. A
    // bare tuple of three is therefore a color here.
    std::vector<Value> args;
    for (const SlNodePtr& k : e.kids)
        args.push_back(expression(*k));
    for (int c = 0; c < 3; ++c)
        if (e.text == kComponents[c] && args.size() == 1 && svmIsTriple(args[0].type)) {
            const int r = newRegister(SvmType::Float);
            // ycomp(P) thus reads element 1 of P.
            emitOp(SvmOps::find("element/a:af"), {r, args[0].reg, constantOf(float(c))}, e.at);
            return valueOf(r);
        }
    if ((e.text == "comp") && args.size() == 2) {
        const int r = newRegister(SvmType::Float);
        emitOp(SvmOps::find("element/a:af"), {r, args[0].reg, convert(args[1], SvmType::Float, e.at).reg}, e.at);
        return valueOf(r);
    }
    // The length is known while compiling, so it becomes a constant; a single value gives 0.
    if (e.text == "arraylength" && args.size() == 1)
        return valueOf(constantOf(float(args[0].length)));
    const auto f = m_functions.find(e.text);
    // Goes from the latest definition to the earliest and takes the first that matches, not the
    // best one. If none does, the library is tried, so a user function replaces a library one only
    // for arguments it accepts.
    if (f != m_functions.end())
        for (auto it = f->second.rbegin(); it != f->second.rend(); ++it) {
            const SlNode& def = **it;
            if (def.kids.size() - 1 != args.size())
                continue;
            bool match = true;
            for (size_t k = 0; k < args.size(); ++k) {
                const SvmType want = typeNamed(def.kids[k]->at, def.kids[k]->typeName);
                // A float may stand in for a wider type, but not for an output formal, which
                // shares the caller's register and leaves no room for a conversion.
                match &= want == args[k].type || (svmIsTriple(want) && svmIsTriple(args[k].type)) ||
                         (args[k].type == SvmType::Float && !def.kids[k]->output && want != SvmType::String);
            }
            if (match)
                return callFunction(e, def, args);
        }
    // min and max take any number of values, folded pairwise.
    if ((e.text == "min" || e.text == "max") && args.size() > 2) {
        // max(a, b, c) becomes max(max(a, b), c).
        Value folded = args[0];
        for (size_t k = 1; k < args.size(); ++k)
            folded = callLibrary(e, e.text, {folded, args[k]}, hint);
        return folded;
    }
    return callLibrary(e, e.text, args, hint);
}

SlCodeGenerator::Value SlCodeGenerator::callLibrary(const SlNode& e, const std::string& fn, std::vector<Value> args, SvmType hint)
{
    int best = -1, bestScore = 0;
    // Starts past the control instructions, so that no source name can select one.
    for (int op = SvmOps::ControlCount; op < SvmOps::count(); ++op) {
        const SvmOp& o = SvmOps::op(op);
        if (fn != o.name)
            continue;
        const std::string sig = o.args;
        const bool repeat = !sig.empty() && sig.back() == '*';
        // The code before the star may repeat from zero times up: f* has fixed = 1 and accepts any
        // number of floats, none included.
        const size_t fixed = repeat ? sig.size() - 1 : sig.size();
        if (repeat ? args.size() < fixed - 1 : args.size() != fixed)
            continue;
        // The weakest argument sets the score: 2 if all fit as they are, 1 if a float must be
        // widened, 0 for no fit. A result of the hinted type adds 1, so an exact overload with
        // another result and a widening one with the hinted result both reach 2.
        int score = 2;
        for (size_t k = 0; k < args.size() && score; ++k)
            score = std::min(score, fit(args[k].type, args[k].length, k < fixed ? sig[k] : sig[fixed - 1]));
        if (score && resultType(o.result[0]) == hint)
            ++score;
        // Strictly greater, so on a tie the earlier entry wins and the order of the table matters.
        if (score > bestScore) {
            best = op;
            bestScore = score;
        }
    }
    if (best < 0) {
        std::string types;
        for (const Value& a : args)
            types += (types.empty() ? "" : ", ") + std::string(svmTypeName(a.type)) + (a.length ? "[]" : "");
        throw SlError(e.at, "no function or operator '" + fn + "' takes (" + types + ")");
    }
    const SvmOp& o = SvmOps::op(best);
    const std::string sig = o.args;
    SvmType result = resultType(o.result[0]);
    // '=' gives the first argument's type, '>' that of the first triple among the arguments:
    // (float, color) gives color, (float, float) gives float.
    if (o.result[0] == '=' || o.result[0] == '>') {
        result = args[0].type;
        if (o.result[0] == '>')
            for (const Value& a : args) {
                // A leading name (a spline's basis) is no value to widen.
                if (result == SvmType::String)
                    result = a.type;
                if (svmIsTriple(a.type)) {
                    result = a.type;
                    break;
                }
            }
    }
    // Floats are widened only where the signature asks for a triple; 't' names no particular kind,
    // so vector is used.
    for (size_t k = 0; k < args.size() && k < sig.size(); ++k)
        if (std::strchr("cpvnt", sig[k]) && args[k].type == SvmType::Float)
            args[k] = convert(args[k], sig[k] == 't' ? SvmType::Vector : resultType(sig[k]), e.at);
    std::vector<int> regs;
    const int r = result == SvmType::Void ? -1 : newRegister(result);
    if (r >= 0)
        regs.push_back(r);
    for (const Value& a : args)
        regs.push_back(a.reg);
    emitOp(best, regs, e.at);
    return r >= 0 ? valueOf(r) : Value{};
}

SlCodeGenerator::Value SlCodeGenerator::callFunction(const SlNode& e, const SlNode& function, const std::vector<Value>& args)
{
    // Calls are expanded while compiling, whatever conditions guard them at run time, so a
    // recursive function ends here even if its recursion would stop by itself.
    if (int(m_inlines.size()) >= kMaxInlineDepth)
        throw SlError(e.at, "function '" + function.text + "' calls itself too deeply (at most " +
                                std::to_string(kMaxInlineDepth) + " levels of calls)");
    const SvmType type = typeNamed(function.at, function.typeName);
    const int result = type == SvmType::Void ? -1 : newRegister(type);
    emitOp(SvmOps::Function, {}, e.at);
    m_inlines.push_back({m_frames++, result, &function});
    const std::vector<int> savedLoops = std::move(m_loopFrames);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    m_loopFrames.clear();
    std::map<std::string, int> formals;
    for (size_t k = 0; k < args.size(); ++k) {
        const SlNode& formal = *function.kids[k];
        const SvmType want = typeNamed(formal.at, formal.typeName);
        if (formal.output) {
            // Output formals share the caller's variable.
            formals[formal.text] = args[k].reg;
            continue;
        }
        const Value v = convert(args[k], want, e.at);
        // A fresh register, so that assigning to the formal inside the function leaves the
        // caller's variable alone.
        const int copy = newRegister(want, v.length);
        emitOp(SvmOps::Move, {copy, v.reg}, e.at);
        formals[formal.text] = copy;
    }
    // A function sees its formals and the globals, not the caller's locals;
    // one defined inside the shader also sees the variables of the blocks
    // around its definition, when called from within them.
    std::vector<std::map<std::string, int>> savedScopes = std::move(m_scopes);
    const auto nested = m_nestedDepth.find(&function);
    // m_inlines already holds this call, so a size of 1 means it comes straight from the shader's
    // own code and not from another function.
    const bool lexical = nested != m_nestedDepth.end() && m_inlines.size() == 1 && nested->second <= savedScopes.size();
    // A function defined with 3 scopes open sees the first 3 of the caller's; otherwise just the
    // outermost one stays in view.
    m_scopes.assign(savedScopes.begin(), savedScopes.begin() + std::ptrdiff_t(lexical ? nested->second : 1));
    m_scopes.push_back(formals);
    statement(*function.kids.back());
    m_scopes = std::move(savedScopes);
    m_loopFrames = savedLoops;
    m_inlines.pop_back();
    --m_frames;
    emitOp(SvmOps::FunctionEnd, {}, e.at);
    return result >= 0 ? valueOf(result) : Value{};
}
