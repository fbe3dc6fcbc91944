#pragma once

// The exported interfaces of the COLLADA document library. The order of each
// interface's virtual operations, its bases and which bases are virtual are
// shared with the plug-in that calls the library: never reorder them.
// Where the caller spells an operation differently, its name is noted beside it.

#include "OxaCollada_export.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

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
class ICioTranslationTransform;
class ICioRotationTransform;
class ICioScaleTransform;
class ICioMatrixTransform;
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

class OXACOLLADA_EXPORT ICioIntSource : public virtual ICioSource, public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioIntSource)
    virtual unsigned long SetData(int count, const int* values) = 0;
    virtual int AddValue(int value) = 0;
    virtual int GetCount() = 0;
    virtual int GetValue(int index) = 0;
    virtual const int* GetData() = 0;
};

class OXACOLLADA_EXPORT ICioFacetGroup : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFacetGroup)
    virtual unsigned long AddPolygon(int polygon) = 0;
    virtual const char* GetName() = 0;
    virtual int GetPolygonCount() = 0;
    virtual int GetPolygon(int index) = 0;
};

// The only interface whose ICioExtra base is not virtual.
class OXACOLLADA_EXPORT ICioFacetGroupList : public ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFacetGroupList)
    virtual int FindOrAddFacetGroup(const char* name) = 0;
    virtual unsigned long AddPolygonToFacetGroup(int group, int polygon) = 0;
    virtual int GetCount() = 0;
    virtual ICioFacetGroup* GetFacetGroup(int index) = 0;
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
    virtual int GetPolygonCorners(int index, const int** corners) = 0;
};

class OXACOLLADA_EXPORT ICioLines : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioLines)
    virtual unsigned long SetMaterial(const char* symbol) = 0;
    virtual const char* GetMaterial() = 0;
    virtual ICioGeometry* GetGeometry() = 0;
};

class OXACOLLADA_EXPORT ICioLineStrips : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioLineStrips)
    virtual unsigned long SetMaterial(const char* symbol) = 0;
    virtual const char* GetMaterial() = 0;
    virtual ICioGeometry* GetGeometry() = 0;
};

class OXACOLLADA_EXPORT ICioTriFans : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioTriFans)
    virtual unsigned long SetMaterial(const char* symbol) = 0;
    virtual const char* GetMaterial() = 0;
    virtual ICioGeometry* GetGeometry() = 0;
};

class OXACOLLADA_EXPORT ICioTriStrips : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioTriStrips)
    virtual unsigned long SetMaterial(const char* symbol) = 0;
    virtual const char* GetMaterial() = 0;
    virtual ICioGeometry* GetGeometry() = 0;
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

class OXACOLLADA_EXPORT ICioGeometryInstance : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioGeometryInstance)
    virtual unsigned long SetGeometry(ICioGeometry* geometry) = 0;
    virtual unsigned long AddMaterialBinding(ICioMaterial* material, const char* symbol) = 0;
    virtual unsigned long SetName(const char* name) = 0;
    virtual ICioGeometry* GetGeometry() = 0;
    virtual int GetMaterialBindingCount() = 0;
    virtual ICioMaterial* FindMaterial(const char* symbol) = 0;
    virtual ICioMaterial* GetMaterial(int index) = 0;
    virtual const char* GetMaterialSymbol(int index) = 0;
    virtual ICioDom* GetParent() = 0;
    virtual const char* GetName() = 0;
};

// Pieces of a geometry, one per facet-group name, each with compact lists.
// Every per-piece operation gives its failure value for a piece index out of range.
class OXACOLLADA_EXPORT ICioGeometrySplitter : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioGeometrySplitter)
    virtual int GetPieceCount() = 0;
    virtual int FindPiece(const char* name) = 0;
    virtual const char* GetPieceName(int piece) = 0;
    virtual int GetPositionCount(int piece) = 0;
    virtual int GetVertexMapCount(int piece) = 0;
    virtual int GetUVCount(int piece) = 0;
    virtual int GetNormalCount(int piece) = 0;
    virtual int GetPolygonCount(int piece) = 0;
    // Null at and beyond the list's end: callers read until null.
    virtual const char* GetMaterialName(int index) = 0;
    virtual int GetVertexMapEntry(int piece, int index) = 0;
    virtual const float* GetPositions(int piece) = 0;
    virtual const int* GetVertexMap(int piece) = 0;
    virtual const float* GetUVs(int piece) = 0;
    virtual const float* GetNormals(int piece) = 0;
    virtual ICioPolygon* const* GetPolygons(int piece) = 0;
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

