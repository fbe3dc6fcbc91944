/*
 * Turns a token list into a tree by recursive descent, one method per grammar level. Control
 * starts in parse, goes through definition and block into statement, and from there down the
 * expression chain of expression, conditional, binary, unary, postfix and primary. The methods
 * share the cursor position and the m_depth counter, and each one leaves the cursor just after
 * what it has read. Children are stored by position in kids, so the order in which they are pushed
 * is the contract with whoever walks the tree. A mismatch throws SlError at the offending token,
 * with no attempt to resume.
 */
#include "slsyntaxparser.h"

#include "slerror.h"

#include <cstring>

namespace {

const char* const kTypeWords[] = {"float", "color", "point", "vector", "normal", "matrix", "string", "void"};
const char* const kQualifiers[] = {"uniform", "varying", "output", "extern"};
const char* const kShaderKinds[] = {"surface", "light", "displacement", "volume", "imager"};
const char* const kAssignOps[] = {"=", "+=", "-=", "*=", "/="};
// Ordered from loosest to tightest binding; the index is the level that binary works on. Moving a
// row changes how expressions group. Operators in one row have equal rank, so a * b / c groups as
// (a * b) / c.
const std::vector<std::vector<const char*>> kBinaryLevels = {
    {"||"}, {"&&"}, {"==", "!="}, {"<", ">", "<=", ">="}, {"+", "-"}, {"*", "/", ".", "^"}};
// Statements and expressions count against this same limit, because both raise m_depth. For x = 1;
// the statement takes one level, the whole expression a second and the right-hand side a third.
const int kMaxNesting = 256;
const double kMaxArraySize = 100000; // as the shader description allows

} // namespace

SlSyntaxParser::SlSyntaxParser(const std::vector<SlToken>& tokens) : SlTokenCursor(tokens) {}

const SlToken& SlSyntaxParser::expect(const char* punct)
{
    if (!peek().is(punct))
        throw SlError(peek(), std::string("expected '") + punct + "', found " + peek().describe());
    return next();
}

bool SlSyntaxParser::atType(size_t ahead) const
{
    return peek(ahead).kind == SlToken::Identifier && oneOf(kTypeWords, peek(ahead).text);
}

// Skips leading qualifiers, then asks for a type word that does not begin a cast. A type followed
// by a string or "(" is an expression, so color "hsv" (1, 0, 0) and color(1, 0, 0) are not
// declarations, while uniform float x is. Nothing is consumed, so the caller can still take either
// path.
bool SlSyntaxParser::atDeclaration() const
{
    size_t i = 0;
    while (peek(i).kind == SlToken::Identifier && oneOf(kQualifiers, peek(i).text))
        ++i;
    return atType(i) && !(peek(i + 1).kind == SlToken::String || peek(i + 1).is("("));
}

SlNodePtr SlSyntaxParser::node(SlNode::Kind kind, const SlToken& at)
{
    return std::make_shared<SlNode>(kind, at);
}

std::vector<SlNodePtr> SlSyntaxParser::parse()
{
    std::vector<SlNodePtr> out;
    while (peek().kind != SlToken::End)
        out.push_back(definition());
    return out;
}

// For a shader typeName holds its kind, for a function its return type. The parameters come first
// in kids and the body is pushed last, so the body is kids.back() and a definition without
// parameters has exactly one child.
SlNodePtr SlSyntaxParser::definition()
{
    const SlToken& first = next();
    if (first.kind != SlToken::Identifier)
        throw SlError(first, "expected a shader or function definition, found " + first.describe());
    SlNodePtr def;
    if (oneOf(kShaderKinds, first.text)) {
        def = node(SlNode::Shader, first);
        def->typeName = first.text;
    } else {
        def = node(SlNode::Function, first);
        def->typeName = first.text;
        if (!oneOf(kTypeWords, first.text))
            throw SlError(first, "unknown type '" + first.text + "'");
    }
    const SlToken& name = next();
    if (name.kind != SlToken::Identifier)
        throw SlError(name, "expected a name, found " + name.describe());
    def->text = name.text;
    expect("(");
    formals(*def);
    expect(")");
    def->kids.push_back(block());
    return def;
}

