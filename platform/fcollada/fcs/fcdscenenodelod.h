#pragma once

#include <string>

#include "fcdscenenode.h"
#include "fcollada_export.h"

// A scene node that stands for one level of detail: shown between a
// minimum and a maximum size on screen in pixels, with a bounding box.
class FCOLLADA_EXPORT FCDSceneNodeLOD : public FCDSceneNode {
    FU_DECLARE_OBJECT_TYPE(FCDSceneNodeLOD)
public:
    explicit FCDSceneNodeLOD(FCDocument* document) : FCDSceneNode(document) {}

    Type GetType() const override { return SCENE_NODE_LOD; }

    float GetMinPixels() const { return m_minPixels; }
    void SetMinPixels(float pixels) { SetField(m_minPixels, pixels); }
    float GetMaxPixels() const { return m_maxPixels; }
    void SetMaxPixels(float pixels) { SetField(m_maxPixels, pixels); }

    // Eight corner points of four numbers each, as text.
    const std::string& GetBoundingBox() const { return m_boundingBox; }
    // Takes the text only when it holds exactly 32 numbers; returns whether it did.
    bool SetBoundingBox(const std::string& text);

private:
    float m_minPixels = -1.0f, m_maxPixels = -1.0f;
    std::string m_boundingBox;
};
