#pragma once

#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fmmatrix44.h"

class FCDAnimated;
class FCDParameterAnimatable;
class FCDSceneNode;

// One transform of a scene node. Its matrix maps the node's local
// coordinates into those of the transform before it (ToMatrix of the node is
// the product of its transforms in order). Rotations are right-handed and
// in degrees. A transform may exist without a node.
class FCOLLADA_EXPORT FCDTransform : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDTransform)
public:
    enum Type { TRANSLATION = 0, ROTATION, QUATERNION, SCALE, MATRIX, LOOKAT, SKEW, AIM, PATH, TYPE_COUNT };

    FCDTransform(FCDocument* document, FCDSceneNode* parent) : FCDObject(document), m_parent(parent) {}
    // A new transform of the type; null for an unknown type.
    static FCDTransform* Create(FCDocument* document, FCDSceneNode* parent, int type);

    virtual Type GetType() const = 0;
    FCDSceneNode* GetParent() const { return m_parent; }

    const std::string& GetSubId() const { return m_subId; }
    // Sets the cleaned sub-id (FCDObjectWithId::CleanSubId).
    void SetSubId(const std::string& subId);

    virtual FMMatrix44 ToMatrix() const = 0;
    // The value animation curves drive (the roll of an aim, the percent of a path).
    virtual FCDParameterAnimatable& GetAnimatedParameter() = 0;
    FCDAnimated* GetAnimated();
    bool IsAnimated();

protected:
    // The frame this transform applies in: the parent node's first parent's
    // world matrix times the node's transforms before this one.
    FMMatrix44 GetFrameBefore() const;

private:
    FCDSceneNode* m_parent;
    std::string m_subId;
};
