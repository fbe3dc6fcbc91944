/*
 * Turns declaration text into a storage class, type and array size, keeps a table of declared
 * names, and reads values back out of parameter lists. A token is either parsed on the spot, when
 * it carries its own declaration, or looked up in the table, which starts out filled with the
 * standard names. Failure is reported through the valid flag of the declaration, so callers have
 * to test it before using the other fields. The getters never fail loudly: they hand back a
 * fallback, false or null.
 */
#include "dlparamlist.h"

#include <sstream>

namespace {

// Read in both directions: parsing goes from word to class, toString from class to word. A class
// missing here could be neither parsed nor written.
const std::pair<const char*, DlClass> kClassNames[] = {
    {"constant", DlClass::Constant}, {"uniform", DlClass::Uniform},         {"varying", DlClass::Varying},
    {"vertex", DlClass::Vertex},     {"facevarying", DlClass::FaceVarying}, {"facevertex", DlClass::FaceVertex}};

// "integer" has to stand before "int": toString takes the first entry with a matching type, so
// both spellings are written as "integer".
const std::pair<const char*, DlType> kTypeNames[] = {
    {"float", DlType::Float},   {"integer", DlType::Integer}, {"int", DlType::Integer},    {"string", DlType::String},
    {"color", DlType::Color},   {"point", DlType::Point},     {"vector", DlType::Vector},  {"normal", DlType::Normal},
    {"hpoint", DlType::HPoint}, {"matrix", DlType::Matrix},   {"pointer", DlType::Pointer}};

// Each row is a name and a declaration without a name in it, in the syntax that
// DlDeclaration::parse accepts. The constructor ignores the result of declaring a row, so a
// misspelled class or type here would leave that name undeclared without any message.
const char* const kStandardDeclarations[][2] = {{"P", "vertex point"},
                                                {"Pz", "vertex float"},
                                                {"Pw", "vertex hpoint"},
                                                {"N", "varying normal"},
                                                {"Np", "uniform normal"},
                                                {"Cs", "varying color"},
                                                {"Os", "varying color"},
                                                {"s", "varying float"},
                                                {"t", "varying float"},
                                                {"st", "varying float[2]"},
                                                {"width", "varying float"},
                                                {"constantwidth", "constant float"},
                                                {"Ka", "uniform float"},
                                                {"Kd", "uniform float"},
                                                {"Ks", "uniform float"},
                                                {"Kr", "uniform float"},
                                                {"roughness", "uniform float"},
                                                {"specularcolor", "uniform color"},
                                                {"texturename", "uniform string"},
                                                {"shadowname", "uniform string"},
                                                {"intensity", "uniform float"},
                                                {"lightcolor", "uniform color"},
                                                {"from", "uniform point"},
                                                {"to", "uniform point"},
                                                {"coneangle", "uniform float"},
                                                {"conedeltaangle", "uniform float"},
                                                {"beamdistribution", "uniform float"},
                                                {"fov", "uniform float"},
                                                {"bgcolor", "uniform color"},
                                                {"shader", "uniform string"},
                                                {"texture", "uniform string"},
                                                {"archive", "uniform string"},
                                                {"procedural", "uniform string"},
                                                {"display", "uniform string"},
                                                {"resource", "uniform string"},
                                                {"bucketsize", "uniform integer[2]"},
                                                {"bucketorder", "uniform string"},
                                                {"threads", "uniform integer"},
                                                {"gridsize", "uniform integer"},
                                                {"texturememory", "uniform integer"},
                                                {"maxdepth", "uniform integer"},
                                                {"standardatmosphere", "uniform integer"},
                                                {"stopper_function", "uniform pointer"},
                                                {"progresscallback", "uniform pointer"},
                                                {"function", "uniform pointer"},
                                                {"userdata", "uniform pointer"},
                                                {"hidden", "uniform integer"},
                                                {"backfacing", "uniform integer"},
                                                {"rasterorient", "uniform integer"},
                                                {"binary", "uniform integer"},
                                                {"transmission", "uniform integer"},
                                                {"diffuse", "uniform integer"},
                                                {"specular", "uniform integer"},
                                                {"photon", "uniform integer"},
                                                {"camera", "uniform integer"},
                                                {"trace", "uniform integer"},
                                                {"name", "uniform string"},
                                                {"quantize", "uniform float[4]"},
                                                {"dither", "uniform float"},
                                                {"exposure", "uniform float[2]"},
                                                {"compression", "uniform string"},
                                                {"sphere", "uniform float"},
                                                {"coordinatesystem", "uniform string"},
                                                {"shadingrate", "uniform float"},
                                                {"bias", "uniform float"},
                                                {"samples", "uniform float"},
                                                {"blur", "uniform float"},
                                                {"endofframe", "uniform integer"},
                                                {"transmissionhitmode", "uniform string"},
                                                {"diffusehitmode", "uniform string"},
                                                {"camerahitmode", "uniform string"},
                                                {"specularhitmode", "uniform string"},
                                                {"displacements", "uniform integer"},
                                                {"subsurface", "uniform string"},
                                                {"scattering", "uniform color"},
                                                {"absorption", "uniform color"},
                                                {"refractionindex", "uniform float"},
                                                {"scale", "uniform float"},
                                                {"depthfilter", "uniform string"},
                                                {"jitter", "uniform integer"},
                                                // Options and attributes of the standard and of common renderers,
                                                // as "option:parameter" or "attribute:parameter": they are declared
                                                // only in their own RiOption or RiAttribute call.
                                                {"limits:eyesplits", "uniform integer"},
                                                {"limits:othreshold", "uniform color"},
                                                {"limits:zthreshold", "uniform color"},
                                                {"limits:extremedisplacement", "uniform integer"},
                                                {"limits:brickmemory", "uniform integer"},
                                                {"limits:geometrymemory", "uniform integer"},
                                                {"limits:shadowmemory", "uniform integer"},
                                                {"limits:hemispheresamplememory", "uniform integer"},
                                                {"render:nthreads", "uniform integer"},
                                                {"searchpath:servershader", "uniform string"},
                                                {"searchpath:dirmap", "uniform string"},
                                                {"statistics:filename", "uniform string"},
                                                {"statistics:xmlfilename", "uniform string"},
                                                {"statistics:progress", "uniform integer"},
                                                {"statistics:maxdispwarnings", "uniform integer"},
                                                {"trace:specularthreshold", "uniform float"},
                                                {"trace:continuationbydefault", "uniform integer"},
                                                {"trace:maxdiffusedepth", "uniform integer"},
                                                {"trace:maxspeculardepth", "uniform integer"},
                                                {"trace:samplemotion", "uniform integer"},
                                                {"shadow:bias", "uniform float"},
                                                {"shadow:bias0", "uniform float"},
                                                {"shadow:bias1", "uniform float"},
                                                {"shutter:offset", "uniform float"},
                                                {"shutter:clampmotion", "uniform integer"},
                                                {"shutter:efficiency", "uniform float[2]"},
                                                {"photon:emit", "uniform integer"},
                                                {"photon:shadingmodel", "uniform string"},
                                                {"photon:causticmap", "uniform string"},
                                                {"photon:globalmap", "uniform string"},
                                                {"photon:estimator", "uniform integer"},
                                                {"photon:maxdiffusedepth", "uniform integer"},
                                                {"photon:maxspeculardepth", "uniform integer"},
                                                {"ribparse:varsubst", "uniform string"},
                                                {"trimcurve:sense", "uniform string"},
                                                {"identifier:shadinggroup", "uniform string"},
                                                {"identifier:id", "uniform integer"},
                                                {"dice:hair", "uniform integer"},
                                                {"dice:strategy", "uniform string"},
                                                {"dice:referencecamera", "uniform string"},
                                                {"visibility:midpoint", "uniform integer"},
                                                {"shade:strategy", "uniform string"},
                                                {"shade:volumeintersectionstrategy", "uniform string"},
                                                {"shade:volumeintersectionpriority", "uniform float"},
                                                {"light:shadows", "uniform string"},
                                                {"light:samples", "uniform integer"},
                                                {"light:samplingstrategy", "uniform string"},
                                                {"light:emitphotons", "uniform string"},
                                                {"irradiance:nsamples", "uniform integer"},
                                                {"irradiance:maxerror", "uniform float"},
                                                {"irradiance:maxpixeldist", "uniform float"},
                                                {"irradiance:handle", "uniform string"},
                                                {"irradiance:filemode", "uniform string"},
                                                {"sides:doubleshaded", "uniform integer"},
                                                {"sides:backfacetolerance", "uniform float"},
                                                {"derivatives:centered", "uniform integer"},
                                                {"derivatives:extrapolate", "uniform integer"},
                                                {"stochastic:sigma", "uniform integer"},
                                                {"stochastic:pointfalloff", "uniform integer"},
                                                {"grouping:membership", "uniform string"},
                                                {"grouping:tracesubset", "uniform string"},
                                                {"subsurface:meanfreepath", "uniform color"},
                                                {"subsurface:reflectance", "uniform color"},
                                                {"subsurface:shadingrate", "uniform float"}};

// The number of values in one item of the type, before any array size. Float, integer, string and
// pointer fall to the default of 1.
int typeComponents(DlType t)
{
    switch (t) {
    case DlType::Color:
    case DlType::Point:
    case DlType::Vector:
    case DlType::Normal:
        return 3;
    case DlType::HPoint:
        return 4;
    case DlType::Matrix:
        return 16;
    default:
        return 1;
    }
}

} // namespace

