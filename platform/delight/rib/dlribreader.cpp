/*
 * Replays RIB text as Ri calls. readFile() finds and loads a file, readString() parses it request
 * by request, and each request is looked up by name in a table whose handler pulls typed arguments
 * through Args and makes the call. Handlers must read positional arguments in file order and the
 * parameter list last. Values that do not fit throw SyntaxError, which costs that one request,
 * while broken syntax ends the file. The location and array lengths of the running request are
 * published while it runs and put back afterwards, so archives can nest.
 */
#include "dlribreader.h"

#include "dlcontext.h"
#include "dlribtokenizer.h"
#include "dlstandard.h"
#include "ri.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace dlrib {

constexpr int kMaxArchiveDepth = 32;

// Thrown for values that do not fit their request; readString() catches it, reports it and goes on
// with the next request.
struct SyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A number of the file as an int; one out of range (or not a number) is an error, not a wrapped value.
int toInt(double number)
{
    // Written as a negated range test so that a NaN, which fails both comparisons, is refused too.
    // Within the range the fraction is cut off: 2.7 becomes 2.
    if (!(number >= double(std::numeric_limits<int>::min()) && number <= double(std::numeric_limits<int>::max()))) {
        std::ostringstream text;
        text << "number " << number << " is out of the integer range";
        throw SyntaxError(text.str());
    }
    return int(number);
}

std::vector<int> toInts(const std::vector<double>& numbers)
{
    std::vector<int> ints;
    // The spare element lets ia() append its closing zero without moving the data.
    ints.reserve(numbers.size() + 1);
    for (double number : numbers)
        ints.push_back(toInt(number));
    return ints;
}

const char* typeWord(DlType type)
{
    switch (type) {
    case DlType::Integer:
        return "an integer";
    case DlType::String:
        return "a string";
    case DlType::Pointer:
        return "a pointer";
    default:
        return "a number";
    }
}

// The values a file gives must be of the declared kind: the Ri call reads
// them as that type.
void checkValueType(const std::string& name, const DlDeclaration& declaration, const DlRibValue& value)
{
    const std::string what = "parameter \"" + name + "\" is " + typeWord(declaration.type);
    if (declaration.type == DlType::Pointer)
        throw SyntaxError(what + ", which a file cannot give");
    // An empty array shows no kind, so it passes for strings as well as for numbers.
    if (declaration.type == DlType::String && !value.isString && !value.numbers.empty())
        throw SyntaxError(what + " but has numbers");
    if (declaration.type != DlType::String && value.isString)
        throw SyntaxError(what + " but has strings");
}

// Positional arguments and the parameter list of one request, converted
// to the types the Ri call takes; the storage lives as long as this object.
// Light and object handles of one file: the file names them by number or
// string, the Ri calls hand out their own.
struct Handles {
    // The keys are the spellings that handleName() returns, so 1 and "1" name the same light.
    // Lights and objects have separate tables and may share a name.
    std::map<std::string, RtPointer> lights, objects;
};

// Hands the values of one request to a handler, front to back. The readers consume values at the
// cursor m_next, so the order of the calls must be the order in the file. Converted arrays and
// strings are owned here, and pointers to them end with this object. count() belongs to the last
// array read, so a handler has to save it before it reads the next one.
class Args {
public:
    Args(const DlRibRequest& r, Handles& handles) : m_r(r), m_handles(handles) {}

    // A handle as the file spells it: a number or a string.
    std::string handleName()
    {
        const DlRibValue& v = take("a handle");
        if (v.isArray || (v.isString ? v.strings.size() : v.numbers.size()) != 1)
            throw SyntaxError("expected a handle");
        return v.isString ? v.strings[0] : std::to_string(toInt(v.numbers[0]));
    }
    void defineLight(const std::string& name, RtLightHandle handle) { m_handles.lights[name] = handle; }
    void defineObject(const std::string& name, RtObjectHandle handle) { m_handles.objects[name] = handle; }
    // The member pointer picks the table. An unknown name throws instead of passing a null handle
    // on.
    RtPointer lookup(std::map<std::string, RtPointer> Handles::*table, const std::string& name) const
    {
        const auto& map = m_handles.*table;
        const auto it = map.find(name);
        if (it == map.end())
            throw SyntaxError("unknown handle \"" + name + "\"");
        return it->second;
    }

