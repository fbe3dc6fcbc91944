/*
 * Carries changes of a panel's fabric values into the cloth engine and keeps a stored copy of them
 * in m_params. For a bound panel, changes pass through UpdateSimParams, which copies the masked
 * fields, lets the mesh reapply them, pushes an undo item and then refreshes the stored copy.
 * Files hold that stored copy, not the engine's set.
 */
#include "opanel.h"

#include "cclothmodel.h"
#include "cshape.h"
#include "opanelsimparamundoitem.h"
#include "optclothsections.h"
#include "oxassertcast.h"
#include "oxinfile.h"
#include "oxmaterial.h"
#include "oxoutfile.h"
#include "oxundostack.h"

#include <algorithm>

OPanel::OPanel() : OxElementData(QStringLiteral("OPanelData")) {}

OxMaterial* OPanel::getMaterial() const
{
    return m_material;
}

void OPanel::setMaterial(OxMaterial* material)
{
    m_material = material;
}

void OPanel::refreshFromEngine()
{
    if (m_enginePanel && m_enginePanel->Mesh())
        m_params = m_enginePanel->Mesh()->Params();
}

void OPanel::setEngineLayer(int layer)
{
    // Layers do not go below 1. The panel and its mesh must exist, which UpdateSimParams checks
    // before calling.
    m_enginePanel->Mesh()->SetLayer(std::max(1, layer));
}

void OPanel::UpdateSimParams(CSimParams* set)
{
    if (!set || !m_selected || !m_enginePanel || !m_enginePanel->Mesh())
        return;
    CMesh3d& mesh = *m_enginePanel->Mesh();
    const unsigned mask = set->ParamMask;
    const unsigned layerSteps = CSimParams::MaskLayerUp | CSimParams::MaskLayerDown;
    if (mask & layerSteps) {
        // The layer is remembered and set again after the copy, so the step counts from the layer
        // before the change. Up from 3 gives 4, down from 1 stays at 1, and both bits together
        // cancel out.
        const int layer = mesh.Layer();
        mesh.Params().CopyMasked(*set, mask);
        mesh.SetLayer(layer);
        setEngineLayer(layer + ((mask & CSimParams::MaskLayerUp) ? 1 : 0) - ((mask & CSimParams::MaskLayerDown) ? 1 : 0));
    } else {
        mesh.Params().CopyMasked(*set, mask);
    }
    // An absolute level comes after the step and wins: level 5 together with a step up from 3 ends
    // at 5.
    if (mask & CSimParams::MaskSimLevel)
        setEngineLayer(set->SimLevel);
    // The model's solver keeps what it derived from the values it was built
    // with (rest lengths, masses): the next drape must build it anew.
    mesh.ReapplyParams();
    if (mask & (CSimParams::MaskSimLevel | layerSteps))
        emit simLevelChanged();
    if ((mask & CSimParams::MaskBendSpringConst) && mesh.Model())
        mesh.Model()->AddSolverFlags(CClothModel::SolverRebuildBending);
    // m_params still holds the values from before the change. Pushed after refreshFromEngine, the
    // item would hold the new values and an undo would find no difference.
    if (oxUndoStack && oxUndoStack->canPushItems())
        oxUndoStack->push(new OPanelSimParamUndoItem(this, m_params));
    refreshFromEngine();
    emit panelSimParamsChanged();
}

void OPanel::updateAsSelected(CSimParams& set)
{
    // UpdateSimParams ignores panels that are not selected, so the flag is raised for this call
    // and then put back.
    const bool wasSelected = m_selected;
    m_selected = true;
    UpdateSimParams(&set);
    m_selected = wasSelected;
}

void OPanel::setRaw(unsigned mask, const CSimParams& set)
{
    // The change is made on a copy because the mask has to be set and the caller's set is const.
    CSimParams change = set;
    change.ParamMask = mask;
    if (m_enginePanel)
        updateAsSelected(change);
    else
        m_params.CopyMasked(change, mask);
}

void OPanel::panelFinishLayerEdit()
{
    if (m_enginePanel && m_enginePanel->Mesh() && m_enginePanel->Mesh()->Model())
        m_enginePanel->Mesh()->Model()->LayerEditUpdate();
}

void OPanel::panelStartLayerEdit()
{
    panelFinishLayerEdit();
}

void OPanel::save(OxOutFile* file)
{
    writeEngineObjectSection(*file, m_params);
    file->writePointerSection(SectionMaterial, m_material, 0);
    OxElementData::save(file);
}

bool OPanel::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionParameters:
        readEngineObjectSection(*file, m_params);
        return true;
    case SectionMaterial:
        file->readPointers();
        return true;
    default:
        return OxElementData::loadSection(file, id);
    }
}

void OPanel::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionMaterial)
        m_material = OxAssertCast<OxMaterial>(object);
    else
        OxElementData::setPointer(file, id, index, object);
}

void OPanel::postLoadFile(OxInFile* file)
{
    // A panel whose file named no material falls back to its owner, if that is a material; any
    // other owner leaves it null.
    if (!m_material)
        m_material = qobject_cast<OxMaterial*>(getOwner());
    OxElementData::postLoadFile(file);
}
