#pragma once

#include "clothtest.h"

#include <QList>
#include <QStringList>

class OPanel;
class OptPanelTab;
class OxMaterial;

namespace oxtest {

// A garment of makeGarment with node data and one material per name, each
// with a panel bound to an engine panel of the garment's model.
struct PaneledGarment {
    Garment garment;
    QList<OxMaterial*> materials;
    QList<OPanel*> panels;
};
PaneledGarment makePaneledGarment(const QString& name, const QStringList& materials);
// The wiring that the garment's simulation data gives the pane's panel tab.
void wireToTab(const PaneledGarment& garment, OptPanelTab& tab);

} // namespace oxtest
