/*
 * Wraps FCollada sources and primitive sets in the ICio interfaces with as little behaviour as
 * geometry and splitter tests need. A part starts without a kit object; Create adds one to the
 * mesh and Attach adopts an existing one, and until one of them succeeds the data and material
 * calls fail or give empty results. Source values and material symbols live in the kit object,
 * while faces and facet groups stay in memory in the polygons set. CioKitGeometryParts hands these
 * parts out while it is installed.
 */
#pragma once

// Plain wrappers of kit sources and primitive sets, enough for a geometry to
// make, bind and compare its parts and for a splitter to read faces and facet
// groups; the parts maker counts what it made.

#include "fcdgeometry.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdgeometrysource.h"
#include "icio.h"
#include "tgeometryparts.h"

#include <cstring>
#include <string>
#include <vector>

// Counted on the heap like the library's objects: the last Release deletes.
template <class Interface> class CioKitPart : public Interface {
public:
    // Answers no name at all: the out pointer, if given, is set to null, and the result is null
    // either way.
    void* QueryInterface(const char*, void** out) override { return out ? *out = nullptr : nullptr; }
    void AddRef() override { ++m_references; }
    int Release() override
    {
        // The count is copied first because m_references is gone once the object is deleted. It
        // starts at zero, so a single Release of a fresh part gives -1 and deletes it.
        const int left = --m_references;
        if (left < 1)
            delete this;
        return left;
    }
    void* GetNativeObject() override { return m_native; }
    ICioDocument* GetDocument() override { return nullptr; }

protected:
    // Protected, so that a part is not deleted through a CioKitPart pointer from outside; Release
    // does it.
    virtual ~CioKitPart() = default;
    // Borrowed from the kit and not deleted here. Null until Create or Attach succeeds.
    FUObject* m_native = nullptr;

private:
    int m_references = 0;
};

// Stride is the number of floats in one element. Counts and indices in the methods are in
// elements, not floats.
template <class Interface, int Stride> class CioKitSource : public CioKitPart<Interface> {
public:
    CioKitSource(const char* name, FCDGeometryMesh* mesh, int semantic) : m_name(name), m_mesh(mesh), m_semantic(semantic) {}

    bool IsEqual(ICioDom* other) override
    {
        // The cast lets through only sources of the same interface and stride, and turns null into
        // unequal. The floats are then compared exactly; name and semantic do not matter, and a
        // source without a kit object compares as empty.
        auto* source = dynamic_cast<CioKitSource*>(other);
        return source && source->values() == values();
    }
    unsigned long Create() override
    {
        if (!m_mesh)
            return CIO_E_FAILED;
        const auto semantic = FUDaeGeometryInput::Semantic(m_semantic);
        // Semantic 0 is added as a vertex source of the mesh, any other as a plain source.
        FCDGeometrySource* source = m_semantic == 0 ? m_mesh->AddVertexSource(semantic) : m_mesh->AddSource(semantic);
        source->SetDaeId(m_name + "-array");
        source->SetStride(Stride);
        this->m_native = source;
        return CIO_OK;
    }
    unsigned long Attach(void* native) override
    {
        // The pointer must have been an FUObject pointer when it became void. An object of another
        // kind gives failure and also clears the native object held before.
        this->m_native = FUDynamicCast<FCDGeometrySource>(static_cast<FUObject*>(native));
        return this->m_native ? CIO_OK : CIO_E_FAILED;
    }
    const char* GetName() override { return m_name.c_str(); }
    int GetType() override { return 1; }
    int GetStride() override { return Stride; }
    unsigned long SetData(int count, const float* values) override
    {
        if (!kit())
            return CIO_E_FAILED;
        // Copies count * Stride floats, so 4 elements of stride 3 need 12 floats in the input.
        // Earlier data is replaced.
        kit()->SetData(std::vector<float>(values, values + count * Stride), Stride);
        return CIO_OK;
    }
    int GetCount() override { return kit() ? int(kit()->GetValueCount()) : 0; }
    // Points into the kit's own vector, so adding or setting values can leave the pointer
    // dangling.
    const float* GetData() override { return kit() && !values().empty() ? values().data() : nullptr; }

protected:
    FCDGeometrySource* kit() const { return static_cast<FCDGeometrySource*>(this->m_native); }
    const std::vector<float>& values() const
    {
        // Gives the returned reference something to refer to while there is no kit object.
        static const std::vector<float> none;
        return kit() ? kit()->GetData() : none;
    }
    void valueAt(int index, float** out)
    {
        // Element 2 of stride 3 reads floats 6, 7 and 8. For an index outside, or without a kit
        // object, the loop does not run and the caller's variables keep their values.
        for (int i = 0; i < Stride && kit() && index >= 0 && index < GetCount(); ++i)
            *out[i] = values()[size_t(index * Stride + i)];
    }
    int append(std::vector<float> element)
    {
        if (!kit())
            return -1;
        std::vector<float>& data = kit()->GetData();
        data.insert(data.end(), element.begin(), element.end());
        // The new element is the last one: with two elements stored, the third gets index 2.
        return GetCount() - 1;
    }

private:
    std::string m_name;
    FCDGeometryMesh* m_mesh;
    int m_semantic;
};

