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
class FCDGeometryMesh;
class FCDGeometrySource;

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

class OXACOLLADA_EXPORT ICioDocument : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioDocument)
    virtual unsigned long NewDocument(const char* unused) = 0;
    virtual unsigned long Load(const char* path) = 0;
    virtual unsigned long Save(const char* path) = 0;
    virtual unsigned long CreateScene(const char* id, ICioScene** out) = 0;
    virtual unsigned long CreateGeometry(const char* id, ICioGeometry** out) = 0;
    virtual unsigned long CreateMaterial(const char* id, ICioMaterial** out) = 0;
    virtual unsigned long CreateLight(const char* id, ICioLight** out) = 0;
    virtual unsigned long CreateCamera(const char* id, ICioCamera** out) = 0;
    virtual unsigned long CreateSkin(const char* id, ICioSkin** out) = 0;
    virtual unsigned long CreateMorph(const char* id, ICioMorph** out) = 0;
    virtual unsigned long CreateImage(const char* id, ICioImage** out) = 0;
    virtual ICioAsset* GetAsset() = 0;
    virtual int GetSceneCount() = 0;
    virtual ICioScene* GetScene(int index) = 0;
    virtual ICioScene* FindScene(const char* id) = 0;
    virtual int GetGeometryCount() = 0;
    virtual ICioGeometry* GetGeometry(int index) = 0;
    virtual ICioGeometry* FindGeometry(const char* id) = 0;
    virtual int GetMaterialCount() = 0;
    virtual ICioMaterial* GetMaterial(int index) = 0;
    virtual ICioMaterial* FindMaterial(const char* id) = 0;
    virtual int GetLightCount() = 0;
    virtual ICioLight* GetLight(int index) = 0;
    virtual ICioLight* FindLight(const char* id) = 0;
    virtual int GetCameraCount() = 0;
    virtual ICioCamera* GetCamera(int index) = 0;
    virtual ICioCamera* FindCamera(const char* id) = 0;
    virtual int GetSkinCount() = 0;
    virtual ICioSkin* GetSkin(int index) = 0;
    virtual ICioSkin* FindSkin(const char* id) = 0;
    virtual int GetMorphCount() = 0;
    virtual ICioMorph* GetMorph(int index) = 0;
    virtual ICioMorph* FindMorph(const char* id) = 0;
    virtual int GetImageCount() = 0;
    virtual ICioImage* GetImage(int index) = 0;
    virtual ICioImage* FindImage(const char* id) = 0;
    virtual ICioNode* FindNode(const char* id) = 0;
    // The text lives in one process-wide buffer until the next call on any document.
    virtual const char* MakeUniqueId(const char* base) = 0;
    virtual ICioFloat3Source* GetFloat3Source(FCDGeometrySource* source, FCDGeometryMesh* mesh) = 0;
    virtual ICioFloat2Source* GetFloat2Source(FCDGeometrySource* source, FCDGeometryMesh* mesh) = 0;
    virtual void ClearSourceCaches() = 0;
    virtual void SetWriteExtraData(bool write) = 0;
    virtual bool GetWriteExtraData() = 0;
    virtual bool UnregisterNodeId(const char* id) = 0;
};

class OXACOLLADA_EXPORT ICioAsset : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioAsset)
    virtual unsigned long SetAuthoringTool(const char* tool) = 0;
    virtual unsigned long SetAuthor(const char* author) = 0;
    virtual unsigned long SetUnit(const char* name, float metersPerUnit) = 0;
    virtual unsigned long SetUnitName(const char* name) = 0;
    virtual unsigned long SetUnitInMeters(float metersPerUnit) = 0;
    virtual unsigned long SetUpAxis(int axis) = 0; // 0 X, 1 Y, 2 Z
    virtual const char* GetAuthoringTool() = 0;
    virtual const char* GetAuthor() = 0;
    virtual const char* GetUnitName() = 0;
    virtual float GetUnitInMeters() = 0;
    // "YYYY-MM-DDThh:mm:ssZ" in one process-wide buffer until the next date text of any asset.
    virtual const char* GetCreated() = 0;
    virtual void GetCreatedParts(int* year, int* month, int* day, int* hour, int* minute, int* second) = 0;
    virtual const char* GetModified() = 0;
    virtual void GetModifiedParts(int* year, int* month, int* day, int* hour, int* minute, int* second) = 0;
    virtual int GetUpAxis() = 0;
};

class OXACOLLADA_EXPORT ICioScene : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioScene)
    virtual unsigned long CreateNode(const char* id, ICioNode** out) = 0;
    virtual bool RemoveRootNode(ICioNode** node) = 0;
    virtual const char* GetId() = 0;
    virtual int GetRootNodeCount() = 0;
    virtual ICioNode* GetRootNode(int index) = 0;
    virtual ICioNode* FindNode(const char* id) = 0;
};

class OXACOLLADA_EXPORT ICioImage : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioImage)
    virtual unsigned long SetFileName(const char* path) = 0;
    virtual const char* GetId() = 0;
    virtual const char* GetFileName() = 0;
};

// Setting types: 0 string, 1 int, 2 bool, 3 float, 4 nested settings, 5 unknown.
class OXACOLLADA_EXPORT ICioCustomSettings : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioCustomSettings)
    virtual void SetString(const char* key, const char* value) = 0;
    virtual void SetInt(const char* key, int value) = 0;
    virtual void SetBool(const char* key, bool value) = 0;
    virtual void SetFloat(const char* key, double value) = 0;
    virtual ICioCustomSettings* CreateSettings(const char* key) = 0;
    virtual ICioCustomSettings* SetSettings(const char* key, ICioCustomSettings* value) = 0;
    virtual void RemoveSetting(const char* key) = 0;
    virtual const char* GetString(const char* key, const char* defaultValue) = 0;
    virtual int GetInt(const char* key, int defaultValue) = 0;
    virtual bool GetBool(const char* key, bool defaultValue) = 0;
    virtual float GetFloat(const char* key, float defaultValue) = 0;
    virtual ICioCustomSettings* GetSettings(const char* key) = 0;
    virtual int FindIndex(const char* key) = 0;
    virtual int GetCount() = 0;
    virtual const char* GetKey(int index) = 0;
    virtual int GetType(const char* key) = 0;
    virtual int GetTypeAt(int index) = 0;
    virtual void Clear() = 0;
    virtual void CopyFrom(ICioCustomSettings* other) = 0;
    virtual void SetOwner(ICioDom* owner) = 0;
};

class OXACOLLADA_EXPORT ICioAnimatedParameter : public ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioAnimatedParameter)
    virtual int GetValueCount() = 0;
    virtual ICioAnimationCurve* GetCurve(int index) = 0;
};

class OXACOLLADA_EXPORT ICioAnimationCurve : public ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioAnimationCurve)
    virtual float Evaluate(float input) = 0;
    // interpolation: 1 step, 2 Bezier (in x, in y, out x, out y), 3 TCB
    // (tension, bias, continuity, ease in, ease out), any other linear.
    virtual void* AddKey(int interpolation, float input, float output, const float* parameters) = 0;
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
