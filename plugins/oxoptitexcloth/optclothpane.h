#pragma once

#include "oxpane.h"

#include <QList>

class CSimParams;
class OptClothNodeData;
class OptPhysicsTab;
class OptPreferencesTab;
class OxNode;
class OxQ3ButtonGroup;
class OxSkeleton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The pane "Dynamic Clothing": chooses the cloth items the cloth actions
// affect, drapes and clears them, sets their collision lists and their
// selectability, and holds the garment, panel, physics and preferences tabs.
class OptClothPane : public OxPane {
    Q_OBJECT
public:
    // Which cloth items the actions affect.
    enum AffectMode { AllSelectedCloth = 0, AllClothOnFigure = 1, AllClothInScene = 2 };
    enum DrapeMode { SingleFrameDrape = 0, AnimatedDrape = 1 };

    OptClothPane();
    ~OptClothPane() override;

    // Appends the cloth items `mode` affects.
    void getAffectedItems(QList<OptClothNodeData*>& items, int mode) const;
    // Appends the owning node of each affected item.
    void getAffectedNodes(QList<OxNode*>& nodes, int mode) const;
    int getAffectMode() const { return m_affectMode; }
    int getDrapeMode() const { return m_drapeMode; }
    // The parameter set of the node's cloth model, or null.
    static CSimParams* getNodeGarmentParams(const OxNode* node);
    // The figure `node` belongs to: its own skeleton, else for a cloth item
    // the figure a child skeleton follows; null for none.
    static OxSkeleton* findFigureSkeleton(const OxNode* node);

    // For the drape: the animated drape's sub-frames per frame (1 without
    // the preferences tab), and, before every drape, the simulation settings
    // and gravity into every cloth item.
    int getSubFrames() const;
    void applyGlobalSettings();

    // The tabs; null until the pane has them.
    QWidget* getGarmentTab() const { return m_garmentTab; }
    QWidget* getPanelTab() const { return m_panelTab; }
    OptPhysicsTab* getPhysicsTab() const { return m_physicsTab; }
    OptPreferencesTab* getPreferencesTab() const { return m_preferencesTab; }

    void buildOptionsMenu(OxActionMenu* menu) override;
    int getOptionsMenuVersion() override;

Q_SIGNALS:
    void drapeModeChanged(int mode);

public Q_SLOTS:
    void refreshSelected();
    void updatePanelTab();
    void drapeClicked();
    void clearClicked();
    void singleFrameModeToggled(bool on);
    void animatedModeToggled(bool on);
    void clearSingleFrameDrape();
    void clearAnimation();
    void drapeEffectActivated(int mode);
    void collideWithClicked();
    void toggleAllSelectable(bool on);
    void nodeAdded(OxNode* node);
    void sceneLoaded();
    void updateSelectionLabel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    // The tab widget's tabs, in their order.
    void buildTabs(QTabWidget* tabs);
    void setDrapeMode(int mode);
    QString selectionText() const;
    void warnSelection(const QString& text) const;

    QLabel* m_selectionLabel = nullptr;
    OxQ3ButtonGroup* m_optionsGroup = nullptr;
    QWidget* m_garmentTab = nullptr;
    QWidget* m_panelTab = nullptr;
    OptPhysicsTab* m_physicsTab = nullptr;
    OptPreferencesTab* m_preferencesTab = nullptr;
    QCheckBox* m_allSelectable = nullptr;
    int m_affectMode = AllClothOnFigure;
    int m_drapeMode = SingleFrameDrape;
    QPushButton* m_drapeButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_collideButton = nullptr;
};
