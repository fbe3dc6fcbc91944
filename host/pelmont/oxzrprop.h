#pragma once

#include "oxzrnode.h"
#include "oxzrshapegeometry.h"

// Any other node: an object with the geometry of its current shape.
class OxZRProp : public OxZRNode, public virtual IOxZRProp {
public:
    OxZRProp(OxNode* prop, IOxZRNode* parent);

    OxZRText getLabel() override;
    IOxZRPolyMesh* getPolyMesh() override;
    int getNumMaterials() override;
    IOxZRMaterial* getMaterial(int index) override;
    void queryInterface(const char* name, void** out) override;

private:
    QString m_label;
    OxZRShapeGeometry m_geometry;
};
