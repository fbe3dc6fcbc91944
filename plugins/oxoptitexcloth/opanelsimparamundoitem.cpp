/*
 * Undoes and redoes a change of fabric values by exchanging a snapshot with the panel's present
 * values. Because the replaced values become the next snapshot, one step serves both directions.
 */
#include "opanelsimparamundoitem.h"

#include "opanel.h"

OPanelSimParamUndoItem::OPanelSimParamUndoItem(OPanel* panel, const CSimParams& snapshot) : m_panel(panel), m_snapshot(snapshot)
{
}

unsigned OPanelSimParamUndoItem::differingFields(const CSimParams& a, const CSimParams& b)
{
    unsigned mask = 0;
    const auto differs = [&mask](bool different, unsigned bit) {
        if (different)
            mask |= bit;
    };
    differs(a.SquareUnitMass != b.SquareUnitMass, CSimParams::MaskSquareUnitMass);
    differs(a.BendSpringConst != b.BendSpringConst, CSimParams::MaskBendSpringConst);
    differs(a.SpringDamping != b.SpringDamping, CSimParams::MaskSpringDamping);
    differs(a.SimLevel != b.SimLevel, CSimParams::MaskSimLevel);
    differs(a.SpringConstX != b.SpringConstX, CSimParams::MaskSpringConstX);
    differs(a.SpringConstY != b.SpringConstY, CSimParams::MaskSpringConstY);
    differs(a.Friction != b.Friction, CSimParams::MaskFriction);
    differs(a.Shear != b.Shear, CSimParams::MaskShear);
    differs(a.ShrinkX != b.ShrinkX, CSimParams::MaskShrinkX);
    differs(a.ShrinkY != b.ShrinkY, CSimParams::MaskShrinkY);
    return mask;
}

// The panel is treated as selected for the change: an undo reaches a panel
// the panel tab does not show as selected now.
void OPanelSimParamUndoItem::swap()
{
    // The panel pointer turns null when the panel is deleted, and the item then does nothing.
    if (!m_panel)
        return;
    CSimParams change = m_snapshot;
    // With Shear 2 in the panel and 5 in the snapshot, only the Shear bit is set.
    change.ParamMask = differingFields(m_panel->getParameters(), m_snapshot);
    // This must come before updateAsSelected, which refreshes the panel's stored values and so
    // loses the ones to keep.
    m_snapshot = m_panel->getParameters();
    m_panel->updateAsSelected(change);
}
