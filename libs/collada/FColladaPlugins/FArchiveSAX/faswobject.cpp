/*
 * Supplies the element, array and source writing that the writer objects share. Calls end in the
 * writer context, which WriteChild hands from parent to child, so an object can write nothing
 * until it has been given one. Each object counts only the elements it left open itself, and this
 * count guards attributes and closing. The source writers are layered: a source opens, its array
 * is written under the id plus "-array", and an accessor pointing at that id follows.
 */
#include "faswobject.h"

#include <cctype>
#include <type_traits>

#include "faswritercontext.h"
#include "fuerror.h"
#include "fustringconversion.h"

namespace {

// Expected characters per name, so a long list is joined without regrowing.
constexpr size_t NAME_TEXT_SIZE = 18;

template <class Value> constexpr bool IS_FLOAT = std::is_floating_point<Value>::value;

// Joins with single blanks and none at the ends; an empty list gives an empty text.
std::string JoinNames(const std::vector<std::string>& names)
{
    std::string text;
    text.reserve(names.size() * NAME_TEXT_SIZE);
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += ' ';
        text += names[i];
    }
    return text;
}

// Param names start at their first ASCII letter.
std::string ParamName(const std::string& name)
{
    // "_X" becomes "X" and "12" becomes an empty name, which WriteParam leaves out. The cast
    // matters because isalpha is undefined for negative char values.
    size_t first = 0;
    while (first < name.size() && !std::isalpha(static_cast<unsigned char>(name[first])))
        ++first;
    return name.substr(first);
}

} // namespace

FASWObject::~FASWObject()
{
    // Each element this object opened must be closed by now, or what follows would be nested
    // inside it.
    FUAssert(m_openElements == 0, );
}

void FASWObject::WriteChild(std::unique_ptr<FASWObject> child)
{
    // The context must be set before Write, as every output call goes through it. The child is
    // owned here, so it is destroyed, and its element count checked, once the call is over.
    child->m_context = m_context;
    child->Write();
}

void FASWObject::OpenElement(const char* name, const char* text)
{
    m_context->StartElement(name);
    // An element with text is ended at once and never enters the count, so it must not be closed
    // by the caller. An empty text still takes that path; only null leaves the element open.
    if (text == nullptr) {
        ++m_openElements;
        return;
    }
    m_context->AddText(text);
    m_context->EndElement();
}

void FASWObject::AddAttribute(const char* name, const char* value)
{
    // The count covers this object's own elements, so a child cannot add attributes to an element
    // of its parent.
    FUAssert(m_openElements > 0, return );
    m_context->AddAttribute(name, value);
}

void FASWObject::AddIntAttribute(const char* name, int32_t value)
{
    AddAttribute(name, FUStringConversion::ToString(value));
}

void FASWObject::AddUIntAttribute(const char* name, uint32_t value)
{
    AddAttribute(name, FUStringConversion::ToString(value));
}

void FASWObject::AddFloatAttribute(const char* name, float value)
{
    AddAttribute(name, FUStringConversion::ToString(value));
}

void FASWObject::AddText(const char* text)
{
    m_context->AddText(text);
}

void FASWObject::CloseElement()
{
    // With nothing of its own open, the call would end an element of the parent, so it does
    // nothing.
    FUAssert(m_openElements > 0, return );
    m_context->EndElement();
    --m_openElements;
}

void FASWObject::OpenTechnique(const char* profile)
{
    // Left open for the caller to fill and close.
    OpenElement("technique");
    AddAttribute("profile", profile);
}

void FASWObject::WriteParam(const char* name, const char* type)
{
    OpenElement("param");
    if (name != nullptr && *name != 0)
        AddAttribute("name", name);
    AddAttribute("type", type != nullptr ? type : "float");
    CloseElement();
}

// Leaves the array element open; the caller adds the content and closes it.
void FASWObject::OpenArray(const std::string& id, const char* element, size_t count)
{
    OpenElement(element);
    AddAttribute("id", id);
    AddUIntAttribute("count", uint32_t(count));
}