// The accessors of one library of a document, in their shared order: pure
// in the interface (Specifier `= 0`), `override` in its implementation.
#define OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Kind, Specifier)                                                                   \
    virtual int Get##Kind##Count() Specifier;                                                                                    \
    virtual ICio##Kind* Get##Kind(int index) Specifier;                                                                          \
    virtual ICio##Kind* Find##Kind(const char* id) Specifier;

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
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Scene, = 0)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Geometry, = 0)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Material, = 0)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Light, = 0)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Camera, = 0)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Skin, = 0)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Morph, = 0)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Image, = 0)
    virtual ICioNode* FindNode(const char* id) = 0;
    // The text lives in one process-wide buffer until the next call on any document.
    virtual const char* MakeUniqueId(const char* base) = 0;
    virtual ICioFloat3Source* GetFloat3Source(FCDGeometrySource* source, FCDGeometryMesh* mesh) = 0;
    virtual ICioFloat2Source* GetFloat2Source(FCDGeometrySource* source, FCDGeometryMesh* mesh) = 0;
    virtual void ClearSourceCaches() = 0;
    virtual void SetWriteExtraData(bool write) = 0;
    virtual bool GetWriteExtraData() = 0;
    // Off from the start: each polygon list writes its face groups in an
    // <extra> of its own. On: a save writes them in the geometry's <extra>,
    // which readers stricter than the schema accept. A load reads both.
    virtual void SetFaceGroupsInGeometry(bool inGeometry) = 0;
    virtual bool GetFaceGroupsInGeometry() = 0;
    virtual bool UnregisterNodeId(const char* id) = 0;
    // Why the last Load or Save failed, in words: the parser's reason with its
    // line and column, or the cause of a failed write; "" after a success.
    virtual const char* GetLastError() = 0;
    // The faces the last Load left out because counts in the file disagree
    // with its index data.
    virtual unsigned long GetLeftOutFaceCount() = 0;
    // The channels of every <animation> of the document, nested ones included.
    virtual unsigned long GetAnimationChannelCount() = 0;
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

// A weight key: interpolation, input, output and five further values in the
// form ICioAnimationCurve::AddKey takes them.
class OXACOLLADA_EXPORT ICioMorphTarget : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMorphTarget)
    virtual bool AddDelta(int vertexIndex, float x, float y, float z) = 0;
    virtual bool SetDeltas(int count, const int* indices, const float* xyz) = 0;
    virtual bool AddDeltas(int count, const int* indices, const float* xyz, int offset) = 0;
    virtual const char* GetId() = 0;
    virtual bool HasDeltas() = 0;
    virtual int GetDeltaCount() = 0;
    virtual const float* GetDeltaPositions() = 0;
    virtual const int* GetDeltaIndices() = 0;
    virtual bool WriteSparse(ICioGeometry* geometry, ICioIntSource* indices) = 0;
    virtual bool WriteComplete(ICioGeometry* geometry, ICioGeometry* base) = 0;
    virtual const char* GetName() = 0;
    virtual int GetKeyCount() = 0;
    virtual void SetKey(int index, int interpolation, float input, float output, const float* extra) = 0;
    virtual void AddKey(int interpolation, float input, float output, const float* extra) = 0;
    virtual bool GetKey(int index, int* interpolation, float* input, float* output, float* extra) = 0;
};

// Weights in the layout of <vertex_weights>: per vertex an influence count,
// per influence a (joint index, weight index) pair, and the weights.
class OXACOLLADA_EXPORT ICioWeightAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioWeightAccumulator)
    virtual bool Build(ICioFigureAccumulator* figure, ICioGeometryAccumulator* geometry) = 0;
    virtual int AddJoint(ICioNode* node) = 0;
    virtual bool Append(ICioWeightAccumulator* other) = 0;
    virtual bool WriteToSkin(ICioSkin* skin, ICioPoserRig* rig) = 0;
    virtual int GetVertexCount() = 0;
    virtual const int* GetInfluenceCounts() = 0;
    virtual int GetPairCount() = 0;
    virtual const int* GetPairs() = 0;
    virtual int GetWeightCount() = 0;
    virtual const float* GetWeights() = 0;
    virtual int GetJointCount() = 0;
    virtual ICioNode* GetJoint(int index) = 0;
};

class OXACOLLADA_EXPORT ICioMorphInstance : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMorphInstance)
    virtual unsigned long SetMorph(ICioMorph* morph) = 0;
    virtual unsigned long BindMaterial(ICioMaterial* material, const char* symbol) = 0;
    virtual ICioMorph* GetMorph() = 0;
    virtual int GetMaterialBindingCount() = 0;
    virtual ICioMaterial* FindMaterial(const char* symbol) = 0;
    virtual ICioMaterial* GetMaterial(int index) = 0;
    virtual const char* GetMaterialSymbol(int index) = 0;
    virtual ICioUnknown* GetOwner() = 0; // the node or rig
    virtual unsigned long SetName(const char* name) = 0;
    virtual const char* GetName() = 0;
};

class OXACOLLADA_EXPORT ICioSkinInstance : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioSkinInstance)
    virtual unsigned long SetSkin(ICioSkin* skin) = 0;
    virtual unsigned long BindMaterial(ICioMaterial* material, const char* symbol) = 0;
    virtual ICioSkin* GetSkin() = 0;
    virtual int GetMaterialBindingCount() = 0;
    virtual ICioMaterial* FindMaterial(const char* symbol) = 0;
    virtual ICioMaterial* GetMaterial(int index) = 0;
    virtual const char* GetMaterialSymbol(int index) = 0;
    virtual ICioNode* GetNode() = 0;
    virtual unsigned long AddSkeletonRoot(ICioNode* node) = 0;
    virtual bool RemoveSkeletonRoot(ICioNode* node) = 0;
    virtual int UpdateJoints() = 0;
    virtual ICioNode* GetJoint(int index) = 0;
};