// Reads the words from left to right as an optional class, a required type, an optional array size
// and, only when name is given, exactly one name. With a name, "varying float[2] st" yields
// Varying, Float, size 2 and "st". On failure a fresh, invalid declaration is returned and *name
// is not touched.
DlDeclaration DlDeclaration::parse(const std::string& text, std::string* name)
{
    DlDeclaration d;
    std::istringstream in(text);
    std::vector<std::string> words;
    // Extraction with >> splits at any run of white space, so leading, trailing and doubled blanks
    // do not matter.
    for (std::string w; in >> w;)
        words.push_back(w);
    size_t i = 0;
    bool haveType = false;
    // The class may be left out: i then stays at 0, the same word is tried as a type, and the
    // storage stays Uniform.
    if (i < words.size())
        for (const auto& c : kClassNames)
            if (words[i] == c.first) {
                d.storage = c.second;
                ++i;
                break;
            }
    if (i < words.size()) {
        std::string word = words[i];
        std::string arrayPart;
        // The size is cut off before the type is compared, as "float[2]" would match no entry of
        // the table.
        const auto bracket = word.find('[');
        if (bracket != std::string::npos) {
            arrayPart = word.substr(bracket);
            word = word.substr(0, bracket);
        }
        for (const auto& t : kTypeNames)
            if (word == t.first) {
                d.type = t.second;
                haveType = true;
                ++i;
                break;
            }
        if (haveType) {
            // An array size may follow the type, attached or as its own word.
            if (arrayPart.empty() && i < words.size() && !words[i].empty() && words[i][0] == '[')
                arrayPart = words[i++];
            // atoi starts after the bracket and stops at the first character that is no digit, so
            // "[2]" gives 2. "[]" and "[0]" both give 0 and make the whole declaration invalid, as
            // does a negative size.
            if (!arrayPart.empty()) {
                d.arraySize = std::atoi(arrayPart.c_str() + 1);
                if (d.arraySize < 1)
                    return DlDeclaration();
            }
        }
    }
    // Covers empty text, a class standing alone and an unknown type word.
    if (!haveType)
        return DlDeclaration();
    // i now points past everything that was understood, so exactly one word must be left as the
    // name. For "uniform float Kd" i is 2 of 3 words; a missing name or an extra word fails.
    if (name) {
        if (i + 1 != words.size())
            return DlDeclaration();
        *name = words[i];
    } else if (i != words.size()) {
        // Without a place for a name, nothing may be left over: "uniform float" passes and
        // "uniform float Kd" is rejected.
        return DlDeclaration();
    }
    d.valid = true;
    return d;
}

