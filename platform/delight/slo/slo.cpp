/*
 * Answers C-callable queries about one open shader kept in process-wide state. Opening searches
 * the folder list, reads the file and builds records that point into the stored description
 * instead of copying its text and numbers. The query functions then hand out those pointers. Each
 * function holds the mutex just for its own call, so callers must not close or replace the shader
 * in one thread while another still reads a record.
 */
#include "slo.h"

#include "sdlfile.h"

#include <QFileInfo>

#include <cstring>

#include <map>
#include <memory>
#include <mutex>

namespace sloquery {

// The open shader and the records handed out for it.
struct OpenShader {
    // Owns the strings and floats that the records point to, so it must not change once the
    // constructor has run.
    ShaderDescription description;
    // One record per parameter in the same order; element() relies on this to turn a record's
    // position into a parameter index.
    std::vector<slovissymdef> records;
    std::vector<std::vector<const char*>> stringPointers; // per parameter, for defaultstrings
    // Single-element records, made on demand by element() and keyed by parameter index and element
    // index. Each has its own allocation, so its address holds while the map grows.
    std::map<std::pair<size_t, int>, std::unique_ptr<slovissymdef>> elements;

    // d is moved into the member before any pointer is taken. Pointers into d itself would dangle
    // once the constructor returns.
    explicit OpenShader(ShaderDescription d) : description(std::move(d))
    {
        records.reserve(description.parameters.size());
        stringPointers.resize(description.parameters.size());
        for (size_t i = 0; i < description.parameters.size(); ++i) {
            const ShaderParameter& p = description.parameters[i];
            // The pointer list must be complete before its data() goes into the record below,
            // since a later push_back could move it.
            for (const std::string& s : p.strings)
                stringPointers[i].push_back(s.c_str());
            slovissymdef r{};
            r.name = p.name.c_str();
            r.type = p.type;
            r.storage = p.output ? SLO_STOR_OUTPUTPARAMETER : SLO_STOR_PARAMETER;
            r.detail = p.uniform ? SLO_DETAIL_UNIFORM : SLO_DETAIL_VARYING;
            r.space = p.space.c_str();
            r.arraylen = p.arrayLength;
            // Counts the whole array: a color parameter of length 2 has 6. Empty lists become null
            // pointers below.
            r.nfloats = int(p.floats.size());
            r.defaultfloats = p.floats.empty() ? nullptr : p.floats.data();
            r.defaultstrings = stringPointers[i].empty() ? nullptr : stringPointers[i].data();
            records.push_back(r);
        }
    }

    // arg must be one of the records in this shader's own array. A record from an earlier shader,
    // or one returned here for an element, lies outside that range and gives null.
    slovissymdef* element(const slovissymdef* arg, int i)
    {
        if (records.empty() || arg < records.data() || arg >= records.data() + records.size())
            return nullptr;
        size_t index = size_t(arg - records.data());
        if (arg->arraylen <= 0 || i < 0 || i >= arg->arraylen)
            return nullptr;
        // The first request for a pair creates an empty slot; later requests return the same
        // record.
        auto& slot = elements[{index, i}];
        if (!slot) {
            // Starts as a copy of the array's record and is narrowed to one element. For element 2
            // of a color array the floats start at 2 * 3 = 6 and nfloats is 3. For strings the
            // component count is 0, and the string pointer advances by i instead.
            slot = std::make_unique<slovissymdef>(*arg);
            slot->arraylen = 0;
            int components = ShaderParameter::componentCount(arg->type);
            slot->nfloats = components;
            slot->defaultfloats = arg->defaultfloats ? arg->defaultfloats + i * components : nullptr;
            slot->defaultstrings = arg->defaultstrings ? arg->defaultstrings + i : nullptr;
        }
        return slot.get();
    }
};

// The mutex guards both the search path and the open shader; each Slo_ function takes it before
// touching either.
struct QueryState {
    std::mutex mutex;
    std::vector<std::string> searchPath;
    std::unique_ptr<OpenShader> shader;
};

// A local static is constructed on first use, and the language makes that safe when several
// threads call at once.
QueryState& queryState()
{
    static QueryState state;
    return state;
}

// With folders "a" and "b", "plastic" gives "a/plastic.sdl" and "b/plastic.sdl". An absolute name,
// or an empty search path, gives just the file itself.
std::vector<std::string> candidateFiles(const std::vector<std::string>& searchPath, const std::string& name)
{
    std::string file = name;
    // The length test comes first because size() - 4 would wrap around for shorter names.
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".sdl") != 0)
        file += ".sdl";
    if (searchPath.empty() || QFileInfo(QString::fromStdString(file)).isAbsolute())
        return {file};
    std::vector<std::string> candidates;
    for (const std::string& folder : searchPath)
        candidates.push_back(folder + "/" + file);
    return candidates;
}

} // namespace sloquery

