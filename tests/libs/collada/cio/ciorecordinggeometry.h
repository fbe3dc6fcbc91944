/*
 * Stands in for a real geometry so that a test can check what was written and in which order. The
 * geometry owns one log, and its sources and polygons sets hold a reference to it, so calls on
 * different objects end up in a single sequence. A writer gets a set from CreatePolygons, then
 * sends it the material, faces and facet groups, while vertex data goes to the three sources. Much
 * of the rest answers with fixed failures, nulls or zeros. Afterwards the test reads the log, the
 * recorded floats and the faces directly.
 */
#pragma once

// A geometry that records what the geometry accumulator writes into it:
// the calls in order as text lines, and each polygons set's faces.

#include "icio.h"

#include <memory>
#include <string>
#include <vector>

using CioCallLog = std::vector<std::string>;

// ICioUnknown and ICioDom of the recording objects; they live on the stack
// or in their geometry, so Release never destroys them.
template <class Interface> class CioRecordingDom : public Interface {
public:
    // Only binds the reference, which is why CioRecordingGeometry may pass its own log before that
    // member is constructed.
    explicit CioRecordingDom(CioCallLog& log) : m_log(log) {}

    // Finds no interface under any name; the slot, when there is one, is cleared as well.
    void* QueryInterface(const char*, void** out) override { return out ? *out = nullptr : nullptr; }
    void AddRef() override { ++m_references; }
    // The count is kept but not acted on, so a test can compare the references taken with those
    // given back.
    int Release() override { return --m_references; }
    bool IsEqual(ICioDom*) override { return false; }
    void* GetNativeObject() override { return nullptr; }
    unsigned long Create() override { return CIO_OK; }
    unsigned long Attach(void*) override { return CIO_OK; }
    ICioDocument* GetDocument() override { return nullptr; }

    int references() const { return m_references; }

protected:
    CioCallLog& m_log;
    int m_references = 0;
};

template <class Interface> class CioRecordingSource : public CioRecordingDom<Interface> {
public:
    CioRecordingSource(CioCallLog& log, const char* name, int stride)
        : CioRecordingDom<Interface>(log), m_name(name), m_stride(stride)
    {
    }

    const char* GetName() override { return m_name; }
    int GetType() override { return 1; }
    int GetStride() override { return m_stride; }
    unsigned long SetData(int count, const float* values) override
    {
        // Logs the number of elements, not of floats: 4 normals give "SetData normals 4" and keep
        // 12 floats.
        this->m_log.push_back(std::string("SetData ") + m_name + " " + std::to_string(count));
        // Null values make an empty range, so earlier data is dropped and nothing is kept, though
        // the call was logged with its count.
        recorded.assign(values, values + (values ? m_stride * count : 0));
        return CIO_OK;
    }
    // Counts what was kept, not what was announced: 8 floats at stride 2 give 4, and null data
    // gives 0.
    int GetCount() override { return int(recorded.size()) / m_stride; }
    const float* GetData() override { return recorded.data(); }

    std::vector<float> recorded;

private:
    // The text is not copied and must outlive the source, as the literals passed by
    // CioRecordingGeometry do.
    const char* m_name;
    int m_stride;
};

class CioRecordingFloat3Source : public CioRecordingSource<ICioFloat3Source> {
public:
    using CioRecordingSource::CioRecordingSource;
    // Single values are neither kept nor logged; a source is filled through SetData alone.
    int AddValue(float, float, float) override { return -1; }
    void GetValue(int, float*, float*, float*) override {}
};

class CioRecordingFloat2Source : public CioRecordingSource<ICioFloat2Source> {
public:
    using CioRecordingSource::CioRecordingSource;
    int AddValue(float, float) override { return -1; }
    void GetValue(int, float*, float*) override {}
};

class CioRecordingPolygons : public CioRecordingDom<ICioPolygons> {
public:
    CioRecordingPolygons(CioCallLog& log, ICioGeometry* geometry) : CioRecordingDom(log), m_geometry(geometry) {}

