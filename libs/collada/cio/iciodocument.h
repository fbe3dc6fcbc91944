#pragma once

#include "iciodeclarations.h"
#include "iciodom.h"

OXACOLLADA_INTERFACE_BEGIN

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

OXACOLLADA_INTERFACE_END
