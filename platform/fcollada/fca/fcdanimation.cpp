/*
 * Creates child animations and channels on demand, each given this animation's document and the
 * animation itself as parent, and on destruction empties the channels before the children.
 */
#include "fcdanimation.h"

#include "fcdanimationchannel.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAnimation, FCDEntity)

FCDAnimation::FCDAnimation(FCDocument* document, FCDAnimation* parent) : FCDEntity(document), m_parent(parent) {}

FCDAnimation::~FCDAnimation()
{
    m_channels.clear();
    m_children.clear();
}

FCDAnimation* FCDAnimation::AddChild()
{
    SetDirtyFlag();
    return m_children.add(new FCDAnimation(GetDocument(), this));
}

FCDAnimationChannel* FCDAnimation::AddChannel()
{
    SetDirtyFlag();
    return m_channels.add(new FCDAnimationChannel(GetDocument(), this));
}