    float f() { return float(scalarNumber()); }
    int i() { return toInt(scalarNumber()); }
    char* s()
    {
        const DlRibValue& v = take("a string");
        if (!v.isString || v.strings.size() != 1)
            throw SyntaxError("expected a string");
        return keep(v.strings[0]);
    }
    // Takes one array or, when expected is given, that many separate numbers: Color [1 0 0] and
    // Color 1 0 0 both give three. An array of any other length than expected is an error. The
    // closing zero is not part of count().
    float* fa(int expected = -1)
    {
        std::vector<float>& out = m_floats.emplace_back();
        if (m_next < m_r.values.size() && m_r.values[m_next].isArray) {
            const DlRibValue& v = take("an array");
            if (v.isString)
                throw SyntaxError("expected numbers");
            out.assign(v.numbers.begin(), v.numbers.end());
        } else {
            for (int k = 0; k < expected; ++k)
                out.push_back(f());
        }
        if (expected >= 0 && int(out.size()) != expected)
            throw SyntaxError("expected " + std::to_string(expected) + " numbers");
        out.push_back(0); // keeps data() valid for empty arrays
        m_count = int(out.size()) - 1;
        return out.data();
    }
    // A bare number is taken as an array of one. The count is noted before the closing zero goes
    // in, so it covers only what the file gave.
    int* ia()
    {
        const DlRibValue& v = take("an array");
        if (v.isString)
            throw SyntaxError("expected integers");
        std::vector<int>& out = m_ints.emplace_back(toInts(v.numbers));
        m_count = int(out.size());
        out.push_back(0);
        return out.data();
    }
    // The entries are kept copies, and the list ends with a null that count() leaves out. An empty
    // [] is accepted, although the parser cannot mark it as strings.
    char** sa()
    {
        const DlRibValue& v = take("an array");
        if (!v.isString && !v.numbers.empty())
            throw SyntaxError("expected strings");
        std::vector<char*>& out = m_stringArrays.emplace_back();
        for (const std::string& s : v.strings)
            out.push_back(keep(s));
        m_count = int(out.size());
        out.push_back(nullptr);
        return out.data();
    }
    int count() const { return m_count; } // element count of the last array
    bool hasMore() const { return m_next < m_r.values.size(); }
    bool nextIsArray() const { return m_next < m_r.values.size() && m_r.values[m_next].isArray; }
    const std::vector<DlContext::SuppliedArray>& arrays() const { return m_arrays; }
    // Arrays whose lengths depend on each other are checked before the call reads them.
    static void expect(long long actual, long long expected, const char* what)
    {
        if (actual != expected)
            throw SyntaxError(std::string(what) + ": expected " + std::to_string(expected) + " values, found " +
                              std::to_string(actual));
    }
    // n is the length of the whole array, not the number of groups. With nargs 1 0 0 2 and stride
    // 2, offset 0 gives 1 + 0 = 1 integer and offset 1 gives 0 + 2 = 2 floats.
    static long long sum(const int* values, int n, int stride = 1, int offset = 0)
    {
        long long s = 0;
        for (int i = offset; i < n; i += stride)
            s += values[i];
        return s;
    }
    // Points in the "P" (or "Pw") parameter, which sizes Polygon and Points.
    int vertexCount() const
    {
        // Searches the whole request without moving the cursor, so it works before or after
        // params(). A token may carry its declaration: "vertex point P" is cut to "P", and 12
        // numbers then make 4 points. Without either name the count is 0.
        for (size_t k = 0; k + 1 < m_r.values.size(); ++k) {
            const DlRibValue& t = m_r.values[k];
            if (!t.isString || t.strings.size() != 1)
                continue;
            std::string bare;
            const std::string& token = t.strings[0];
            const size_t space = token.rfind(' ');
            bare = space == std::string::npos ? token : token.substr(space + 1);
            if (bare == "P")
                return int(m_r.values[k + 1].numbers.size() / 3);
            if (bare == "Pw")
                return int(m_r.values[k + 1].numbers.size() / 4);
        }
        return 0;
    }
    RtFilterFunc filter()
    {
        const std::string name = s();
        RtFilterFunc fn = dlFilterByName(name);
        if (!fn)
            throw SyntaxError("unknown filter \"" + name + "\"");
        return fn;
    }
    // A basis by name or as 16 numbers; fills the step when named.
    float* basis(int* step)
    {
        if (m_next < m_r.values.size() && m_r.values[m_next].isString) {
            const std::string name = s();
            const RtBasis* b = dlBasisByName(name, step);
            if (!b)
                throw SyntaxError("unknown basis \"" + name + "\"");
            // The call takes a non-const matrix, so the const is cast off; the named basis is
            // passed in place and not copied into this object.
            return const_cast<float*>(&(*b)[0][0]);
        }
        *step = -1;
        return fa(16);
    }

    // The rest: "token" value pairs; the scope is the name of an Option or Attribute request.
    void params(int& n, RtToken*& tokens, RtPointer*& values, const char* scope = nullptr)
    {
        // Names and values alternate up to the end of the request, so nothing can be read by
        // position after this.
        while (m_next < m_r.values.size()) {
            const DlRibValue& t = take("a parameter name");
            if (!t.isString || t.isArray || t.strings.size() != 1)
                throw SyntaxError("expected a parameter name");
            if (m_next >= m_r.values.size())
                throw SyntaxError("parameter \"" + t.strings[0] + "\" has no value");
            const DlRibValue& v = m_r.values[m_next++];
            std::string bare;
            // Outside a context the call still reads its values by the standard declarations.
            static const DlDeclarations standard;
            DlContext* c = DlContext::current();
            const DlDeclaration d = (c ? c->declarations() : standard).lookup(t.strings[0], &bare, scope ? scope : std::string());
            // A name without a valid declaration is not checked here; its values go on as strings
            // or floats.
            if (d.valid) {
                try {
                    checkValueType(bare, d, v);
                } catch (const SyntaxError& e) {
                    // Renderers differ in the types of their options and attributes ("visibility"
                    // "transmission" is a string to some): one given as another type than declared
                    // here is left out, the rest of the request still counts.
                    const bool declaredInline = t.strings[0].find(' ') != std::string::npos;
                    if (!scope || declaredInline)
                        throw;
                    DlContext::report(RIE_BADTOKEN, RIE_WARNING,
                                      DlRibReader::location() + ": " + m_r.name + ": " + e.what() + ", ignored");
                    // Leaves before anything is stored, so tokens, values and arrays keep the same
                    // length. The cursor is already past the value.
                    continue;
                }
            }
            m_tokens.push_back(keep(t.strings[0]));
            const DlType storedAs = v.isString                             ? DlType::String
                                    : d.valid && d.type == DlType::Integer ? DlType::Integer
                                                                           : DlType::Float;
            // The call receives bare pointers, so the length and stored type of each value are
            // recorded beside them; readString() gives this list to DlContext while the request
            // runs.
            m_arrays.push_back({v.isString ? v.strings.size() : v.numbers.size(), storedAs});
            if (v.isString) {
                std::vector<char*>& out = m_stringArrays.emplace_back();
                for (const std::string& s : v.strings)
                    out.push_back(keep(s));
                m_values.push_back(out.data());
            } else if (d.valid && d.type == DlType::Integer) {
                // The parser keeps numbers as doubles, so integers need an array of their own; a
                // value outside the int range throws here.
                m_values.push_back(m_ints.emplace_back(toInts(v.numbers)).data());
            } else {
                m_values.push_back(m_floats.emplace_back(v.numbers.begin(), v.numbers.end()).data());
            }
        }
        // The caller now holds pointers into these vectors, so they must not grow again: one
        // request, one call of params().
        n = int(m_tokens.size());
        tokens = m_tokens.data();
        values = m_values.data();
    }

private:
    const DlRibValue& take(const char* what)
    {
        if (m_next >= m_r.values.size())
            throw SyntaxError(std::string("expected ") + what);
        return m_r.values[m_next++];
    }
    double scalarNumber()
    {
        const DlRibValue& v = take("a number");
        if (v.isString || v.numbers.size() != 1)
            throw SyntaxError("expected a number");
        return v.numbers[0];
    }
    char* keep(const std::string& s)
    {
        m_strings.push_back(std::make_unique<std::string>(s));
        return m_strings.back()->data();
    }

