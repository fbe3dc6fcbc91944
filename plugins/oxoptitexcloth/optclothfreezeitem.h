#pragma once

#include <QString>

class OxNode;
class OxPolyMesh;
class OxShape;
class OxSkeleton;

// One garment being frozen: the garment node, the plain prop node that
// replaces it (owned until the scene takes it) and the figure the garment is
// fitted to. Destroyed with its prop node when the scene never took it.
class OptClothFreezeItem {
public:
    explicit OptClothFreezeItem(OxNode* clothNode);
    ~OptClothFreezeItem();
    OptClothFreezeItem(const OptClothFreezeItem&) = delete;
    OptClothFreezeItem& operator=(const OptClothFreezeItem&) = delete;

    OxNode* getClothNode() const { return m_clothNode; }
    OxNode* getPropNode() const { return m_propNode; }
    OxSkeleton* getFitTarget() const { return m_fitTarget; }

    // A prop of the garment's name and label with a copy of its undeformed
    // mesh and its materials; false without a garment.
    bool createProp();
    // A morph `name` on the prop of the drape's offsets (in the fit target's
    // space about its origin), on at the current time: value 1, or keyed 1
    // now and 0 at the neighbouring frames and the range start.
    bool createMorph(const QString& name, bool singleFrame);
    static void copyMaterials(OxShape* to, const OxShape* from);
    // The garment's own geometry: a cloth mesh's base counts only.
    static void copyMesh(OxPolyMesh* to, const OxPolyMesh* from);
    void findFitTarget();
    // The scene took the prop: the item forgets all three nodes.
    void release();

private:
    OxNode* m_clothNode;
    OxNode* m_propNode = nullptr;
    OxSkeleton* m_fitTarget = nullptr;
};
