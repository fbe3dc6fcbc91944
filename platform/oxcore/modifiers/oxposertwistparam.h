#pragma once

#include "oxposerjointparam.h"

// Twisting along the joint axis: along the axis, from the origin, a vertex
// before `start` stays with the parent, after `end` follows the bone, and in
// between takes its share of the twist linearly.
class OXCORE_EXPORT OxPoserTwistParam : public OxPoserJointParam {
    Q_OBJECT
public:
    explicit OxPoserTwistParam(OxFloatProperty* driver = nullptr, int axis = XAxis);

    int type() const override { return TwistParam; }
    void getRiggingProperties(QList<OxProperty*>& list, bool withSpheres) const override;
    // The range, after its controllers; rigging properties "twistStart" and "twistEnd".
    Q_INVOKABLE float getStart() const { return m_start; }
    Q_INVOKABLE void setStart(float start);
    Q_INVOKABLE float getEnd() const { return m_end; }
    Q_INVOKABLE void setEnd(float end);
    Q_INVOKABLE bool applyBlend() const { return m_applyBlend; }
    Q_INVOKABLE void setApplyBlend(bool apply) { m_applyBlend = apply; }

    OX_SAVES_SECTIONS

    // Files written before the range became properties hold it in SectionTwist.
    enum TwistSection : short { SectionTwist = 720, SectionTwistFlags = 721 };

protected:
    float zoneWeight(const ZoneFrame& frame, const OxVec3& p) const override;
    void refreshPosing() override;

private:
    OxFloatProperty* m_startControl;
    OxFloatProperty* m_endControl;
    float m_start = 0.0f;
    float m_end = 0.0f;
    bool m_applyBlend = false;
};
