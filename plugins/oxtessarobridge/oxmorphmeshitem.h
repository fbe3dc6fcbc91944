#pragma once

#include "oxmorphfileitem.h"

class OxNode;
class OxVertexMesh;

// A morph source received from the modeller: the geometry (neither owned
// nor referenced: the caller keeps it alive) and the node it belongs to.
// Its options say that this application exported the mesh, posed.
class OxMorphMeshItem : public OxMorphFileItem {
public:
    enum { Rtti = 52430 };

    OxMorphMeshItem(QTreeWidget* list, OxVertexMesh* geometry, OxNode* node);

    OxVertexMesh* geometry() const { return m_geometry; }
    OxNode* targetNode() const { return m_node; }

private:
    OxVertexMesh* m_geometry;
    OxNode* m_node;
};
