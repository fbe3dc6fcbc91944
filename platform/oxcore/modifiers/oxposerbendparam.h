#pragma once

#include "oxposerjointparam.h"

#include <QtMath>
#include <cmath>

// Bending about the joint axis. A vertex's angle from the bone's direction,
// measured in the plane across the axis, decides its share: on the positive
// (left) side it follows the bone fully up to angle C and not at all beyond D;
// on the negative (right) side likewise with B and A; between the two it
// blends linearly. With bulges on, a bend pushes the vertices of its blend
// zone away from the bone within the bend plane, so the joint keeps its
// volume: by the left or right bulge of the bend's sign, times the vertex's
// distance from the bone, its share times the rest of it (most in the middle
// of the zone) and the bend over 180 degrees. Bulges arrive as figure lengths
// (factor times kBulgeUnit). The angles are rigging properties in radians
// ("staticA", "dynamicB", "dynamicC", "staticD"), the bulges in figure lengths.
class OXCORE_EXPORT OxPoserBendParam : public OxPoserJointParam {
    Q_OBJECT
public:
    explicit OxPoserBendParam(OxFloatProperty* driver = nullptr, int axis = XAxis);

    int type() const override { return BendParam; }
    void getRiggingProperties(QList<OxProperty*>& list, bool withSpheres) const override;
    // Angles in degrees.
    Q_INVOKABLE void setAngles(float a, float b, float c, float d, bool apply = true);
    void setAngles(const float* fourAngles, bool apply = true)
    {
        setAngles(fourAngles[0], fourAngles[1], fourAngles[2], fourAngles[3], apply);
    }
    // The angles in degrees, after their controllers.
    Q_INVOKABLE float getStaticA() const { return m_angles[0]; }
    Q_INVOKABLE float getDynamicB() const { return m_angles[1]; }
    Q_INVOKABLE float getDynamicC() const { return m_angles[2]; }
    Q_INVOKABLE float getStaticD() const { return m_angles[3]; }
    // Angle i (0 A to 3 D) and bulge i (positive left, positive right,
    // negative left, negative right) as properties.
    OxFloatProperty* getAngleControl(int index) const { return m_angleControls[qBound(0, index, 3)]; }
    OxFloatProperty* getBulgeControl(int index) const { return m_bulgeControls[qBound(0, index, 3)]; }
    Q_INVOKABLE bool applyAngles() const { return m_applyAngles; }
    Q_INVOKABLE void setApplyAngles(bool apply) { m_applyAngles = apply; }
    Q_INVOKABLE bool applyBulges() const { return m_applyBulges; }
    Q_INVOKABLE void setApplyBulges(bool apply) { m_applyBulges = apply; }
    Q_INVOKABLE float getPosLeftBulge() const { return m_bulges[0]; }
    Q_INVOKABLE float getPosRightBulge() const { return m_bulges[1]; }
    Q_INVOKABLE float getNegLeftBulge() const { return m_bulges[2]; }
    Q_INVOKABLE float getNegRightBulge() const { return m_bulges[3]; }
    Q_INVOKABLE void setPosLeftBulge(float value) { setBulge(0, value); }
    Q_INVOKABLE void setPosRightBulge(float value) { setBulge(1, value); }
    Q_INVOKABLE void setNegLeftBulge(float value) { setBulge(2, value); }
    Q_INVOKABLE void setNegRightBulge(float value) { setBulge(3, value); }

    // Where a vertex lies in the bend plane: on which side of the bone, the
    // cosine and sine (not negative) of its angle from the bone's direction,
    // its distance from the bone and the unit direction away from it. Not
    // valid on the axis, nor when the bone runs along the axis.
    struct Placement {
        bool valid = false;
        bool positive = true;
        float cosine = 1.0f;
        float sine = 0.0f;
        float distance = 0.0f;
        OxVec3 outward;
    };
    static Placement place(const ZoneFrame& frame, const OxVec3& p);
    // The share the angles give a placed vertex.
    float placementWeight(const Placement& place) const;
    // The bulge's offset, in rest space, of a placed vertex taking `share` of
    // a bend by `degrees`.
    OxVec3 bulgeOffset(const Placement& place, float share, float degrees) const;

