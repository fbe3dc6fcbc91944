/*
 * Turns shader code into text and back, and answers questions about the registers and operations
 * it uses. toText writes a version line, a shader line, the registers, the instructions and last a
 * checksum of everything before it; fromText reads those lines into a scratch program, and read
 * does so for a file on disk. Operands are plain register indices, so operandsFit checks them only
 * at the checksum line, when the whole register list is known. The caller's program is assigned
 * only once these checks have passed.
 */
#include "svmprogram.h"

#include "slotext.h"
#include "svmops.h"

#include <QFile>

#include <cstdio>
#include <set>
#include <sstream>
#include <zlib.h>

namespace {

// Indexed by SvmRegister::Role when writing and searched when reading, so the order must follow
// the enum: "param" stands at 3, as Parameter does.
const char* const kRoles[] = {"temp", "local", "global", "param", "const"};

// Takes the whole word as a decimal number from lo to hi, both included; value stays untouched on
// failure.
bool toInt(const std::string& word, int& value, int lo, int hi)
{
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    // An empty word needs its own test, because strtol leaves end at the terminator and would let
    // it pass as 0. For "12x" end stops at the x, so the word is refused.
    if (word.empty() || *end != '\0' || v < lo || v > hi)
        return false;
    value = int(v);
    return true;
}

unsigned long checksum(const std::string& text)
{
    return crc32(0L, reinterpret_cast<const Bytef*>(text.data()), uInt(text.size()));
}

// Whether a register suits one letter of an operation's signature. X wants an array of floats or
// triples, a and A take anything, and a letter without a case of its own, such as the t passed
// below, means a single triple.
bool fitsCode(const SvmRegister& r, char code)
{
    const int w = svmWidth(r.type);
    switch (code) {
    case 'f':
        return r.type == SvmType::Float && r.length == 0;
    case 's':
        return r.type == SvmType::String && r.length == 0;
    case 'm':
        return r.type == SvmType::Matrix && r.length == 0;
    case 'x':
        return (w == 1 || w == 3) && r.length == 0;
    case 'X':
        return (w == 1 || w == 3) && r.length > 0;
    case 'a':
    case 'A':
        return true;
    default:
        return w == 3 && r.length == 0;
    }
}

// Checks that an instruction's operands are registers of the kinds its operation reads, so
// that a damaged or hand-made file cannot make the machine read outside its registers.
bool operandsFit(const SvmProgram& program, const SvmInstruction& in)
{
    const SvmOp& op = SvmOps::op(in.op);
    // Must come first: the checks below index the registers with these operands without testing
    // them again.
    for (int a : in.args)
        if (a < 0 || a >= int(program.registers.size()))
            return false;
    const std::string result = op.result;
    const std::string sig = op.args;
    // A trailing star lets the code before it repeat; fixed counts the codes without the star.
    const bool repeat = !sig.empty() && sig.back() == '*';
    const size_t fixed = repeat ? sig.size() - 1 : sig.size();
    if (in.op < SvmOps::ControlCount) {
        // A move may not mix strings with numbers. The count is tested first so that both operands
        // exist when they are read.
        if (in.op == SvmOps::Move)
            return in.args.size() == 2 && (program.registers[size_t(in.args[0])].type == SvmType::String) ==
                                              (program.registers[size_t(in.args[1])].type == SvmType::String);
        size_t n = in.args.size();
        switch (in.op) {
        case SvmOps::ParameterInit:
            return n == 1;
        case SvmOps::If:
        case SvmOps::LoopTest:
            return n == 1 && fitsCode(program.registers[size_t(in.args[0])], 'f');
        case SvmOps::IlluminanceNext:
        case SvmOps::Illuminate:
        case SvmOps::Solar: {
            // The number of leading position operands: solar has none, the other two have one.
            const size_t position = in.op == SvmOps::Solar ? 0 : 1;
            // illuminance may name a light category last.
            const bool named = in.op == SvmOps::IlluminanceNext && n > 0 &&
                               program.registers[size_t(in.args.back())].type == SvmType::String &&
                               program.registers[size_t(in.args.back())].length == 0;
            n -= named ? 1 : 0;
            // What remains is either the position alone or the position, an axis and an angle: 1
            // or 3 operands for illuminate, 0 or 2 for solar. Only the last of these, at position
            // + 1, is a float; the others are triples.
            if (n != position && n != position + 2)
                return false;
            for (size_t k = 0; k < n; ++k)
                if (!fitsCode(program.registers[size_t(in.args[k])], k == position + 1 ? 'f' : 't'))
                    return false;
            return true;
        }
        case SvmOps::GatherNext: {
            // hit flag, category, P, direction, angle, samples, then pairs of name and variable
            // (of any kind: the hit shader's variables are).
            const char* codes = "fsttff";
            if (n < 6 || (n - 6) % 2 != 0)
                return false;
            for (size_t k = 0; k < n; ++k) {
                const SvmRegister& r = program.registers[size_t(in.args[k])];
                // Six operands come before the pairs, so an even k is a name and an odd k its
                // variable: with n = 8, operand 6 must be a string and 7 may be anything.
                if (!fitsCode(r, k < 6 ? codes[k] : k % 2 == 0 ? 's' : 'a'))
                    return false;
            }
            return true;
        }
        default:
            return n == 0;
        }
    }
    // With a result, operand 0 is the destination and the arguments start at 1; a result of "0"
    // means there is no destination.
    const size_t first = result == "0" ? 0 : 1;
    // The repeated code may occur zero times, hence the one less. A signature of the form "sf*"
    // with a result has fixed = 2 and needs at least 1 + 2 - 1 = 2 operands.
    if (in.args.size() < first + fixed - (repeat ? 1 : 0) || (!repeat && in.args.size() != first + fixed))
        return false;
    for (size_t k = first; k < in.args.size(); ++k) {
        // Operands past the fixed part are all held to the last code, the repeating one.
        const char code = k - first < fixed ? sig[k - first] : sig[fixed - 1];
        if (!fitsCode(program.registers[size_t(in.args[k])], code))
            return false;
    }
    if (first == 0)
        return true;
    const SvmRegister& dst = program.registers[size_t(in.args[0])];
    if (result == "a") {
        // build fills one value from its parts, one operand per float: three for a triple, sixteen
        // for a matrix.
        if (std::string(op.name) == "build")
            return dst.type != SvmType::String && dst.length == 0 && int(in.args.size()) - 1 == dst.floats();
        const SvmRegister& array = program.registers[size_t(in.args[std::string(op.name) == "element" ? 1 : 0])];
        const SvmRegister& value = program.registers[size_t(in.args[2])];
        const int stride = array.length > 0 ? svmWidth(array.type) : 1;
        const bool strings = array.type == SvmType::String;
        return (value.type == SvmType::String) == strings && value.length == 0 &&
               (strings || svmWidth(value.type) == stride || svmWidth(value.type) == 1);
    }
    if (result == "=" || result == ">")
        return dst.length == 0 && (svmWidth(dst.type) == 1 || svmWidth(dst.type) == 3 || dst.type == SvmType::Matrix);
    // The four triple codes for a result all become t, so a color result may land in a point
    // register; any other letter is tested as it stands.
    return fitsCode(dst, result[0] == 'c' || result[0] == 'p' || result[0] == 'v' || result[0] == 'n' ? 't' : result[0]);
}

} // namespace