// Rotation orders: 0 XYZ, 1 XZY, 2 YXZ, 3 YZX, 4 ZXY, 5 ZYX (others count as XYZ).
class OXACOLLADA_EXPORT ICioPoserRig : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPoserRig)
    virtual unsigned long SetOrigin(float x, float y, float z) = 0;
    virtual unsigned long SetCurrentOrigin(float x, float y, float z) = 0;
    virtual unsigned long SetEndPoint(float x, float y, float z) = 0;
    virtual unsigned long SetOrientation(float x, float y, float z) = 0;
    virtual unsigned long CreateJoint(const char* name, ICioPoserJoint** joint) = 0;
    virtual unsigned long SetApplyBend(bool apply) = 0;
    virtual unsigned long SetHidden(bool hidden) = 0;
    virtual unsigned long SetSubdivided(bool subdivided) = 0;
    virtual unsigned long SetLabel(const char* label) = 0;
    virtual ICioNode* GetNode() = 0;
    virtual bool GetOrigin(float* x, float* y, float* z) = 0;
    virtual bool GetCurrentOrigin(float* x, float* y, float* z) = 0;
    virtual bool GetEndPoint(float* x, float* y, float* z) = 0;
    virtual bool GetOrientation(float* x, float* y, float* z) = 0;
    virtual bool IsHidden() = 0;
    virtual unsigned long SetApplyRig(bool apply) = 0;
    virtual bool IsSubdivided() = 0;
    virtual ICioPoserJoint* GetJoint(int index) = 0;
    virtual int GetJointCount() = 0;
    virtual int FindJoint(const char* name) = 0;
    virtual bool GetApplyBend() = 0;
    virtual bool GetApplyRig() = 0;
    virtual const char* GetLabel() = 0;
    virtual unsigned long SetActiveShapeIndex(int index) = 0;
    virtual int GetActiveShapeIndex() = 0;
    virtual int GetAltGeometryCount() = 0;
    // The instance: query it for ICioGeometryInstance or ICioMorphInstance.
    virtual ICioUnknown* GetAltGeometry(int index) = 0;
    virtual unsigned long AddAltMorph(ICioMorph* morph, ICioMorphInstance** instance) = 0;
    virtual unsigned long AddAltGeometry(ICioGeometry* geometry, ICioGeometryInstance** instance) = 0;
    virtual void SetNode(ICioNode* node) = 0;
    virtual int GetRotationOrder() = 0;
    virtual unsigned long SetRotationOrder(int order) = 0;
    virtual unsigned long SetDeformerZone() = 0;
    virtual unsigned long SetDeformerBase() = 0;
    virtual unsigned long SetDeformer(ICioNode* base, ICioNode* zone) = 0;
    virtual bool IsDeformerZone() = 0;
    virtual bool IsDeformerBase() = 0;
    virtual bool IsDeformer() = 0;
    virtual ICioNode* GetDeformerZoneNode() = 0;
    virtual ICioNode* GetDeformerBaseNode() = 0;
    virtual int GetDeformerZonePairCount() = 0;
    virtual unsigned long GetDeformerZonePair(int index, float* a, float* b) = 0;
    virtual unsigned long AddDeformerZonePair(float a, float b) = 0;
    virtual bool GetIkTarget() = 0;
    virtual unsigned long SetIkTarget(bool target) = 0;
};

// Types: 0 twist, 1 bend, 2 scale, 3 curve. Axes: 0 X, 1 Y, 2 Z, 3 XY, 4 XZ, 5 YZ.
class OXACOLLADA_EXPORT ICioPoserJoint : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPoserJoint)
    virtual unsigned long SetType(int type) = 0;
    virtual unsigned long SetAxis(int axis) = 0;
    virtual unsigned long SetStaticMatrix(const float* matrix) = 0;
    virtual unsigned long SetDynamicMatrix(const float* matrix) = 0;
    virtual unsigned long SetApplyMatrix(bool apply) = 0;
    virtual unsigned long SetDriver(ICioNode* node) = 0;
    virtual unsigned long SetFlipped(bool flipped) = 0;
    virtual unsigned long SetApplyAngles(bool apply) = 0;
    virtual unsigned long SetApplyBulges(bool apply) = 0;
    virtual unsigned long SetApplyScaleZone(bool apply) = 0;
    virtual unsigned long SetApplyTwist(bool apply) = 0;
    virtual unsigned long SetAngles(float a, float b, float c, float d) = 0;
    virtual unsigned long SetBulges(float positiveLeft, float positiveRight, float negativeLeft, float negativeRight) = 0;
    virtual unsigned long SetScaleZone(float lowEnd, float lowStart, float highStart, float highEnd) = 0;
    virtual unsigned long SetTwistStart(float start) = 0;
    virtual unsigned long SetTwistEnd(float end) = 0;
    virtual const char* GetName() = 0;
    virtual ICioPoserRig* GetRig() = 0;
    virtual bool GetStaticMatrix(float* matrix) = 0;
    virtual bool GetDynamicMatrix(float* matrix) = 0;
    virtual bool GetApplyMatrix() = 0;
    virtual int GetType() = 0;
    virtual int GetAxis() = 0;
    virtual ICioNode* GetDriver() = 0;
    virtual bool IsFlipped() = 0;
    virtual bool GetApplyAngles() = 0;
    virtual bool GetApplyBulges() = 0;
    virtual bool GetApplyScaleZone() = 0;
    virtual bool GetApplyTwist() = 0;
    virtual bool GetAngles(float* a, float* b, float* c, float* d) = 0;
    virtual bool GetBulges(float* positiveLeft, float* positiveRight, float* negativeLeft, float* negativeRight) = 0;
    virtual bool GetScaleZone(float* lowEnd, float* lowStart, float* highStart, float* highEnd) = 0;
    virtual float GetTwistEnd() = 0;
    virtual float GetTwistStart() = 0;
};

