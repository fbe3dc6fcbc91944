/*
 * Declares the bend wrapper, which adds angles and bulges to the answers of the joint parameter
 * base.
 */
#pragma once

#include "oxzrposerjointparam.h"

class OxPoserBendParam;

// A bend: its angles and bulges.
class OxZRPoserBendParam : public OxZRPoserJointParam, public virtual IOxZRPoserBendParam {
public:
    explicit OxZRPoserBendParam(OxPoserBendParam* param);

    bool applyAngles() override;
    void getAngles(float* a, float* b, float* c, float* d) override;
    bool applyBulges() override;
    void getBulges(float* a, float* b, float* c, float* d) override;
    void queryInterface(const char* name, void** out) override;

private:
    // The object the base also holds, kept in its own type for the bend getters.
    OxPoserBendParam* m_bend;
};