    // Held by reference: the request and the handle tables have to outlive this object.
    const DlRibRequest& m_r;
    Handles& m_handles;
    size_t m_next = 0;
    int m_count = 0;
    // Each string has its own allocation. Short strings keep their text inside the object, so a
    // growing vector of plain strings would move them and break the char* already given out.
    std::vector<std::unique_ptr<std::string>> m_strings;
    // List nodes stay where they are, so references to earlier arrays remain good while more are
    // added.
    std::list<std::vector<float>> m_floats;
    std::list<std::vector<int>> m_ints;
    std::list<std::vector<char*>> m_stringArrays;
    std::vector<DlContext::SuppliedArray> m_arrays;
    std::vector<RtToken> m_tokens;
    std::vector<RtPointer> m_values;
};

using Handler = void (*)(Args&);

// The tag arrays of a subdivision mesh; writers leave them out when there are
// no tags, and then the parameter list follows the vertices directly.
struct SubdivisionTags {
    // The defaults are what the call gets when the file has no tags: a count of 0 and null arrays.
    int count = 0;
    char** names = nullptr;
    int* nargs = nullptr;
    int* ints = nullptr;
    float* floats = nullptr;
    char** strings = nullptr;

    // stride: 2 counts per tag (ints, floats), 3 when string arguments follow.
    SubdivisionTags(Args& a, int stride, const std::string& request)
    {
        // After the vertices comes either the array of tag names or a parameter name, which is a
        // plain string, so being an array settles which it is.
        if (!a.nextIsArray())
            return;
        names = a.sa();
        count = a.count();
        nargs = a.ia();
        // Two tags with stride 2 need 4 counts in nargs; the sums of every second one then fix the
        // lengths of ints and floats.
        Args::expect(a.count(), (long long)stride * count, (request + " nargs").c_str());
        ints = a.ia();
        Args::expect(a.count(), Args::sum(nargs, stride * count, stride), (request + " intargs").c_str());
        floats = a.fa();
        Args::expect(a.count(), Args::sum(nargs, stride * count, stride, 1), (request + " floatargs").c_str());
        if (stride == 3) {
            strings = a.sa();
            Args::expect(a.count(), Args::sum(nargs, stride * count, stride, 2), (request + " stringargs").c_str());
        }
    }
};

// The parameter list as n, t and v; DL_SCOPED_P for an Option or Attribute of that name.
#define DL_SCOPED_P(scope)                                                                                                       \
    int n;                                                                                                                       \
    RtToken* t;                                                                                                                  \
    RtPointer* v;                                                                                                                \
    a.params(n, t, v, scope)
// Expands to declarations of n, t and v and expects an Args named a, so it fits once in a scope
// where those names are free. It takes the rest of the request, so positional arguments have to be
// read before it.
#define DL_P DL_SCOPED_P(nullptr)

// One positional argument, read as the type the Ri call takes it in.
template <class T> T read(Args& a);
// The general read() is only declared, so a positional argument of a type without a specialization
// does not link. A new Ri call with a new argument type needs its own read() here.
template <> RtFloat read<RtFloat>(Args& a)
{
    return a.f();
}
template <> RtInt read<RtInt>(Args& a)
{
    return a.i();
}
template <> RtBoolean read<RtBoolean>(Args& a)
{
    return RtBoolean(a.i());
}
template <> RtToken read<RtToken>(Args& a)
{
    return a.s();
}
template <> const char* read<const char*>(Args& a)
{
    return a.s();
}
template <> RtFilterFunc read<RtFilterFunc>(Args& a)
{
    return a.filter();
}
// A file names no archive callback.
template <> RtArchiveCallback read<RtArchiveCallback>(Args&)
{
    return nullptr;
}