// Light types: 0 none, 1 ambient, 2 point, 3 spot, 4 directional. Angles in degrees.
class OXACOLLADA_EXPORT ICioLight : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioLight)
    virtual unsigned long SetLightType(int type) = 0;
    virtual unsigned long SetColor(float r, float g, float b) = 0;
    virtual unsigned long SetConstantAttenuation(float value) = 0;
    virtual unsigned long SetLinearAttenuation(float value) = 0;
    virtual unsigned long SetQuadraticAttenuation(float value) = 0;
    virtual unsigned long SetFalloffAngle(float degrees) = 0;
    virtual unsigned long SetFalloffExponent(float value) = 0;
    virtual int GetLightType() = 0;
    virtual void GetColor(float* r, float* g, float* b) = 0;
    virtual float GetConstantAttenuation() = 0;
    virtual float GetLinearAttenuation() = 0;
    virtual float GetQuadraticAttenuation() = 0;
    virtual float GetFalloffAngle() = 0;
    virtual float GetFalloffExponent() = 0;
    virtual const char* GetId() = 0;
};

// Projections: 1 perspective, 2 orthographic (0 reads back for another).
// A field of view and the magnification of one axis are one value.
class OXACOLLADA_EXPORT ICioCamera : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioCamera)
    virtual unsigned long SetProjection(int projection) = 0;
    virtual unsigned long SetAspectRatio(float ratio) = 0;
    virtual unsigned long SetNearZ(float z) = 0;
    virtual unsigned long SetFarZ(float z) = 0;
    virtual unsigned long SetXFov(float value) = 0;
    virtual unsigned long SetYFov(float value) = 0;
    virtual unsigned long SetXMag(float value) = 0;
    virtual unsigned long SetYMag(float value) = 0;
    virtual int GetProjection() = 0;
    virtual float GetAspectRatio() = 0;
    virtual float GetNearZ() = 0;
    virtual float GetFarZ() = 0;
    virtual float GetXFov() = 0;
    virtual float GetYFov() = 0;
    virtual float GetXMag() = 0;
    virtual float GetYMag() = 0;
    virtual const char* GetId() = 0;
};

class OXACOLLADA_EXPORT ICioNodeInstance : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioNodeInstance)
    virtual ICioNode* GetNode() = 0;
    virtual ICioDom* GetOwner() = 0;
};

class OXACOLLADA_EXPORT ICioLightInstance : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioLightInstance)
    virtual unsigned long SetLight(ICioLight* light) = 0;
    virtual ICioLight* GetLight() = 0;
    virtual ICioNode* GetOwner() = 0;
};

class OXACOLLADA_EXPORT ICioCameraInstance : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioCameraInstance)
    virtual unsigned long SetCamera(ICioCamera* camera) = 0;
    virtual ICioCamera* GetCamera() = 0;
    virtual ICioNode* GetOwner() = 0;
};

// Kinds: 0 translation, 1 rotation, 2 scale, 3 matrix. The setters of the
// four kinds give no result; callers ignore it.
class OXACOLLADA_EXPORT ICioTransform : public ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioTransform)
    virtual int GetKind() = 0;
    virtual ICioAnimatedParameter* GetAnimatedParameter() = 0;
};

class OXACOLLADA_EXPORT ICioTranslationTransform : public ICioTransform {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioTranslationTransform)
    virtual void GetTranslation(float* x, float* y, float* z) = 0;
    virtual void SetTranslation(float x, float y, float z) = 0;
};

// Angles in degrees.
class OXACOLLADA_EXPORT ICioRotationTransform : public ICioTransform {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioRotationTransform)
    virtual void GetAxis(float* x, float* y, float* z) = 0;
    virtual float GetAngle() = 0;
    virtual void SetAxis(float x, float y, float z) = 0;
    virtual void SetAngle(float degrees) = 0;
};

class OXACOLLADA_EXPORT ICioScaleTransform : public ICioTransform {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioScaleTransform)
    virtual void GetScale(float* x, float* y, float* z) = 0;
    virtual void SetScale(float x, float y, float z) = 0;
};

// Sixteen floats in the kit's matrix order (translation in elements 12, 13, 14).
class OXACOLLADA_EXPORT ICioMatrixTransform : public ICioTransform {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMatrixTransform)
    virtual void GetMatrix(float* matrix) = 0;
    virtual void SetMatrix(const float* matrix) = 0;
};

// A node or material with an id, a name, named properties and custom settings.
class OXACOLLADA_EXPORT ICioPropertyHolder : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPropertyHolder)
    virtual const char* GetId() = 0;
    virtual const char* GetName() = 0;
    virtual unsigned long SetName(const char* name) = 0;
    virtual unsigned long CreateProperty(const char* name, ICioProperty** out) = 0;
    virtual int GetPropertyCount() = 0;
    virtual ICioProperty* GetProperty(int index) = 0;
    virtual int FindProperty(const char* name) = 0;
    virtual ICioCustomSettings* GetCustomSettings() = 0;
};

