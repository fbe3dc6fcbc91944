#pragma once

#include "oxnode.h"

#include <QPointer>

// A bone of a figure: a node under an OxSkeleton whose geometry is posed by
// its joint (see OxPoserJoint).
class OXCORE_EXPORT OxBone : public OxNode {
    Q_OBJECT
public:
    explicit OxBone(const QString& name = QString());

    // The bone of another figure this one follows (conforming figures), as set.
    Q_INVOKABLE OxBone* getFollowBone() const { return m_followBone; }
    // The bone whose pose this one takes: the follow bone, else the bone of
    // the same name of the figure its figure conforms to; null when none.
    Q_INVOKABLE OxBone* getPoseBone() const;
    Q_INVOKABLE void setFollowBone(OxBone* bone) { m_followBone = bone; }
    // The bone's own scale channels as a matrix (not those it follows).
    OxMatrix3 getBoneLocalScale(OxTime time = 0) const;

    OX_SAVES_SECTIONS_AND_POINTERS

protected:
    const OxNode* followedNode() const override { return getPoseBone(); }

public:
    enum BoneSection : short { SectionFollowBone = 110 };

private:
    QPointer<OxBone> m_followBone;
};
