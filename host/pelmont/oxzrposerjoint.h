/*
 * Declares the wrapper through which a host counts a joint's parameters and reaches them one by
 * one.
 */
#pragma once

#include "oxzrabstractobject.h"

class OxPoserJoint;

// A bone's joint and its parameters.
class OxZRPoserJoint : public IOxZRPoserJoint, public OxZRAbstractObject {
public:
    explicit OxZRPoserJoint(OxPoserJoint* joint);

    bool isBendingOn() override;
    int getNumParams() override;
    IOxZRPoserJointParam* getParam(int index) override;
    void queryInterface(const char* name, void** out) override;

private:
    // Borrowed: it must outlive this wrapper.
    OxPoserJoint* m_joint;
};
