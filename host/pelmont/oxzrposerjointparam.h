#pragma once

#include "oxzrabstractobject.h"

class OxPoserJointParam;

// What every kind of joint parameter answers: axis, matrices and driver.
class OxZRPoserJointParam : public OxZRAbstractObject, public virtual IOxZRPoserJointParam {
public:
    enum ParamType { Bend = 0, Curve = 1, Twist = 2, SmoothScale = 3 };

    OxZRPoserJointParam(OxPoserJointParam* param, ParamType type);

    // A new wrapper of the kind of `param`; null for a kind the host does not know.
    static IOxZRPoserJointParam* wrap(OxPoserJointParam* param);
    // The core parameter behind a wrapper; null for none.
    static OxPoserJointParam* coreParam(IOxZRPoserJointParam* param);

    int getParamType() override;
    bool isFlipped() override;
    int getAxis() override;
    bool applyMatrices() override;
    void getStaticMatrix(float m[16]) override;
    void getDynamicMatrix(float m[16]) override;
    IOxZRBone* getDriver() override;

private:
    OxPoserJointParam* m_param;
    ParamType m_type;
};