// Transform kinds: 0 translation, 1 rotation, 2 scale, 3 matrix. Rotation
// orders as for ICioPoserRig. Matrices are 16 floats in the kit's order.
class OXACOLLADA_EXPORT ICioNode : public virtual ICioPropertyHolder {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioNode)
    virtual unsigned long SetJoint(int joint) = 0;
    virtual unsigned long CreateChild(const char* name, ICioNode** child) = 0;
    virtual unsigned long CreateGeometryInstance(ICioGeometryInstance** out) = 0;
    virtual unsigned long CreateMorphInstance(ICioMorphInstance** out) = 0;
    virtual unsigned long CreateSkinInstance(ICioSkinInstance** out) = 0;
    virtual unsigned long CreateLightInstance(ICioLightInstance** out) = 0;
    virtual unsigned long CreateCameraInstance(ICioCameraInstance** out) = 0;
    virtual unsigned long GetOrCreatePoserRig(ICioPoserRig** out) = 0;
    virtual unsigned long AddTranslation(float x, float y, float z) = 0;
    virtual unsigned long AddScale(float x, float y, float z) = 0;
    virtual unsigned long AddRotation(float x, float y, float z, int order) = 0;
    virtual unsigned long SetRotationOrder(int order) = 0;
    virtual ICioTransform* AddTransform(int kind) = 0;
    virtual unsigned long SetSubId(const char* sid) = 0;
    virtual const char* GetSubId() = 0;
    virtual bool IsJoint() = 0;
    virtual ICioNode* GetParent() = 0;
    virtual int GetChildCount() = 0;
    virtual ICioNode* GetChild(int index) = 0;
    virtual ICioNode* FindChild(const char* id, bool recursive) = 0;
    virtual ICioScene* GetScene() = 0;
    virtual int GetTransformCount() = 0;
    virtual ICioTransform* GetTransform(int index) = 0;
    virtual unsigned long GetLocalMatrix(float* matrix) = 0;
    virtual unsigned long GetWorldMatrix(float* matrix) = 0;
    virtual int GetRotationOrder() = 0;
    virtual bool IsDeformerZone() = 0;
    virtual bool IsDeformerBase() = 0;
    virtual bool IsDeformer() = 0;
    virtual ICioNode* GetDeformerZoneNode() = 0;
    virtual ICioNode* GetDeformerBaseNode() = 0;
    virtual unsigned long SetDeformerZone() = 0;
    virtual unsigned long SetDeformerBase() = 0;
    virtual unsigned long SetDeformer(ICioNode* base, ICioNode* zone) = 0;
    virtual ICioGeometryInstance* GetGeometryInstance() = 0;
    virtual ICioSkinInstance* GetSkinInstance() = 0;
    virtual ICioMorphInstance* GetMorphInstance() = 0;
    virtual ICioLightInstance* GetLightInstance() = 0;
    virtual ICioCameraInstance* GetCameraInstance() = 0;
    virtual ICioNodeInstance* GetNodeInstance() = 0;
    virtual ICioPoserRig* GetPoserRig() = 0;
    virtual int GetDeformerZonePairCount() = 0;
    virtual unsigned long GetDeformerZonePair(int index, float* first, float* second) = 0;
    virtual unsigned long AddDeformerZonePair(float first, float second) = 0;
    virtual void Delete() = 0;
    virtual bool RemoveChild(ICioNode** child) = 0;
    virtual bool MoveTo(ICioNode** newParent) = 0;
    virtual bool AddChild(ICioNode** child) = 0;
};

// Colours are RGB (stored with alpha 1); transparency is 0 opaque to 1 fully
// transparent. Texture getters hand out no reference.
class OXACOLLADA_EXPORT ICioMaterial : public virtual ICioPropertyHolder {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMaterial)
    virtual unsigned long SetDiffuseColor(float r, float g, float b) = 0;
    virtual unsigned long SetDiffuseTexture(ICioImage* image) = 0;
    virtual unsigned long SetTransparency(float transparency) = 0;
    virtual unsigned long SetTransparencyTexture(ICioImage* image) = 0;
    virtual unsigned long SetAmbientColor(float r, float g, float b) = 0;
    virtual unsigned long SetAmbientTexture(ICioImage* image) = 0;
    virtual unsigned long SetReflectiveColor(float r, float g, float b) = 0;
    virtual unsigned long SetReflectiveTexture(ICioImage* image) = 0;
    virtual void GetDiffuseColor(float* r, float* g, float* b) = 0;
    virtual ICioImage* GetDiffuseTexture() = 0;
    virtual float GetTransparency() = 0;
    virtual ICioImage* GetTransparencyTexture() = 0;
    virtual void GetAmbientColor(float* r, float* g, float* b) = 0;
    virtual ICioImage* GetAmbientTexture() = 0;
    virtual void GetReflectiveColor(float* r, float* g, float* b) = 0;
    virtual ICioImage* GetReflectiveTexture() = 0;
};

// Methods: 0 normalized, 1 relative.
class OXACOLLADA_EXPORT ICioMorph : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMorph)
    virtual unsigned long SetMethod(int method) = 0;
    virtual unsigned long SetBase(ICioGeometry* base) = 0;
    virtual unsigned long AddTarget(ICioGeometry* geometry, float weight) = 0;
    virtual unsigned long AddSparseTarget(ICioGeometry* geometry, const char* indicesName, ICioIntSource** indices, float weight,
                                          int vertexCount) = 0;
    virtual unsigned long SetTargetWeight(int index, float weight) = 0;
    virtual bool GetTargetWeightAnimation(int index, ICioAnimatedParameter** parameter) = 0;
    virtual unsigned long SetSparseTargetWeight(int index, float weight) = 0;
    virtual const char* GetId() = 0;
    virtual int GetMethod() = 0;
    virtual ICioGeometry* GetBase() = 0;
    virtual int GetTargetCount() = 0;
    virtual ICioGeometry* GetTarget(int index) = 0;
    virtual float GetTargetWeight(int index) = 0;
    virtual int GetSparseTargetCount() = 0;
    virtual ICioGeometry* GetSparseTarget(int index) = 0;
    virtual ICioIntSource* GetSparseTargetIndices(int index) = 0;
    virtual float GetSparseTargetWeight(int index) = 0;
    virtual int GetSparseTargetVertexCount(int index) = 0;
};