// A "color[2]" takes 3 * 2 = 6 floats per element, a "float[4]" takes 4 and a "matrix" 16. How
// many elements there are depends on the storage class, see DlPrimCounts::count.
int DlDeclaration::componentCount() const
{
    return typeComponents(type) * arraySize;
}

// Writes the class even when the parsed text had left it out, so "float" comes back as "uniform
// float". The result of a valid declaration can be parsed again to the same values.
std::string DlDeclaration::toString() const
{
    std::string s;
    for (const auto& c : kClassNames)
        if (c.second == storage) {
            s = c.first;
            break;
        }
    for (const auto& t : kTypeNames)
        if (t.second == type) {
            s += std::string(" ") + t.first;
            break;
        }
    // A size of 1 is the default of parse, so leaving it out loses nothing: "float[1]" is written
    // as "float".
    if (arraySize > 1)
        s += "[" + std::to_string(arraySize) + "]";
    return s;
}

// Constant has no count of its own because it is one value for the whole primitive; the other
// classes depend on the topology and come from the fields.
int DlPrimCounts::count(DlClass c) const
{
    switch (c) {
    case DlClass::Constant:
        return 1;
    case DlClass::Uniform:
        return uniform;
    case DlClass::Varying:
        return varying;
    case DlClass::Vertex:
        return vertex;
    case DlClass::FaceVarying:
        return faceVarying;
    case DlClass::FaceVertex:
        return faceVertex;
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets
    // compilers warn when a new class is not handled.
    return 1;
}

// Compares the token as it was spelled together with the values, but neither the bare name nor the
// resolved declaration. "Kd" and "uniform float Kd" with equal floats are therefore different.
// Pointers are equal when they hold the same address; what they point to is not looked at.
bool DlParam::operator==(const DlParam& o) const
{
    return spelled == o.spelled && floats == o.floats && ints == o.ints && strings == o.strings && pointer == o.pointer;
}

// Goes through declare like any later declaration, so the standard names are ordinary entries that
// a later call can replace.
DlDeclarations::DlDeclarations()
{
    for (const auto& d : kStandardDeclarations)
        declare(d[0], d[1]);
}

// The declaration is parsed without a name, so text such as "uniform float Kd" is refused here;
// the name comes in its own argument.
bool DlDeclarations::declare(const std::string& name, const std::string& declaration)
{
    const DlDeclaration d = DlDeclaration::parse(declaration);
    // Checked before the table is touched, so a refused declaration leaves an earlier one of the
    // same name in force.
    if (!d.valid || name.empty())
        return false;
    // Declaring a name again replaces its entry; the last declaration wins.
    m_table[name] = d;
    return true;
}

// Tries the inline declaration, then "scope:token", then the token as given, then the part after
// its last colon. The scope matters where names clash: "samples" is a float by itself, but with
// scope "light" the entry "light:samples" makes it an integer.
DlDeclaration DlDeclarations::lookup(const std::string& token, std::string* name, const std::string& scope) const
{
    // A blank marks an inline declaration. It is final: the table is neither consulted when
    // parsing fails nor changed when it succeeds, so the declaration holds for this token only.
    if (token.find(' ') != std::string::npos) {
        return DlDeclaration::parse(token, name);
    }
    *name = token;
    // An empty scope skips this step, as it would otherwise search for a name with a leading
    // colon.
    auto it = scope.empty() ? m_table.end() : m_table.find(scope + ":" + token);
    if (it == m_table.end())
        it = m_table.find(token);
    // "namespace:name" tokens resolve by their bare name.
    if (it == m_table.end()) {
        // The last colon counts, so "a:b:Kd" is looked up as "Kd". Only the search uses the
        // shortened form; *name keeps the whole token.
        const auto colon = token.rfind(':');
        if (colon != std::string::npos)
            it = m_table.find(token.substr(colon + 1));
    }
    // For an unknown token *name is already set, so the result has to be judged by valid and not
    // by the name.
    return it == m_table.end() ? DlDeclaration() : it->second;
}

// Matches the bare name, so "Kd" also finds a parameter spelled "uniform float Kd". With
// duplicates the first one wins. The pointer goes into params and stops being valid when the
// vector reallocates or the entry is removed.
const DlParam* DlParamList::find(const std::string& name) const
{
    for (const auto& p : params)
        if (p.name == name)
            return &p;
    return nullptr;
}

// Returns the first value only, whatever the array size. A parameter that is present but holds
// neither floats nor integers, such as a string, gives the fallback too.
float DlParamList::getFloat(const std::string& name, float fallback) const
{
    const DlParam* p = find(name);
    if (p && !p->floats.empty())
        return p->floats[0];
    // Lets a value declared as an integer be read by code that wants a float.
    if (p && !p->ints.empty())
        return float(p->ints[0]);
    return fallback;
}

// The mirror image of getFloat: integers are preferred and floats are the second choice.
int DlParamList::getInt(const std::string& name, int fallback) const
{
    const DlParam* p = find(name);
    if (p && !p->ints.empty())
        return p->ints[0];
    // The conversion drops the fraction toward zero, so 2.9 becomes 2 and -0.5 becomes 0.
    if (p && !p->floats.empty())
        return int(p->floats[0]);
    return fallback;
}

// Numbers are not turned into text; a parameter without strings gives the fallback. A string that
// is present but empty is returned as it is.
std::string DlParamList::getString(const std::string& name, const std::string& fallback) const
{
    const DlParam* p = find(name);
    return p && !p->strings.empty() ? p->strings[0] : fallback;
}

// All or nothing: on false, out keeps what it held, so a caller can fill in defaults first. The
// caller provides room for n floats.
bool DlParamList::getFloats(const std::string& name, float* out, int n) const
{
    const DlParam* p = find(name);
    // Longer values are accepted and cut to the first n. Unlike getFloat this does not fall back
    // on integers, so a parameter holding only integers returns false for n of 1 or more.
    if (!p || int(p->floats.size()) < n)
        return false;
    std::copy(p->floats.begin(), p->floats.begin() + n, out);
    return true;
}

// Null stands both for a missing parameter and for one given as null or without a pointer; use
// find to tell them apart. The address is passed on as stored, with ownership unchanged.
void* DlParamList::getPointer(const std::string& name) const
{
    const DlParam* p = find(name);
    return p ? p->pointer : nullptr;
}
