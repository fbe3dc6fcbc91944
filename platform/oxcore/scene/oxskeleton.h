#pragma once

#include "oxnode.h"

class OxBone;
class OxWeld;

// The root node of a figure: its bones hang below it; it owns the welds
// between bones and may follow another figure.
class OXCORE_EXPORT OxSkeleton : public OxNode {
    Q_OBJECT
public:
    explicit OxSkeleton(const QString& name = QString());
    ~OxSkeleton() override;

    OxSkeleton* getSkeleton() const override { return const_cast<OxSkeleton*>(this); }
    void getAllBones(QList<OxBone*>& bones) const;
    Q_INVOKABLE OxBone* findBone(const QString& name) const;
    // The first bone, in getAllBones order, labelled `label`; null when none is.
    Q_INVOKABLE OxBone* findBoneByLabel(const QString& label) const;

    // Takes ownership.
    void addWeld(OxWeld* weld);
    Q_INVOKABLE int getNumWelds() const { return m_welds.size(); }
    Q_INVOKABLE OxWeld* getWeld(int index) const { return m_welds.value(index); }
    QListIterator<OxWeld*> weldListIterator() const { return QListIterator<OxWeld*>(m_welds); }

    // The figure this one conforms to; its bones follow the target's.
    Q_INVOKABLE OxNumericNodeProperty* getFollowControl() const { return m_follow; }
    Q_INVOKABLE OxSkeleton* getFollowTarget() const;
    Q_INVOKABLE void setFollowTarget(OxSkeleton* target);

    // The memorized state: every value of the figure and of its bones (their
    // morph channels included), taken when the figure is loaded and on
    // "Memorize"; each value keeps its own (OxNumericProperty::memorize).
    Q_INVOKABLE void memorize();
    Q_INVOKABLE bool hasMemorized() const;
    // Puts the memorized values back as one undo step named `caption`, all of
    // them or with `poseOnly` only the rotations, translations and scales;
    // false when nothing was memorized.
    Q_INVOKABLE bool restoreMemorized(bool poseOnly, const QString& caption);

    OX_SAVES_SECTIONS

    enum SkeletonSection : short { SectionWelds = 130 };

protected:
    // A conforming figure stands, turns and scales with its target.
    const OxNode* followedNode() const override { return getFollowTarget(); }

private:
    QList<OxWeld*> m_welds;
    OxNumericNodeProperty* m_follow;
};
