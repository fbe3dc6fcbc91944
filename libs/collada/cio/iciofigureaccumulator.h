#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

// A skinned figure gathered bone by bone and written as one skinned mesh.
class OXACOLLADA_EXPORT ICioFigureAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioFigureAccumulator)
    virtual void SetNode(ICioNode* node) = 0;
    virtual void AddMaterial(ICioMaterial* material, const char* symbol) = 0;
    virtual bool AddBone(ICioBoneAccumulator* bone) = 0;
    virtual ICioGeometryAccumulator* GetGeometryAccumulator() = 0;
    virtual ICioMorphAccumulator* GetMorphAccumulator() = 0;
    virtual bool Build() = 0;
    virtual bool Write(ICioMorph** morph, ICioSkin** skin, ICioSkinInstance** instance, bool withJoints) = 0; // buildSkin
    virtual ICioNode* GetNode() = 0;
    virtual int GetMaterialCount() = 0;
    virtual ICioMaterial* GetMaterial(int index) = 0;
    virtual const char* GetMaterialSymbol(int index) = 0;
    virtual int GetBoneCount() = 0;
    virtual ICioBoneAccumulator* GetBone(int index) = 0;
    virtual void SetGroupByBone(bool group) = 0; // setBoneFacetGroups
    virtual bool GetGroupByBone() = 0;
    virtual unsigned long AddWeld(ICioNode* weldNode, ICioNode* targetNode) = 0;
    virtual void SetWeldTolerance(float tolerance) = 0;
    virtual void SetWeld(bool weld) = 0;
    virtual void SetRemoveUnreferenced(bool remove) = 0; // setRemoveUnusedVertices
    // For each position of the merged geometry before removal its index after, -1 when removed.
    virtual int GetPositionMapCount() = 0;
    virtual const int* GetPositionMap() = 0;
    // Whether the bones' geometry holds the figure as posed, so that Write
    // binds each joint where its node stands (WriteToSkinAtPose) rather than
    // at its rig's centre; off at first.
    virtual void SetBindAtPose(bool atPose) = 0;
};

OXACOLLADA_INTERFACE_END
