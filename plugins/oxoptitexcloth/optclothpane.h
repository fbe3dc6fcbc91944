#pragma once

#include "oxpane.h"

// The pane "Dynamic Clothing": garments, panels, physics and preferences of
// the cloth simulation, one tab each.
class OptClothPane : public OxPane {
    Q_OBJECT
public:
    OptClothPane();

    // The tabs; null until the pane has them.
    QWidget* getGarmentTab() const { return m_garmentTab; }
    QWidget* getPanelTab() const { return m_panelTab; }
    QWidget* getPhysicsTab() const { return m_physicsTab; }

private:
    QWidget* m_garmentTab = nullptr;
    QWidget* m_panelTab = nullptr;
    QWidget* m_physicsTab = nullptr;
};
