#pragma once

#include "oxposerjointparam.h"

// Smooth scaling: the share of the bone's scale along one axis a vertex
// takes, by its distance along the bone from the origin: none before
// `lowStart`, rising to full at `lowEnd`, so the part stays joined to its
// parent. Child bones carry the bone's whole scale on, so the high zone
// (full up to `highStart`, none beyond `highEnd`) fades only a bone without
// children.
class OXCORE_EXPORT OxPoserSmoothScale : public OxPoserJointParam {
    Q_OBJECT
public:
    explicit OxPoserSmoothScale(OxFloatProperty* driver = nullptr, int axis = XAxis);

    int type() const override { return SmoothScaleParam; }
    void getRiggingProperties(QList<OxProperty*>& list, bool withSpheres) const override;
    // The zones after their controllers; rigging properties "lowStart",
    // "lowEnd", "highStart" and "highEnd".
    Q_INVOKABLE void setSmoothZones(float lowStart, float lowEnd, float highStart, float highEnd);
    Q_INVOKABLE float getLowStart() const { return m_zones[0]; }
    Q_INVOKABLE float getLowEnd() const { return m_zones[1]; }
    Q_INVOKABLE float getHighStart() const { return m_zones[2]; }
    Q_INVOKABLE float getHighEnd() const { return m_zones[3]; }
    Q_INVOKABLE bool applyZones() const { return m_applyZones; }
    Q_INVOKABLE void setApplyZones(bool apply) { m_applyZones = apply; }

    OX_SAVES_SECTIONS

    // Files written before the zones became properties hold them in SectionZones.
    enum SmoothSection : short { SectionZones = 730, SectionZoneFlags = 731 };

protected:
    float zoneWeight(const ZoneFrame& frame, const OxVec3& p) const override;
    void refreshPosing() override;

private:
    OxFloatProperty* m_zoneControls[4];
    float m_zones[4] = {0, 0, 0, 0};
    bool m_applyZones = false;
};
