#pragma once

#include <string>
#include <utility>
#include <vector>

#include "icio.h"
#include "textratreeobject.h"

// What a node needs beyond standard COLLADA to become a posable figure part:
// its joints, centre, end point and orientation, rotation order, label,
// display flags, alternate geometries and deformer marks, written as the
// "poser_rig" element of the node's "OXA" technique. Base and zone nodes read
// from a file are held as references until Resolve finds them.
class TPoserRig : public TExtraTreeObject<ICioPoserRig, CioQueryTable::Class::PoserRig, ICioPoserRig, ICioExtra> {
public:
    explicit TPoserRig(ICioNode* owner);
    ~TPoserRig() override;

    bool IsEqual(ICioDom* other) override;
    unsigned long Resolve() override;
    ICioDocument* GetDocument() override;

    // Adds "poser_rig" below the technique element.
    unsigned long WriteExtra(FCDENode* parent) override;
    // Reads the "poser_rig" element itself.
    unsigned long ReadExtra(FCDENode* node) override;

    unsigned long SetOrigin(float x, float y, float z) override;
    unsigned long SetCurrentOrigin(float x, float y, float z) override;
    unsigned long SetEndPoint(float x, float y, float z) override;
    unsigned long SetOrientation(float x, float y, float z) override;
    unsigned long CreateJoint(const char* name, ICioPoserJoint** joint) override;
    unsigned long SetApplyBend(bool apply) override;
    unsigned long SetHidden(bool hidden) override;
    unsigned long SetSubdivided(bool subdivided) override;
    unsigned long SetLabel(const char* label) override;
    ICioNode* GetNode() override;
    bool GetOrigin(float* x, float* y, float* z) override;
    // The second centre point once set, the centre point before.
    bool GetCurrentOrigin(float* x, float* y, float* z) override;
    bool GetEndPoint(float* x, float* y, float* z) override;
    bool GetOrientation(float* x, float* y, float* z) override;
    bool IsHidden() override;
    unsigned long SetApplyRig(bool apply) override;
    bool IsSubdivided() override;
    ICioPoserJoint* GetJoint(int index) override;
    int GetJointCount() override;
    int FindJoint(const char* name) override;
    bool GetApplyBend() override;
    bool GetApplyRig() override;
    const char* GetLabel() override;
    unsigned long SetActiveShapeIndex(int index) override;
    int GetActiveShapeIndex() override;
    int GetAltGeometryCount() override;
    ICioUnknown* GetAltGeometry(int index) override;
    unsigned long AddAltMorph(ICioMorph* morph, ICioMorphInstance** instance) override;
    unsigned long AddAltGeometry(ICioGeometry* geometry, ICioGeometryInstance** instance) override;
    void SetNode(ICioNode* node) override;
    int GetRotationOrder() override;
    unsigned long SetRotationOrder(int order) override;
    OXACOLLADA_DEFORMER_MARKERS(override)
    OXACOLLADA_DEFORMER_QUERIES(override)
    OXACOLLADA_DEFORMER_ZONE_PAIRS(override)
    bool GetIkTarget() override;
    unsigned long SetIkTarget(bool target) override;

private:
    // Makes the instance, binds it and keeps it; hands it out.
    template <class Instance, class Target>
    unsigned long addAlternate(Instance* made, Target* target, unsigned long (Instance::*bind)(Target*), Instance** out);
    void writeDeformer(FCDENode* rig);
    void writeAttributes(FCDENode* rig);
    void readJoints(FCDENode* joints);
    void readAttributes(const FCDENode* attributes);
    void readAlternates(FCDENode* alternates);
    void readZoneKeys(const std::string& text);

    ICioNode* m_owner;
    bool m_applyBend = true;
    bool m_hidden = false;
    bool m_subdivided = false;
    bool m_applyRig = true;
    bool m_deformer = false;
    bool m_deformerBase = false;
    bool m_deformerZone = false;
    bool m_ikTarget = false;
    int m_activeShapeIndex = 0;
    float m_center[3] = {};
    float m_endPoint[3] = {};
    float m_orientation[3] = {};
    int m_rotationOrder = 0;
    std::string m_label;
    ICioNode* m_zoneNode = nullptr;
    ICioNode* m_baseNode = nullptr;
    std::string m_zoneReference;
    std::string m_baseReference;
    std::vector<CioSmartPtr<ICioPoserJoint>> m_joints;
    std::vector<CioSmartPtr<ICioExtra>> m_alternates;
    std::vector<std::pair<float, float>> m_zoneKeys;
    float m_altCenter[3] = {};
    bool m_hasAltCenter = false;
};
