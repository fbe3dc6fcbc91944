#include "optclothnodedata.h"

#include "cclothmodel.h"
#include "cshape.h"
#include "optclothsimulationdata.h"
#include "oxnode.h"
#include "oxobject.h"

OptClothNodeData::OptClothNodeData() : OxElementData(QStringLiteral("OptClothNodeData")) {}

OptClothNodeData* OptClothNodeData::find(const OxNode* node)
{
    return node ? qobject_cast<OptClothNodeData*>(node->findDataItem(QStringLiteral("OptClothNodeData"))) : nullptr;
}

bool OptClothNodeData::hasCachedFrame(int) const
{
    return false;
}

CClothModel* OptClothNodeData::getClothModel() const
{
    const auto* node = qobject_cast<const OxNode*>(getOwner());
    const OxObject* object = node ? node->getObject() : nullptr;
    const OptClothSimulationData* data = object ? OptClothSimulationData::find(object->getCurrentShape()) : nullptr;
    return data ? data->getModel() : nullptr;
}

namespace {

// The model's panels, in the model's order, stitches skipped.
QList<CMesh3d*> panelMeshes(const CClothModel& model)
{
    QList<CMesh3d*> panels;
    for (int i = 0; i < model.SubShapeCount(); ++i) {
        CMesh3d* mesh = model.SubShape(i)->Mesh();
        if (mesh && mesh->GetKind() == CMesh3d::KindPanel)
            panels.append(mesh);
    }
    return panels;
}

} // namespace

bool OptClothNodeData::getLayerRange(int& low, int& high) const
{
    const CClothModel* model = getClothModel();
    if (!model)
        return false;
    bool first = true;
    for (const CMesh3d* panel : panelMeshes(*model)) {
        low = first ? panel->Layer() : qMin(low, panel->Layer());
        high = first ? panel->Layer() : qMax(high, panel->Layer());
        first = false;
    }
    return true;
}

void OptClothNodeData::shiftLayers(int delta)
{
    CClothModel* model = getClothModel();
    int low = 1;
    int high = 1;
    if (!model || !getLayerRange(low, high))
        return;
    model->ShiftLayers(low + delta > 0 ? delta : 1 - low);
    if (low < 1)
        model->ReinitSolver();
    for (CMesh3d* panel : panelMeshes(*model))
        panel->ReapplyParams();
    const auto* node = qobject_cast<const OxNode*>(getOwner());
    if (OptClothSimulationData* data = OptClothSimulationData::find(node->getObject()->getCurrentShape()))
        data->refreshPanelsFromEngine();
}