// Replaces the earlier list and leaves an open shader alone. An empty path clears the list, so
// names are then taken as they are.
int Slo_SetPath(const char* path)
{
    if (!path)
        return -1;
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.searchPath.clear();
    std::string all = path;
    size_t start = 0;
    // Empty parts are dropped: "a::b" gives "a" and "b". The last part ends at all.size(), which
    // puts start one past it and ends the loop.
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos)
            end = all.size();
        if (end > start)
            s.searchPath.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}

// The previous shader is closed first, so its records become invalid even if this call fails. A
// null or empty name gives -1; a shader not found or not readable gives 1.
int Slo_SetShader(const char* name)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.shader.reset();
    if (!name || !*name)
        return -1;
    for (const std::string& file : sloquery::candidateFiles(s.searchPath, name)) {
        if (!QFileInfo(QString::fromStdString(file)).isFile())
            continue;
        ShaderDescription description;
        std::string error;
        // The first existing file decides. If it cannot be parsed, the search stops instead of
        // falling back to a later folder.
        if (!SdlFile::read(file, description, error))
            return 1;
        s.shader = std::make_unique<sloquery::OpenShader>(std::move(description));
        return 0;
    }
    return 1;
}

const char* Slo_GetName(void)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.shader ? s.shader->description.name.c_str() : nullptr;
}

int Slo_GetType(void)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.shader ? s.shader->description.kind : SLO_KIND_NONE;
}

// The -1 tells "no shader open" apart from a shader without parameters, which gives 0.
int Slo_GetNArgs(void)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.shader ? int(s.shader->records.size()) : -1;
}

slovissymdef* Slo_GetArgById(int i)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.shader || i < 1 || i > int(s.shader->records.size()))
        return nullptr;
    return &s.shader->records[size_t(i - 1)];
}

// The match is exact, including case. Parsing does not refuse repeated names, and the first such
// parameter wins here.
slovissymdef* Slo_GetArgByName(const char* name)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.shader || !name)
        return nullptr;
    for (slovissymdef& record : s.shader->records)
        if (std::strcmp(record.name, name) == 0)
            return &record;
    return nullptr;
}

slovissymdef* Slo_GetArrayArgElement(slovissymdef* arg, int i)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.shader ? s.shader->element(arg, i) : nullptr;
}

// Returns 0 both without an open shader and for one without annotations.
int Slo_GetNAnnotations(void)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.shader ? int(s.shader->description.annotations.size()) : 0;
}

const char* Slo_GetAnnotationKeyById(int i)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.shader || i < 1 || i > int(s.shader->description.annotations.size()))
        return nullptr;
    return s.shader->description.annotations[size_t(i - 1)].first.c_str();
}

// setAnnotation keeps keys unique in a parsed description, so the first match is the sole one.
const char* Slo_GetAnnotationByKey(const char* key)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.shader || !key)
        return nullptr;
    for (const auto& annotation : s.shader->description.annotations)
        if (annotation.first == key)
            return annotation.second.c_str();
    return nullptr;
}

// Frees the records and their text but keeps the search path for the next Slo_SetShader.
void Slo_EndShader(void)
{
    sloquery::QueryState& s = sloquery::queryState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.shader.reset();
}
