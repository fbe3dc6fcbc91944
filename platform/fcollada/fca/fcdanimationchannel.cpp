/*
 * Makes curves that take this channel as parent and share its document, and keeps them in the
 * channel's own container.
 */
#include "fcdanimationchannel.h"

#include "fcdanimationcurve.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDAnimationChannel, FCDObject)

FCDAnimationChannel::FCDAnimationChannel(FCDocument* document, FCDAnimation* parent) : FCDObject(document), m_parent(parent) {}

FCDAnimationCurve* FCDAnimationChannel::AddCurve()
{
    SetDirtyFlag();
    return m_curves.add(new FCDAnimationCurve(GetDocument(), this));
}

FCDAnimationChannel::~FCDAnimationChannel() = default;
