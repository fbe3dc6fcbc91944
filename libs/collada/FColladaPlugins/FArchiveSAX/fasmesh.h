#pragma once

#include <memory>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"
#include "futrackedptr.h"

class FASDataSource;
class FCDGeometryMesh;
class FCDGeometrySource;

// Reads a "mesh" or "convex_mesh" element: float sources, the vertex
// sources and the polygon sets. A convex mesh that names the geometry it is
// the hull of is filled after the whole file was read, from that geometry's
// mesh.
class OXACOLLADA_EXPORT FASMesh : public FASPostProcessed<FASDocObject> {
public:
    FASMesh(FASImportDocument& importDocument, FCDGeometryMesh* mesh);
    ~FASMesh() override;

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

private:
    // A source read since the last child is kept when it holds floats.
    void CompletePendingSource();
    // The mesh at the end of the hull chain, or null (error 22) when a
    // geometry is missing, has no mesh or comes round again.
    FCDGeometryMesh* FindHullBase() const;

    FUTrackedPtr<FCDGeometryMesh> m_mesh;
    FUTrackedPtr<FCDGeometrySource> m_source;
    std::unique_ptr<FASDataSource> m_dataSource;
};
