/*
 * Builds a garment in which each material has a panel tied to an engine panel, and connects such
 * panels to a panel tab. The loop in makePaneledGarment fills materials and panels together, so
 * one index names a matching pair in both lists, and wireToTab depends on that.
 */
#include "paneledgarments.h"

#include "cclothmodel.h"
#include "cshape.h"
#include "oco.h"
#include "opanel.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "optpaneltab.h"
#include "oxdefaultmaterial.h"

namespace oxtest {

PaneledGarment makePaneledGarment(const QString& name, const QStringList& materials)
{
    PaneledGarment paneled;
    paneled.garment = makeGarment(name);
    paneled.garment.node->setLabel(name);
    paneled.garment.node->ensureNodeData();
    for (const QString& materialName : materials) {
        auto* material = new OxDefaultMaterial(materialName);
        paneled.garment.shape->addMaterial(material);
        auto* panel = new OPanel;
        material->addDataItem(panel);
        // The link is needed in both directions: the material holds the panel as a data item, and
        // the panel points back at its material.
        panel->setMaterial(material);
        auto* engine = new CShape(paneled.garment.model->Graph());
        engine->CreateMesh(CMesh3d::KindPanel)->SetPanel(paneled.garment.model, {0});
        paneled.garment.model->AddPanel(engine);
        panel->setEnginePanel(engine);
        // Comes after setEnginePanel, since the panel has no engine side to refresh from before
        // that.
        panel->refreshFromEngine();
        paneled.garment.data->appendPanel(panel);
        paneled.materials << material;
        paneled.panels << panel;
    }
    return paneled;
}

void wireToTab(const PaneledGarment& garment, OptPanelTab& tab)
{
    // Signals of the tab reach every panel of the garment, not one chosen panel. Wiring the same
    // pair twice would deliver each signal twice.
    for (int i = 0; i < garment.panels.size(); ++i) {
        OPanel* panel = garment.panels.at(i);
        QObject::connect(garment.materials.at(i), &OxMaterial::selectionStateChanged, &tab,
                         &OptPanelTab::PanelSelectionStateChanged);
        QObject::connect(&tab, &OptPanelTab::SimParamsChanged, panel, &OPanel::UpdateSimParams);
        QObject::connect(panel, &OPanel::panelSimParamsChanged, &tab, &OptPanelTab::UpdateUISimParams);
        QObject::connect(&tab, &OptPanelTab::startLayerEdit, panel, &OPanel::panelStartLayerEdit);
        QObject::connect(&tab, &OptPanelTab::finishLayerEdit, panel, &OPanel::panelFinishLayerEdit);
    }
}

} // namespace oxtest
