#pragma once

// The exported interfaces of the COLLADA document library. The order of each
// interface's virtual operations, its bases and which bases are virtual are
// shared with the plug-in that calls the library: never reorder them.
// Where the caller spells an operation differently, its name is noted beside it.

#include "OxaCollada_export.h"

#include <climits>
#include <cstddef>
#include <cstdint>

class FCDENode;

enum : unsigned long {
    CIO_OK = 0,
    CIO_E_NULL_POINTER = 0x100,
    CIO_E_WRONG_STATE = 0x101,
    CIO_E_OUT_OF_RANGE = 0x110,
    CIO_E_WRONG_TYPE = 0x120,
    CIO_E_FAILED = 0x200,
    CIO_E_NO_DOCUMENT = 0x201,
};

class ICioDocument;
class ICioAsset;
class ICioScene;
class ICioImage;
class ICioCustomSettings;
class ICioAnimatedParameter;
class ICioAnimationCurve;
class ICioPropertyHolder;
class ICioGeometry;
class ICioLines;
class ICioLineStrips;
class ICioTriFans;
class ICioTriStrips;
class ICioIntSource;
class ICioFacetGroupList;
class ICioFacetGroup;
class ICioGeometryInstance;
class ICioGeometrySplitter;
class ICioBoneAccumulator;
class ICioFigureAccumulator;
class ICioMorphAccumulator;
class ICioMorph;
class ICioSkin;
class ICioSkinInstance;
class ICioMorphInstance;
class ICioMorphTarget;
class ICioWeightAccumulator;
class ICioPoserJoint;
class ICioPoserRig;
class ICioPoserIKChain;
class ICioNode;
class ICioNodeInstance;
class ICioMaterial;
class ICioLight;
class ICioCamera;
class ICioLightInstance;
class ICioCameraInstance;
class ICioTransform;
class ICioProperty;
class ICioPropertyLink;

// The interfaces have no virtual destructor: objects are destroyed by their
// own Release, never deleted through an interface pointer.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
#endif

// Every interface is exported with a default and a copy constructor that
// copy nothing; the copy assignment is the one of ICioUnknown.
#define OXACOLLADA_INTERFACE_CONSTRUCTORS(Interface)                                                                             \
public:                                                                                                                          \
    Interface();                                                                                                                 \
    Interface(const Interface&);

class OXACOLLADA_EXPORT ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioUnknown)
    ICioUnknown& operator=(const ICioUnknown&);

    // queryInterface: stores the part answering `name` (exact bytes) in *out
    // and returns what *out holds afterwards; takes no reference.
    virtual void* QueryInterface(const char* name, void** out) = 0;
    virtual void AddRef() = 0; // addRef
    virtual int Release() = 0; // release: the new count
};

class OXACOLLADA_EXPORT ICioDom : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioDom)
    virtual bool IsEqual(ICioDom* other) = 0;       // isEqual
    virtual void* GetNativeObject() = 0;            // getObject
    virtual unsigned long Create() = 0;             // createObject
    virtual unsigned long Attach(void* native) = 0; // attachObject
    virtual unsigned long Resolve();
    virtual ICioDocument* GetDocument() = 0; // getDocument
};

class OXACOLLADA_EXPORT ICioExtra : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioExtra)
    virtual unsigned long WriteExtra(FCDENode* parent) = 0; // writeExtra
    virtual unsigned long ReadExtra(FCDENode* node) = 0;    // readExtra
};

class OXACOLLADA_EXPORT ICioPolygon : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPolygon)
    virtual unsigned long SetMaterial(int material) = 0;
    virtual unsigned long AddFacetGroup(int group) = 0;
    virtual int AddCorner(int position, int normal, int uv) = 0;
    virtual unsigned long SetCorner(int corner, int position, int normal, int uv) = 0;
    virtual void Clear() = 0;
    virtual bool SplitTriangle(ICioPolygon** triangle) = 0;
    virtual int GetMaterial() = 0;
    virtual int GetFacetGroupCount() = 0;
    virtual int GetFacetGroup(int i) = 0;
    virtual int GetCornerCount() = 0;
    virtual unsigned long GetCorner(int corner, int* position, int* normal, int* uv) = 0;
    virtual const int* GetCornerData() = 0;
    virtual const int* GetFacetGroupData() = 0;
};

