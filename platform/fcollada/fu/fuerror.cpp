/*
 * Turns a message code or printf-style text into one FUErrorReport and hands it to the registered
 * callbacks in the order they were added. Both Error overloads and ErrorFormatted end in dispatch,
 * which returns to the reporter once the last callback has run. With no callback registered, a
 * report vanishes silently. Assertion failures take a separate path to a single callback, or to
 * stderr when none is set. The callbacks live in one shared instance, and the message table is
 * built once and then only read.
 */
#include "fuerror.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Every message text of the kit, exactly as readers of the logs know them.
const std::map<uint32_t, const char*>& messages()
{
    // Built on the first call and kept from then on. The codes are sparse, so a gap such as 12
    // relies on the lookup's fallback. A new text needs a code of its own, since only one of two
    // entries with the same code would be kept.
    static const std::map<uint32_t, const char*> table = {
        {0, "Generic Error."},
        {1, "Corrupted COLLADA document: malformed XML."},
        {2, "Exception caught while parsing a COLLADA document from file."},
        {3, "Invalid or unexpected XML element."},
        {4, "Missing, necessary XML element."},
        {5, "Unknown element: parsing error."},
        {6, "Missing necessary COLLADA <input>."},
        {7, "Incomplete or invalid URI fragment."},
        {8, "Unable to write COLLADA document to file."},
        {9, "Missing necessary XML property."},
        {10, "Unexpected data type."},
        {11, "No plug-in available for this task."},
        {14, "Expecting sources to be the same size."},
        {16, "Expecting <vcount> element in combiner for controller."},
        {18, "Joint count and bind pose matrix count aren't equal for controller."},
        {21, "Unknown child in <geometry> with id."},
        {22, "Unknown geometry for creation of convex hull of."},
        {23, "Mesh has source with an unknown id."},
        {30, "Error setting data."},
        {34, "Mismatched data size."},
        {35, "No interpolation information found for spline."},
        {41, "Unknown element found in <ph> element for geometry."},
        {42, "Face count for polygons node doesn't match actual number of faces found in <p> element(s) in geometry."},
        {46, "Unknown effect code type."},
        {54, "Unable to find the program node for standard effect."},
        {55, "Unexpected texture sampler on some parameters for material."},
        {57, "Invalid filename for image: "},
        {58, "Unknown texture sampler element."},
        {59, "Unable to find common technique for physics material."},
        {60, "Technique node not specified."},
        {70, "Missing or invalid URI target."},
        {73, "Unkown element attribute."},
        {78, "Couldn't find rigid constraint for instantiation."},
        {88, "Unknown program type for camera."},
        {89, "Unknown parameter for camera."},
        {92, "Unknown element under <light><technique_common> for light."},
        {93, "Unknown program parameter for light."},
        {98, "Cannot find base target for morph controller."},
        {99, "Unknown morph targets input type in morph controller."},
        {100, "Unable to find target geometry."},
        {104, "Joint index out of bounds in combiner for controller."},
        {105, "Weight index out of bounds in combiner for controller."},
        {106, "Unknown joint."},
        {119, "Geometry has source with no data."},
        {124, "The source's stride is incompatible with the data we were expecting."},
        {132, "Spline contains one or more unsupported interpolation types"},
        {133, "Unknown element in effect library."},
        {134, "Unsupported profile or unknown element in effect."},
        {135, "<code>/<include> nodes must have an 'sid' attribute to identify them."},
        {136, "Annotation has none-supported type."},
        {137, "No reference attribute on generator parameter."},
        {138, "No reference attribute on modifier parameter."},
        {139, "Unable to find sampler node."},
        {140, "Empty surface source value for sampler parameter."},
        {141, "<init_from> element is empty in surface parameter."},
        {142, "Empty image name for surface parameter."},
        {145, "Unnamed effect pass shader found."},
        {146, "Unknown stage for effect pass shader."},
        {153, "Unknown parameter name for material."},
        {155, "Image library contains unknown element."},
        {158, "Unknown input semantic."},
        {160, "Unknown element in material library."},
        {163, "Unable to find effect for material."},
        {164, "Force field library contains unknown element."},
        {165, "Unknown element."},
        {172, "Unknown element in physics material library."},
        {173, "PhysicsModel library contains unknown element."},
        {177, "No physics material defined in rigid body."},
        {180, "Reference-frame rigid body/scene node not defined in rigid constraint."},
        {181, "Reference-frame rigid body/scene node specified in rigid_constraint not found in physics model."},
        {182, "Target rigid body/scene node not defined in rigid constraint."},
        {192, "FCollada does not support external references for this element/entity."},
        {195, "Unable to find target scene node for object."},
        {199, "COLLADA document loaded successfully."},
        {200, "COLLADA document written successfully."},
    };
    return table;
}

