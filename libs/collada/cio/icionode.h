/*
 * Declares a node of the scene tree, which holds child nodes, an indexed list of transforms, and
 * instances of geometry, morphs, skins, lights and cameras. Content is made through the Create
 * calls, which hand the new object back through their last parameter, and is read through the
 * matching getters. The local and world matrices are read as results; they have no setter here, so
 * a placement is changed through the transforms.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciopropertyholder.h"

OXACOLLADA_INTERFACE_BEGIN

// Transform kinds: 0 translation, 1 rotation, 2 scale, 3 matrix. Rotation
// orders as for ICioPoserRig. Matrices are 16 floats in the kit's order.
class OXACOLLADA_EXPORT ICioNode : public virtual ICioPropertyHolder {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioNode)
    virtual unsigned long SetJoint(int joint) = 0;
    virtual unsigned long CreateChild(const char* name, ICioNode** child) = 0;
    virtual unsigned long CreateGeometryInstance(ICioGeometryInstance** out) = 0;
    virtual unsigned long CreateMorphInstance(ICioMorphInstance** out) = 0;
    virtual unsigned long CreateSkinInstance(ICioSkinInstance** out) = 0;
    virtual unsigned long CreateLightInstance(ICioLightInstance** out) = 0;
    virtual unsigned long CreateCameraInstance(ICioCameraInstance** out) = 0;
    // Unlike GetPoserRig, which only returns a rig, this call may add one to the node. Use
    // GetPoserRig where merely looking must not change the document.
    virtual unsigned long GetOrCreatePoserRig(ICioPoserRig** out) = 0;
    virtual unsigned long AddTranslation(float x, float y, float z) = 0;
    virtual unsigned long AddScale(float x, float y, float z) = 0;
    // order takes the codes listed for ICioPoserRig: 2, for example, means YXZ.
    virtual unsigned long AddRotation(float x, float y, float z, int order) = 0;
    virtual unsigned long SetRotationOrder(int order) = 0;
    // The result has the common base type. GetKind tells which of the four transform interfaces it
    // answers to, and the values are set through that interface.
    virtual ICioTransform* AddTransform(int kind) = 0;
    virtual unsigned long SetSubId(const char* sid) = 0;
    virtual const char* GetSubId() = 0;
    virtual bool IsJoint() = 0;
    virtual ICioNode* GetParent() = 0;
    virtual int GetChildCount() = 0;
    virtual ICioNode* GetChild(int index) = 0;
    virtual ICioNode* FindChild(const char* id, bool recursive) = 0;
    virtual ICioScene* GetScene() = 0;
    virtual int GetTransformCount() = 0;
    virtual ICioTransform* GetTransform(int index) = 0;
    // matrix is the caller's own array and needs room for 16 floats, as it does for
    // GetWorldMatrix.
    virtual unsigned long GetLocalMatrix(float* matrix) = 0;
    virtual unsigned long GetWorldMatrix(float* matrix) = 0;
    virtual int GetRotationOrder() = 0;
    OXACOLLADA_DEFORMER_QUERIES(= 0)
    OXACOLLADA_DEFORMER_MARKERS(= 0)
    virtual ICioGeometryInstance* GetGeometryInstance() = 0;
    virtual ICioSkinInstance* GetSkinInstance() = 0;
    virtual ICioMorphInstance* GetMorphInstance() = 0;
    virtual ICioLightInstance* GetLightInstance() = 0;
    virtual ICioCameraInstance* GetCameraInstance() = 0;
    virtual ICioNodeInstance* GetNodeInstance() = 0;
    virtual ICioPoserRig* GetPoserRig() = 0;
    OXACOLLADA_DEFORMER_ZONE_PAIRS(= 0)
    virtual void Delete() = 0;
    virtual bool RemoveChild(ICioNode** child) = 0;
    virtual bool MoveTo(ICioNode** newParent) = 0;
    virtual bool AddChild(ICioNode** child) = 0;
};

OXACOLLADA_INTERFACE_END