void FASWObject::WriteArray(const std::string& id, const char* element, const std::string& text, size_t count, ArrayText form)
{
    OpenArray(id, element, count);
    // Names may hold characters that XML reserves and go through the escaping call; number text
    // has none and goes out raw.
    if (form == ArrayText::Names)
        m_context->AddText(text.c_str());
    else
        m_context->AddRawText(text.c_str());
    CloseElement();
}

template <class Value> void FASWObject::WriteNumberArray(const std::string& id, const std::vector<Value>& values)
{
    // Unsigned values share int_array with the signed ones.
    OpenArray(id, IS_FLOAT<Value> ? "float_array" : "int_array", values.size());
    m_context->AddNumbers(values);
    CloseElement();
}

void FASWObject::WriteIntArray(const std::string& id, const std::vector<int32_t>& values)
{
    WriteNumberArray(id, values);
}

void FASWObject::WriteUIntArray(const std::string& id, const std::vector<uint32_t>& values)
{
    WriteNumberArray(id, values);
}

void FASWObject::WriteFloatArray(const std::string& id, const std::vector<float>& values)
{
    WriteNumberArray(id, values);
}

std::string FASWObject::NameText(const NameList& names)
{
    return JoinNames(names);
}

void FASWObject::WriteNameArray(const std::string& id, const char* element, const NameList& names)
{
    WriteArray(id, element, JoinNames(names), names.size(), ArrayText::Names);
}

void FASWObject::WriteAccessor(const std::string& sourceId, size_t count, size_t stride, const NameList& paramNames,
                               const char* type)
{
    OpenElement("accessor");
    AddAttribute("source", "#" + sourceId);
    AddUIntAttribute("count", uint32_t(count));
    AddUIntAttribute("stride", uint32_t(stride));
    // The two matrix layouts have fixed params, so the names and type passed in are not used for
    // them.
    if (stride == 16) {
        WriteParam("TRANSFORM", "float4x4");
    } else if (stride == 32) {
        WriteParam("X_Y", "float4x4");
    } else {
        for (size_t i = 0; i < stride; ++i) {
            // Names repeat when the stride is longer than the list: stride 6 with X, Y, Z gives X,
            // Y, Z, X, Y, Z. The empty check also keeps the remainder from dividing by zero.
            const std::string name = paramNames.empty() ? std::string() : ParamName(paramNames[i % paramNames.size()]);
            WriteParam(name.c_str(), type);
        }
    }
    CloseElement();
}

// Leaves the source open; the array and accessor go inside it.
void FASWObject::OpenSource(const std::string& id, const std::string& name)
{
    OpenElement("source");
    AddAttribute("id", id);
    if (!name.empty())
        AddAttribute("name", name);
}

void FASWObject::CloseSourceAccessor(const std::string& id, size_t valueCount, size_t stride, const NameList& paramNames,
                                     const char* type)
{
    // A stride of 0 would divide by zero below and is taken as 1.
    const size_t step = stride == 0 ? 1 : stride;
    OpenElement("technique_common");
    // The count is of whole groups: 12 values at stride 3 give 4, and 13 values give 4 as well.
    // The "-array" suffix must match the id the callers gave their array.
    WriteAccessor(id + "-array", valueCount / step, step, paramNames, type);
    CloseElement();
}

// The common path of the float, int and unsigned sources; the value type picks the array element
// and the param type.
template <class Value>
void FASWObject::WriteNumberSource(const std::string& id, const std::vector<Value>& values, size_t stride,
                                   const NameList& paramNames, const std::string& name, bool keepOpen)
{
    OpenSource(id, name);
    WriteNumberArray(id + "-array", values);
    const char* type = stride == 16 ? "float4x4" : IS_FLOAT<Value> ? "float" : "int";
    CloseSourceAccessor(id, values.size(), stride, paramNames, type);
    // When kept open, the source still counts as this object's open element, and the caller has to
    // close it.
    if (!keepOpen)
        CloseElement();
}

void FASWObject::WriteFloatSource(const std::string& id, const std::vector<float>& values, size_t stride,
                                  const NameList& paramNames, const std::string& name, bool keepOpen)
{
    WriteNumberSource(id, values, stride, paramNames, name, keepOpen);
}