struct Callbacks {
    std::vector<std::pair<int, FUError::Callback>> errors;
    // Only counts up, so a removed callback's handle is not given to a later one, and a stale
    // handle cannot remove the wrong callback.
    int nextHandle = 1;
    FUError::AssertionCallback assertion;
};

// A function-local static is built on first use, so callbacks can be registered while other global
// objects are still being constructed.
Callbacks& callbacks()
{
    static Callbacks instance;
    return instance;
}

void dispatch(const FUErrorReport& report)
{
    // A callback may add or remove callbacks while it runs.
    const auto current = callbacks().errors;
    // Walks the copy, so a callback removed by an earlier one still gets this report, and one
    // added now first hears the next.
    for (const auto& entry : current)
        entry.second(report);
}

} // namespace

const char* FUError::GetErrorString(uint32_t code)
{
    if (code == CUSTOM_MESSAGE)
        return "";
    const auto& table = messages();
    auto it = table.find(code);
    return it != table.end() ? it->second : "Unknown error code.";
}

void FUError::Error(Level level, uint32_t code, uint32_t line)
{
    // Column 0 and an empty detail mark both as not given, and the count defaults to 0.
    Error(level, code, line, 0, std::string());
}

void FUError::Error(Level level, uint32_t code, uint32_t line, uint32_t column, const std::string& detail, uint64_t count)
{
    dispatch(FUErrorReport{level, code, line, GetErrorString(code), column, detail, count});
}

void FUError::ErrorFormatted(Level level, const char* file, int sourceLine, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring the text uses up an argument list, so the first pass runs on a copy and the
    // original is left for the real formatting.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative length means that formatting failed; the message is then empty, and the report
    // still goes out with its prefix.
    std::string message(length > 0 ? size_t(length) : 0, '\0');
    // The extra byte is for the terminator: "%d faces" with 12 measures 8, and the second pass
    // needs 9 bytes to keep all 8 characters.
    if (length > 0)
        std::vsnprintf(&message[0], message.size() + 1, format, args);
    va_end(args);
    const std::string text = std::string(file != nullptr ? file : "") + "(" + std::to_string(sourceLine) + "): " + message;
    // The line stays 0 because that field is for XML lines; the source line is already in the
    // text, as in "mesh.cpp(42): 12 faces".
    dispatch(FUErrorReport{level, CUSTOM_MESSAGE, 0, text, 0, std::string(), 0});
}

int FUError::AddErrorCallback(Callback callback)
{
    Callbacks& all = callbacks();
    all.errors.emplace_back(all.nextHandle, std::move(callback));
    // Hands out the handle just stored and then advances: the first callback gets 1, the second 2.
    return all.nextHandle++;
}

void FUError::RemoveErrorCallback(int handle)
{
    auto& errors = callbacks().errors;
    for (auto it = errors.begin(); it != errors.end(); ++it) {
        if (it->first == handle) {
            // Erasing invalidates the iterator, so the loop must end here. An unknown handle never
            // reaches this point and changes nothing.
            errors.erase(it);
            return;
        }
    }
}

void FUError::SetAssertionFailedCallback(AssertionCallback callback)
{
    callbacks().assertion = std::move(callback);
}

void FUError::AssertionFailed(const char* file, int line, const char* condition)
{
    // An empty function tests false, which is how setting null brings back stderr. If the callback
    // returns, FUAssert goes on to its recovery statement.
    if (callbacks().assertion)
        callbacks().assertion(file, line, condition);
    else
        std::fprintf(stderr, "%s(%d): assertion failed: %s\n", file, line, condition);
}
