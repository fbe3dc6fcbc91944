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
    Q_INVOKABLE float getStart() const { return m_start; }
    Q_INVOKABLE void setStart(float start) { m_start = start; }
    Q_INVOKABLE float getEnd() const { return m_end; }
    Q_INVOKABLE void setEnd(float end) { m_end = end; }
    Q_INVOKABLE bool applyBlend() const { return m_applyBlend; }
    Q_INVOKABLE void setApplyBlend(bool apply) { m_applyBlend = apply; }

    OX_SAVES_SECTIONS

    enum TwistSection : short { SectionTwist = 720 };

protected:
    float zoneWeight(const ZoneFrame& frame, const OxVec3& p) const override;

private:
    float m_start = 0.0f;
    float m_end = 0.0f;
    bool m_applyBlend = false;
};
