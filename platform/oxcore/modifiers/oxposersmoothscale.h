#pragma once

#include "oxposerjointparam.h"

// The zones over which a joint's scaling fades out; kept for the rig (the
// evaluator applies scaling rigidly with the bone).
class OXCORE_EXPORT OxPoserSmoothScale : public OxPoserJointParam {
    Q_OBJECT
public:
    explicit OxPoserSmoothScale(OxFloatProperty* driver = nullptr, int axis = XAxis);

    int type() const override { return SmoothScaleParam; }
    Q_INVOKABLE void setSmoothZones(float lowStart, float lowEnd, float highStart, float highEnd);
    Q_INVOKABLE float getLowStart() const { return m_zones[0]; }
    Q_INVOKABLE float getLowEnd() const { return m_zones[1]; }
    Q_INVOKABLE float getHighStart() const { return m_zones[2]; }
    Q_INVOKABLE float getHighEnd() const { return m_zones[3]; }
    Q_INVOKABLE bool applyZones() const { return m_applyZones; }
    Q_INVOKABLE void setApplyZones(bool apply) { m_applyZones = apply; }

    float weightFor(const OxNode& bone, const OxVec3& p) const override;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;

    enum SmoothSection : short { SectionZones = 730 };

private:
    float m_zones[4] = {0, 0, 0, 0};
    bool m_applyZones = false;
};