class OXACOLLADA_EXPORT ICioSource : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioSource)
    virtual const char* GetName() = 0;
    virtual int GetType() = 0;
    virtual int GetStride() = 0;
};

class OXACOLLADA_EXPORT ICioFloat3Source : public virtual ICioSource {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFloat3Source)
    virtual unsigned long SetData(int count, const float* values) = 0;
    virtual int AddValue(float x, float y, float z) = 0;
    virtual int GetCount() = 0;
    virtual void GetValue(int index, float* x, float* y, float* z) = 0;
    virtual const float* GetData() = 0;
};

class OXACOLLADA_EXPORT ICioFloat2Source : public virtual ICioSource {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFloat2Source)
    virtual unsigned long SetData(int count, const float* values) = 0;
    virtual int AddValue(float u, float v) = 0;
    virtual int GetCount() = 0;
    virtual void GetValue(int index, float* u, float* v) = 0;
    virtual const float* GetData() = 0;
};

class OXACOLLADA_EXPORT ICioPolygons : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPolygons)
    virtual unsigned long SetMaterial(const char* symbol) = 0;
    virtual unsigned long AddPolygon(int cornerCount, const int* corners) = 0;
    virtual int AddFacetGroup(const char* name) = 0;
    virtual unsigned long AddPolygonToFacetGroup(int group, int polygon) = 0;
    virtual const char* GetMaterial() = 0;
    virtual ICioFacetGroupList* GetFacetGroupList() = 0;
    virtual int GetPolygonCount() = 0;
    virtual unsigned long GetPolygon(int index, ICioPolygon** polygon) = 0;
    virtual void ReleasePolygons() = 0;
    virtual ICioGeometry* GetGeometry() = 0;
    virtual unsigned long SetPolygons(int count, int cornerTotal, ICioPolygon* const* polygons) = 0;
};

class OXACOLLADA_EXPORT ICioGeometry : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioGeometry)
    virtual unsigned long CreateLines(ICioLines** lines) = 0;
    virtual unsigned long CreateLineStrips(ICioLineStrips** strips) = 0;
    virtual unsigned long CreatePolygons(ICioPolygons** polygons) = 0;
    virtual unsigned long CreateTriFans(ICioTriFans** fans) = 0;
    virtual unsigned long CreateTriStrips(ICioTriStrips** strips) = 0;
    virtual const char* GetId() = 0;
    virtual unsigned long SetName(const char* name) = 0;
    virtual const char* GetName() = 0;
    virtual ICioFloat3Source* GetPositions() = 0;
    virtual ICioFloat3Source* GetNormals() = 0;
    virtual ICioFloat2Source* GetUVs() = 0;
    virtual int GetLinesCount() = 0;
    virtual ICioLines* GetLines(int index) = 0;
    virtual int GetLineStripsCount() = 0;
    virtual ICioLineStrips* GetLineStrips(int index) = 0;
    virtual int GetPolygonsCount() = 0;
    virtual ICioPolygons* GetPolygons(int index) = 0;
    virtual int GetTriFansCount() = 0;
    virtual ICioTriFans* GetTriFans(int index) = 0;
    virtual int GetTriStripsCount() = 0;
    virtual ICioTriStrips* GetTriStrips(int index) = 0;
};

