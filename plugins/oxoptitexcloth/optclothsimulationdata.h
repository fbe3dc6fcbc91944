#pragma once

#include "oxelementdata.h"

class CClothModel;
class OxShape;

// The cloth simulation data of a garment's shape: the engine model the shape
// is bound to (the engine scene owns it).
class OptClothSimulationData : public OxElementData {
    Q_OBJECT
public:
    OptClothSimulationData();

    // The shape's data item "OptClothSimulationData", or null.
    static OptClothSimulationData* find(const OxShape* shape);

    CClothModel* getModel() const { return m_model; }
    void setModel(CClothModel* model) { m_model = model; }

private:
    CClothModel* m_model = nullptr;
};