// A call ending in (n, tokens, values) takes a parameter list after its positional arguments.
template <class... Ps> constexpr bool endsInParameterList()
{
    // Short lists have to be split off with if constexpr: for an empty one count - 1 would wrap
    // around, and tuple_element would not compile.
    constexpr size_t count = sizeof...(Ps);
    if constexpr (count < 3) {
        return false;
    } else {
        using Params = std::tuple<Ps...>;
        return std::is_same_v<std::tuple_element_t<count - 1, Params>, RtPointer*> &&
               std::is_same_v<std::tuple_element_t<count - 2, Params>, RtToken*>;
    }
}

// Defined for plain function pointers only. A C varargs function does not match, so calls with a
// parameter list enter the table in their V form.
template <class F> struct Signature;
template <class R, class... Ps> struct Signature<R (*)(Ps...)> {
    using Params = std::tuple<Ps...>;
    static constexpr bool takesParams = endsInParameterList<Ps...>();
    // RiSphereV has four floats and the three list parameters, 7 in all, so 7 - 3 = 4 are
    // positional. RiTranslate has no list, and all 3 of its parameters are.
    static constexpr size_t positional = takesParams ? sizeof...(Ps) - 3 : sizeof...(Ps);
};

// The leading arguments of Fn in the order the file gives them (a braced list evaluates left to right).
template <auto Fn, size_t... I> auto readPositional(Args& a, std::index_sequence<I...>)
{
    using Params = typename Signature<decltype(Fn)>::Params;
    return std::tuple<std::tuple_element_t<I, Params>...>{read<std::tuple_element_t<I, Params>>(a)...};
}

// Calls Fn with its positional arguments and, where it takes one, the rest of the request as its parameter list.
template <auto Fn, class Positional> void callWith(Args& a, Positional positional)
{
    // The positional arguments were read before this point, so the cursor stands at the first
    // parameter name. The Ri function's result is dropped, so requests whose handle must be kept
    // need handlers of their own.
    if constexpr (Signature<decltype(Fn)>::takesParams) {
        DL_P;
        std::apply(Fn, std::tuple_cat(std::move(positional), std::make_tuple(n, t, v)));
    } else {
        std::apply(Fn, std::move(positional));
    }
}

// A request whose arguments are the Ri call's, each read by its type.
template <auto Fn> void byType(Args& a)
{
    // For Surface "plastic" "Kd" [0.5] one argument is positional: the name is read first, and the
    // pair that is left becomes the parameter list.
    callWith<Fn>(a, readPositional<Fn>(a, std::make_index_sequence<Signature<decltype(Fn)>::positional>()));
}

template <size_t... I> auto spreadOver(const float* numbers, std::index_sequence<I...>)
{
    return std::make_tuple(numbers[I]...);
}

// A request whose numbers, one by one or as an array, are the Ri call's positional arguments.
template <auto Fn> void byNumbers(Args& a)
{
    // fa() throws unless it gets exactly this many numbers, so spreadOver() stays within the
    // array.
    constexpr size_t count = Signature<decltype(Fn)>::positional;
    callWith<Fn>(a, spreadOver(a.fa(int(count)), std::make_index_sequence<count>()));
}

// A light by its shader's name, kept under the handle the file gives it.
template <auto Fn> void light(Args& a)
{
    // The order is that of the file: shader name, handle, parameters. A handle used again replaces
    // the earlier entry.
    char* name = a.s();
    const std::string h = a.handleName();
    DL_P;
    a.defineLight(h, Fn(name, n, t, v));
}

// An Option or Attribute: its parameters are declared in the scope of its name.
template <auto Fn> void scoped(Args& a)
{
    // The name has to be read first, because the macro passes it on as the scope of the
    // declarations.
    char* name = a.s();
    DL_SCOPED_P(name);
    Fn(name, n, t, v);
}

// A primitive whose vertex count is that of its "P" parameter.
template <auto Fn> void byVertices(Args& a)
{
    // The request states no count of its own. vertexCount() looks through all its values, so it
    // does not matter that the parameters have been consumed.
    DL_P;
    Fn(a.vertexCount(), n, t, v);
}

// The faces of a subdivision mesh: its scheme, the vertex count of each face and their vertices.
struct SubdivisionFaces {
    // The field order matters: members are initialized as declared here, and faces has to take
    // a.count() after nvertices is read and before vertices replaces it.
    char* scheme;
    int* nvertices;
    int faces;
    int* vertices;

    SubdivisionFaces(Args& a, const std::string& request) : scheme(a.s()), nvertices(a.ia()), faces(a.count()), vertices(a.ia())
    {
        // count() is now that of vertices. Two quads, nvertices 4 4, need 8 entries.
        Args::expect(a.count(), Args::sum(nvertices, faces), (request + " vertices").c_str());
    }
};

