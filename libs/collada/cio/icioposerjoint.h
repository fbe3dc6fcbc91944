/*
 * Declares one joint of a Poser rig, which describes how a channel of the given type and axis
 * deforms the mesh. Its data falls into groups: matrices, angles, bulges, scale zone and twist
 * range. The groups have apply flags of their own, set by separate calls, so values and flags can
 * be read and written independently. A joint is made by ICioPoserRig::CreateJoint and leads back
 * to its rig through GetRig.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

// Types: 0 twist, 1 bend, 2 scale, 3 curve. Axes: 0 X, 1 Y, 2 Z, 3 XY, 4 XZ, 5 YZ.
class OXACOLLADA_EXPORT ICioPoserJoint : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPoserJoint)
    virtual unsigned long SetType(int type) = 0;
    virtual unsigned long SetAxis(int axis) = 0;
    virtual unsigned long SetStaticMatrix(const float* matrix) = 0;
    virtual unsigned long SetDynamicMatrix(const float* matrix) = 0;
    virtual unsigned long SetApplyMatrix(bool apply) = 0;
    virtual unsigned long SetDriver(ICioNode* node) = 0;
    virtual unsigned long SetFlipped(bool flipped) = 0;
    // This flag is separate from the four values of SetAngles, which has no argument for it; a
    // caller that wants both must make both calls.
    virtual unsigned long SetApplyAngles(bool apply) = 0;
    virtual unsigned long SetApplyBulges(bool apply) = 0;
    virtual unsigned long SetApplyScaleZone(bool apply) = 0;
    virtual unsigned long SetApplyTwist(bool apply) = 0;
    virtual unsigned long SetAngles(float a, float b, float c, float d) = 0;
    // The order is sign first, then side: both positive values, then both negative ones. GetBulges
    // returns them in the same order.
    virtual unsigned long SetBulges(float positiveLeft, float positiveRight, float negativeLeft, float negativeRight) = 0;
    // The limits run from the outer low end through the two inner starts to the outer high end, so
    // the two starts stand in the middle. GetScaleZone uses the same order.
    virtual unsigned long SetScaleZone(float lowEnd, float lowStart, float highStart, float highEnd) = 0;
    virtual unsigned long SetTwistStart(float start) = 0;
    virtual unsigned long SetTwistEnd(float end) = 0;
    virtual const char* GetName() = 0;
    virtual ICioPoserRig* GetRig() = 0;
    virtual bool GetStaticMatrix(float* matrix) = 0;
    virtual bool GetDynamicMatrix(float* matrix) = 0;
    virtual bool GetApplyMatrix() = 0;
    virtual int GetType() = 0;
    virtual int GetAxis() = 0;
    virtual ICioNode* GetDriver() = 0;
    virtual bool IsFlipped() = 0;
    virtual bool GetApplyAngles() = 0;
    virtual bool GetApplyBulges() = 0;
    virtual bool GetApplyScaleZone() = 0;
    virtual bool GetApplyTwist() = 0;
    virtual bool GetAngles(float* a, float* b, float* c, float* d) = 0;
    virtual bool GetBulges(float* positiveLeft, float* positiveRight, float* negativeLeft, float* negativeRight) = 0;
    virtual bool GetScaleZone(float* lowEnd, float* lowStart, float* highStart, float* highEnd) = 0;
    virtual float GetTwistEnd() = 0;
    virtual float GetTwistStart() = 0;
};

OXACOLLADA_INTERFACE_END