// The role has to match as well as the name, so a local that shares a parameter's name is not
// taken for it. The first match wins.
int SvmProgram::find(const std::string& name, SvmRegister::Role role) const
{
    for (size_t i = 0; i < registers.size(); ++i)
        if (registers[i].role == role && registers[i].name == name)
            return int(i);
    return -1;
}

bool SvmProgram::uses(int op) const
{
    for (const SvmInstruction& in : code)
        if (in.op == op)
            return true;
    return false;
}

// Control operations are left out by the ControlCount bound, and the set lists a function once
// however often it is called.
std::set<std::string> SvmProgram::calledFunctions() const
{
    std::set<std::string> names;
    for (const SvmInstruction& in : code)
        if (in.op >= SvmOps::ControlCount)
            names.insert(SvmOps::op(in.op).name);
    return names;
}

// Goes by the operation's name alone, whatever its operands are.
bool SvmProgram::usesDerivatives() const
{
    // Texture lookups filter over the area their coordinates cross between neighbours.
    static const std::set<std::string> differencing = {"Du",   "Dv",         "Deriv",   "calculatenormal",
                                                       "area", "filterstep", "texture", "environment"};
    for (const SvmInstruction& in : code)
        if (in.op >= SvmOps::ControlCount && differencing.count(SvmOps::op(in.op).name))
            return true;
    return false;
}

// The order is part of the format: fromText works out line numbers on the basis of one version
// line, one shader line, then registers, then instructions.
std::string SvmProgram::toText() const
{
    std::ostringstream out;
    out << "code " << codeVersion << "\n";
    out << "shader " << kind << " " << SloText::quoted(name) << " " << SloText::quoted(source) << "\n";
    char number[32];
    for (const SvmRegister& r : registers) {
        out << "register " << svmTypeName(r.type) << " " << r.length << " " << kRoles[r.role] << " " << (r.output ? 1 : 0) << " "
            << SloText::quoted(r.name) << " " << SloText::quoted(r.text);
        for (float v : r.value) {
            // Nine significant digits are enough for a float to read back as the same value.
            std::snprintf(number, sizeof number, "%.9g", double(v));
            out << " " << number;
        }
        out << "\n";
    }
    for (const SvmInstruction& in : code) {
        out << "op " << SvmOps::key(in.op) << " " << in.line << " " << in.jump;
        for (int a : in.args)
            out << " " << a;
        out << "\n";
    }
    const std::string body = out.str();
    // The checksum covers the body up to and including its last newline; fromText cuts out the
    // same range.
    std::snprintf(number, sizeof number, "%08lx", checksum(body));
    return body + "checksum " + number + "\n";
}