// Appends the Declare nodes straight to the owner and drops the Sequence that grouped them. In
// (float a, b; color c) the owner gets a, b and c as three children. The last group needs no ";"
// before the ")".
void SlSyntaxParser::formals(SlNode& owner)
{
    while (!peek().is(")")) {
        bool output = false;
        while (peek().kind == SlToken::Identifier && oneOf(kQualifiers, peek().text))
            output |= next().text == "output";
        if (!atType())
            throw SlError(peek(), "expected a parameter type, found " + peek().describe());
        const SlToken& type = next();
        SlNodePtr group = declarators(type, type.text, output);
        for (const SlNodePtr& d : group->kids)
            owner.kids.push_back(d);
        if (!accept(";") && !peek().is(")"))
            expect(";");
    }
}

SlNodePtr SlSyntaxParser::declarators(const SlToken& at, const std::string& type, bool output)
{
    SlNodePtr group = node(SlNode::Sequence, at);
    do {
        const SlToken& name = next();
        if (name.kind != SlToken::Identifier)
            throw SlError(name, "expected a name, found " + name.describe());
        SlNodePtr d = node(SlNode::Declare, name);
        d->text = name.text;
        d->typeName = type;
        d->output = output;
        if (accept("[")) {
            // Zero marks an array written with empty brackets. The test for a braced list below
            // relies on arraySize being zero or more for arrays.
            d->arraySize = 0;
            if (peek().kind == SlToken::Number) {
                // The condition is written as a negated range so that a NaN would fail it as well.
                // A fraction is cut off by the cast: 2.5 gives 2.
                const SlToken& size = next();
                // Checked before it becomes an int: a huge number does not fit one.
                if (!(size.number >= 0 && size.number <= kMaxArraySize))
                    throw SlError(size, "array '" + d->text + "' is too large");
                d->arraySize = int(size.number);
            }
            expect("]");
        }
        if (accept("=")) {
            if (d->arraySize >= 0 && peek().is("{")) {
                SlNodePtr list = node(SlNode::Tuple, next());
                // The closing brace is tested again after each comma, so {1, 2,} is accepted and
                // gives two items. At the end of the tokens expression() throws, which ends the
                // loop.
                while (!accept("}")) {
                    list->kids.push_back(expression());
                    if (!peek().is("}"))
                        expect(",");
                }
                d->kids.push_back(list);
            } else {
                d->kids.push_back(expression());
            }
        }
        group->kids.push_back(d);
        // Parameter lists separate groups with ';' and declarators with ','.
    } while (accept(",") && peek().kind == SlToken::Identifier && !atType());
    return group;
}

SlNodePtr SlSyntaxParser::block()
{
    SlNodePtr b = node(SlNode::Block, expect("{"));
    while (!accept("}")) {
        if (peek().kind == SlToken::End)
            throw SlError(peek(), "missing '}'");
        b->kids.push_back(statement());
    }
    return b;
}

