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

    // Takes ownership.
    void addWeld(OxWeld* weld);
    Q_INVOKABLE int getNumWelds() const { return m_welds.size(); }
    Q_INVOKABLE OxWeld* getWeld(int index) const { return m_welds.value(index); }
    QListIterator<OxWeld*> weldListIterator() const { return QListIterator<OxWeld*>(m_welds); }

    // The figure this one conforms to; its bones follow the target's.
    Q_INVOKABLE OxNumericNodeProperty* getFollowControl() const { return m_follow; }
    Q_INVOKABLE OxSkeleton* getFollowTarget() const;
    Q_INVOKABLE void setFollowTarget(OxSkeleton* target);

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;

    enum SkeletonSection : short { SectionWelds = 130 };

private:
    QList<OxWeld*> m_welds;
    OxNumericNodeProperty* m_follow;
};
