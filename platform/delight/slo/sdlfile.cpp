/*
 * Turns a shader description into line-based text and back, and moves that text to and from disk.
 * The text side and the parsing side mirror each other word for word, so a change to the order or
 * number of words in one needs the same change in the other. Parsing builds a local description
 * line by line and hands it over at the "end" line, which is why shader code can follow that line
 * in the same file. Reading and writing files wrap these conversions and add the path or file
 * error to the message.
 */
#include "sdlfile.h"

#include "dlsavefilewriter.h"
#include "slotext.h"

#include <QFile>

#include <cmath>
#include <sstream>

namespace sdlfile {

std::string quoted(const std::string& text)
{
    return SloText::quoted(text);
}
// Nine significant digits bring a finite float back to the same value. With the default of six,
// 0.1234567 would be stored as 0.123457.
std::string number(float value)
{
    return SloText::number(value, 9);
}

// The whole word must be a finite number: "0.5x" stops at the x, and "1e50" overflows to infinity,
// so both are refused. An empty word needs its own test because strtof then leaves end on the
// terminator. value is overwritten even when the result is false.
bool parseFloat(const std::string& word, float& value)
{
    char* end = nullptr;
    value = std::strtof(word.c_str(), &end);
    return !word.empty() && *end == '\0' && std::isfinite(value);
}

// w is the complete split line, with the keyword in w[0]. Default values are appended, so p must
// come in fresh; after a failure it is partly filled and has to be dropped.
bool parseParameter(const std::vector<std::string>& w, ShaderParameter& p, std::string& reason)
{
    // Keyword, name, type, detail, direction, space and array length make seven words. The fixed
    // indices below depend on this check.
    if (w.size() < 7) {
        reason = "incomplete parameter";
        return false;
    }
    p.name = w[1];
    p.type = ShaderParameter::typeFromName(w[2]);
    if (p.type == SLO_TYPE_UNKNOWN) {
        reason = "unknown parameter type \"" + w[2] + "\"";
        return false;
    }
    if ((w[3] != "uniform" && w[3] != "varying") || (w[4] != "input" && w[4] != "output")) {
        reason = "bad parameter storage";
        return false;
    }
    p.uniform = w[3] == "uniform";
    p.output = w[4] == "output";
    p.space = w[5];
    // The upper limit keeps the conversion to int and the value count below in range: a million
    // matrices are 16 million floats.
    char* end = nullptr;
    long length = std::strtol(w[6].c_str(), &end, 10);
    if (*end != '\0' || length < 0 || length > 1000000) {
        reason = "bad array length \"" + w[6] + "\"";
        return false;
    }
    p.arrayLength = int(length);
    // A color array of length 2 expects 2 * 3 = 6 values, a single matrix 1 * 16. Strings take one
    // value per element and need their own case, as their componentCount is 0.
    size_t expected =
        size_t(p.elementCount()) * (p.type == SLO_TYPE_STRING ? 1 : size_t(ShaderParameter::componentCount(p.type)));
    // This equality lets later code, such as ShaderInfoFormatter, index the defaults by element
    // without checking bounds.
    if (w.size() - 7 != expected) {
        reason = "expected " + std::to_string(expected) + " default values for \"" + p.name + "\"";
        return false;
    }
    for (size_t i = 7; i < w.size(); ++i) {
        if (p.type == SLO_TYPE_STRING) {
            p.strings.push_back(w[i]);
            continue;
        }
        float value;
        if (!parseFloat(w[i], value)) {
            reason = "bad number \"" + w[i] + "\"";
            return false;
        }
        p.floats.push_back(value);
    }
    return true;
}

} // namespace sdlfile

// The word order of a parameter line is the one parseParameter expects. No value count is written,
// so the default lists must already agree with type and array length, or the text will not parse
// again.
std::string SdlFile::toText(const ShaderDescription& d)
{
    using namespace sdlfile;
    std::string out = "sdl " + std::to_string(version) + "\n";
    out += std::string("shader ") + ShaderDescription::kindName(d.kind) + " " + quoted(d.name) + "\n";
    for (const auto& annotation : d.annotations)
        out += "annotation " + quoted(annotation.first) + " " + quoted(annotation.second) + "\n";
    for (const ShaderParameter& p : d.parameters) {
        out += "parameter " + quoted(p.name) + " " + ShaderParameter::typeName(p.type) + (p.uniform ? " uniform" : " varying") +
               (p.output ? " output " : " input ") + quoted(p.space) + " " + std::to_string(p.arrayLength);
        for (const std::string& s : p.strings)
            out += " " + quoted(s);
        for (float f : p.floats)
            out += " " + number(f);
        out += "\n";
    }
    return out + "end\n";
}

// Parsing fills the local d, so description keeps its old content on any failure.
bool SdlFile::fromText(const std::string& text, ShaderDescription& description, std::string& error)
{
    using namespace sdlfile;
    ShaderDescription d;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool haveShader = false;
    // Captures lineNumber by reference, so the message carries the line being parsed at the time
    // of the call. Returning false lets callers write "return fail(...)".
    auto fail = [&](const std::string& reason) {
        error = "line " + std::to_string(lineNumber) + ": " + reason;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        std::vector<std::string> w;
        if (!SloText::splitLine(line, w))
            return fail("unterminated string");
        if (w.empty())
            continue;
        if (lineNumber == 1) {
            if (w.size() != 2 || w[0] != "sdl")
                return fail("not a compiled shader description");
            if (w[1] != std::to_string(version))
                return fail("unsupported version " + w[1]);
            continue;
        }
        // The rest of the stream is not looked at, so whatever follows "end" cannot cause an
        // error.
        if (w[0] == "end") {
            if (!haveShader)
                return fail("no shader line");
            description = std::move(d);
            return true;
        }
        // A second shader line fails the haveShader test and ends up in the "unexpected" branch,
        // as does an annotation with the wrong number of words.
        if (w[0] == "shader" && w.size() == 3 && !haveShader) {
            d.kind = ShaderDescription::kindFromName(w[1]);
            if (d.kind == SLO_KIND_NONE)
                return fail("unknown shader kind \"" + w[1] + "\"");
            d.name = w[2];
            haveShader = true;
        } else if (w[0] == "annotation" && w.size() == 3) {
            d.setAnnotation(w[1], w[2]);
        } else if (w[0] == "parameter") {
            ShaderParameter p;
            std::string reason;
            if (!parseParameter(w, p, reason))
                return fail(reason);
            d.parameters.push_back(std::move(p));
        } else {
            return fail("unexpected \"" + w[0] + "\"");
        }
    }
    // Without a single line the loop never runs and lineNumber stays 0. Running out of lines
    // before "end" reveals a file that was cut short.
    if (lineNumber == 0)
        return fail("empty file");
    return fail("missing \"end\"");
}

bool SdlFile::write(const ShaderDescription& description, const std::string& path, std::string& error, const std::string& code)
{
    // Each step runs only if the one before it succeeded, so a failed write is never committed.
    // The code goes after the "end" line, where fromText no longer reads.
    DlSaveFileWriter file(path);
    if (file.open() && file.write(toText(description) + code) && file.commit())
        return true;
    error = file.error();
    return false;
}

bool SdlFile::read(const std::string& path, ShaderDescription& description, std::string& error)
{
    // The file is opened without text translation, so "\r\n" endings arrive intact; splitLine
    // treats the '\r' as a blank.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString().toStdString();
        return false;
    }
    std::string reason;
    if (!fromText(file.readAll().toStdString(), description, reason)) {
        error = path + ": " + reason;
        return false;
    }
    return true;
}
