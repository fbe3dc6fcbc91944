#pragma once

#include "fcdentity.h"
#include "fcollada_export.h"

// A scene node: a visual scene root or a node of its tree.
class FCOLLADA_EXPORT FCDSceneNode : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDSceneNode)
public:
    explicit FCDSceneNode(FCDocument* document) : FCDEntity(document) {}

    Type GetType() const override { return SCENE_NODE; }
};
