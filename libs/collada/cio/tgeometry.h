#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <memory>

class TDocument;
class TGeometryParts;

// One geometry of a document: wraps a kit geometry and its mesh, and holds
// the wrappers of the mesh's three sources and of its primitive sets.
class TGeometry : public TCountedObject<ICioGeometry, CioQueryTable::Class::Geometry, ICioGeometry, ICioDom> {
public:
    // The document is not referenced: it outlives its geometries.
    TGeometry(const char* id, TDocument* document);
    ~TGeometry() override;

    // False when either geometry is unbound.
    bool IsEqual(ICioDom* other) override;
    void* GetNativeObject() override;
    unsigned long Create() override;
    // A kit geometry without mesh stays bound with no sources or sets.
    unsigned long Attach(void* native) override;
    ICioDocument* GetDocument() override;

    // On an unbound geometry the create family answers CIO_E_NO_DOCUMENT and
    // makes nothing; CIO_E_FAILED when no set wrapper can be made.
    unsigned long CreateLines(ICioLines** lines) override;
    unsigned long CreateLineStrips(ICioLineStrips** strips) override;
    unsigned long CreatePolygons(ICioPolygons** polygons) override;
    unsigned long CreateTriFans(ICioTriFans** fans) override;
    unsigned long CreateTriStrips(ICioTriStrips** strips) override;
    const char* GetId() override;
    unsigned long SetName(const char* name) override;
    const char* GetName() override;
    ICioFloat3Source* GetPositions() override;
    ICioFloat3Source* GetNormals() override;
    ICioFloat2Source* GetUVs() override;
    int GetLinesCount() override;
    ICioLines* GetLines(int index) override;
    int GetLineStripsCount() override;
    ICioLineStrips* GetLineStrips(int index) override;
    int GetPolygonsCount() override;
    ICioPolygons* GetPolygons(int index) override;
    int GetTriFansCount() override;
    ICioTriFans* GetTriFans(int index) override;
    int GetTriStripsCount() override;
    ICioTriStrips* GetTriStrips(int index) override;
    bool HasVertexColors() override;

private:
    void makeMissingSources();
    void attachSources();
    void attachSets();
    template <class T, class Make> T* sourceMadeOnFirstUse(CioSmartPtr<T>& held, const char* suffix, Make make);
    template <class T> unsigned long createSet(T* (TGeometryParts::*make)(ICioGeometry*), T** out);

    struct Record;
    std::unique_ptr<Record> m_record;
};