// Matrices are 16 floats in the kit's order.
class OXACOLLADA_EXPORT ICioSkin : public virtual ICioDom {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioSkin)
    virtual unsigned long SetGeometryTarget(ICioGeometry* geometry) = 0;
    virtual unsigned long SetMorphTarget(ICioMorph* morph) = 0;
    virtual unsigned long SetBindShapeMatrix(const float* matrix) = 0;
    virtual unsigned long AddJoint(const char* id, const float* inverseBindMatrix) = 0;
    virtual unsigned long SetWeights(int vertexCount, const int* influenceCounts, int pairValueCount, const int* pairs,
                                     int weightCount, const float* weights) = 0;
    virtual unsigned long AddWeld(ICioNode* weldNode, ICioNode* targetNode) = 0;
    virtual int GetWeldCount() = 0;
    virtual void GetWeld(int index, ICioNode** weldNode, ICioNode** targetNode) = 0;
    virtual const char* GetId() = 0;
    virtual ICioGeometry* GetGeometryTarget() = 0;
    virtual ICioMorph* GetMorphTarget() = 0;
    virtual const float* GetBindShapeMatrix(float* matrix) = 0;
    virtual int GetJointCount() = 0;
    virtual const char* GetJoint(int index, float* inverseBindMatrix) = 0;
    virtual int GetIKChainCount() = 0;
    virtual unsigned long CreateIKChain(ICioPoserIKChain** chain) = 0;
    virtual ICioPoserIKChain* GetIKChain(int index) = 0;
    virtual int GetVertexCount() = 0;
    virtual int GetInfluenceCount(int vertex) = 0;
    virtual void GetInfluence(int vertex, int k, int* joint, float* weight) = 0;
};

class OXACOLLADA_EXPORT ICioPoserIKChain : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPoserIKChain)
    virtual ICioSkin* GetOwner() = 0;
    virtual void SetOwner(ICioSkin* owner) = 0;
    virtual bool IsActive() = 0;
    virtual unsigned long SetActive(bool active) = 0;
    virtual const char* GetLabel() = 0;
    virtual unsigned long SetLabel(const char* label) = 0;
    virtual int GetLinkCount() = 0;
    virtual ICioNode* GetLink(int index) = 0;
    virtual unsigned long AddLink(ICioNode* node, float weight) = 0;
    virtual unsigned long RemoveLink(int index) = 0;
    virtual unsigned long ClearLinks() = 0;
    virtual float GetWeight(int index) = 0;
    virtual unsigned long SetWeight(int index, float weight) = 0;
    virtual ICioNode* GetGoal() = 0;
    virtual unsigned long SetGoal(ICioNode* goal) = 0;
};

// The morph targets of one mesh as sparse vertex deltas, merged mesh by mesh
// and written into a morph controller. Not exported: only the factory is.
// Methods: 1 relative sparse targets, any other value complete targets.
class ICioMorphAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioMorphAccumulator)
    virtual unsigned long SetMethod(int method) = 0; // setSparse
    virtual unsigned long AddTarget(const char* id, const char* name, ICioMorphTarget** target, float weight,
                                    int vertexCount) = 0;
    virtual unsigned long SetVertexCount(int count) = 0;
    virtual bool Append(ICioMorphAccumulator* other) = 0;
    virtual int GetVertexCount() = 0;
    virtual int GetTargetCount() = 0;
    virtual ICioMorphTarget* GetTarget(int index) = 0;
    virtual float GetTargetWeight(int index) = 0;
    virtual int GetTargetVertexCount(int index) = 0;
    virtual bool WriteTo(ICioMorph* morph) = 0;
    virtual const char* GetMappedName(const char* key) = 0; // findTargetName
    virtual bool GetCombineByName() = 0;
    virtual void SetCombineByName(bool combine) = 0; // setCombine
};

// One bone of a skinned figure: its node, its piece of the mesh and its
// morphs, and per vertex the figure-geometry index and the common-space position.
class OXACOLLADA_EXPORT ICioBoneAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioBoneAccumulator)
    virtual void SetNode(ICioNode* node) = 0;
    virtual void AddMaterial(ICioMaterial* material, const char* symbol) = 0;
    virtual void SetMerged(bool merged) = 0;
    virtual void AddVertexIndex(int index) = 0;
    virtual void SetVertexIndices(int count, const int* indices) = 0;
    virtual ICioGeometryAccumulator* GetGeometryAccumulator() = 0;
    virtual ICioMorphAccumulator* GetMorphAccumulator() = 0;
    virtual ICioNode* GetNode() = 0;
    virtual int GetMaterialCount() = 0;
    virtual ICioMaterial* GetMaterial(int index) = 0;
    virtual const char* GetMaterialSymbol(int index) = 0;
    virtual bool IsMerged() = 0;
    virtual int GetVertexIndexCount() = 0;
    virtual const int* GetVertexIndices() = 0;
    virtual int GetVertexIndex(int index) = 0;
    virtual void SetVertexPositions(int count, const float* xyz) = 0; // setWeldPositions
    virtual int GetVertexPositionCount() = 0;
    virtual const float* GetVertexPositions() = 0;
};