// The table is built on first use and shared by later reads. Handlers are plain function pointers,
// so the lambdas cannot capture; what a request needs has to come through Args.
const std::map<std::string, Handler>& handlers()
{
    static const std::map<std::string, Handler> table = {
        {"FrameBegin", byType<RiFrameBegin>},
        {"FrameEnd", byType<RiFrameEnd>},
        {"WorldBegin", byType<RiWorldBegin>},
        {"WorldEnd", byType<RiWorldEnd>},
        {"AttributeBegin", byType<RiAttributeBegin>},
        {"AttributeEnd", byType<RiAttributeEnd>},
        {"TransformBegin", byType<RiTransformBegin>},
        {"TransformEnd", byType<RiTransformEnd>},
        {"SolidBegin", byType<RiSolidBegin>},
        {"SolidEnd", byType<RiSolidEnd>},
        {"MotionBegin",
         [](Args& a) {
             // Read in a statement of its own: the order in which a call's arguments are evaluated
             // is not fixed, and count() is right only after fa().
             float* t = a.fa();
             RiMotionBeginV(a.count(), t);
         }},
        {"MotionEnd", byType<RiMotionEnd>},
        {"ObjectBegin",
         [](Args& a) {
             // The file's handle is taken before the object opens, so a bad one throws without
             // leaving an object begun.
             const std::string h = a.handleName();
             a.defineObject(h, RiObjectBegin());
         }},
        {"ObjectEnd", byType<RiObjectEnd>},
        {"ObjectInstance", [](Args& a) { RiObjectInstance(a.lookup(&Handles::objects, a.handleName())); }},
        {"ResourceBegin", byType<RiResourceBegin>},
        {"ResourceEnd", byType<RiResourceEnd>},
        {"Resource", byType<RiResourceV>},
        {"Declare", byType<RiDeclare>},
        {"Synchronize", byType<RiSynchronize>},
        {"Format", byType<RiFormat>},
        {"FrameAspectRatio", byType<RiFrameAspectRatio>},
        {"ScreenWindow", byNumbers<RiScreenWindow>},
        {"CropWindow", byNumbers<RiCropWindow>},
        {"Projection", byType<RiProjectionV>},
        {"Clipping", byType<RiClipping>},
        {"DepthOfField",
         [](Args& a) {
             // Without arguments the camera is a pinhole again.
             if (!a.hasMore()) {
                 RiDepthOfField(RI_INFINITY, 1, 1);
                 return;
             }
             byNumbers<RiDepthOfField>(a);
         }},
        {"Shutter", byType<RiShutter>},
        {"PixelVariance", byType<RiPixelVariance>},
        {"PixelSamples", byType<RiPixelSamples>},
        {"PixelFilter", byType<RiPixelFilter>},
        {"Exposure", byType<RiExposure>},
        {"Imager", byType<RiImagerV>},
        {"Quantize", byType<RiQuantize>},
        {"Display", byType<RiDisplayV>},
        {"Hider", byType<RiHiderV>},
        {"ColorSamples",
         [](Args& a) {
             float* m = a.fa();
             int c = a.count();
             float* inv = a.fa();
             // Both arrays hold three numbers per color sample, so they are equally long and a
             // multiple of three: 6 numbers in each mean 2 samples.
             Args::expect(a.count(), c, "ColorSamples");
             Args::expect(c % 3, 0, "ColorSamples");
             RiColorSamples(c / 3, m, inv);
         }},
        {"RelativeDetail", byType<RiRelativeDetail>},
        {"Option", scoped<RiOptionV>},
        {"Attribute", scoped<RiAttributeV>},
        {"Color", [](Args& a) { RiColor(a.fa(3)); }},
        {"Opacity", [](Args& a) { RiOpacity(a.fa(3)); }},
        {"TextureCoordinates", byNumbers<RiTextureCoordinates>},
        {"LightSource", light<RiLightSourceV>},
        {"AreaLightSource", light<RiAreaLightSourceV>},
        {"Illuminate",
         [](Args& a) {
             RtLightHandle light = a.lookup(&Handles::lights, a.handleName());
             RiIlluminate(light, read<RtBoolean>(a));
         }},
        {"Surface", byType<RiSurfaceV>},
        {"Displacement", byType<RiDisplacementV>},
        {"Atmosphere", byType<RiAtmosphereV>},
        {"Interior", byType<RiInteriorV>},
        {"Exterior", byType<RiExteriorV>},
        {"ShadingRate", byType<RiShadingRate>},
        {"ShadingInterpolation", byType<RiShadingInterpolation>},
        {"Matte", byType<RiMatte>},
        {"Bound", [](Args& a) { RiBound(a.fa(6)); }},
        {"Detail", [](Args& a) { RiDetail(a.fa(6)); }},
        {"DetailRange", byNumbers<RiDetailRange>},
        {"GeometricApproximation", byType<RiGeometricApproximation>},
        {"Orientation", byType<RiOrientation>},
        {"ReverseOrientation", byType<RiReverseOrientation>},
        {"Sides", byType<RiSides>},
        {"Basis",
         [](Args& a) {
             int us = 0, vs = 0;
             float* u = a.basis(&us);
             const int ustep = a.i();
             float* v = a.basis(&vs);
             const int vstep = a.i();
             // Each basis arrives as 16 numbers in a row, which the cast presents as four rows of
             // four.
             RiBasis(reinterpret_cast<float(*)[4]>(u), ustep, reinterpret_cast<float(*)[4]>(v), vstep);
         }},
        {"TrimCurve",
         [](Args& a) {
             int* nc = a.ia();
             int loops = a.count();
             // nc counts the curves of each loop, so 1 2 means 3 curves, and order, min, max and n
             // need 3 entries each.
             const long long curves = Args::sum(nc, loops);
             int* order = a.ia();
             Args::expect(a.count(), curves, "TrimCurve order");
             float* knot = a.fa();
             // Saved here and checked once np is read, since a curve has as many knots as points
             // plus its order.
             const int knots = a.count();
             float* mn = a.fa();
             Args::expect(a.count(), curves, "TrimCurve min");
             float* mx = a.fa();
             Args::expect(a.count(), curves, "TrimCurve max");
             int* np = a.ia();
             Args::expect(a.count(), curves, "TrimCurve n");
             Args::expect(knots, Args::sum(np, int(curves)) + Args::sum(order, int(curves)), "TrimCurve knot");
             const long long points = Args::sum(np, int(curves));
             float* u = a.fa();
             Args::expect(a.count(), points, "TrimCurve u");
             float* v = a.fa();
             Args::expect(a.count(), points, "TrimCurve v");
             float* w = a.fa();
             Args::expect(a.count(), points, "TrimCurve w");
             RiTrimCurve(loops, nc, order, knot, mn, mx, np, u, v, w);
         }},
        {"Identity", byType<RiIdentity>},
        {"Transform", [](Args& a) { RiTransform(reinterpret_cast<float(*)[4]>(a.fa(16))); }},
        {"ConcatTransform", [](Args& a) { RiConcatTransform(reinterpret_cast<float(*)[4]>(a.fa(16))); }},
        {"Perspective", byType<RiPerspective>},
        {"Translate", byNumbers<RiTranslate>},
        {"Rotate", byNumbers<RiRotate>},
        {"Scale", byNumbers<RiScale>},
        {"Skew", byNumbers<RiSkew>},
        {"CoordinateSystem", byType<RiCoordinateSystem>},
        {"CoordSysTransform", byType<RiCoordSysTransform>},
        {"Polygon", byVertices<RiPolygonV>},
        {"GeneralPolygon",
         [](Args& a) {
             int* nv = a.ia();
             int loops = a.count();
             DL_P;
             RiGeneralPolygonV(loops, nv, n, t, v);
         }},
        {"PointsPolygons",
         [](Args& a) {
             int* nv = a.ia();
             int np = a.count();
             int* vs = a.ia();
             Args::expect(a.count(), Args::sum(nv, np), "PointsPolygons vertices");
             DL_P;
             RiPointsPolygonsV(np, nv, vs, n, t, v);
         }},
        {"PointsGeneralPolygons",
         [](Args& a) {
             // Two levels of counts: nl 2 1 asks for 3 entries in nv, and nv 4 4 3 then asks for
             // 11 vertices.
             int* nl = a.ia();
             int np = a.count();
             int* nv = a.ia();
             const int nloops = a.count();
             Args::expect(nloops, Args::sum(nl, np), "PointsGeneralPolygons nvertices");
             int* vs = a.ia();
             Args::expect(a.count(), Args::sum(nv, nloops), "PointsGeneralPolygons vertices");
             DL_P;
             RiPointsGeneralPolygonsV(np, nl, nv, vs, n, t, v);
         }},
        {"Patch", byType<RiPatchV>},
        {"PatchMesh", byType<RiPatchMeshV>},
        {"NuPatch",
         [](Args& a) {
             int nu = a.i();
             int uo = a.i();
             float* uk = a.fa();
             // Four points and order 4 need 8 knots. The sum is made in long long, so large
             // numbers from the file cannot overflow it.
             Args::expect(a.count(), (long long)nu + uo, "NuPatch uknot");
             float umin = a.f();
             float umax = a.f();
             int nv = a.i();
             int vo = a.i();
             float* vk = a.fa();
             Args::expect(a.count(), (long long)nv + vo, "NuPatch vknot");
             float vmin = a.f();
             float vmax = a.f();
             DL_P;
             RiNuPatchV(nu, uo, uk, umin, umax, nv, vo, vk, vmin, vmax, n, t, v);
         }},
        {"SubdivisionMesh",
         [](Args& a) {
             // The readers share one cursor and must keep this order: faces, optional tags,
             // parameters.
             const SubdivisionFaces faces(a, "SubdivisionMesh");
             const SubdivisionTags tags(a, 2, "SubdivisionMesh");
             DL_P;
             RiSubdivisionMeshV(faces.scheme, faces.faces, faces.nvertices, faces.vertices, tags.count, tags.names, tags.nargs,
                                tags.ints, tags.floats, n, t, v);
         }},
        {"HierarchicalSubdivisionMesh",
         [](Args& a) {
             const SubdivisionFaces faces(a, "HierarchicalSubdivisionMesh");
             // Tags of this call take string arguments too, hence three counts per tag.
             const SubdivisionTags tags(a, 3, "HierarchicalSubdivisionMesh");
             DL_P;
             RiHierarchicalSubdivisionMeshV(faces.scheme, faces.faces, faces.nvertices, faces.vertices, tags.count, tags.names,
                                            tags.nargs, tags.ints, tags.floats, tags.strings, n, t, v);
         }},
        {"Sphere", byNumbers<RiSphereV>},
        {"Cone", byNumbers<RiConeV>},
        {"Cylinder", byNumbers<RiCylinderV>},
        {"Hyperboloid",
         [](Args& a) {
             float* p1 = a.fa(3);
             float* p2 = a.fa(3);
             float tm = a.f();
             DL_P;
             RiHyperboloidV(p1, p2, tm, n, t, v);
         }},
        {"Paraboloid", byNumbers<RiParaboloidV>},
        {"Disk", byNumbers<RiDiskV>},
        {"Torus", byNumbers<RiTorusV>},
        {"Points", byVertices<RiPointsV>},
        {"Curves",
         [](Args& a) {
             char* ty = a.s();
             int* nv = a.ia();
             int nc = a.count();
             char* wrap = a.s();
             DL_P;
             RiCurvesV(ty, nc, nv, wrap, n, t, v);
         }},
        {"NuCurves",
         [](Args& a) {
             int* nv = a.ia();
             int nc = a.count();
             int* order = a.ia();
             Args::expect(a.count(), nc, "NuCurves order");
             float* knot = a.fa();
             // Two curves of 4 and 5 points, both of order 4, need 4 + 5 + 4 + 4 = 17 knots.
             Args::expect(a.count(), Args::sum(nv, nc) + Args::sum(order, nc), "NuCurves knot");
             float* mn = a.fa();
             Args::expect(a.count(), nc, "NuCurves min");
             float* mx = a.fa();
             Args::expect(a.count(), nc, "NuCurves max");
             DL_P;
             RiNuCurvesV(nc, nv, order, knot, mn, mx, n, t, v);
         }},
        {"Blobby",
         [](Args& a) {
             int nleaf = a.i();
             int* code = a.ia();
             // The count of each array is saved before the next array replaces it.
             int ncode = a.count();
             float* flt = a.fa();
             int nflt = a.count();
             char** strs = a.sa();
             int nstr = a.count();
             DL_P;
             RiBlobbyV(nleaf, ncode, code, nflt, flt, nstr, strs, n, t, v);
         }},
        {"Geometry", byType<RiGeometryV>},
        {"Procedural",
         [](Args& a) {
             const std::string kind = a.s();
             char** args = a.sa();
             // An unknown kind is held to two strings as well, and refused further down.
             Args::expect(a.count(), kind == "DelayedReadArchive" ? 1 : 2, "Procedural arguments");
             float* bound = a.fa(6);
             RtProcSubdivFunc fn = kind == "DelayedReadArchive" ? RiProcDelayedReadArchive
                                   : kind == "RunProgram"       ? RiProcRunProgram
                                   : kind == "DynamicLoad"      ? RiProcDynamicLoad
                                                                : nullptr;
             if (!fn)
                 throw SyntaxError("unknown procedural \"" + kind + "\"");
             // The strings belong to the Args object, so no function to free them is passed.
             RiProcedural(args, bound, fn, nullptr);
         }},
        {"MakeTexture", byType<RiMakeTextureV>},
        {"MakeBump", byType<RiMakeBumpV>},
        {"MakeLatLongEnvironment", byType<RiMakeLatLongEnvironmentV>},
        {"MakeCubeFaceEnvironment", byType<RiMakeCubeFaceEnvironmentV>},
        {"MakeShadow", byType<RiMakeShadowV>},
        {"MakeBrickMap",
         [](Args& a) {
             char** ptc = a.sa();
             int np = a.count();
             char* bkm = a.s();
             DL_P;
             RiMakeBrickMapV(np, ptc, bkm, n, t, v);
         }},
        {"ReadArchive", byType<RiReadArchiveV>},
        {"ErrorHandler",
         [](Args& a) {
             const std::string name = a.s();
             // Any name other than "ignore" and "abort" selects printing.
             RiErrorHandler(name == "ignore" ? RiErrorIgnore : name == "abort" ? RiErrorAbort : RiErrorPrint);
         }},
    };
    return table;
}

} // namespace dlrib