class OXACOLLADA_EXPORT ICioGeometryAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioGeometryAccumulator)
    virtual bool SetPositions(int count, const float* xyz) = 0;
    virtual int AddPosition(float x, float y, float z) = 0;
    virtual bool ReservePositions(int count) = 0;
    virtual bool SetNormals(int count, const float* xyz) = 0;
    virtual int AddNormal(float x, float y, float z) = 0;
    virtual bool ReserveNormals(int count) = 0;
    virtual bool SetUVs(int count, const float* uv) = 0;
    virtual int AddUV(float u, float v) = 0;
    virtual int FindOrAddUV(float u, float v) = 0;
    virtual bool ReserveUVs(int count) = 0;
    virtual int FindOrAddMaterial(const char* name) = 0;
    virtual int AddFacetGroup(const char* name) = 0;
    virtual int AddTriangle(int position0, int normal0, int uv0, int position1, int normal1, int uv1, int position2, int normal2,
                            int uv2, int material) = 0;
    virtual int AddSharedIndexTriangle(int vertex0, int vertex1, int vertex2, int material) = 0;
    virtual int AddQuad(int position0, int normal0, int uv0, int position1, int normal1, int uv1, int position2, int normal2,
                        int uv2, int position3, int normal3, int uv3, int material) = 0;
    virtual int AddSharedIndexQuad(int vertex0, int vertex1, int vertex2, int vertex3, int material) = 0;
    virtual int BeginPolygon(int material) = 0;
    virtual bool AddCorner(int position, int normal, int uv) = 0;
    virtual bool EndPolygon() = 0;
    virtual bool ReservePolygons(int count) = 0;
    virtual int CreatePolygon(int material, ICioPolygon** polygon) = 0;
    virtual bool Append(ICioGeometryAccumulator* other) = 0;
    virtual bool AddPolygonToFacetGroup(int group, int polygon) = 0;
    virtual void Translate(float offsetX, float offsetY, float offsetZ) = 0;
    virtual bool Triangulate() = 0;
    virtual bool HasPositions() = 0;
    virtual int GetPositionCount() = 0;
    virtual const float* GetPositions() = 0;
    virtual int GetNormalCount() = 0;
    virtual const float* GetNormals() = 0;
    virtual int GetUVCount() = 0;
    virtual const float* GetUVs() = 0;
    virtual int GetMaterialCount() = 0;
    virtual const char* GetMaterialName(int index) = 0;
    virtual int GetPolygonCount() = 0;
    virtual ICioPolygon* GetPolygon(int index) = 0;
    virtual int GetFacetGroupCount() = 0;
    virtual const char* GetFacetGroupName(int index) = 0;
    virtual int GetPolygonFacetGroups(int polygon, const int** groups) = 0;
    virtual bool WriteTo(ICioGeometry* geometry) = 0;
};

#undef OXACOLLADA_INTERFACE_CONSTRUCTORS

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// Holds one reference to an interface object, reached through its ICioUnknown part.
template <class T> class CioSmartPtr {
public:
    CioSmartPtr() = default;
    CioSmartPtr(T* object) : m_object(object) { addRef(); }
    CioSmartPtr(const CioSmartPtr& other) : m_object(other.m_object) { addRef(); }
    ~CioSmartPtr() { release(); }

    CioSmartPtr& operator=(T* object)
    {
        if (object != m_object) {
            release();
            m_object = object;
            addRef();
        }
        return *this;
    }
    CioSmartPtr& operator=(const CioSmartPtr& other) { return *this = other.m_object; }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }
    // The slot itself, for operations that hand out a counted reference
    // through an in/out argument (they release what it held).
    T** Slot() { return &m_object; }

private:
    void addRef()
    {
        if (m_object)
            static_cast<ICioUnknown*>(m_object)->AddRef();
    }
    void release()
    {
        if (m_object)
            static_cast<ICioUnknown*>(m_object)->Release();
    }

    T* m_object = nullptr;
};

