/*
 * Forms a tree in which an animation keeps its children and channels in containers, while they
 * point back to it as their parent.
 */
#pragma once

#include <cstddef>

#include "fcdentity.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDAnimationChannel;

// An animation: channels of curves, and child animations.
class FCOLLADA_EXPORT FCDAnimation : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDAnimation)
public:
    explicit FCDAnimation(FCDocument* document, FCDAnimation* parent = nullptr);
    ~FCDAnimation() override;

    Type GetType() const override { return ANIMATION; }
    FCDAnimation* GetParent() const { return m_parent; }

    size_t GetChildrenCount() const { return m_children.size(); }
    FCDAnimation* GetChild(size_t index) const { return m_children.at(index); }
    FCDAnimation* AddChild();

    size_t GetChannelCount() const { return m_channels.size(); }
    FCDAnimationChannel* GetChannel(size_t index) const { return m_channels.at(index); }
    FCDAnimationChannel* AddChannel();

private:
    // Null for an animation built without a parent. This is a plain pointer that is not cleared
    // when the parent goes, so the parent has to outlive it.
    FCDAnimation* m_parent;
    FUObjectContainer<FCDAnimation> m_children;
    FUObjectContainer<FCDAnimationChannel> m_channels;
};
