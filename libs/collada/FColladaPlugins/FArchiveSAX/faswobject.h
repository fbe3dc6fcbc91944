#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fmmatrix44.h"
#include "fmvector2.h"
#include "fmvector3.h"
#include "fudaeinterpolation.h"

class FASWriterContext;

// The base of every writer object: made by its parent, written at once and
// deleted at once. It writes through the writer context its parent gives it
// and counts the elements it opened, which it must close again.
class OXACOLLADA_EXPORT FASWObject {
public:
    using NameList = std::vector<std::string>;

    FASWObject() = default;
    FASWObject(const FASWObject&) = delete;
    FASWObject& operator=(const FASWObject&) = delete;
    virtual ~FASWObject();

    virtual void Write() = 0;

    FASWriterContext* GetWriterContext() const { return m_context; }

protected:
    // Gives the child this object's context, writes it and deletes it.
    void WriteChild(std::unique_ptr<FASWObject> child);

    // With a text the whole element on one line ("/>" for an empty text);
    // with null only the start tag, which CloseElement ends.
    void OpenElement(const char* name, const char* text = nullptr);
    void OpenElement(const char* name, const std::string& text) { OpenElement(name, text.c_str()); }
    void AddAttribute(const char* name, const char* value);
    void AddAttribute(const char* name, const std::string& value) { AddAttribute(name, value.c_str()); }
    void AddIntAttribute(const char* name, int32_t value);
    void AddUIntAttribute(const char* name, uint32_t value);
    void AddFloatAttribute(const char* name, float value);
    void AddText(const char* text);
    void AddText(const std::string& text) { AddText(text.c_str()); }
    void CloseElement();
    size_t GetOpenElementCount() const { return m_openElements; }

    void OpenTechnique(const char* profile);
    // Type "float" when none is given; no name attribute for an empty name.
    void WriteParam(const char* name, const char* type = nullptr);

    // Numbers are written as they are; names are escaped, so any id survives.
    enum class ArrayText { Numbers, Names };
    void WriteArray(const std::string& id, const char* element, const std::string& text, size_t count,
                    ArrayText form = ArrayText::Numbers);
    void WriteIntArray(const std::string& id, const std::vector<int32_t>& values);
    void WriteUIntArray(const std::string& id, const std::vector<uint32_t>& values);
    void WriteFloatArray(const std::string& id, const std::vector<float>& values);
    void WriteNameArray(const std::string& id, const char* element, const NameList& names);

    // Stride 16 is one "TRANSFORM", stride 32 one "X_Y" (both float4x4);
    // otherwise one param per stride slot, named from the list in turn.
    void WriteAccessor(const std::string& sourceId, size_t count, size_t stride, const NameList& paramNames,
                       const char* type = nullptr);

    // A source with its "-array" and accessor; keepOpen leaves the source
    // element open for the caller to add to and close.
    void WriteFloatSource(const std::string& id, const std::vector<float>& values, size_t stride, const NameList& paramNames,
                          const std::string& name = std::string(), bool keepOpen = false);
    void WriteIntSource(const std::string& id, const std::vector<int32_t>& values, size_t stride, const NameList& paramNames,
                        const std::string& name = std::string(), bool keepOpen = false);
    void WriteUIntSource(const std::string& id, const std::vector<uint32_t>& values, size_t stride, const NameList& paramNames,
                         const std::string& name = std::string(), bool keepOpen = false);
    void WriteMatrixSource(const std::string& id, const std::vector<FMMatrix44>& matrices);
    void WriteVector2Source(const std::string& id, const std::vector<FMVector2>& points);
    void WriteVector3Source(const std::string& id, const std::vector<FMVector3>& points);
    void WriteNameSource(const std::string& id, const NameList& names, const char* paramName, const char* type = nullptr);
    // The ids of elements of this document: an IDREF_array with one param of type "IDREF".
    void WriteIdRefSource(const std::string& id, const NameList& ids, const char* paramName);
    void WriteInterpolationSource(const std::string& id, const std::vector<FUDaeInterpolation::Interpolation>& interpolations);

    // Numbers as list text, separated by single blanks, in the open element.
    template <class Value> void AddNumbers(const std::vector<Value>& values);
    // An element holding the numbers as list text.
    template <class Value> void WriteNumberElement(const char* name, const std::vector<Value>& values)
    {
        OpenElement(name);
        AddNumbers(values);
        CloseElement();
    }
    // Names as list text, unescaped.
    static std::string NameText(const NameList& names);

    // Nothing for an empty source or semantic; offset and set only when not negative.
    void WriteInput(const std::string& sourceId, const char* semantic, int32_t offset = -1, int32_t set = -1);

private:
    friend class FASWriterContext;

    void OpenArray(const std::string& id, const char* element, size_t count);
    template <class Value> void WriteNumberArray(const std::string& id, const std::vector<Value>& values);
    template <class Value>
    void WriteNumberSource(const std::string& id, const std::vector<Value>& values, size_t stride, const NameList& paramNames,
                           const std::string& name, bool keepOpen);
    void OpenSource(const std::string& id, const std::string& name);
    void CloseSourceAccessor(const std::string& id, size_t valueCount, size_t stride, const NameList& paramNames,
                             const char* type);

    FASWriterContext* m_context = nullptr;
    size_t m_openElements = 0;
};