SlNodePtr SlSyntaxParser::statement()
{
    if (++m_depth > kMaxNesting)
        throw SlError(peek(), "statements nested too deeply");
    // The destructor lowers m_depth on each way out, including the many early returns below and
    // exceptions thrown by nested calls.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_depth};
    const SlToken& at = peek();
    if (at.is("{"))
        return block();
    if (accept(";"))
        return node(SlNode::Empty, at);
    // Declarations are tried before the keywords and expressions. A type word that starts a cast
    // fails this test and falls through to the expression statement at the end.
    if (atDeclaration()) {
        bool output = false;
        bool isExtern = false;
        while (oneOf(kQualifiers, peek().text)) {
            const std::string& qualifier = next().text;
            output |= qualifier == "output";
            isExtern |= qualifier == "extern";
        }
        const SlToken& type = next();
        // The type has been read, so a name followed by "(" can only be a function here: float
        // f(float x) { ... } goes this way, float f = 1; goes to declarators.
        if (peek().kind == SlToken::Identifier && peek(1).is("(")) {
            // A local function definition.
            SlNodePtr f = node(SlNode::Function, type);
            f->typeName = type.text;
            f->text = next().text;
            expect("(");
            formals(*f);
            expect(")");
            f->kids.push_back(block());
            return f;
        }
        SlNodePtr group = declarators(type, type.text, output);
        expect(";");
        // declarators takes no extern flag, so it is set on the finished nodes. Each name in
        // extern float a, b; gets it.
        for (const SlNodePtr& d : group->kids)
            d->isExtern = isExtern;
        return group;
    }
    if (at.kind == SlToken::Identifier) {
        const std::string& word = at.text;
        if (word == "if") {
            next();
            SlNodePtr s = node(SlNode::If, at);
            expect("(");
            s->kids.push_back(expression());
            expect(")");
            s->kids.push_back(statement());
            // The nested statement() has already taken an "else" that follows it, so in if (a) if
            // (b) x; else y; the else belongs to the inner if. The node has a third child only
            // when there is an else.
            if (peek().isWord("else")) {
                next();
                s->kids.push_back(statement());
            }
            return s;
        }
        if (word == "while" || word == "for") {
            next();
            // Both loop forms give four children in a fixed order: start, condition, step, body. A
            // while loop fills start and step with Empty nodes.
            SlNodePtr s = node(SlNode::Loop, at);
            expect("(");
            if (word == "while") {
                s->kids.push_back(node(SlNode::Empty, at));
                s->kids.push_back(expression());
                s->kids.push_back(node(SlNode::Empty, at));
            } else {
                if (atDeclaration()) {
                    const SlToken& type = next();
                    s->kids.push_back(declarators(type, type.text, false));
                } else {
                    s->kids.push_back(peek().is(";") ? node(SlNode::Empty, at) : expression());
                }
                expect(";");
                // A missing condition is stored as a null pointer, unlike a missing start or step,
                // which become Empty nodes. Code walking the children has to test this one before
                // using it.
                s->kids.push_back(peek().is(";") ? nullptr : expression());
                expect(";");
                s->kids.push_back(peek().is(")") ? node(SlNode::Empty, at) : expression());
            }
            expect(")");
            s->kids.push_back(statement());
            return s;
        }
        if (word == "break" || word == "continue") {
            next();
            SlNodePtr s = node(word == "break" ? SlNode::Break : SlNode::Continue, at);
            // break 2; stores 2, and a bare break; stores 1.
            s->number = peek().kind == SlToken::Number ? next().number : 1;
            expect(";");
            return s;
        }
        if (word == "return") {
            next();
            SlNodePtr s = node(SlNode::Return, at);
            if (!peek().is(";"))
                s->kids.push_back(expression());
            expect(";");
            return s;
        }
        if ((word == "illuminance" || word == "illuminate" || word == "solar" || word == "gather") && peek(1).is("("))
            return lightLoop();
    }
    SlNodePtr s = node(SlNode::Expression, at);
    s->kids.push_back(expression());
    expect(";");
    return s;
}

// The children are the arguments, then the body. A gather node has one more statement at the end,
// an empty Block when no else was written, so its body is always the second to last child and its
// argument count is kids.size() - 2.
SlNodePtr SlSyntaxParser::lightLoop()
{
    const SlToken& at = next();
    SlNodePtr s = node(SlNode::LightLoop, at);
    s->text = at.text;
    expect("(");
    while (!peek().is(")")) {
        s->kids.push_back(expression());
        if (!peek().is(")"))
            expect(",");
    }
    expect(")");
    s->kids.push_back(statement());
    // gather runs its else statement for the samples that hit nothing; it comes last.
    if (s->text == "gather") {
        const bool otherwise = peek().isWord("else");
        if (otherwise)
            next();
        s->kids.push_back(otherwise ? statement() : node(SlNode::Block, at));
    }
    return s;
}

// The right-hand side calls expression() again, so assignments group to the right: a = b = c
// becomes a = (b = c). The target must be a name or an indexed element.
SlNodePtr SlSyntaxParser::expression()
{
    if (++m_depth > kMaxNesting)
        throw SlError(peek(), "expression nested too deeply");
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_depth};
    SlNodePtr left = conditional();
    if (peek().kind == SlToken::Punct && oneOf(kAssignOps, peek().text)) {
        const SlToken& op = next();
        if (left->kind != SlNode::Name && left->kind != SlNode::Index)
            throw SlError(op, "cannot assign to this expression");
        SlNodePtr a = node(SlNode::Assign, op);
        a->text = op.text;
        a->kids = {left, expression()};
        return a;
    }
    return left;
}

