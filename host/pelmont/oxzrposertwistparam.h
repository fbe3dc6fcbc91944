/*
 * Declares the twist wrapper, which adds a blend zone to the joint parameter base.
 */
#pragma once

#include "oxzrposerjointparam.h"

class OxPoserTwistParam;

// A twist: its blend zone.
class OxZRPoserTwistParam : public OxZRPoserJointParam, public virtual IOxZRPoserTwistParam {
public:
    explicit OxZRPoserTwistParam(OxPoserTwistParam* param);

    bool applyBlend() override;
    void getBlendZone(float* start, float* end) override;
    void queryInterface(const char* name, void** out) override;

private:
    // Same object as the base holds, in its own type.
    OxPoserTwistParam* m_twist;
};
