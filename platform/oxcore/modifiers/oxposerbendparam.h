#pragma once

#include "oxposerjointparam.h"

// Bending about the joint axis. A vertex's angle from the bone's direction,
// measured in the plane across the axis, decides its weight: on the positive
// side it follows the bone fully up to angle C and not at all beyond D; on the
// negative side likewise with B and A; between the two it blends linearly.
// The bulges are kept for the rig and not applied.
class OXCORE_EXPORT OxPoserBendParam : public OxPoserJointParam {
    Q_OBJECT
public:
    explicit OxPoserBendParam(OxFloatProperty* driver = nullptr, int axis = XAxis);

    int type() const override { return BendParam; }
    // Angles in degrees.
    Q_INVOKABLE void setAngles(float a, float b, float c, float d, bool apply = true);
    void setAngles(const float* fourAngles, bool apply = true)
    {
        setAngles(fourAngles[0], fourAngles[1], fourAngles[2], fourAngles[3], apply);
    }
    Q_INVOKABLE float getStaticA() const { return m_angles[0]; }
    Q_INVOKABLE float getDynamicB() const { return m_angles[1]; }
    Q_INVOKABLE float getDynamicC() const { return m_angles[2]; }
    Q_INVOKABLE float getStaticD() const { return m_angles[3]; }
    Q_INVOKABLE bool applyAngles() const { return m_applyAngles; }
    Q_INVOKABLE void setApplyAngles(bool apply) { m_applyAngles = apply; }
    Q_INVOKABLE bool applyBulges() const { return m_applyBulges; }
    Q_INVOKABLE void setApplyBulges(bool apply) { m_applyBulges = apply; }
    Q_INVOKABLE float getPosLeftBulge() const { return m_bulges[0]; }
    Q_INVOKABLE float getPosRightBulge() const { return m_bulges[1]; }
    Q_INVOKABLE float getNegLeftBulge() const { return m_bulges[2]; }
    Q_INVOKABLE float getNegRightBulge() const { return m_bulges[3]; }
    Q_INVOKABLE void setPosLeftBulge(float value) { m_bulges[0] = value; }
    Q_INVOKABLE void setPosRightBulge(float value) { m_bulges[1] = value; }
    Q_INVOKABLE void setNegLeftBulge(float value) { m_bulges[2] = value; }
    Q_INVOKABLE void setNegRightBulge(float value) { m_bulges[3] = value; }

    float weightFor(const OxNode& bone, const OxVec3& p) const override;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;

    enum BendSection : short { SectionBend = 710 };

private:
    float m_angles[4] = {0, 0, 0, 0};
    float m_bulges[4] = {0, 0, 0, 0};
    bool m_applyAngles = false;
    bool m_applyBulges = false;
};