    OX_SAVES_SECTIONS

    // Files written before the angles and bulges became properties hold them in SectionBend.
    enum BendSection : short { SectionBend = 710, SectionBendFlags = 711 };
    static constexpr float kBulgeUnit = 243.84f;

protected:
    float zoneWeight(const ZoneFrame& frame, const OxVec3& p) const override { return placementWeight(place(frame, p)); }
    void refreshPosing() override;

private:
    void setBulge(int index, float value);
    float rampWeight(int full, int none, float cosine, float sine) const;

    float m_angles[4] = {0, 0, 0, 0};
    // The cosines of the angles' sizes, -2 for 180 degrees and more: they
    // decide whether a vertex lies outside a ramp without its angle.
    float m_limitCosines[4] = {1, 1, 1, 1};
    float m_bulges[4] = {0, 0, 0, 0};
    OxFloatProperty* m_angleControls[4];
    OxFloatProperty* m_bulgeControls[4];
    bool m_applyAngles = false;
    bool m_applyBulges = false;
};

// Inline, as posing places and weighs every vertex of a mesh.

inline OxPoserBendParam::Placement OxPoserBendParam::place(const ZoneFrame& frame, const OxVec3& p)
{
    Placement place;
    const OxVec3 v = p - frame.origin;
    const OxVec3 vAcross = v - frame.axis * frame.axis.dot(v);
    const float lengthSquared = vAcross.lengthSquared();
    if (frame.across.lengthSquared() == 0.0f || lengthSquared < 1e-12f)
        return place;
    const float along = frame.across.dot(vAcross);
    place.outward = vAcross - frame.across * along;
    place.distance = place.outward.length();
    if (place.distance > 0.0f)
        place.outward = place.outward / place.distance;
    const float length = std::sqrt(lengthSquared);
    place.cosine = qBound(-1.0f, along / length, 1.0f);
    place.sine = qMin(place.distance / length, 1.0f);
    place.positive = frame.axis.dot(frame.across.cross(vAcross)) >= 0.0f;
    place.valid = true;
    return place;
}

// The share of the ramp from angle `full` (an index) to angle `none`: full up
// to `full`, none from `none` on (none at all past `full` when `none` is not
// beyond it), linear between. The limits' cosines decide outside the ramp, so
// that only inside it the angle itself is needed.
inline float OxPoserBendParam::rampWeight(int full, int none, float cosine, float sine) const
{
    if (cosine >= m_limitCosines[full])
        return 1.0f;
    const float fullDegrees = std::abs(m_angles[full]);
    const float noneDegrees = std::abs(m_angles[none]);
    if (noneDegrees <= fullDegrees || cosine <= m_limitCosines[none])
        return 0.0f;
    const float degrees = qRadiansToDegrees(std::atan2(sine, cosine));
    return qBound(0.0f, (noneDegrees - degrees) / (noneDegrees - fullDegrees), 1.0f);
}

inline float OxPoserBendParam::placementWeight(const Placement& place) const
{
    if (!m_applyAngles || !place.valid)
        return 1.0f;
    return place.positive ? rampWeight(2, 3, place.cosine, place.sine) : rampWeight(1, 0, place.cosine, place.sine);
}

inline OxVec3 OxPoserBendParam::bulgeOffset(const Placement& place, float share, float degrees) const
{
    if (!m_applyBulges || share <= 0.0f || share >= 1.0f || degrees == 0.0f || !place.valid)
        return OxVec3();
    const int side = place.positive ? 0 : 1;
    const float bulge = m_bulges[(degrees > 0.0f ? 0 : 2) + side] / kBulgeUnit;
    return place.outward * (bulge * place.distance * share * (1.0f - share) * std::abs(degrees) / 180.0f);
}