bool DlRibReader::parse(const std::string& text, const std::string& source,
                        const std::function<void(const DlRibRequest&)>& onRequest, std::string* error)
{
    DlRibTokenizer tokenizer(text);
    auto fail = [&](int line, const std::string& why) {
        *error = source + ":" + std::to_string(line) + ": " + why;
        return false;
    };
    // Each round reads one request and hands it over at once, so the requests before a syntax
    // error have already taken effect when false is returned.
    for (;;) {
        DlRibTokenizer::Token t = tokenizer.next();
        if (t.kind == DlRibTokenizer::End)
            return true;
        // The value loop below runs up to the next request name, so this can fail only on the
        // first token of the text.
        if (t.kind != DlRibTokenizer::Request)
            return fail(t.line, t.kind == DlRibTokenizer::Invalid ? "unexpected \"" + t.text + "\""
                                                                  : std::string("expected a request name"));
        DlRibRequest request;
        request.name = t.text;
        request.line = t.line;
        for (;;) {
            // Peeked, not taken: the next request name marks the end of this one and has to stay
            // for the outer loop.
            const DlRibTokenizer::Token p = tokenizer.peek();
            if (p.kind == DlRibTokenizer::End || p.kind == DlRibTokenizer::Request)
                break;
            tokenizer.next();
            DlRibValue value;
            if (p.kind == DlRibTokenizer::Number) {
                value.numbers.push_back(p.number);
            } else if (p.kind == DlRibTokenizer::String) {
                value.isString = true;
                value.strings.push_back(p.text);
            } else if (p.kind == DlRibTokenizer::ArrayBegin) {
                value.isArray = true;
                for (;;) {
                    const DlRibTokenizer::Token e = tokenizer.next();
                    if (e.kind == DlRibTokenizer::ArrayEnd)
                        break;
                    // The first element decides the kind, so [1 "a"] and ["a" 1] both fail. An
                    // array still open at the end of the text fails here too, since End is none of
                    // the accepted tokens.
                    if (e.kind == DlRibTokenizer::Number && !value.isString) {
                        value.numbers.push_back(e.number);
                    } else if (e.kind == DlRibTokenizer::String && value.numbers.empty()) {
                        value.isString = true;
                        value.strings.push_back(e.text);
                    } else {
                        return fail(e.line, "bad array element");
                    }
                }
            } else {
                return fail(p.line, p.kind == DlRibTokenizer::Invalid ? "unexpected \"" + p.text + "\""
                                                                      : std::string("unexpected \"]\""));
            }
            request.values.push_back(std::move(value));
        }
        onRequest(request);
    }
}

