#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <memory>

// The root of a COLLADA document: one kit document, made new or loaded from a
// file and saved to one, with the wrappers of its asset, scenes and
// libraries, the ids it handed out and the caches of its source wrappers.
// Each document keeps the kit initialised while it lives.
class TDocument : public TCountedObject<ICioDocument, CioQueryTable::Class::Document, ICioDocument, ICioDom> {
public:
    TDocument();
    ~TDocument() override;

    bool IsEqual(ICioDom* other) override;
    void* GetNativeObject() override;
    // A document is made by NewDocument or Load: both give CIO_E_FAILED.
    unsigned long Create() override;
    unsigned long Attach(void* native) override;
    // Rebuilds the node index and resolves the scenes', materials', document nodes' and skins' references.
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    unsigned long NewDocument(const char* unused) override;
    unsigned long Load(const char* path) override;
    unsigned long Save(const char* path) override;
    unsigned long CreateScene(const char* id, ICioScene** out) override;
    unsigned long CreateGeometry(const char* id, ICioGeometry** out) override;
    unsigned long CreateMaterial(const char* id, ICioMaterial** out) override;
    unsigned long CreateLight(const char* id, ICioLight** out) override;
    unsigned long CreateCamera(const char* id, ICioCamera** out) override;
    unsigned long CreateSkin(const char* id, ICioSkin** out) override;
    unsigned long CreateMorph(const char* id, ICioMorph** out) override;
    unsigned long CreateImage(const char* id, ICioImage** out) override;
    ICioAsset* GetAsset() override;
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Scene, override)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Geometry, override)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Material, override)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Light, override)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Camera, override)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Skin, override)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Morph, override)
    OXACOLLADA_DOCUMENT_LIBRARY_ACCESSORS(Image, override)
    ICioNode* FindNode(const char* id) override;
    const char* MakeUniqueId(const char* base) override;
    ICioFloat3Source* GetFloat3Source(FCDGeometrySource* source, FCDGeometryMesh* mesh) override;
    ICioFloat2Source* GetFloat2Source(FCDGeometrySource* source, FCDGeometryMesh* mesh) override;
    void ClearSourceCaches() override;
    void SetWriteExtraData(bool write) override;
    bool GetWriteExtraData() override;
    void SetFaceGroupsInGeometry(bool inGeometry) override;
    bool GetFaceGroupsInGeometry() override;
    bool UnregisterNodeId(const char* id) override;
    const char* GetLastError() override;
    unsigned long GetLeftOutFaceCount() override;
    unsigned long GetAnimationChannelCount() override;

private:
    // Adds wrappers of the kit document's geometries to the list.
    void wrapGeometries();
    // Wraps the instantiated visual scene as a scene and every other one as a document node.
    void wrapVisualScenes();
    // Unties the node hierarchies of the scenes and document nodes, so they are freed.
    void releaseNodes();

    struct Record;
    std::unique_ptr<Record> m_record;
};
