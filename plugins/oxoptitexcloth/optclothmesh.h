#pragma once

#include "oxpolymesh.h"

#include <QVector>
#include <memory>

class CClothModel;
class CShape;
class OptClothShape;
class OxMatrix3;
class OxVertexMap;

// The polygon mesh of a garment's cloth shape. Besides the garment's own
// facets it can show the drape geometry the engine keeps for the garment
// (stitch ribbons and buttons), built anew into a working mesh at each
// evaluation while shown; the stored mesh keeps its base counts.
class OptClothMesh : public OxPolyMesh {
    Q_OBJECT
public:
    OptClothMesh();
    ~OptClothMesh() override;

    OxVertexMesh* clone() const override;

    OptClothShape* getOwner() const { return m_owner; }
    void setOwner(OptClothShape* owner) { m_owner = owner; }

    bool isDrapeGeometryShown() const { return m_drapeShown; }
    // With restore and show off the base counts come back first; a change of
    // show has the owner rebuild its geometry.
    void setDrapeGeometry(bool show, bool restore);
    // Records each base count still unknown from `geometry`, cuts it back to
    // the known ones, and empties the added vertices.
    void restoreBaseCounts(OxPolyMesh& geometry);
    // The mesh evaluation starts from: this one, or, while drape geometry is
    // shown over a bound model, a working copy with the stitch and button
    // geometry in the node's space. The mesh keeps the copy.
    const OxPolyMesh* getModifiableGeom();

    int getBaseVertexCount() const { return m_baseVertices; }
    int getBaseUVCount() const { return m_baseUVs; }
    int getBaseTriCount() const { return m_baseTris; }
    int getBaseQuadCount() const { return m_baseQuads; }
    int getBasePolyCount() const { return m_basePolys; }
    const QVector<OxVec3>& getAddedVertices() const { return m_addedVertices; }

    bool isStitchGrouping() const { return m_stitchGrouping; }
    void setStitchGrouping(bool grouping) { m_stitchGrouping = grouping; }
    // The garment's cloth UV set, owned by the mesh; null when it has none.
    OxVertexMap* getClothUVMap() const { return m_clothUVMap; }
    // Takes ownership (null removes the map).
    void setClothUVMap(OxVertexMap* map);

    // The material a stitch named `stitchName` shows with, before the spaces
    // replace the underscores.
    static QString stitchMaterialName(const QString& stitchName, bool grouping, bool button);

    OX_SAVES_SECTIONS_AND_POINTERS
    int finishLoad(OxInFile* file) override;

    enum ClothMeshSection : short {
        SectionDrapeShown = 1024,
        SectionBaseUVs = 1025,
        SectionBaseTris = 1026,
        SectionBaseQuads = 1027,
        SectionBasePolys = 1028,
        SectionStitchGrouping = 1029,
        SectionClothUVMap = 1030
    };

private:
    struct StitchMaps;
    CClothModel* boundModel() const;
    OxMatrix3 engineToNode() const;
    void addStitchVertices(OxPolyMesh& geom, const CShape& stitch, const OxMatrix3& toNode, StitchMaps& maps);
    void addStitchFaces(OxPolyMesh& geom, const CShape& stitch, const StitchMaps& maps);
    int stitchMaterialIndex(const CShape& stitch);
    int appendVertex(OxPolyMesh& geom, const OxVec3& position);

    bool m_drapeShown = false;
    OptClothShape* m_owner = nullptr;
    int m_baseUVs = -1;
    int m_baseTris = -1;
    int m_baseQuads = -1;
    int m_basePolys = -1;
    int m_baseVertices = -1;
    QVector<OxVec3> m_addedVertices;
    bool m_stitchGrouping = true;
    OxVertexMap* m_clothUVMap = nullptr;
    std::unique_ptr<OxPolyMesh> m_working;
};