bool SvmProgram::fromText(const std::string& text, SvmProgram& program, std::string& error)
{
    // The newline in front keeps "code " from matching in the middle of a line, and means the
    // section cannot be the very start of the text.
    size_t start = text.find("\ncode ");
    if (start == std::string::npos) {
        error = "holds no shader code (compiled by an older shaderdl); compile it again";
        return false;
    }
    ++start;
    const size_t sum = text.find("\nchecksum ", start);
    std::istringstream in(text.substr(start));
    std::string line;
    std::vector<std::string> w;
    std::getline(in, line);
    // The version is settled before anything else is judged, so a file of another version is
    // reported as such and not as damaged.
    if (!SloText::splitLine(line, w) || w.size() != 2 || w[1] != std::to_string(codeVersion)) {
        error = "holds shader code of version " + (w.size() > 1 ? w[1] : std::string("?")) + ", this renderer runs version " +
                std::to_string(codeVersion) + "; compile it again";
        return false;
    }
    if (sum == std::string::npos) {
        error = "damaged: the shader code is cut short";
        return false;
    }
    char expected[32];
    // sum points at the newline before the checksum line, and the + 1 keeps that newline in the
    // range.
    std::snprintf(expected, sizeof expected, "%08lx", checksum(text.substr(start, sum + 1 - start)));
    SvmProgram p;
    int lineNumber = 1;
    auto fail = [&](const std::string& reason) {
        error = "damaged: code line " + std::to_string(lineNumber) + ": " + reason;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!SloText::splitLine(line, w) || w.empty())
            return fail("unreadable line");
        // The checksum line ends the reading; text after it is ignored.
        if (w[0] == "checksum") {
            if (w.size() != 2 || w[1] != expected)
                return fail("checksum does not match");
            for (size_t i = 0; i < p.code.size(); ++i) {
                const SvmInstruction& ins = p.code[i];
                // Jumps are checked here because the instruction count is now final. A target
                // equal to the count, one past the last instruction, is allowed, and -1 passes as
                // no target.
                if (ins.jump > int(p.code.size()) || !operandsFit(p, ins)) {
                    lineNumber = int(p.registers.size() + i) + 3;
                    return fail("operands do not fit \"" + SvmOps::key(ins.op) + "\"");
                }
            }
            program = std::move(p);
            return true;
        }
        if (w[0] == "shader" && w.size() == 4) {
            p.kind = w[1];
            p.name = w[2];
            p.source = w[3];
        } else if (w[0] == "register" && w.size() >= 7) {
            SvmRegister r;
            int role = 0, output = 0;
            // No register may be void. The length limit also keeps floats() within an int: 16
            // times 2 to the 20th is 2 to the 24th.
            if (!svmTypeFromName(w[1], r.type) || r.type == SvmType::Void || !toInt(w[2], r.length, 0, 1 << 20) ||
                !toInt(w[4], output, 0, 1))
                return fail("bad register");
            for (role = 0; role < 5 && w[3] != kRoles[role]; ++role) {
            }
            if (role == 5)
                return fail("bad register role");
            r.role = SvmRegister::Role(role);
            r.output = output != 0;
            r.name = w[5];
            r.text = w[6];
            for (size_t i = 7; i < w.size(); ++i)
                r.value.push_back(std::strtof(w[i].c_str(), nullptr));
            // Values are optional, but when present they must fill the register: a color array of
            // length 4 needs 12. A string register has room for no floats, so it may carry none.
            if (!r.value.empty() && int(r.value.size()) != r.floats())
                return fail("register value of the wrong size");
            p.registers.push_back(std::move(r));
        } else if (w[0] == "op" && w.size() >= 4) {
            SvmInstruction ins;
            ins.op = SvmOps::find(w[1]);
            if (ins.op < 0)
                return fail("unknown operation \"" + w[1] + "\"");
            if (!toInt(w[2], ins.line, 0, 1 << 30) || !toInt(w[3], ins.jump, -1, 1 << 30))
                return fail("bad operation");
            for (size_t i = 4; i < w.size(); ++i) {
                int a = 0;
                if (!toInt(w[i], a, 0, 1 << 30))
                    return fail("bad operand");
                ins.args.push_back(a);
            }
            p.code.push_back(std::move(ins));
        } else {
            return fail("unknown line");
        }
    }
    // Reached when the lines run out before a checksum line was met.
    return fail("missing checksum");
}

bool SvmProgram::read(const std::string& path, SvmProgram& program, std::string& error)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": cannot be read";
        return false;
    }
    if (!fromText(file.readAll().toStdString(), program, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
