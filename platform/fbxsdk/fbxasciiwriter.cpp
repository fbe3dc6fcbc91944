/*
 * Writes a record tree as indented text. write puts out the version comment and then passes each
 * top-level record to appendRecord, which calls itself for the children with one more tab;
 * appendValue picks the text form by the type each value holds.
 */
#include "fbxasciiwriter.h"

#include <charconv>
#include <type_traits>

namespace {

template <class T> void appendNumber(QByteArray& out, T value)
{
    // Ample for any 64-bit integer or shortest-form double, so the result's error code is not
    // looked at.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, int(result.ptr - buffer));
}

void appendString(QByteArray& out, const QByteArray& bytes)
{
    QByteArray text = bytes;
    // Names are stored as the name, a zero byte, a one byte and the class; the text form swaps the
    // halves, so Cube and Model give Model::Cube. The length 2 is needed because the literal
    // contains a zero.
    const int separator = text.indexOf(QByteArray("\x00\x01", 2));
    if (separator >= 0)
        text = text.mid(separator + 2) + "::" + text.left(separator);
    text.replace('"', "&quot;");
    out += '"' + text + '"';
}

template <class T> void appendArray(QByteArray& out, const std::vector<T>& values, const QByteArray& indent)
{
    out += '*';
    appendNumber(out, values.size());
    out += " {\n" + indent + "\ta: ";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i)
            out += ',';
        if constexpr (std::is_same_v<T, bool>)
            out += values[i] ? '1' : '0';
        else
            appendNumber(out, values[i]);
    }
    out += '\n' + indent + '}';
}

void appendValue(QByteArray& out, const FbxValue& value, const QByteArray& indent)
{
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, char>) {
                // Letters are written bare, as in Y; any other character goes out as its number.
                if ((v >= 'A' && v <= 'Z') || (v >= 'a' && v <= 'z'))
                    out += v;
                else
                    appendNumber(out, int(v));
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                appendString(out, v);
            } else if constexpr (std::is_same_v<T, FbxRaw>) {
                appendString(out, v.bytes.toBase64());
            } else if constexpr (std::is_arithmetic_v<T>) {
                appendNumber(out, v);
            } else {
                appendArray(out, v, indent);
            }
        },
        value);
}

void appendRecord(QByteArray& out, const FbxRecord& record, const QByteArray& indent)
{
    out += indent + record.name + ": ";
    for (size_t i = 0; i < record.values.size(); ++i) {
        if (i)
            out += ", ";
        appendValue(out, record.values[i], indent);
    }
    // A record with neither values nor children still gets an empty block.
    if (!record.children.empty() || record.values.empty()) {
        out += " {\n";
        for (const FbxRecord& child : record.children)
            appendRecord(out, child, indent + '\t');
        out += indent + "}";
    }
    out += '\n';
}

} // namespace

QByteArray FbxAsciiWriter::write(const FbxRecord& document, int version)
{
    // Splits the number by digits: 7400 gives 7, 4 and 0.
    QByteArray out = "; FBX " + QByteArray::number(version / 1000) + '.' + QByteArray::number(version / 100 % 10) + '.' +
                     QByteArray::number(version % 100) + " project file\n";
    out += "; ----------------------------------------------------\n\n";
    for (const FbxRecord& record : document.children)
        appendRecord(out, record, QByteArray());
    return out;
}