class CioKitFloat3Source : public CioKitSource<ICioFloat3Source, 3> {
public:
    using CioKitSource::CioKitSource;
    int AddValue(float x, float y, float z) override { return append({x, y, z}); }
    void GetValue(int index, float* x, float* y, float* z) override
    {
        // The order here is the order of the floats within an element.
        float* out[] = {x, y, z};
        valueAt(index, out);
    }
};

class CioKitFloat2Source : public CioKitSource<ICioFloat2Source, 2> {
public:
    using CioKitSource::CioKitSource;
    int AddValue(float u, float v) override { return append({u, v}); }
    void GetValue(int index, float* u, float* v) override
    {
        float* out[] = {u, v};
        valueAt(index, out);
    }
};

// The part of a set that every kind shares: its kit set of one primitive type and its symbol.
template <class Interface, FCDGeometryPolygons::PrimitiveType Type> class CioKitSet : public CioKitPart<Interface> {
public:
    // The geometry is kept as a plain pointer without a reference, so it must outlive the set.
    explicit CioKitSet(ICioGeometry* geometry) : m_geometry(geometry) {}

    bool IsEqual(ICioDom* other) override
    {
        auto* set = dynamic_cast<CioKitSet*>(other);
        // Sets of another interface or primitive type fail the cast. Of the rest only the symbol
        // counts, not the faces, and a missing symbol equals an empty one.
        return set && std::strcmp(set->GetMaterial() ? set->GetMaterial() : "", GetMaterial() ? GetMaterial() : "") == 0;
    }
    unsigned long Create() override
    {
        auto* geometry = static_cast<FCDGeometry*>(static_cast<FUObject*>(m_geometry->GetNativeObject()));
        FCDGeometryMesh* mesh = geometry ? geometry->GetMesh() : nullptr;
        // Positions, normals and UVs must all be there before a set can be made, so the geometry
        // has to create its sources first.
        if (!mesh || !m_geometry->GetPositions() || !m_geometry->GetNormals() || !m_geometry->GetUVs())
            return CIO_E_FAILED;
        FCDGeometryPolygons* set = mesh->AddPolygons();
        set->SetPrimitiveType(Type);
        this->m_native = set;
        return CIO_OK;
    }
    unsigned long Attach(void* native) override
    {
        FCDGeometryPolygons* set = FUDynamicCast<FCDGeometryPolygons>(static_cast<FUObject*>(native));
        // Only a kit set of this wrapper's primitive type is taken. A refused one leaves the set
        // as it was.
        if (!set || set->GetPrimitiveType() != Type)
            return CIO_E_FAILED;
        this->m_native = set;
        return CIO_OK;
    }
    unsigned long SetMaterial(const char* symbol) override
    {
        if (!kit())
            return CIO_E_FAILED;
        // A null symbol is stored as an empty one, so GetMaterial then gives an empty string; it
        // gives null only while there is no kit set.
        kit()->SetMaterialSemantic(symbol ? symbol : "");
        return CIO_OK;
    }
    const char* GetMaterial() override { return kit() ? kit()->GetMaterialSemantic().c_str() : nullptr; }
    ICioGeometry* GetGeometry() override { return m_geometry; }

protected:
    // The plain cast holds because Create and Attach put nothing but an FCDGeometryPolygons into
    // m_native.
    FCDGeometryPolygons* kit() const { return static_cast<FCDGeometryPolygons*>(this->m_native); }

private:
    ICioGeometry* m_geometry;
};

