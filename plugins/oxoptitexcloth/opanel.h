#pragma once

#include "csimparams.h"
#include "oxelementdata.h"

#include <QPointer>

class CShape;
class OxMaterial;

// One panel of a garment's pattern: a material group of its cloth shape,
// attached to that group's material, with the fabric values of the panel.
// Bound, its values live in the engine panel and the stored copy follows
// them; unbound, the stored copy is all there is.
class OPanel : public OxElementData {
    Q_OBJECT
public:
    OPanel();

    const CSimParams& getParameters() const { return m_params; }
    // The bound engine panel (not owned), or null.
    CShape* getEnginePanel() const { return m_enginePanel; }
    void setEnginePanel(CShape* panel) { m_enginePanel = panel; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    // The material the panel belongs to; the panel does not keep it alive
    // (the material owns the panel).
    OxMaterial* getMaterial() const;
    void setMaterial(OxMaterial* material);
    // Bound: the stored copy becomes the engine panel's set.
    void refreshFromEngine();

    OX_SAVES_SECTIONS_AND_POINTERS
    void postLoadFile(OxInFile* file) override;

    enum PanelSection : short { SectionParameters = 15813, SectionMaterial = 1280 };

Q_SIGNALS:
    void panelSimParamsChanged();
    void simLevelChanged();

public Q_SLOTS:
    // Applies the fields `set`'s mask names to the engine panel, when the
    // panel is selected and bound, as one undo step.
    void UpdateSimParams(CSimParams* set);
    // Each sets one fabric field as `setRaw` does.
    void setRawSpringConstX(float value) { setRawField(CSimParams::MaskSpringConstX, &CSimParams::SpringConstX, value); }
    void setRawSpringConstY(float value) { setRawField(CSimParams::MaskSpringConstY, &CSimParams::SpringConstY, value); }
    void setRawSpringDamping(float value) { setRawField(CSimParams::MaskSpringDamping, &CSimParams::SpringDamping, value); }
    void setRawSquareUnitMass(float value) { setRawField(CSimParams::MaskSquareUnitMass, &CSimParams::SquareUnitMass, value); }
    void setRawBendSpringConst(float value) { setRawField(CSimParams::MaskBendSpringConst, &CSimParams::BendSpringConst, value); }
    void setRawShear(float value) { setRawField(CSimParams::MaskShear, &CSimParams::Shear, value); }
    void setRawFriction(float value) { setRawField(CSimParams::MaskFriction, &CSimParams::Friction, value); }
    void setRawShrinkX(float value) { setRawField(CSimParams::MaskShrinkX, &CSimParams::ShrinkX, value); }
    void setRawShrinkY(float value) { setRawField(CSimParams::MaskShrinkY, &CSimParams::ShrinkY, value); }
    void setRawSimLevel(int value) { setRawField(CSimParams::MaskSimLevel, &CSimParams::SimLevel, value); }
    void panelFinishLayerEdit();
    void panelStartLayerEdit();

private:
    friend class OPanelSimParamUndoItem;
    // One field changed: through the engine when bound (as if selected),
    // else straight into the stored copy.
    void setRaw(unsigned mask, const CSimParams& set);
    template <class Field, class Value> void setRawField(unsigned mask, Field CSimParams::*field, Value value)
    {
        CSimParams set;
        set.*field = Field(value);
        setRaw(mask, set);
    }
    // UpdateSimParams whether or not the panel is selected.
    void updateAsSelected(CSimParams& set);
    void setEngineLayer(int layer);

    CSimParams m_params;
    CShape* m_enginePanel = nullptr;
    bool m_selected = false;
    QPointer<OxMaterial> m_material;
};