void FASWObject::WriteIntSource(const std::string& id, const std::vector<int32_t>& values, size_t stride,
                                const NameList& paramNames, const std::string& name, bool keepOpen)
{
    WriteNumberSource(id, values, stride, paramNames, name, keepOpen);
}

void FASWObject::WriteUIntSource(const std::string& id, const std::vector<uint32_t>& values, size_t stride,
                                 const NameList& paramNames, const std::string& name, bool keepOpen)
{
    WriteNumberSource(id, values, stride, paramNames, name, keepOpen);
}

void FASWObject::WriteMatrixSource(const std::string& id, const std::vector<FMMatrix44>& matrices)
{
    std::vector<float> values;
    values.reserve(matrices.size() * 16);
    // COLLADA lists each matrix row by row; the kit keeps columns.
    for (const FMMatrix44& matrix : matrices)
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                values.push_back(matrix[column][row]);
    WriteFloatSource(id, values, 16, {});
}

void FASWObject::WriteVector2Source(const std::string& id, const std::vector<FMVector2>& points)
{
    std::vector<float> values;
    values.reserve(points.size() * 2);
    for (const FMVector2& point : points) {
        values.push_back(point.x);
        values.push_back(point.y);
    }
    WriteFloatSource(id, values, 2, {"X", "Y"});
}

void FASWObject::WriteVector3Source(const std::string& id, const std::vector<FMVector3>& points)
{
    std::vector<float> values;
    values.reserve(points.size() * 3);
    for (const FMVector3& point : points) {
        values.push_back(point.x);
        values.push_back(point.y);
        values.push_back(point.z);
    }
    WriteFloatSource(id, values, 3, {"X", "Y", "Z"});
}

void FASWObject::WriteNameSource(const std::string& id, const NameList& names, const char* paramName, const char* type)
{
    OpenSource(id, std::string());
    WriteNameArray(id + "-array", "Name_array", names);
    // Each name is one group, so stride 1 makes the accessor count equal the number of names.
    CloseSourceAccessor(id, names.size(), 1, {paramName != nullptr ? paramName : ""}, type != nullptr ? type : "Name");
    CloseElement();
}

void FASWObject::WriteIdRefSource(const std::string& id, const NameList& ids, const char* paramName)
{
    OpenSource(id, std::string());
    WriteNameArray(id + "-array", "IDREF_array", ids);
    // The param name becomes a std::string without a check, so it must not be null here.
    CloseSourceAccessor(id, ids.size(), 1, {paramName}, "IDREF");
    CloseElement();
}

void FASWObject::WriteInterpolationSource(const std::string& id,
                                          const std::vector<FUDaeInterpolation::Interpolation>& interpolations)
{
    NameList names;
    names.reserve(interpolations.size());
    for (FUDaeInterpolation::Interpolation interpolation : interpolations)
        names.emplace_back(FUDaeInterpolation::ToString(interpolation));
    // Interpolations go out as their names, one for each key in the given order.
    WriteNameSource(id, names, "INTERPOLATION", "Name");
}

template <class Value> void FASWObject::AddNumbers(const std::vector<Value>& values)
{
    m_context->AddNumbers(values);
}

// The template's body is in this source file, so other files can link only against the value types
// listed here; a new type needs its own line.
template void FASWObject::AddNumbers(const std::vector<float>&);
template void FASWObject::AddNumbers(const std::vector<int32_t>&);
template void FASWObject::AddNumbers(const std::vector<uint32_t>&);

void FASWObject::WriteInput(const std::string& sourceId, const char* semantic, int32_t offset, int32_t set)
{
    // Checked before the element is opened, so a skipped input leaves no trace in the output.
    if (sourceId.empty() || semantic == nullptr || *semantic == 0)
        return;
    OpenElement("input");
    AddAttribute("semantic", semantic);
    AddAttribute("source", "#" + sourceId);
    // Zero is a valid offset and set; a negative number, the default, means none.
    if (offset >= 0)
        AddIntAttribute("offset", offset);
    if (set >= 0)
        AddIntAttribute("set", set);
    CloseElement();
}
