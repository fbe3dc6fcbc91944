/*
 * Gives node and joint code a rig whose few kept values can be set, read back and compared. The
 * three deformer setters share one helper, which refuses a mark while one of the other two is set;
 * a mark is not cleared again during the life of the rig. The nodes and the document are bare
 * pointers that the rig neither counts nor releases, so they must outlive its use. A test reads
 * createCalls and sets document directly.
 */
#pragma once

// A Poser rig for node and joint tests: it keeps its node, rotation order,
// deformer marks (exclusive, 257 on a conflict) and the number of zone pairs,
// counts its Create calls, answers the document it is given and compares by
// rotation order and marks; every other operation does nothing.

#include "ciotestcounted.h"
#include "icio.h"

class CioTestPoserRig : public CioTestDom<ICioPoserRig> {
public:
    bool IsEqual(ICioDom* other) override
    {
        // The cast gives null for a null argument or another kind of rig, and both then compare as
        // unequal. Nodes and zone pairs take no part in the comparison.
        auto* rig = dynamic_cast<CioTestPoserRig*>(other);
        return rig && rig->m_rotationOrder == m_rotationOrder && rig->m_zone == m_zone && rig->m_base == m_base &&
               rig->m_deformer == m_deformer;
    }
    // Overrides the plain Create of CioTestDom to count the calls, so a test can tell whether and
    // how often a rig was made.
    unsigned long Create() override
    {
        ++createCalls;
        return CIO_OK;
    }
    // Null until a test sets the document member.
    ICioDocument* GetDocument() override { return document; }
    unsigned long WriteExtra(FCDENode*) override { return CIO_OK; }
    unsigned long ReadExtra(FCDENode*) override { return CIO_OK; }

    unsigned long SetOrigin(float, float, float) override { return CIO_OK; }
    unsigned long SetCurrentOrigin(float, float, float) override { return CIO_OK; }
    unsigned long SetEndPoint(float, float, float) override { return CIO_OK; }
    unsigned long SetOrientation(float, float, float) override { return CIO_OK; }
    // The slot is not written although the answer is CIO_OK, and GetJointCount stays 0, so callers
    // must not rely on a joint from here.
    unsigned long CreateJoint(const char*, ICioPoserJoint**) override { return CIO_OK; }
    unsigned long SetApplyBend(bool) override { return CIO_OK; }
    unsigned long SetHidden(bool) override { return CIO_OK; }
    unsigned long SetSubdivided(bool) override { return CIO_OK; }
    unsigned long SetLabel(const char*) override { return CIO_OK; }
    ICioNode* GetNode() override { return m_node; }
    bool GetOrigin(float*, float*, float*) override { return false; }
    bool GetCurrentOrigin(float*, float*, float*) override { return false; }
    bool GetEndPoint(float*, float*, float*) override { return false; }
    bool GetOrientation(float*, float*, float*) override { return false; }
    bool IsHidden() override { return false; }
    unsigned long SetApplyRig(bool) override { return CIO_OK; }
    bool IsSubdivided() override { return false; }
    ICioPoserJoint* GetJoint(int) override { return nullptr; }
    int GetJointCount() override { return 0; }
    int FindJoint(const char*) override { return 0; }
    bool GetApplyBend() override { return false; }
    bool GetApplyRig() override { return false; }
    const char* GetLabel() override { return nullptr; }
    unsigned long SetActiveShapeIndex(int) override { return CIO_OK; }
    int GetActiveShapeIndex() override { return 0; }
    int GetAltGeometryCount() override { return 0; }
    ICioUnknown* GetAltGeometry(int) override { return nullptr; }
    unsigned long AddAltMorph(ICioMorph*, ICioMorphInstance**) override { return CIO_OK; }
    unsigned long AddAltGeometry(ICioGeometry*, ICioGeometryInstance**) override { return CIO_OK; }
    void SetNode(ICioNode* node) override { m_node = node; }
    int GetRotationOrder() override { return m_rotationOrder; }
    unsigned long SetRotationOrder(int order) override
    {
        m_rotationOrder = order;
        return CIO_OK;
    }
    // Passes its own flag and whether another mark is set. After SetDeformerZone, SetDeformerBase
    // finds m_zone set, answers CIO_E_WRONG_STATE and leaves m_base false.
    unsigned long SetDeformerZone() override { return mark(m_zone, m_base || m_deformer); }
    unsigned long SetDeformerBase() override { return mark(m_base, m_zone || m_deformer); }
    unsigned long SetDeformer(ICioNode* base, ICioNode* zone) override
    {
        // The nodes are stored before the mark is tried, so the node getters give them back
        // whatever the mark answers.
        m_baseNode = base;
        m_zoneNode = zone;
        return mark(m_deformer, m_base || m_zone);
    }
    bool IsDeformerZone() override { return m_zone; }
    bool IsDeformerBase() override { return m_base; }
    bool IsDeformer() override { return m_deformer; }
    ICioNode* GetDeformerZoneNode() override { return m_zoneNode; }
    ICioNode* GetDeformerBaseNode() override { return m_baseNode; }
    int GetDeformerZonePairCount() override { return m_pairCount; }
    unsigned long GetDeformerZonePair(int index, float* a, float* b) override
    {
        // Only the index is checked; a and b are not written. With 2 pairs added, 0 and 1 succeed
        // while -1 and 2 are out of range.
        return index >= 0 && index < m_pairCount ? CIO_OK : CIO_E_OUT_OF_RANGE;
    }
    unsigned long AddDeformerZonePair(float a, float b) override
    {
        // The two values are dropped and only the count grows.
        ++m_pairCount;
        return CIO_OK;
    }
    bool GetIkTarget() override { return false; }
    unsigned long SetIkTarget(bool) override { return CIO_OK; }

    int createCalls = 0;
    ICioDocument* document = nullptr;

private:
    // Setting the same mark again succeeds, because the callers leave their own flag out of the
    // conflict.
    static unsigned long mark(bool& flag, bool conflict)
    {
        if (conflict)
            return CIO_E_WRONG_STATE;
        flag = true;
        return CIO_OK;
    }

    ICioNode* m_node = nullptr;
    ICioNode* m_zoneNode = nullptr;
    ICioNode* m_baseNode = nullptr;
    int m_rotationOrder = 0;
    int m_pairCount = 0;
    bool m_zone = false;
    bool m_base = false;
    bool m_deformer = false;
};
