/*
 * Declares the Poser rig of a node: its origin, end point and orientation, its joints, and the
 * alternate shapes that can stand in for the node's own. Joints are made by CreateJoint and then
 * reached by index. Alternate geometries and morphs are added by separate calls but read through
 * one count and one getter, GetAltGeometryCount and GetAltGeometry.
 */
#pragma once

#include "iciodeclarations.h"
#include "icioextra.h"

OXACOLLADA_INTERFACE_BEGIN

// Rotation orders: 0 XYZ, 1 XZY, 2 YXZ, 3 YZX, 4 ZXY, 5 ZYX (others count as XYZ).
class OXACOLLADA_EXPORT ICioPoserRig : public virtual ICioExtra {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioPoserRig)
    virtual unsigned long SetOrigin(float x, float y, float z) = 0;
    // The current origin is stored beside the one from SetOrigin and has its own getter, so a
    // caller that moves both must set both.
    virtual unsigned long SetCurrentOrigin(float x, float y, float z) = 0;
    virtual unsigned long SetEndPoint(float x, float y, float z) = 0;
    virtual unsigned long SetOrientation(float x, float y, float z) = 0;
    virtual unsigned long CreateJoint(const char* name, ICioPoserJoint** joint) = 0;
    virtual unsigned long SetApplyBend(bool apply) = 0;
    virtual unsigned long SetHidden(bool hidden) = 0;
    virtual unsigned long SetSubdivided(bool subdivided) = 0;
    virtual unsigned long SetLabel(const char* label) = 0;
    virtual ICioNode* GetNode() = 0;
    virtual bool GetOrigin(float* x, float* y, float* z) = 0;
    virtual bool GetCurrentOrigin(float* x, float* y, float* z) = 0;
    virtual bool GetEndPoint(float* x, float* y, float* z) = 0;
    virtual bool GetOrientation(float* x, float* y, float* z) = 0;
    virtual bool IsHidden() = 0;
    virtual unsigned long SetApplyRig(bool apply) = 0;
    virtual bool IsSubdivided() = 0;
    virtual ICioPoserJoint* GetJoint(int index) = 0;
    virtual int GetJointCount() = 0;
    // Gives the joint's position for GetJoint rather than the joint itself. Check the result
    // against the range 0 to GetJointCount() - 1 before passing it on.
    virtual int FindJoint(const char* name) = 0;
    virtual bool GetApplyBend() = 0;
    virtual bool GetApplyRig() = 0;
    virtual const char* GetLabel() = 0;
    virtual unsigned long SetActiveShapeIndex(int index) = 0;
    virtual int GetActiveShapeIndex() = 0;
    virtual int GetAltGeometryCount() = 0;
    // The instance: query it for ICioGeometryInstance or ICioMorphInstance.
    virtual ICioUnknown* GetAltGeometry(int index) = 0;
    // instance receives the new placement of the morph, on which materials can then be bound.
    // AddAltGeometry does the same for a plain geometry.
    virtual unsigned long AddAltMorph(ICioMorph* morph, ICioMorphInstance** instance) = 0;
    virtual unsigned long AddAltGeometry(ICioGeometry* geometry, ICioGeometryInstance** instance) = 0;
    virtual void SetNode(ICioNode* node) = 0;
    virtual int GetRotationOrder() = 0;
    // A value outside 0 to 5 counts as XYZ, so 7 has the same effect as 0.
    virtual unsigned long SetRotationOrder(int order) = 0;
    OXACOLLADA_DEFORMER_MARKERS(= 0)
    OXACOLLADA_DEFORMER_QUERIES(= 0)
    OXACOLLADA_DEFORMER_ZONE_PAIRS(= 0)
    virtual bool GetIkTarget() = 0;
    virtual unsigned long SetIkTarget(bool target) = 0;
};

OXACOLLADA_INTERFACE_END
