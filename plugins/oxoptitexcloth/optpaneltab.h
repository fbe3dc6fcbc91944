#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

class CSimParams;
class OptFloatLabel;
class OptPanelListView;
class OxDropButton;
class OxFloatSlider;
class OxMaterial;
class OxNode;
class OxUndoStackHold;
class QCheckBox;
class QIntValidator;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

// The cloth pane's "Panel" tab: the fabric and layer of the panels whose
// materials are selected. Every edit leaves as one parameter set with one
// field and its mask bit, applied by every selected panel, and is one undo
// step; a slider drag is one step however long it runs.
class OptPanelTab : public QFrame {
    Q_OBJECT
public:
    // The fabric parameters in the order their sliders stand.
    enum Fabric { Bend, Shear, StretchX, StretchY, Damping, ShrinkX, ShrinkY, Weight, Friction, FabricCount };

    explicit OptPanelTab(QWidget* parent = nullptr);
    ~OptPanelTab() override;

    OxFloatSlider* getSlider(Fabric fabric) const { return m_sliders[fabric]; }
    OptFloatLabel* getValueLabel(Fabric fabric) const { return m_valueLabels[fabric]; }
    // What the panels receive from slider value `value`, and the inverse.
    static double toEngine(Fabric fabric, float value);
    static float fromEngine(Fabric fabric, double value);
    bool isEditOpen() const { return m_editOpen; }
    // The popup panel list (a window of its own), null once it is gone.
    OptPanelListView* getPopupList() const;

Q_SIGNALS:
    // The set lives on the emitter's stack: receivers copy what they need.
    void SimParamsChanged(CSimParams* params);
    void startLayerEdit();
    void finishLayerEdit();

public Q_SLOTS:
    void beginPanelParamEdit();
    void endPanelParamEdit();
    // A drag given up with Esc: its pending step goes, so later edits
    // elsewhere do not fold into the next one.
    void cancelPanelParamEdit();
    void SpringConstXChanged(float value);
    void SpringConstXEditEnd();
    void SpringConstYChanged(float value);
    void SpringConstYEditEnd();
    void SpringDampingChanged(float value);
    void SpringDampingEditEnd();
    void SquareUnitMassChanged(float value);
    void SquareUnitMassEditEnd();
    void BendSpringConstChanged(float value);
    void BendSpringConstEditEnd();
    void ShearChanged(float value);
    void ShearEditEnd();
    void FrictionChanged(float value);
    void FrictionEditEnd();
    void ShrinkXChanged(float value);
    void ShrinkXEditEnd();
    void ShrinkYChanged(float value);
    void ShrinkYEditEnd();
    void SimLevelChanged();
    void SimLevelTextChanged();
    void SimLevelPlsBtnClicked();
    void SimLevelMinBtnClicked();
    void PanelSelectionStateChanged(OxMaterial* material, bool selected);
    void UpdateUISimParams();
    void UpdateUIPhysParams(CSimParams* params);
    void updatePanelList();
    void setSelectionAsList(bool asList);
    void doSelectionPopup();
    void limitsToggled(bool on);
    void nodeRemoved(OxNode* node);

private:
    void buildSelectionRow(QWidget* parent, QLayout* layout);
    QWidget* buildPropertyView(QWidget* parent);
    QWidget* buildValueSummary(QWidget* parent);
    void connectSignals();
    // A change outside a drag is a step of its own; inside one it waits for the drag's end.
    void fabricChanged(Fabric fabric);
    void fabricEditEnd(Fabric fabric);
    // A default set with only `mask` (and the field `fill` writes) sent to the panels.
    void sendChange(unsigned mask, const std::function<void(CSimParams&)>& fill);
    void stepLayer(unsigned mask);
    void blockEditSignals(bool block);
    void updateValueLabels();

    QScrollArea* m_scrollArea = nullptr;
    OxDropButton* m_selectionButton = nullptr;
    QPushButton* m_switchButton = nullptr;
    QWidget* m_propertyView = nullptr;
    OxFloatSlider* m_sliders[FabricCount] = {};
    QLineEdit* m_layerEdit = nullptr;
    QIntValidator* m_layerValidator = nullptr;
    QPushButton* m_layerUp = nullptr;
    QPushButton* m_layerDown = nullptr;
    QCheckBox* m_limits = nullptr;
    QPointer<OptPanelListView> m_popupList;
    OptPanelListView* m_dockedList = nullptr;
    std::unique_ptr<OxUndoStackHold> m_pendingStep;
    bool m_editOpen = false;
    QWidget* m_valueSummary = nullptr;
    OptFloatLabel* m_valueLabels[FabricCount] = {};
};
