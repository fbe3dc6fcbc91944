#pragma once

// What every exported interface of the COLLADA document library shares: the
// result codes, the interfaces' names and the macros around each declaration.
// The order of each interface's virtual operations, its bases and which bases
// are virtual are shared with the plug-in that calls the library: never
// reorder them. Where the caller spells an operation differently, its name is
// noted beside it.

#include "OxaCollada_export.h"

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

class ICioUnknown;
class ICioDom;
class ICioExtra;
class ICioPolygon;
class ICioSource;
class ICioFloat3Source;
class ICioFloat2Source;
class ICioIntSource;
class ICioFacetGroup;
class ICioFacetGroupList;
class ICioPolygons;
class ICioLines;
class ICioLineStrips;
class ICioTriFans;
class ICioTriStrips;
class ICioGeometry;
class ICioGeometryInstance;
class ICioGeometrySplitter;
class ICioGeometryAccumulator;
class ICioDocument;
class ICioAsset;
class ICioScene;
class ICioImage;
class ICioCustomSettings;
class ICioAnimatedParameter;
class ICioAnimationCurve;
class ICioMorphTarget;
class ICioWeightAccumulator;
class ICioMorphInstance;
class ICioSkinInstance;
class ICioPoserRig;
class ICioPoserJoint;
class ICioLight;
class ICioCamera;
class ICioNodeInstance;
class ICioLightInstance;
class ICioCameraInstance;
class ICioTransform;
class ICioTranslationTransform;
class ICioRotationTransform;
class ICioScaleTransform;
class ICioMatrixTransform;
class ICioPropertyHolder;
class ICioNode;
class ICioMaterial;
class ICioMorph;
class ICioSkin;
class ICioPoserIKChain;
class ICioMorphAccumulator;
class ICioBoneAccumulator;
class ICioFigureAccumulator;
class ICioProperty;
class ICioPropertyLink;

// Around each interface: the interfaces have no virtual destructor, since
// objects are destroyed by their own Release, never deleted through an
// interface pointer.
#if defined(__GNUC__)
#define OXACOLLADA_INTERFACE_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wnon-virtual-dtor\"")
#define OXACOLLADA_INTERFACE_END _Pragma("GCC diagnostic pop")
#else
#define OXACOLLADA_INTERFACE_BEGIN
#define OXACOLLADA_INTERFACE_END
#endif

// Operation sets that several interfaces declare alike, each in its shared
// order: pure in an interface (Specifier `= 0`), `override` in an implementation.
// The accessors of one library of a document.
#define OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Kind, Specifier)                                                                   \
    virtual int Get##Kind##Count() Specifier;                                                                                    \
    virtual ICio##Kind* Get##Kind(int index) Specifier;                                                                          \
    virtual ICio##Kind* Find##Kind(const char* id) Specifier;

// A node's and a Poser rig's deformer roles.
#define OXACOLLADA_DEFORMER_QUERIES(Specifier)                                                                                   \
    virtual bool IsDeformerZone() Specifier;                                                                                     \
    virtual bool IsDeformerBase() Specifier;                                                                                     \
    virtual bool IsDeformer() Specifier;                                                                                         \
    virtual ICioNode* GetDeformerZoneNode() Specifier;                                                                           \
    virtual ICioNode* GetDeformerBaseNode() Specifier;
#define OXACOLLADA_DEFORMER_MARKERS(Specifier)                                                                                   \
    virtual unsigned long SetDeformerZone() Specifier;                                                                           \
    virtual unsigned long SetDeformerBase() Specifier;                                                                           \
    virtual unsigned long SetDeformer(ICioNode* base, ICioNode* zone) Specifier;
#define OXACOLLADA_DEFORMER_ZONE_PAIRS(Specifier)                                                                                \
    virtual int GetDeformerZonePairCount() Specifier;                                                                            \
    virtual unsigned long GetDeformerZonePair(int index, float* first, float* second) Specifier;                                 \
    virtual unsigned long AddDeformerZonePair(float first, float second) Specifier;
// The materials an instance binds by symbol.
#define OXACOLLADA_MATERIAL_BINDING_ACCESSORS(Specifier)                                                                         \
    virtual int GetMaterialBindingCount() Specifier;                                                                             \
    virtual ICioMaterial* FindMaterial(const char* symbol) Specifier;                                                            \
    virtual ICioMaterial* GetMaterial(int index) Specifier;                                                                      \
    virtual const char* GetMaterialSymbol(int index) Specifier;

// Every interface is exported with a default and a copy constructor that
// copy nothing; the copy assignment is the one of ICioUnknown.
#define OXACOLLADA_INTERFACE_CONSTRUCTORS(Interface)                                                                             \
public:                                                                                                                          \
    Interface();                                                                                                                 \
    Interface(const Interface&);