// A skinned figure gathered bone by bone and written as one skinned mesh.
class OXACOLLADA_EXPORT ICioFigureAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFigureAccumulator)
    virtual void SetNode(ICioNode* node) = 0;
    virtual void AddMaterial(ICioMaterial* material, const char* symbol) = 0;
    virtual bool AddBone(ICioBoneAccumulator* bone) = 0;
    virtual ICioGeometryAccumulator* GetGeometryAccumulator() = 0;
    virtual ICioMorphAccumulator* GetMorphAccumulator() = 0;
    virtual bool Build() = 0;
    virtual bool Write(ICioMorph** morph, ICioSkin** skin, ICioSkinInstance** instance, bool withJoints) = 0; // buildSkin
    virtual ICioNode* GetNode() = 0;
    virtual int GetMaterialCount() = 0;
    virtual ICioMaterial* GetMaterial(int index) = 0;
    virtual const char* GetMaterialSymbol(int index) = 0;
    virtual int GetBoneCount() = 0;
    virtual ICioBoneAccumulator* GetBone(int index) = 0;
    virtual void SetGroupByBone(bool group) = 0; // setBoneFacetGroups
    virtual bool GetGroupByBone() = 0;
    virtual unsigned long AddWeld(ICioNode* weldNode, ICioNode* targetNode) = 0;
    virtual void SetWeldTolerance(float tolerance) = 0;
    virtual void SetWeld(bool weld) = 0;
    virtual void SetRemoveUnreferenced(bool remove) = 0; // setRemoveUnusedVertices
    // For each position of the merged geometry before removal its index after, -1 when removed.
    virtual int GetPositionMapCount() = 0;
    virtual const int* GetPositionMap() = 0;
};

// Property types: 0 Float, 1 Integer, 2 Bool, 3 Enum, 4 NumericNode, 5 Color,
// 6 Node, 7 Skeleton, 8 Image, 9 String, 10 File. File filter types: 0 Save,
// 1 Open, 2 Dir. Interest: 0 X, 1 Y, 2 Z, 3 none. Key interpolation: 0 step,
// 1 linear, 2 TCB. Values outside these sets are stored unchanged. The flag
// setters take an int and keep its low byte: 256 stores false.
class OXACOLLADA_EXPORT ICioProperty : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioProperty)
    virtual unsigned long SetHolder(ICioPropertyHolder* holder) = 0;
    virtual unsigned long SetPropertyType(int type) = 0;
    virtual unsigned long SetFileFilterType(int type) = 0;
    virtual unsigned long SetGroupPath(const char* path) = 0;
    virtual unsigned long SetLabel(const char* label) = 0;
    virtual unsigned long SetManipulator(int manipulator) = 0;
    virtual unsigned long SetLocked(int locked) = 0;
    virtual unsigned long SetHidden(int hidden) = 0;
    virtual unsigned long SetUserProperty(int user) = 0;
    virtual unsigned long SetCanAnimate(int canAnimate) = 0;
    virtual unsigned long SetGlobalFavorite(int favorite) = 0;
    virtual unsigned long SetLocalFavorite(int favorite) = 0;
    virtual unsigned long SetInvalidWithoutMap(int invalid) = 0;
    virtual unsigned long SetMappable(int mappable) = 0;
    virtual unsigned long SetImage(ICioImage* image) = 0;
    virtual unsigned long SetClamped(int clamped) = 0;
    virtual unsigned long SetInterest(int interest) = 0;
    virtual unsigned long SetMin(double minimum) = 0;
    virtual unsigned long SetMax(double maximum) = 0;
    virtual unsigned long SetSensitivity(float sensitivity) = 0;
    virtual unsigned long SetPercent(int percent) = 0;
    virtual unsigned long SetModulo(int modulo) = 0;
    virtual unsigned long SetValue(double value) = 0;
    virtual unsigned long SetDefaultValue(double value) = 0;
    virtual unsigned long SetStringValue(const char* value) = 0;
    virtual unsigned long SetDefaultStringValue(const char* value) = 0;
    virtual unsigned long SetSource(ICioDom* source) = 0;
    virtual unsigned long SetMorphTarget(ICioDom* geometry) = 0;
    virtual unsigned long SetColor(float r, float g, float b, float a) = 0;
    virtual unsigned long SetDefaultColor(float r, float g, float b, float a) = 0;
    virtual unsigned long AddEnumLabel(const char* label) = 0;
    virtual unsigned long SetMaster(ICioProperty* master) = 0;
    virtual unsigned long SetTargetNode(ICioNode* node) = 0;
    virtual unsigned long SetInvalidWithoutNode(int invalid) = 0;
    virtual unsigned long CreateLink(ICioPropertyLink** link) = 0;
    virtual unsigned long SetFileFilter(const char* filter) = 0;
    virtual unsigned long AddNumericKey(int interpolation, float time, float value) = 0;
    virtual unsigned long AddColorKey(int interpolation, float time, float r, float g, float b, float a) = 0;
    virtual int GetPropertyType() = 0;
    virtual int GetFileFilterType() = 0;
    virtual const char* GetGroupPath() = 0;
    virtual const char* GetLabel() = 0;
    virtual bool IsManipulator() = 0;
    virtual bool IsLocked() = 0;
    virtual bool IsHidden() = 0;
    virtual bool IsUserProperty() = 0;
    virtual bool CanAnimate() = 0;
    virtual bool IsGlobalFavorite() = 0;
    virtual bool IsLocalFavorite() = 0;
    virtual bool IsInvalidWithoutMap() = 0;
    virtual bool IsMappable() = 0;
    virtual ICioImage* GetImage() = 0;
    virtual bool IsClamped() = 0;
    virtual int GetInterest() = 0;
    virtual double GetMin() = 0;
    virtual double GetMax() = 0;
    virtual float GetSensitivity() = 0;
    virtual bool IsPercent() = 0;
    virtual bool IsModulo() = 0;
    virtual double GetValue() = 0;
    virtual double GetDefaultValue() = 0;
    virtual const char* GetStringValue() = 0;
    virtual const char* GetDefaultStringValue() = 0;
    virtual ICioDom* GetSource() = 0;
    virtual ICioDom* GetMorphTarget() = 0;
    virtual bool GetColor(float* r, float* g, float* b, float* a) = 0;
    virtual bool GetDefaultColor(float* r, float* g, float* b, float* a) = 0;
    virtual int GetEnumLabelCount() = 0;
    virtual const char* GetEnumLabel(int index) = 0;
    virtual ICioProperty* GetMaster() = 0;
    virtual ICioNode* GetTargetNode() = 0;
    virtual bool IsInvalidWithoutNode() = 0;
    virtual int GetLinkCount() = 0;
    virtual ICioPropertyLink* GetLink(int index) = 0;
    virtual const char* GetFileFilter() = 0;
    virtual const char* GetName() = 0;
    virtual ICioPropertyHolder* GetHolder() = 0;
    virtual const char* GetPath() = 0;
    virtual int GetNumericKeyCount() = 0;
    virtual int GetColorKeyCount() = 0;
    virtual bool GetNumericKey(int index, int* interpolation, float* time, float* value) = 0;
    virtual bool GetColorKey(int index, int* interpolation, float* time, float* r, float* g, float* b, float* a) = 0;
};