bool DlRibReader::load(const std::string& path, std::string* text, std::string* error)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open \"" + path + "\"";
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A gzip file is known by its first two bytes, whatever its name. The size test comes first,
    // so a shorter file is not indexed past its end.
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0x1f && uchar(bytes[1]) == 0x8b) {
        z_stream z{};
        // Adding 16 to the window bits makes zlib expect a gzip wrapper instead of its own.
        if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
            *error = "cannot inflate \"" + path + "\"";
            return false;
        }
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        z.avail_in = uInt(bytes.size());
        text->clear();
        char buffer[65536];
        int status = Z_OK;
        // Each round empties one buffer into text. Cut-off input makes inflate() return
        // Z_BUF_ERROR once it can get no further, which ends the loop and is reported as damage
        // below.
        while (status == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            status = inflate(&z, Z_NO_FLUSH);
            text->append(buffer, sizeof buffer - z.avail_out);
        }
        inflateEnd(&z);
        if (status != Z_STREAM_END) {
            *error = "\"" + path + "\" is a damaged gzip file";
            return false;
        }
        return true;
    }
    text->assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

namespace dlrib {
// The request being replayed. One context is current in the process, so this is
// shared: what the set-up and render threads report while the request runs is the
// request's, and they report under its line.
std::mutex locationMutex;
std::string currentLocation;
// One for each thread, unlike the location: a thread that is not reading a file sees an empty
// folder.
thread_local std::string currentFolder;

} // namespace dlrib