// The last branch recurses into conditional(), which makes a ? b : c ? d : e read as a ? b : (c ?
// d : e).
SlNodePtr SlSyntaxParser::conditional()
{
    SlNodePtr c = binary(0);
    if (!peek().is("?"))
        return c;
    SlNodePtr s = node(SlNode::Conditional, next());
    SlNodePtr a = expression();
    expect(":");
    s->kids = {c, a, conditional()};
    return s;
}

// Each level reads its operands from the next tighter one and folds them leftwards in the loop.
// For a - b - c, left is first a, then (a - b), then ((a - b) - c). In a + b * c the right operand
// comes from the level of "*", so the product ends up below the sum. Past the last level it hands
// over to unary.
SlNodePtr SlSyntaxParser::binary(size_t level)
{
    if (level >= kBinaryLevels.size())
        return unary();
    SlNodePtr left = binary(level + 1);
    while (peek().kind == SlToken::Punct && oneOf(kBinaryLevels[level], peek().text)) {
        const SlToken& op = next();
        SlNodePtr b = node(SlNode::Binary, op);
        b->text = op.text;
        b->kids = {left, binary(level + 1)};
        left = b;
    }
    return left;
}

SlNodePtr SlSyntaxParser::unary()
{
    if (peek().is("-") || peek().is("!") || peek().is("+")) {
        const SlToken& op = next();
        SlNodePtr operand = unary();
        if (op.text == "+")
            return operand;
        SlNodePtr u = node(SlNode::Unary, op);
        u->text = op.text;
        u->kids = {operand};
        return u;
    }
    if (atType()) {
        // A cast: type ["space"] expression.
        const SlToken& type = next();
        SlNodePtr c = node(SlNode::Cast, type);
        c->typeName = type.text;
        if (peek().kind == SlToken::String)
            c->text = next().text;
        // The cast covers just one unary operand, so float a * b is (float a) * b. A parenthesised
        // list such as color (1, 0, 0) arrives here as a Tuple.
        c->kids = {unary()};
        return c;
    }
    return postfix();
}

// Repeated brackets nest outwards: a[i][j] becomes Index(Index(a, i), j).
SlNodePtr SlSyntaxParser::postfix()
{
    SlNodePtr e = primary();
    while (peek().is("[")) {
        SlNodePtr i = node(SlNode::Index, next());
        i->kids = {e, expression()};
        expect("]");
        e = i;
    }
    if ((peek().is("++") || peek().is("--")) && (e->kind == SlNode::Name || e->kind == SlNode::Index)) {
        // x++ and x-- as x += 1 and x -= 1.
        const SlToken& op = next();
        SlNodePtr a = node(SlNode::Assign, op);
        a->text = op.text == "++" ? "+=" : "-=";
        SlNodePtr one = node(SlNode::Number, op);
        one->number = 1;
        a->kids = {e, one};
        return a;
    }
    return e;
}

SlNodePtr SlSyntaxParser::callArguments(SlNodePtr call)
{
    expect("(");
    while (!peek().is(")")) {
        call->kids.push_back(expression());
        if (!peek().is(")"))
            expect(",");
    }
    expect(")");
    return call;
}

SlNodePtr SlSyntaxParser::primary()
{
    const SlToken& at = next();
    switch (at.kind) {
    case SlToken::Number: {
        SlNodePtr n = node(SlNode::Number, at);
        n->number = at.number;
        return n;
    }
    case SlToken::String: {
        SlNodePtr s = node(SlNode::String, at);
        s->text = at.text;
        return s;
    }
    case SlToken::Identifier: {
        SlNodePtr n = node(peek().is("(") ? SlNode::Call : SlNode::Name, at);
        n->text = at.text;
        return n->kind == SlNode::Call ? callArguments(n) : n;
    }
    default:
        break;
    }
    // One expression in parentheses returns as itself, without a node for the parentheses; two or
    // more, as in (1, 0, 0), become a Tuple.
    if (at.is("(")) {
        SlNodePtr first = expression();
        if (accept(")"))
            return first;
        SlNodePtr t = node(SlNode::Tuple, at);
        t->kids.push_back(first);
        while (accept(","))
            t->kids.push_back(expression());
        expect(")");
        return t;
    }
    throw SlError(at, "expected an expression, found " + at.describe());
}