// The library's growable array. Reading outside 0 .. count - 1 gives the
// default element; freed slots are reset to it, so that removed objects do
// not stay referenced unseen.
template <class T> class TArray {
public:
    explicit TArray(int growthStep = 8) : m_growthStep(growthStep < 1 ? 1 : growthStep) {}
    TArray(const TArray&) = delete;
    TArray& operator=(const TArray&) = delete;
    virtual ~TArray() { delete[] m_elements; }

    // Removes n elements from first on; the rest moves down.
    virtual void RemoveRange(int first, int n)
    {
        if (first < 0 || first >= m_count || n < 1)
            return;
        if (n > m_count - first)
            n = m_count - first;
        for (int i = first + n; i < m_count; ++i)
            m_elements[i - n] = m_elements[i];
        resetSlots(m_count - n, m_count);
        m_count -= n;
    }
    virtual void Clear()
    {
        resetSlots(0, m_count);
        m_count = 0;
    }

    int GetCount() const { return m_count; }
    int GetCapacity() const { return m_capacity; }
    int GetGrowthStep() const { return m_growthStep; }
    // Null while the array has never allocated.
    const T* GetData() const { return m_elements; }
    T* GetData() { return m_elements; }

    const T& operator[](int index) const { return index >= 0 && index < m_count ? m_elements[index] : m_defaultElement; }

    void Add(const T& element)
    {
        T copy(element); // the element may live in this array's block
        if (m_count == m_capacity && !Grow(m_growthStep, true))
            return;
        m_elements[m_count++] = copy;
    }

    void AddRange(const T* elements, int n)
    {
        if (n < 1 || !elements)
            return;
        T* oldBlock = nullptr;
        if (std::int64_t(m_count) + n > m_capacity)
            oldBlock = reallocate(n > m_growthStep ? n : m_growthStep, true);
        // The old block is freed only now, since the elements may come from it.
        for (int i = 0; i < n; ++i)
            m_elements[m_count + i] = elements[i];
        m_count += n;
        delete[] oldBlock;
    }

    void InsertAt(int position, const T& element)
    {
        T copy(element);
        position = position < 0 ? 0 : (position > m_count ? m_count : position);
        if (m_count == m_capacity && !Grow(m_growthStep, true))
            return;
        for (int i = m_count; i > position; --i)
            m_elements[i] = m_elements[i - 1];
        m_elements[position] = copy;
        ++m_count;
    }

    bool Grow(int n, bool keep)
    {
        if (n < 1)
            return false;
        delete[] reallocate(n, keep);
        return true;
    }

    bool Reserve(int n, bool keep = true)
    {
        if (n < 0)
            n = 0;
        if (m_capacity >= n)
            return true;
        return Grow(growthFor(n), keep);
    }

    bool Resize(int n, bool keep = true)
    {
        if (n < 0)
            n = 0;
        if (n > m_capacity && !Grow(growthFor(n), keep))
            return false;
        if (n < m_count)
            resetSlots(n, m_count);
        m_count = n;
        return true;
    }

    // Removes the first element equal to the given one.
    bool Remove(const T& element)
    {
        for (int i = 0; i < m_count; ++i) {
            if (m_elements[i] == element) {
                RemoveRange(i, 1);
                return true;
            }
        }
        return false;
    }

private:
    int growthFor(int n) const { return n - m_capacity > m_growthStep ? n - m_capacity : m_growthStep; }

    // Moves to a block of capacity + n elements and returns the old block,
    // which the caller frees. A size beyond 32 bits fails with bad_alloc.
    T* reallocate(int n, bool keep)
    {
        const std::int64_t wanted = std::int64_t(m_capacity) + n;
        T* block = new T[wanted > INT_MAX ? SIZE_MAX / sizeof(T) : std::size_t(wanted)];
        for (int i = 0; keep && i < m_count; ++i)
            block[i] = m_elements[i];
        T* oldBlock = m_elements;
        m_elements = block;
        m_capacity = int(wanted);
        return oldBlock;
    }

    void resetSlots(int from, int to)
    {
        for (int i = from; i < to; ++i)
            m_elements[i] = m_defaultElement;
    }

    int m_count = 0;
    int m_capacity = 0;
    int m_growthStep;
    T* m_elements = nullptr;
    T m_defaultElement{};
};

OXACOLLADA_EXPORT bool CioNearlyEqual(float a, float b);
OXACOLLADA_EXPORT bool CioMatricesNearlyEqual(const float* a, const float* b);

// Both null is equal, only one null is unequal; otherwise the first object's IsEqual.
template <class T> bool CioObjectsEqual(T* a, T* b)
{
    if (!a || !b)
        return a == b;
    return a->IsEqual(b);
}

// The factory functions. CioCreateDocument returns its document with one
// reference already taken: a caller that adopts it must not add another
// (the caller's own description assumes a count of 0 there). The others
// return objects with count 0, owned by whoever takes the first reference.
extern "C" {
OXACOLLADA_EXPORT ICioDocument* CioCreateDocument();
OXACOLLADA_EXPORT ICioFigureAccumulator* CioCreateFigureAccumulator(ICioDocument* document);
OXACOLLADA_EXPORT ICioBoneAccumulator* CioCreateBoneAccumulator(ICioDocument* document);
OXACOLLADA_EXPORT ICioMorphAccumulator* CioCreateMorphAccumulator(ICioDocument* document);
OXACOLLADA_EXPORT ICioGeometryAccumulator* CioCreateGeometryAccumulator();
OXACOLLADA_EXPORT ICioGeometrySplitter* CioCreateGeometrySplitter(ICioGeometry* geometry);
OXACOLLADA_EXPORT ICioPolygon* CioCreatePolygon();
}
