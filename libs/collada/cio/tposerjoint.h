#pragma once

#include <string>

#include "icio.h"
#include "textratreeobject.h"

// One joint of a Poser rig: its kind, axis, matrices, driving node and the
// numbers of its kind, written as a "joint" element below the rig's
// "poser_joints". A driver read from a file is held as its reference until
// Resolve finds the node.
class TPoserJoint : public TExtraTreeObject<ICioPoserJoint, CioQueryTable::Class::PoserJoint, ICioPoserJoint, ICioDom> {
public:
    enum Kind { Twist = 0, Bend = 1, Scale = 2, Curve = 3 };

    TPoserJoint(const char* name, ICioPoserRig* rig);
    ~TPoserJoint() override;

    bool IsEqual(ICioDom* other) override;
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    unsigned long WriteExtra(FCDENode* parent) override;
    unsigned long ReadExtra(FCDENode* node) override;

    unsigned long SetType(int type) override;
    unsigned long SetAxis(int axis) override;
    unsigned long SetStaticMatrix(const float* matrix) override;
    unsigned long SetDynamicMatrix(const float* matrix) override;
    unsigned long SetApplyMatrix(bool apply) override;
    unsigned long SetDriver(ICioNode* node) override;
    unsigned long SetFlipped(bool flipped) override;
    unsigned long SetApplyAngles(bool apply) override;
    unsigned long SetApplyBulges(bool apply) override;
    unsigned long SetApplyScaleZone(bool apply) override;
    unsigned long SetApplyTwist(bool apply) override;
    unsigned long SetAngles(float a, float b, float c, float d) override;
    unsigned long SetBulges(float positiveLeft, float positiveRight, float negativeLeft, float negativeRight) override;
    unsigned long SetScaleZone(float lowEnd, float lowStart, float highStart, float highEnd) override;
    unsigned long SetTwistStart(float start) override;
    unsigned long SetTwistEnd(float end) override;
    const char* GetName() override;
    ICioPoserRig* GetRig() override;
    bool GetStaticMatrix(float* matrix) override;
    bool GetDynamicMatrix(float* matrix) override;
    bool GetApplyMatrix() override;
    int GetType() override;
    int GetAxis() override;
    ICioNode* GetDriver() override;
    bool IsFlipped() override;
    bool GetApplyAngles() override;
    bool GetApplyBulges() override;
    bool GetApplyScaleZone() override;
    bool GetApplyTwist() override;
    bool GetAngles(float* a, float* b, float* c, float* d) override;
    bool GetBulges(float* positiveLeft, float* positiveRight, float* negativeLeft, float* negativeRight) override;
    bool GetScaleZone(float* lowEnd, float* lowStart, float* highStart, float* highEnd) override;
    float GetTwistEnd() override;
    float GetTwistStart() override;

    // The driver reference read from a file, until Resolve.
    const std::string& GetDriverReference() const { return m_driverReference; }

private:
    bool m_applyMatrix = false;
    bool m_applyBulges = false;
    bool m_applyAngles = false;
    bool m_applyScaleZone = false;
    bool m_applyTwist = false;
    bool m_flipped = false;
    float m_angles[4] = {};
    float m_bulges[4] = {};
    float m_scaleZone[4] = {};
    float m_twistStart = 0.0f;
    float m_twistEnd = 0.0f;
    std::string m_name;
    float m_staticMatrix[16] = {};
    float m_dynamicMatrix[16] = {};
    int m_kind = Twist;
    int m_axis = 0;
    ICioPoserRig* m_rig;
    ICioNode* m_driver = nullptr;
    std::string m_driverReference;
};