// Link types: 0 DeltaAdd, 1 DivideInto, 2 DivideBy, 3 Multiply, 4 Subtract, 5 Add.
class OXACOLLADA_EXPORT ICioPropertyLink : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPropertyLink)
    virtual unsigned long SetController(ICioProperty* controller) = 0;
    virtual unsigned long SetType(int type) = 0;
    virtual unsigned long SetActive(bool active) = 0;
    virtual unsigned long SetAutoOverride(bool autoOverride) = 0;
    virtual unsigned long SetScalar(float scalar) = 0;
    virtual unsigned long SetAddend(float addend) = 0;
    virtual ICioProperty* GetController() = 0;
    virtual int GetType() = 0;
    virtual bool IsActive() = 0;
    virtual bool GetAutoOverride() = 0;
    virtual float GetScalar() = 0;
    virtual float GetAddend() = 0;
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
    // Moving passes the reference on without counting it again.
    CioSmartPtr(CioSmartPtr&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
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
    CioSmartPtr& operator=(CioSmartPtr&& other) noexcept
    {
        if (this != &other) {
            release();
            m_object = other.m_object;
            other.m_object = nullptr;
        }
        return *this;
    }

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
// not stay referenced unseen. Adding grows the block by at least its growth
// step and at least its capacity (so a long run of adds takes linear time);
// elements move to a new block rather than being copied.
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
            m_elements[i - n] = std::move(m_elements[i]);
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

    void Add(const T& element) { Add(T(element)); } // the element may live in this array's block
    void Add(T&& element)
    {
        T added(std::move(element));
        if (m_count == m_capacity && !Grow(growthForAdding(1), true))
            return;
        m_elements[m_count++] = std::move(added);
    }

    void AddRange(const T* elements, int n)
    {
        if (n < 1 || !elements)
            return;
        if (std::int64_t(m_count) + n > m_capacity) {
            // Elements from this array's own block have moved with it.
            const std::less<const T*> before;
            const bool own = m_elements && !before(elements, m_elements) && before(elements, m_elements + m_capacity);
            const std::ptrdiff_t offset = own ? elements - m_elements : 0;
            delete[] reallocate(growthForAdding(n), true);
            if (own)
                elements = m_elements + offset;
        }
        for (int i = 0; i < n; ++i)
            m_elements[m_count + i] = elements[i];
        m_count += n;
    }

    void InsertAt(int position, const T& element)
    {
        T copy(element);
        position = position < 0 ? 0 : (position > m_count ? m_count : position);
        if (m_count == m_capacity && !Grow(growthForAdding(1), true))
            return;
        for (int i = m_count; i > position; --i)
            m_elements[i] = std::move(m_elements[i - 1]);
        m_elements[position] = std::move(copy);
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
    // For n more elements: at least n, the growth step and the capacity (the
    // capacity capped so that the block stays within 32 bits as long as it can).
    int growthForAdding(int n) const
    {
        const int doubling = m_capacity < INT_MAX - m_capacity ? m_capacity : INT_MAX - m_capacity;
        const int step = m_growthStep > doubling ? m_growthStep : doubling;
        return n > step ? n : step;
    }

    // Moves to a block of capacity + n elements and returns the old block,
    // which the caller frees. A size beyond 32 bits fails with bad_alloc.
    T* reallocate(int n, bool keep)
    {
        const std::int64_t wanted = std::int64_t(m_capacity) + n;
        T* block = new T[wanted > INT_MAX ? SIZE_MAX / sizeof(T) : std::size_t(wanted)];
        for (int i = 0; keep && i < m_count; ++i)
            block[i] = std::move(m_elements[i]);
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
