/*
 * Builds a request one argument at a time and prints it as RIB text. Each builder appends one
 * tagged argument and returns the request, so calls chain in the order the arguments are printed.
 * toRib() then picks a printer by tag and adds the parameter list. The scalar builders store
 * exactly one value, which toRib() reads without checking for an empty vector.
 */
#include "dlrequest.h"

#include <cstdio>

namespace {

// Nine significant digits are enough to read the same float back: 0.1f prints as 0.100000001.
void appendFloat(std::string& out, float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    out += buf;
}

// A line feed becomes a backslash and an n, which keeps the request on one line.
void appendString(std::string& out, const std::string& s)
{
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
}

// The space goes before every element but the first: 1, 2, 3 prints as [1 2 3], an empty vector as
// [].
template <typename T, typename F> void appendArray(std::string& out, const std::vector<T>& values, F each)
{
    out += '[';
    for (size_t k = 0; k < values.size(); ++k) {
        if (k)
            out += ' ';
        each(out, values[k]);
    }
    out += ']';
}

void appendInt(std::string& out, int v)
{
    out += std::to_string(v);
}

} // namespace

DlRequest& DlRequest::i(int v)
{
    DlArg a;
    a.kind = DlArg::Int;
    a.ints.push_back(v);
    args.push_back(std::move(a));
    return *this;
}

DlRequest& DlRequest::f(float v)
{
    DlArg a;
    a.kind = DlArg::Float;
    a.floats.push_back(v);
    args.push_back(std::move(a));
    return *this;
}

// Null is stored as an empty string, so the argument keeps its place.
DlRequest& DlRequest::s(const char* v)
{
    DlArg a;
    a.kind = DlArg::String;
    a.strings.emplace_back(v ? v : "");
    args.push_back(std::move(a));
    return *this;
}

// Null or a count below one still appends an argument, an empty array, so that later arguments do
// not move up.
DlRequest& DlRequest::ia(const int* v, int n)
{
    DlArg a;
    a.kind = DlArg::IntArray;
    if (v && n > 0)
        a.ints.assign(v, v + n);
    args.push_back(std::move(a));
    return *this;
}

DlRequest& DlRequest::fa(const float* v, int n)
{
    DlArg a;
    a.kind = DlArg::FloatArray;
    if (v && n > 0)
        a.floats.assign(v, v + n);
    args.push_back(std::move(a));
    return *this;
}

DlRequest& DlRequest::sa(const char* const* v, int n)
{
    DlArg a;
    a.kind = DlArg::StringArray;
    for (int k = 0; v && k < n; ++k)
        a.strings.emplace_back(v[k] ? v[k] : "");
    args.push_back(std::move(a));
    return *this;
}

// Replaces parameters set before; it does not add to them.
DlRequest& DlRequest::withParams(const DlParamList& list)
{
    params = list.params;
    return *this;
}

std::string DlRequest::toRib() const
{
    std::string out = name;
    for (const DlArg& a : args) {
        out += ' ';
        switch (a.kind) {
        case DlArg::Int:
            appendInt(out, a.ints[0]);
            break;
        case DlArg::Float:
            appendFloat(out, a.floats[0]);
            break;
        case DlArg::String:
            appendString(out, a.strings[0]);
            break;
        case DlArg::IntArray:
            appendArray(out, a.ints, appendInt);
            break;
        case DlArg::FloatArray:
            appendArray(out, a.floats, appendFloat);
            break;
        case DlArg::StringArray:
            appendArray(out, a.strings, appendString);
            break;
        }
    }
    for (const DlParam& p : params) {
        if (p.decl.type == DlType::Pointer)
            continue;
        out += ' ';
        appendString(out, p.spelled);
        out += ' ';
        if (p.decl.type == DlType::String)
            appendArray(out, p.strings, appendString);
        else if (p.decl.type == DlType::Integer)
            appendArray(out, p.ints, appendInt);
        else
            appendArray(out, p.floats, appendFloat);
    }
    return out;
}
