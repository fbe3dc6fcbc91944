/*
 * Parses the text form of FBX into a tree of FbxRecord by recursive descent, with no separate
 * token pass. One position moves forward through the text: record reads a name, its values and
 * then a block of child records, calling itself for each child, and value picks the kind of value
 * from its first character. Line ends matter only after a record's values, which is why there are
 * two ways to skip white space. Input that does not fit ends in an FbxReadError that names the
 * line.
 */
#include "fbxasciireader.h"

#include <QSet>

#include <cctype>
#include <cstdlib>

#include "fbxreaderror.h"

namespace {

// The class names that string looks for in front of "::"; text before "::" that is not listed here
// is left alone.
const QSet<QByteArray> CLASS_WORDS = {"Model",     "Geometry",      "Material",      "Texture",  "Video",
                                      "Deformer",  "SubDeformer",   "NodeAttribute", "Pose",     "AnimStack",
                                      "AnimLayer", "AnimCurveNode", "AnimCurve",     "SceneInfo"};

class Parser {
public:
    explicit Parser(const QByteArray& text) : text(text) {}

    // The returned root has no name or values of its own; the records at the top of the text are
    // its children.
    FbxRecord document()
    {
        FbxRecord root;
        skipSpace();
        while (pos < text.size()) {
            root.children.push_back(record());
            skipSpace();
        }
        return root;
    }

private:
    [[noreturn]] void fail(const char* reason) const
    {
        const int line = text.left(pos).count('\n') + 1;
        throw FbxReadError("line " + std::to_string(line) + ": " + reason);
    }
    // Gives '\0' at the end of the text, so the loops that test for it need no bounds check of
    // their own.
    char peek() const { return pos < text.size() ? text[pos] : '\0'; }
    void skipSpace()
    {
        while (pos < text.size()) {
            // A semicolon starts a comment that runs to the end of the line.
            if (text[pos] == ';') {
                while (pos < text.size() && text[pos] != '\n')
                    ++pos;
            } else if (std::isspace(uchar(text[pos]))) {
                ++pos;
            } else {
                break;
            }
        }
    }
    // Blanks up to the end of the line, which stays unread.
    void skipBlanks()
    {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r'))
            ++pos;
    }

    // Reads for example `P: "x", 1 { Q: 2 }` as record P with two values and one child Q. The
    // colon must directly follow the name.
    FbxRecord record(int depth = 0)
    {
        // Each level of nesting is one more recursive call, so the limit also keeps bad input from
        // using up the stack.
        if (depth > FbxMaxRecordDepth)
            fail("records are nested deeper than any file of ours");
        const int start = pos;
        while (pos < text.size() && text[pos] != ':' && !std::isspace(uchar(text[pos])))
            ++pos;
        if (peek() != ':' || pos == start)
            fail("expected a record name followed by ':'");
        FbxRecord result(text.mid(start, pos - start));
        ++pos;
        skipBlanks();
        // The values end at the line end, at the record's own block, or at the '}' of the block
        // around it.
        while (peek() != '\n' && peek() != '{' && peek() != '\0' && peek() != '}') {
            result.values.push_back(value());
            skipBlanks();
            if (peek() == ',') {
                ++pos;
                // After a comma the list may go on in the next line, so line ends are skipped here
                // too.
                skipSpace();
            }
        }
        if (peek() == '{') {
            ++pos;
            skipSpace();
            while (peek() != '}') {
                if (peek() == '\0')
                    fail("a block is not closed");
                result.children.push_back(record(depth + 1));
                skipSpace();
            }
            ++pos;
        }
        return result;
    }

    FbxValue value()
    {
        const char c = peek();
        if (c == '"')
            return string();
        if (c == '*')
            return array();
        if (std::isalpha(uchar(c))) {
            ++pos;
            // A single letter is a value of its own, kept as a char; a longer bare word is
            // refused.
            if (std::isalnum(uchar(peek())))
                fail("expected a value");
            return c;
        }
        return number();
    }

