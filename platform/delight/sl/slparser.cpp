/*
 * Checks a token list by recursive descent and folds constant expressions on the way. parse()
 * calls definition() until the End token; parameter lists go through formals(), formalGroup() and
 * declarator() to setDefault(), which stores the folded default, while block() and statement()
 * only check syntax and drop the values. The expression methods run from expression(), the loosest
 * binding, down to primary(), and return an empty SlConstant for what they cannot fold. They share
 * the cursor's position and m_depth, and a fault leaves through fail() as an exception.
 */
#include "slparser.h"

#include "slerror.h"

#include <cmath>
#include <cstring>

namespace slparser {

const char* const typeWords[] = {"float", "color", "point", "vector", "normal", "matrix", "string"};
const char* const loopWords[] = {"illuminance", "illuminate", "solar", "gather"};
const char* const assignOps[] = {"=", "+=", "-=", "*=", "/="};
// Binary operators from loosest to tightest binding.
const std::vector<std::vector<const char*>> binaryLevels = {
    {"||"}, {"&&"}, {"==", "!="}, {"<", ">", "<=", ">="}, {"+", "-"}, {"*", "/", ".", "^"}};
const float pi = 3.14159265358979f;
// Limit for m_depth, which statement() and unary() share: the 257th guard alive at once fails.
const int maxNesting = 256;

struct ConstantFunction {
    const char* name;
    double (*apply)(double);
};
double toRadians(double d)
{
    return d * pi / 180.0;
}
double toDegrees(double r)
{
    return r * 180.0 / pi;
}
const ConstantFunction constantFunctions[] = {
    {"radians", toRadians},
    {"degrees", toDegrees},
    {"sin", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"abs", [](double x) { return std::fabs(x); }},
    {"exp", [](double x) { return std::exp(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
};

std::string defaultSpace(SLO_TYPE type)
{
    switch (type) {
    case SLO_TYPE_COLOR:
        return "rgb";
    case SLO_TYPE_POINT:
    case SLO_TYPE_VECTOR:
    case SLO_TYPE_NORMAL:
    case SLO_TYPE_MATRIX:
        return "current";
    default:
        return "";
    }
}

} // namespace slparser

// The base class is built before m_tokens, so the cursor gets a reference to a vector that does
// not exist yet and must not read it in its constructor. The vector is not changed after this
// constructor, which keeps the token references held across next() valid.
SlParser::SlParser(std::vector<SlToken> tokens) : SlTokenCursor(m_tokens), m_tokens(std::move(tokens))
{
    // Loops such as the one in parse() end on an End token, so a list without one gets a closing
    // token.
    if (m_tokens.empty() || m_tokens.back().kind != SlToken::End)
        m_tokens.push_back(SlToken());
}

SlParser::NestingGuard::NestingGuard(SlParser& parser) : m_parser(parser)
{
    // The count is taken back before fail() throws, as the destructor does not run for an object
    // whose constructor threw.
    if (++m_parser.m_depth > slparser::maxNesting) {
        --m_parser.m_depth;
        m_parser.fail(m_parser.peek(), "statements or expressions nested too deeply");
    }
}

const SlToken& SlParser::expect(const char* punct)
{
    if (!peek().is(punct))
        fail(peek(), std::string("expected '") + punct + "' before " + peek().describe());
    return next();
}

const SlToken& SlParser::expectIdentifier(const char* what)
{
    if (peek().kind != SlToken::Identifier)
        fail(peek(), std::string("expected ") + what + ", found " + peek().describe());
    return next();
}

void SlParser::fail(const SlToken& at, const std::string& message) const
{
    throw SlError(at, message);
}

void SlParser::warn(const SlToken& at, const std::string& message)
{
    // The error is built only for its "file:line: message" text and is not thrown.
    m_warnings.push_back(SlError(at, "warning: " + message).what());
}

bool SlParser::atTypeName(size_t ahead) const
{
    return peek(ahead).kind == SlToken::Identifier && oneOf(slparser::typeWords, peek(ahead).text);
}

// A declaration starts with qualifiers or a type followed by a name.
bool SlParser::atDeclaration() const
{
    const SlToken& t = peek();
    if (t.isWord("extern") || t.isWord("uniform") || t.isWord("varying") || t.isWord("output"))
        return true;
    // The name after the type tells a declaration, float x, from a cast used as an expression,
    // float (x).
    return (atTypeName() || t.isWord("void")) && peek(1).kind == SlToken::Identifier;
}

ShaderDescription SlParser::parse()
{
    ShaderDescription description;
    bool haveShader = false;
    while (peek().kind != SlToken::End)
        definition(description, haveShader);
    if (!haveShader)
        fail(peek(), "no shader definition found");
    return description;
}

void SlParser::definition(ShaderDescription& description, bool& haveShader)
{
    const SlToken& start = peek();
    if (start.is("}"))
        fail(start, "unmatched '}'");
    int kind = start.kind == SlToken::Identifier ? ShaderDescription::kindFromName(start.text) : SLO_KIND_NONE;
    if (kind != SLO_KIND_NONE) {
        if (haveShader)
            fail(start, "more than one shader definition");
        next();
        description.kind = kind;
        description.name = expectIdentifier("a shader name").text;
        expect("(");
        description.parameters = formals(true);
        block();
        haveShader = true;
        return;
    }
    if (!atTypeName() && !start.isWord("void"))
        fail(start, "expected a shader or function definition, found " + start.describe());
    next();
    expectIdentifier("a function name");
    expect("(");
    formals(false);
    block();
}

// Parameters up to and including the closing ')'. Shader parameters need constant
// array sizes and get their defaults folded; function parameters do not.
std::vector<ShaderParameter> SlParser::formals(bool isShader)
{
    std::vector<ShaderParameter> parameters;
    // Groups are separated by ';' and one may also stand before the ')', as in (float a, b; color
    // c;). At the End token formalGroup() fails for want of a type, so the loop ends.
    while (!accept(")")) {
        formalGroup(parameters, isShader);
        if (!accept(";") && !peek().is(")"))
            fail(peek(), "expected ';' or ')' after parameter, found " + peek().describe());
    }
    return parameters;
}

void SlParser::formalGroup(std::vector<ShaderParameter>& parameters, bool isShader)
{
    ShaderParameter prototype;
    if (peek().isWord("output")) {
        next();
        prototype.output = true;
    }
    if (peek().isWord("uniform") || peek().isWord("varying"))
        prototype.uniform = next().text == "uniform";
    if (!atTypeName())
        fail(peek(), "expected a parameter type, found " + peek().describe());
    prototype.type = ShaderParameter::typeFromName(next().text);
    do {
        // Each name starts from a copy of the prototype: uniform float a, b gives two uniform
        // floats, while array size and default belong to one name.
        ShaderParameter parameter = prototype;
        const SlToken& name = declarator(parameter, isShader);
        for (const ShaderParameter& earlier : parameters)
            if (earlier.name == parameter.name)
                fail(name, "parameter '" + parameter.name + "' declared twice");
        parameters.push_back(std::move(parameter));
    } while (accept(","));
}

const SlToken& SlParser::declarator(ShaderParameter& parameter, bool isShaderParameter)
{
    const SlToken& nameToken = expectIdentifier("a name");
    parameter.name = nameToken.text;
    if (accept("["))
        parameter.arrayLength = arraySize(parameter.name, isShaderParameter);
    std::vector<SlConstant> values;
    const SlToken& at = peek();
    if (accept("=")) {
        if (accept("{")) {
            // An arrayLength of 0 means not an array, so a braced list is refused even if it has
            // one value.
            if (parameter.arrayLength == 0)
                fail(at, "'" + parameter.name + "' is not an array");
            do
                values.push_back(conditional());
            while (accept(","));
            expect("}");
        } else {
            values.push_back(conditional());
        }
    }
    // For locals and function parameters the values have now been checked for syntax and are
    // dropped.
    if (isShaderParameter)
        setDefault(parameter, values, at);
    return nameToken;
}

// The size between '[' and ']'; function parameters and locals may leave it open.
int SlParser::arraySize(const std::string& name, bool required)
{
    const SlToken& at = peek();
    SlConstant size = at.is("]") ? SlConstant() : conditional();
    expect("]");
    // Only a non-zero length matters here: it lets declarator() accept a braced list, as in float
    // a[] = {1, 2}, and the real size is not kept.
    if (!required)
        return 1;
    // The tests run in order, first for a value, then a scalar, then its range, so floats[0] is
    // read only if present and the conversion to int cannot overflow. 4 passes; 0, 2.5 and an open
    // [] fail.
    if (!size || !size->isScalar() || size->floats[0] < 1 || size->floats[0] > 100000 ||
        size->floats[0] != std::floor(size->floats[0]))
        fail(at, "array '" + name + "' needs a positive constant size");
    return int(size->floats[0]);
}

void SlParser::setDefault(ShaderParameter& p, const std::vector<SlConstant>& values, const SlToken& at)
{
    int elements = p.elementCount();
    // Without values the elements all get the fallback, but a given list must match exactly: three
    // values for four elements is a fault.
    if (!values.empty() && int(values.size()) != elements)
        fail(at, "'" + p.name + "' has " + std::to_string(elements) + " elements but " + std::to_string(values.size()) +
                     " initial values");
    p.space = slparser::defaultSpace(p.type);
    for (int i = 0; i < elements; ++i) {
        SlConstant value = values.empty() ? SlConstant() : values[size_t(i)];
        // An initial value that did not fold, such as a call to a helper function, is accepted
        // with a warning and the element takes the fallback.
        if (!value && !values.empty())
            warn(at, "default of '" + p.name + "' is not a constant; zero is used");
        SlValue fallback = p.type == SLO_TYPE_STRING ? SlValue::string("") : SlValue::scalar(0);
        SlConstant converted = (value ? *value : fallback).convertedTo(p.type);
        if (!converted)
            fail(at, std::string("cannot initialise ") + ShaderParameter::typeName(p.type) + " '" + p.name + "' with this value");
        // One space serves the whole parameter; for an array the first element decides it.
        if (i == 0 && !converted->space.empty())
            p.space = converted->space;
        if (p.type == SLO_TYPE_STRING)
            p.strings.push_back(converted->text);
        else
            p.floats.insert(p.floats.end(), converted->floats.begin(), converted->floats.end());
    }
}

void SlParser::block()
{
    const SlToken& open = expect("{");
    while (!accept("}")) {
        // Names the opening brace; statement() would otherwise fail at the end of the file, far
        // from it.
        if (peek().kind == SlToken::End)
            fail(open, "'{' is never closed");
        statement();
    }
}

void SlParser::statement()
{
    NestingGuard guard(*this);
    const SlToken& t = peek();
    if (t.is("{")) {
        block();
    } else if (accept(";")) {
    } else if (t.isWord("if") || t.isWord("while")) {
        bool isIf = t.isWord("if");
        next();
        expect("(");
        expression();
        expect(")");
        statement();
        // A while must not take an else. Nested ifs need no extra care: the inner statement() has
        // already taken its own else, so this one belongs to the outer if.
        if (isIf && peek().isWord("else")) {
            next();
            statement();
        }
    } else if (t.isWord("for")) {
        next();
        expect("(");
        if (!peek().is(";"))
            expression();
        expect(";");
        if (!peek().is(";"))
            expression();
        expect(";");
        if (!peek().is(")"))
            expression();
        expect(")");
        statement();
    } else if (t.kind == SlToken::Identifier && oneOf(slparser::loopWords, t.text)) {
        bool isGather = t.isWord("gather");
        next();
        expect("(");
        callArguments();
        statement();
        if (isGather && peek().isWord("else")) {
            next();
            statement();
        }
    } else if (t.isWord("return")) {
        next();
        if (!peek().is(";"))
            expression();
        endStatement();
    } else if (t.isWord("break") || t.isWord("continue")) {
        next();
        if (peek().kind == SlToken::Number)
            next();
        endStatement();
    } else if (t.isWord("else")) {
        fail(t, "'else' without 'if'");
    } else if (atDeclaration()) {
        localDeclaration();
    } else {
        expression();
        endStatement();
    }
}

void SlParser::localDeclaration()
{
    while (peek().isWord("extern") || peek().isWord("uniform") || peek().isWord("varying") || peek().isWord("output"))
        next();
    if (!atTypeName() && !peek().isWord("void"))
        fail(peek(), "expected a type, found " + peek().describe());
    bool isVoid = next().isWord("void");
    // The cursor is on the name, so a '(' one token ahead marks a nested function, not a variable.
    if (peek(1).is("(")) { // a nested function
        next();
        next();
        formals(false);
        block();
        return;
    }
    if (isVoid)
        fail(peek(), "variables cannot be void");
    do {
        ShaderParameter variable;
        declarator(variable, false);
    } while (accept(","));
    endStatement();
}

// Arguments up to and including the closing ')'.
void SlParser::callArguments()
{
    if (accept(")"))
        return;
    do
        expression();
    while (accept(","));
    expect(")");
}

void SlParser::endStatement()
{
    if (accept(";"))
        return;
    // Reports the last token read, so the fault names the line that lacks the ';' and not the one
    // after.
    fail(previous(), "expected ';' at end of statement, found " + peek().describe());
}

SlConstant SlParser::expression()
{
    SlConstant value = conditional();
    if (peek().kind == SlToken::Punct && oneOf(slparser::assignOps, peek().text)) {
        // The right side goes back to expression(), so a = b = 1 groups from the right. An
        // assignment does not fold.
        next();
        expression();
        return std::nullopt;
    }
    return value;
}

SlConstant SlParser::conditional()
{
    SlConstant value = binary(0);
    if (accept("?")) {
        // Both branches are parsed but neither is chosen, so even 1 ? 2 : 3 counts as not
        // constant.
        expression();
        expect(":");
        conditional();
        return std::nullopt;
    }
    return value;
}

SlConstant SlParser::binary(int level)
{
    // Each level reads its operands from the next tighter one; past the last level, 5, come the
    // unary operators.
    if (level == int(slparser::binaryLevels.size()))
        return unary();
    SlConstant left = binary(level + 1);
    while (peek().kind == SlToken::Punct && oneOf(slparser::binaryLevels[size_t(level)], peek().text)) {
        char op = next().text[0];
        SlConstant right = binary(level + 1);
        // The other operators are parsed but not folded; their first character is enough to tell
        // them apart from these four.
        bool folds = std::strchr("+-*/", op) != nullptr;
        // Folding goes left to right: 1 - 2 - 3 gives -1 and then -4. One operand that is not
        // constant empties the result for the rest of the chain.
        left = (folds && left && right) ? SlValue::arithmetic(op, *left, *right) : std::nullopt;
    }
    return left;
}

SlConstant SlParser::unary()
{
    NestingGuard guard(*this);
    if (accept("-")) {
        SlConstant value = unary();
        return value ? SlValue::arithmetic('*', SlValue::scalar(-1), *value) : std::nullopt;
    }
    if (accept("+"))
        return unary();
    if (accept("!") || accept("++") || accept("--")) {
        unary();
        return std::nullopt;
    }
    if (atTypeName() && !peek(1).is("="))
        return typecast();
    return postfix();
}

// float x, color "hsv" (h, s, v), point "shader" (0, 0, 0), matrix "current" (...).
SlConstant SlParser::typecast()
{
    SLO_TYPE type = ShaderParameter::typeFromName(next().text);
    std::string space;
    // After the type string a literal is the value itself, not the name of a space.
    if (peek().kind == SlToken::String && type != SLO_TYPE_STRING)
        space = next().text;
    // The operand is a unary expression, so color 0.5 * 2 casts 0.5 and then multiplies.
    SlConstant value = unary();
    if (!value)
        return std::nullopt;
    SlConstant cast = value->convertedTo(type);
    if (cast && !space.empty())
        cast->space = space;
    return cast;
}

SlConstant SlParser::postfix()
{
    SlConstant value = primary();
    for (;;) {
        // Indexing and increments do not fold, but the loop goes on to check what follows them.
        if (accept("[")) {
            expression();
            expect("]");
            value.reset();
        } else if (accept("++") || accept("--")) {
            value.reset();
        } else {
            return value;
        }
    }
}

SlConstant SlParser::primary()
{
    const SlToken& t = peek();
    switch (t.kind) {
    case SlToken::Number:
        next();
        return SlValue::scalar(float(t.number));
    case SlToken::String:
        next();
        return SlValue::string(t.text);
    case SlToken::Identifier:
        next();
        if (peek().is("("))
            return call(t);
        if (t.text == "PI")
            return SlValue::scalar(slparser::pi);
        return std::nullopt;
    default:
        break;
    }
    if (!accept("("))
        fail(t, "expected an expression, found " + t.describe());
    std::vector<SlConstant> items;
    do
        items.push_back(expression());
    while (accept(","));
    expect(")");
    if (items.size() == 1)
        return items[0];
    SlValue tuple;
    // The type stays unknown until a cast or setDefault() converts the tuple.
    tuple.type = SLO_TYPE_UNKNOWN;
    for (const SlConstant& item : items) {
        // This leaves before the size check, so the rule of 3 or 16 applies to constant tuples
        // only.
        if (!item || !item->isScalar())
            return std::nullopt;
        tuple.floats.push_back(item->floats[0]);
    }
    if (tuple.floats.size() != 3 && tuple.floats.size() != 16)
        fail(t, "a tuple needs 3 or 16 components");
    return tuple;
}

SlConstant SlParser::call(const SlToken& name)
{
    expect("(");
    std::vector<SlConstant> args;
    if (!accept(")")) {
        do
            args.push_back(expression());
        while (accept(","));
        expect(")");
    }
    for (const SlConstant& arg : args)
        if (!arg || !arg->isScalar())
            return std::nullopt;
    for (const slparser::ConstantFunction& f : slparser::constantFunctions) {
        if (args.size() == 1 && name.text == f.name) {
            double result = f.apply(args[0]->floats[0]);
            // sqrt(-1) is not finite, so it counts as not constant, and setDefault() warns instead
            // of storing it.
            return std::isfinite(result) ? SlConstant(SlValue::scalar(float(result))) : std::nullopt;
        }
    }
    if (args.size() == 2) {
        float a = args[0]->floats[0], b = args[1]->floats[0];
        if (name.text == "min")
            return SlValue::scalar(std::min(a, b));
        if (name.text == "max")
            return SlValue::scalar(std::max(a, b));
        if (name.text == "pow" && std::isfinite(std::pow(a, b)))
            return SlValue::scalar(std::pow(a, b));
    }
    return std::nullopt;
}