// Facet groups kept in memory, owned by their polygons set.
template <class Interface> class CioFixedExtra : public Interface {
public:
    void* QueryInterface(const char*, void** out) override { return out ? *out = nullptr : nullptr; }
    // Counting is switched off because the owner decides the lifetime. Release reports 1 every
    // time, so holders can come and go without ending the object.
    void AddRef() override {}
    int Release() override { return 1; }
    bool IsEqual(ICioDom*) override { return false; }
    void* GetNativeObject() override { return nullptr; }
    unsigned long Create() override { return CIO_OK; }
    unsigned long Attach(void*) override { return CIO_OK; }
    ICioDocument* GetDocument() override { return nullptr; }
    unsigned long WriteExtra(FCDENode*) override { return CIO_OK; }
    unsigned long ReadExtra(FCDENode*) override { return CIO_OK; }
};

// Keeps polygon numbers in the order they were added, without checking them against the set or
// dropping repeats.
class CioMemoryFacetGroup final : public CioFixedExtra<ICioFacetGroup> {
public:
    explicit CioMemoryFacetGroup(const char* name) : m_name(name) {}
    unsigned long AddPolygon(int polygon) override
    {
        faces.push_back(polygon);
        return CIO_OK;
    }
    const char* GetName() override { return m_name.c_str(); }
    int GetPolygonCount() override { return int(faces.size()); }
    int GetPolygon(int index) override { return index >= 0 && index < GetPolygonCount() ? faces[size_t(index)] : -1; }

    std::vector<int> faces;

private:
    std::string m_name;
};

class CioMemoryFacetGroupList : public CioFixedExtra<ICioFacetGroupList> {
public:
    ~CioMemoryFacetGroupList()
    {
        // The list owns its groups, so pointers from GetFacetGroup end with it. The elements are
        // of the final class itself, which lets delete work without a virtual destructor in the
        // interface.
        for (CioMemoryFacetGroup* group : m_groups)
            delete group;
    }
    int FindOrAddFacetGroup(const char* name) override
    {
        m_groups.push_back(new CioMemoryFacetGroup(name));
        // The new group is at the end, so the first one gets index 0.
        return GetCount() - 1;
    }
    unsigned long AddPolygonToFacetGroup(int group, int polygon) override
    {
        // Only the group index is checked; the polygon number goes through as it is.
        return group >= 0 && group < GetCount() ? m_groups[size_t(group)]->AddPolygon(polygon) : CIO_E_NULL_POINTER;
    }
    int GetCount() override { return int(m_groups.size()); }
    ICioFacetGroup* GetFacetGroup(int index) override
    {
        return index >= 0 && index < GetCount() ? m_groups[size_t(index)] : nullptr;
    }

private:
    std::vector<CioMemoryFacetGroup*> m_groups;
};

