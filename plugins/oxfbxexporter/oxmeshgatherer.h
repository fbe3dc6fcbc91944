#pragma once

#include <memory>

class OxMaterial;
class OxNode;
class OxPolyMesh;
class OxPolyShape;
class OxShape;
class OxSubDMesh;
class OxVertexMesh;

// Copies a node's current shape into one private polygon mesh that an
// export may change freely: the chosen level of detail of a
// multi-resolution mesh and the chosen UV set, the control cage of a
// subdivision surface, the draped mesh of a cloth node, no faces for a
// hidden node when asked.
// Vertices and UV values keep their order; materials follow first use.
class OxMeshGatherer {
public:
    OxMeshGatherer();
    ~OxMeshGatherer();

    void setSkipInvisible(bool skip) { skipInvisible = skip; }
    // The facet set of a multi-resolution mesh to gather; -1 for the one the scene shows.
    void setLevel(int facetSet) { level = facetSet; }
    // The UV set to gather in place of the current UVs; -1 for the current ones.
    void setUVSet(int set) { uvSet = set; }

    bool gatherNode(OxNode* node);
    OxPolyShape* getShape() const { return shape.get(); }
    OxVertexMesh* getGeometry() const;

private:
    enum Kind { Nothing, Polygons, Cage };

    void gatherShape(OxShape* source, OxNode* node);
    void appendPolyMesh(OxShape* source, const OxPolyMesh* mesh, OxNode* node);
    void appendSubdivisionCage(OxShape* source, const OxSubDMesh* mesh, OxNode* node);
    void appendClothMesh(OxShape* source, OxNode* node);
    // Starts the gathered mesh of `kind` and appends the vertices and UV values; null when the kinds differ.
    OxPolyMesh* beginAppend(Kind wanted, const OxVertexMesh* mesh, int& vertexBase, int& uvBase);
    void activate(OxPolyMesh* target, OxShape* source, int material);
    int findOrAddMaterial(OxMaterial* material);

    std::unique_ptr<OxPolyShape> shape;
    Kind kind = Nothing;
    int level = -1;
    int uvSet = -1;
    bool skipInvisible = true;
    int lastMaterial = -1;
};