// Returns the location that was set before, so that a caller can put it back; the swap and the
// read happen under one lock.
std::string DlRibReader::setLocation(const std::string& location)
{
    std::lock_guard<std::mutex> lock(dlrib::locationMutex);
    std::string previous = location;
    std::swap(previous, dlrib::currentLocation);
    return previous;
}

std::string DlRibReader::location()
{
    std::lock_guard<std::mutex> lock(dlrib::locationMutex);
    return dlrib::currentLocation;
}

std::string DlRibReader::sourceFolder()
{
    return dlrib::currentFolder;
}

bool DlRibReader::readString(const std::string& text, const std::string& source)
{
    std::string error;
    dlrib::Handles handles;
    const bool ok = parse(
        text, source,
        [&](const DlRibRequest& request) {
            const auto& table = dlrib::handlers();
            const auto it = table.find(request.name);
            if (it == table.end()) {
                // A version request is passed over in silence. Any other unknown name is reported,
                // and reading goes on.
                if (request.name != "version")
                    DlContext::report(RIE_SYNTAX, RIE_ERROR,
                                      source + ":" + std::to_string(request.line) + ": unknown request \"" + request.name + "\"");
                return;
            }
            try {
                // Declared before the guard and so destroyed after it: the context is given its
                // outer arrays back while these still exist.
                dlrib::Args args(request, handles);
                // Restored on the way out, also when a nested archive was read.
                struct ReplayGuard {
                    const std::vector<DlContext::SuppliedArray>* outerArrays;
                    std::string outerLocation;
                    ~ReplayGuard()
                    {
                        DlContext::setSuppliedArrays(outerArrays);
                        DlRibReader::setLocation(outerLocation);
                    }
                } guard{DlContext::setSuppliedArrays(&args.arrays()),
                        DlRibReader::setLocation(source + ":" + std::to_string(request.line))};
                it->second(args);
            } catch (const dlrib::SyntaxError& e) {
                // Unwinding has already put the outer location back, so the message names its own
                // line. The request is dropped but ok is untouched: false is returned only when
                // parse() fails.
                DlContext::report(RIE_SYNTAX, RIE_ERROR,
                                  source + ":" + std::to_string(request.line) + ": " + request.name + ": " + e.what());
            }
        },
        &error);
    if (!ok)
        DlContext::report(RIE_SYNTAX, RIE_ERROR, error);
    return ok;
}

bool DlRibReader::readFile(const std::string& path, const std::vector<std::string>& searchPath)
{
    // The path as given is tried first, then the search folders in order. When none has the file,
    // found stays as given and load() reports that name.
    std::string found = path;
    if (!QFileInfo(QString::fromStdString(path)).isAbsolute() && !QFileInfo::exists(QString::fromStdString(path)))
        for (const std::string& dir : searchPath)
            if (QFileInfo::exists(QString::fromStdString(dir + "/" + path))) {
                found = dir + "/" + path;
                break;
            }
    // An archive that reads itself, directly or not, would never end.
    static thread_local int depth = 0;
    // depth is raised only after the file has loaded, so the early returns leave it balanced.
    if (depth >= dlrib::kMaxArchiveDepth) {
        DlContext::report(RIE_NESTING, RIE_ERROR, "\"" + found + "\": archives nested too deeply");
        return false;
    }
    std::string text, error;
    if (!load(found, &text, &error)) {
        DlContext::report(RIE_NOFILE, RIE_ERROR, error);
        return false;
    }
    ++depth;
    // A nested ReadArchive may change the folder, so it is saved here and put back for the rest of
    // the outer file.
    const std::string outerFolder = dlrib::currentFolder;
    dlrib::currentFolder = QFileInfo(QString::fromStdString(found)).absolutePath().toStdString();
    const bool ok = readString(text, found);
    dlrib::currentFolder = outerFolder;
    --depth;
    return ok;
}