    unsigned long SetMaterial(const char* symbol) override
    {
        // Builds a std::string from the symbol, so it must not be null.
        material = symbol;
        m_log.push_back("SetMaterial " + material);
        return CIO_OK;
    }
    // Not logged and not added to faces, which SetPolygons alone fills.
    unsigned long AddPolygon(int, const int*) override { return CIO_OK; }
    int AddFacetGroup(const char* name) override
    {
        // The answer is group 0 for any name, so two groups can be told apart in the log by their
        // names and order, not by number.
        m_log.push_back(std::string("AddFacetGroup ") + name);
        return 0;
    }
    unsigned long AddPolygonToFacetGroup(int group, int polygon) override
    {
        m_log.push_back("AddPolygonToFacetGroup " + std::to_string(group) + " " + std::to_string(polygon));
        return CIO_OK;
    }
    unsigned long AddPolygonsToFacetGroup(int group, int count, const int* polygons) override
    {
        // One line holds the whole call: polygons 2 and 5 in group 0 give "AddPolygonsToFacetGroup
        // 0 2 5".
        std::string entry = "AddPolygonsToFacetGroup " + std::to_string(group);
        for (int i = 0; i < count; ++i)
            entry += " " + std::to_string(polygons[i]);
        m_log.push_back(entry);
        return CIO_OK;
    }
    const char* GetMaterial() override { return material.c_str(); }
    ICioFacetGroupList* GetFacetGroupList() override { return nullptr; }
    int GetPolygonCount() override { return int(faces.size()); }
    unsigned long GetPolygon(int, ICioPolygon**) override { return CIO_E_OUT_OF_RANGE; }
    void ReleasePolygons() override {}
    ICioGeometry* GetGeometry() override { return m_geometry; }
    // Keeps each face as its corner indices, cut from the corners in a row.
    unsigned long SetPolygons(int count, const int* cornerCounts, int cornerTotal, const int* corners) override
    {
        // The corner total is only logged; the cutting below relies on cornerCounts.
        m_log.push_back("SetPolygons " + std::to_string(count) + " " + std::to_string(cornerTotal));
        for (int i = 0; i < count; ++i) {
            // A corner is three ints, so counts of 4 and 3 take 12 ints and then the next 9. Faces
            // are appended, so a second call continues the list.
            faces.emplace_back(corners, corners + 3 * cornerCounts[i]);
            corners += 3 * cornerCounts[i];
        }
        return CIO_OK;
    }

    int GetPolygonCorners(int, const int** corners) override
    {
        *corners = nullptr;
        // A negative count agrees with the failure of GetPolygon: cioPolygonCorners expects both
        // to refuse a polygon together.
        return -1;
    }

    std::string material;
    std::vector<std::vector<int>> faces;

private:
    ICioGeometry* m_geometry;
};

class CioRecordingGeometry : public CioRecordingDom<ICioGeometry> {
public:
    // Fails CreatePolygons once this many sets were made (never when negative).
    explicit CioRecordingGeometry(int setLimit = -1) : CioRecordingDom(log), m_setLimit(setLimit) {}

    unsigned long CreateLines(ICioLines**) override { return CIO_E_FAILED; }
    unsigned long CreateLineStrips(ICioLineStrips**) override { return CIO_E_FAILED; }
    unsigned long CreatePolygons(ICioPolygons** out) override
    {
        // With a limit of 1 the first call passes (0 sets) and the second fails (1 set). A refused
        // call is not logged and leaves the slot as it was.
        if (m_setLimit >= 0 && int(sets.size()) >= m_setLimit)
            return CIO_E_FAILED;
        log.push_back("CreatePolygons");
        sets.push_back(std::make_unique<CioRecordingPolygons>(log, this));
        // This reference belongs to the caller's slot; the set itself stays owned by the sets
        // vector.
        sets.back()->AddRef();
        // What the slot held before is given back first, so reusing one pointer for several sets
        // keeps the counts even.
        if (*out)
            (*out)->Release();
        *out = sets.back().get();
        return CIO_OK;
    }
    unsigned long CreateTriFans(ICioTriFans**) override { return CIO_E_FAILED; }
    unsigned long CreateTriStrips(ICioTriStrips**) override { return CIO_E_FAILED; }
    const char* GetId() override { return "mesh"; }
    unsigned long SetName(const char*) override { return CIO_OK; }
    const char* GetName() override { return "mesh"; }
    ICioFloat3Source* GetPositions() override { return &positions; }
    ICioFloat3Source* GetNormals() override { return &normals; }
    ICioFloat2Source* GetUVs() override { return &uvs; }
    int GetLinesCount() override { return 0; }
    ICioLines* GetLines(int) override { return nullptr; }
    int GetLineStripsCount() override { return 0; }
    ICioLineStrips* GetLineStrips(int) override { return nullptr; }
    int GetPolygonsCount() override { return int(sets.size()); }
    // An index out of range throws std::out_of_range instead of answering null.
    ICioPolygons* GetPolygons(int index) override { return sets.at(index).get(); }
    int GetTriFansCount() override { return 0; }
    ICioTriFans* GetTriFans(int) override { return nullptr; }
    int GetTriStripsCount() override { return 0; }
    ICioTriStrips* GetTriStrips(int) override { return nullptr; }
    bool HasVertexColors() override { return false; }

    // Declared before the sources and sets that refer to it, so it is constructed before them and
    // destroyed after them.
    CioCallLog log;
    CioRecordingFloat3Source positions{log, "positions", 3};
    CioRecordingFloat3Source normals{log, "normals", 3};
    CioRecordingFloat2Source uvs{log, "uvs", 2};
    // Held by pointer so that a set keeps its address when the vector grows; callers still hold
    // earlier ones.
    std::vector<std::unique_ptr<CioRecordingPolygons>> sets;

private:
    int m_setLimit;
};
