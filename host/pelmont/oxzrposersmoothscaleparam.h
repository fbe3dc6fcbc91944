/*
 * Declares the smooth scale wrapper, which adds two zones and their validity to the joint
 * parameter base.
 */
#pragma once

#include "oxzrposerjointparam.h"

class OxPoserSmoothScale;

// A smooth scale: its low and high zones.
class OxZRPoserSmoothScaleParam : public OxZRPoserJointParam, public virtual IOxZRPoserSmoothScaleParam {
public:
    explicit OxZRPoserSmoothScaleParam(OxPoserSmoothScale* param);

    void getSmoothZones(float* a, float* b, float* c, float* d) override;
    bool loValid() override;
    bool hiValid() override;
    void queryInterface(const char* name, void** out) override;

private:
    // Same object as the base holds, in its own type.
    OxPoserSmoothScale* m_smooth;
};
