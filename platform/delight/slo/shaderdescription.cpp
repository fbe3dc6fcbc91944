/*
 * Translates shader kinds to words and back through one table, and keeps annotations unique by
 * key. Both lookups search the same table, so a written kind reads back as the same value.
 */
#include "shaderdescription.h"

namespace {
struct KindName {
    int kind;
    const char* name;
};
// A kind without an entry is written as "unknown", a word that kindFromName answers with
// SLO_KIND_NONE.
const KindName shaderKindNames[] = {
    {SLO_KIND_SURFACE, "surface"}, {SLO_KIND_DISPLACEMENT, "displacement"},
    {SLO_KIND_VOLUME, "volume"},   {SLO_KIND_LIGHT, "light"},
    {SLO_KIND_IMAGER, "imager"},   {SLO_KIND_TRANSFORMATION, "transformation"},
};
} // namespace

int ShaderDescription::kindFromName(const std::string& word)
{
    for (const KindName& entry : shaderKindNames)
        if (word == entry.name)
            return entry.kind;
    return SLO_KIND_NONE;
}

const char* ShaderDescription::kindName(int kind)
{
    for (const KindName& entry : shaderKindNames)
        if (entry.kind == kind)
            return entry.name;
    return "unknown";
}

// Replacing in place keeps the order of first use: setting a, b, then a again leaves a with its
// new text before b.
void ShaderDescription::setAnnotation(const std::string& key, const std::string& text)
{
    for (auto& annotation : annotations) {
        if (annotation.first == key) {
            annotation.second = text;
            return;
        }
    }
    annotations.emplace_back(key, text);
}

// Vectors compare in order, so the same annotations in a different order count as unequal.
bool ShaderDescription::operator==(const ShaderDescription& other) const
{
    return kind == other.kind && name == other.name && parameters == other.parameters && annotations == other.annotations;
}
