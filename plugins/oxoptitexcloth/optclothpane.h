#pragma once

#include "optdrapesettings.h"
#include "oxpane.h"

#include <QList>
#include <memory>

class CSimParams;
class OptDrapeDriver;
class OptClothNodeData;
class OptPhysicsTab;
class OptPreferencesTab;
class OxNode;
class OxQ3ButtonGroup;
class OxSkeleton;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The pane "Dynamic Clothing": chooses the cloth items the cloth actions
// affect, drapes and clears them, sets their collision lists and their
// selectability, and holds the garment, panel, physics and preferences tabs.
// Owns the drape driver and gives it the tabs' settings.
class OptClothPane : public OxPane, public OptDrapeSettings {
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

    OptDrapeDriver* getDrapeDriver() const { return m_driver.get(); }

    // For the drape driver: before every drape the preferences tab's
    // simulation settings and the physics tab's gravity go into every cloth
    // item; sub-frames come from the preferences tab (1 without it).
    void applyGlobalSettings(const QList<OxNode*>& garments) override;
    void applyGravity(const QList<OxNode*>& garments) override;
    unsigned int getSubFrames() const override;
    void getLayerOrder(QList<OxNode*>& order) const override;
    void applyWind(OxNode* garment) override;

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
    // The buttons and the freeze action refuse while a drape runs.
    void setActionsEnabled(bool enabled);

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
    std::unique_ptr<OptDrapeDriver> m_driver;
};