    QByteArray string()
    {
        // The string ends at the next quote, with no backslash escapes; a quote inside the text is
        // written as &quot; and restored below.
        const int end = text.indexOf('"', pos + 1);
        if (end < 0)
            fail("a string is not closed");
        QByteArray bytes = text.mid(pos + 1, end - pos - 1);
        pos = end + 1;
        bytes.replace("&quot;", "\"");
        const int separator = bytes.indexOf("::");
        // Turns "Model::Cube" into "Cube", the bytes 0 and 1, then "Model", the order used in
        // binary FBX files. The length 2 is given because the zero byte would otherwise end the
        // literal.
        if (separator > 0 && CLASS_WORDS.contains(bytes.left(separator)))
            bytes = bytes.mid(separator + 2) + QByteArray("\x00\x01", 2) + bytes.left(separator);
        return bytes;
    }

    // Only collects the characters a number may have; whether they form one is decided by the
    // conversion that follows.
    QByteArray numberToken()
    {
        const int start = pos;
        while (pos < text.size() && (std::isalnum(uchar(text[pos])) || text[pos] == '-' || text[pos] == '+' || text[pos] == '.'))
            ++pos;
        if (pos == start)
            fail("expected a value");
        return text.mid(start, pos - start);
    }

    static bool isReal(const QByteArray& token)
    {
        // The 'n' catches nan and inf, which have neither a point nor an exponent.
        return token.contains('.') || token.contains('e') || token.contains('E') || token.contains('n');
    }

    FbxValue number()
    {
        const QByteArray token = numberToken();
        bool ok = false;
        if (isReal(token)) {
            const double d = token.toDouble(&ok);
            if (!ok)
                fail("expected a number");
            return d;
        }
        // A whole number that does not fit into 64 bits fails here and is not rounded to a double.
        const qint64 i = token.toLongLong(&ok);
        if (!ok)
            fail("expected a number");
        return i;
    }

    // Reads `*3 { a: 1,2.5,3 }`: the length, then that many numbers. A comma before the closing
    // brace is accepted.
    FbxValue array()
    {
        ++pos;
        const QByteArray countToken = numberToken();
        bool ok = false;
        const long long count = countToken.toLongLong(&ok);
        if (!ok || count < 0)
            fail("expected an array length");
        skipSpace();
        if (peek() != '{')
            fail("expected '{' after an array length");
        ++pos;
        skipSpace();
        if (text.mid(pos, 2) != "a:")
            fail("expected 'a:' in an array");
        pos += 2;
        // The tokens are kept as text, since the type of the array is known only when the last one
        // has been seen.
        QList<QByteArray> tokens;
        skipSpace();
        while (peek() != '}') {
            tokens.append(numberToken());
            skipSpace();
            if (peek() == ',') {
                ++pos;
                skipSpace();
            } else if (peek() != '}') {
                fail("expected ',' or '}' in an array");
            }
        }
        ++pos;
        if (tokens.size() != count)
            fail("an array holds another number of values than its length says");
        // One real number makes the whole array real, so 1,2.5,3 becomes three doubles; an empty
        // array counts as integers.
        bool real = false;
        for (const QByteArray& token : tokens)
            real = real || isReal(token);
        if (real) {
            std::vector<double> values;
            for (const QByteArray& token : tokens)
                values.push_back(token.toDouble());
            return values;
        }
        std::vector<qint64> values;
        for (const QByteArray& token : tokens)
            values.push_back(token.toLongLong());
        return values;
    }

    // Only a reference, so the text must outlive the parser; read uses it up within one
    // expression.
    const QByteArray& text;
    int pos = 0;
};

} // namespace

FbxRecord FbxAsciiReader::read(const QByteArray& text)
{
    // The check is on the first bytes, so not even a blank may come before the header comment.
    if (!text.startsWith("; FBX "))
        throw FbxReadError("line 1: not an FBX text file");
    return Parser(text).document();
}