// A polygons set whose faces and facet groups are kept in memory: each face
// is three ints per corner (position, normal, UV index).
class CioKitPolygons : public CioKitSet<ICioPolygons, FCDGeometryPolygons::POLYGONS> {
public:
    using CioKitSet::CioKitSet;
    unsigned long AddPolygon(int cornerCount, const int* corners) override
    {
        // Copies the corners, three ints each, so a quad brings 12 ints and the caller's array may
        // go away afterwards.
        m_faces.emplace_back(corners, corners + 3 * cornerCount);
        return CIO_OK;
    }
    int AddFacetGroup(const char* name) override { return m_groups.FindOrAddFacetGroup(name); }
    unsigned long AddPolygonToFacetGroup(int group, int polygon) override
    {
        return m_groups.AddPolygonToFacetGroup(group, polygon);
    }
    // The list is a member of the set, so the pointer is good only as long as the set is.
    ICioFacetGroupList* GetFacetGroupList() override { return &m_groups; }
    int GetPolygonCount() override { return int(m_faces.size()); }
    unsigned long GetPolygon(int index, ICioPolygon** polygon) override
    {
        // The first read builds polygons for all faces at once, and later reads reuse them until
        // ReleasePolygons. Faces added in between show up only after that call.
        if (m_built.empty()) {
            for (const std::vector<int>& face : m_faces) {
                m_built.emplace_back(CioCreatePolygon());
                // Takes the corners in threes: a triangle's 9 ints give corners starting at 0, 3
                // and 6.
                for (size_t i = 0; i + 2 < face.size(); i += 3)
                    m_built.back()->AddCorner(face[i], face[i + 1], face[i + 2]);
            }
        }
        if (index < 0 || index >= int(m_built.size()))
            return CIO_E_OUT_OF_RANGE;
        ICioPolygon* handed = m_built[size_t(index)];
        // The caller gets a reference of its own, taken before the old one is dropped in case both
        // are the same polygon. On entry *polygon must be null or a polygon the caller holds,
        // since it is released here.
        handed->AddRef();
        if (*polygon)
            (*polygon)->Release();
        *polygon = handed;
        return CIO_OK;
    }
    void ReleasePolygons() override
    {
        // Drops only the set's references; a polygon that a caller still holds lives on. The faces
        // stay, so the next read builds new polygons.
        m_built.clear();
        ++releases;
    }
    unsigned long SetPolygons(int, int, ICioPolygon* const*) override { return CIO_E_FAILED; }

    // The number of ReleasePolygons calls, for tests to check that a reader let go of the
    // polygons.
    int releases = 0;

private:
    std::vector<std::vector<int>> m_faces;
    std::vector<CioSmartPtr<ICioPolygon>> m_built;
    CioMemoryFacetGroupList m_groups;
};

// Installed for its own life; counts the sources it made.
class CioKitGeometryParts : public TGeometryParts {
public:
    // Install gives back the parts it replaces, and the destructor puts them back. Objects nested
    // in one another must therefore end in reverse order, or the wrong parts stay installed.
    CioKitGeometryParts() : m_before(Install(this)) {}
    ~CioKitGeometryParts() override { Install(m_before); }

    ICioFloat3Source* MakeFloat3Source(const char* name, ICioDom*, FCDGeometryMesh* mesh, int semantic) override
    {
        ++sourcesMade;
        // The new source has a count of zero; whoever receives it takes the first reference. It
        // has no kit object until Create or Attach.
        return new CioKitFloat3Source(name, mesh, semantic);
    }
    ICioFloat2Source* MakeFloat2Source(const char* name, ICioDom*, FCDGeometryMesh* mesh) override
    {
        ++sourcesMade;
        // The interface passes no semantic for two-float sources, so TEXCOORD is fixed here.
        return new CioKitFloat2Source(name, mesh, FUDaeGeometryInput::TEXCOORD);
    }
    ICioLines* MakeLines(ICioGeometry* geometry) override
    {
        // Lines, strips and fans need no class of their own: the interface and the primitive type
        // are all that sets them apart.
        return new CioKitSet<ICioLines, FCDGeometryPolygons::LINES>(geometry);
    }
    ICioLineStrips* MakeLineStrips(ICioGeometry* geometry) override
    {
        return new CioKitSet<ICioLineStrips, FCDGeometryPolygons::LINE_STRIPS>(geometry);
    }
    ICioPolygons* MakePolygons(ICioGeometry* geometry) override { return new CioKitPolygons(geometry); }
    ICioTriFans* MakeTriFans(ICioGeometry* geometry) override
    {
        return new CioKitSet<ICioTriFans, FCDGeometryPolygons::TRIANGLE_FANS>(geometry);
    }
    ICioTriStrips* MakeTriStrips(ICioGeometry* geometry) override
    {
        return new CioKitSet<ICioTriStrips, FCDGeometryPolygons::TRIANGLE_STRIPS>(geometry);
    }

    // Counts sources of both kinds, but not primitive sets.
    int sourcesMade = 0;

private:
    TGeometryParts* m_before;
};
