#pragma once

#include "oxaction.h"

#include <QPointer>

class OxBone;
class OxFloatProperty;
class OxMenu;
class OxSkeleton;

// "Morph Follower": rebuilds the morphs a figure is dialled on on the items
// fit to it, each driven by a control of the morph's name on the item, in
// one undo step. The viewport's context menu offers it on a fit chain.
class OxMorphFollowerAction : public OxAction {
    Q_OBJECT
public:
    Q_INVOKABLE OxMorphFollowerAction();

public Q_SLOTS:
    void executeAction() override;

private Q_SLOTS:
    void updateViewportContextMenu(OxMenu* menu);
    void activateMorphFollower();
    // The figure at the root of the fit chain of the node under the context
    // menu (`context`) or of the selected node; null when it is in none.
    OxSkeleton* getRootSkeleton(bool context);

private:
    // What a run found, to say why it copied nothing.
    struct Tally {
        int followingBones = 0;
        int dialledMorphs = 0;
        int copiedMorphs = 0;
    };

    void runMorphFollower();
    QList<OxSkeleton*> collectFollowers() const;
    void processFollowers(const QList<OxSkeleton*>& followers, Tally& tally);
    static void followBoneMorphs(OxBone* bone, OxSkeleton* follower, Tally& tally);
    void reportNothingCopied(const Tally& tally) const;
    // Drives the channel by the follower's control `name`; a control made
    // here starts at `dialled`.
    static void addControlLink(OxSkeleton* follower, OxFloatProperty* channel, const QString& name, float dialled);

    QPointer<OxSkeleton> m_root;
};
