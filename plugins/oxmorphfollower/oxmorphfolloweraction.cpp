/*
 * Copies the dialled morphs of a figure onto the items that follow it, bone by bone. The work
 * starts either from executeAction with the selected node or from the viewport's context menu with
 * the highlighted one; both store the figure in m_root, which the later steps read.
 * runMorphFollower collects the followers, transfers the morphs and ties each copy to a control
 * property on the follower. A Tally passed down through the calls counts how far the work got, so
 * that a run without result can be explained.
 */
#include "oxmorphfolloweraction.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmenu.h"
#include "oxmessagebox.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmorphtransfer.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxsubdmesh.h"
#include "oxundostackhold.h"
#include "oxviewportmgr.h"

#include <QtDebug>
#include <algorithm>
#include <memory>

namespace {

// The rest mesh of a node as a poly mesh; a subdivision mesh is refined.
class BonePolyMesh {
public:
    // Walks from node to object, shape and geometry; a missing link, or geometry of another kind,
    // leaves get() null.
    explicit BonePolyMesh(const OxNode* node)
    {
        const OxObject* object = node ? node->getObject() : nullptr;
        const OxShape* shape = object ? object->getCurrentShape() : nullptr;
        OxVertexMesh* geometry = shape ? shape->getGeometry() : nullptr;
        if (auto* subd = qobject_cast<OxSubDMesh*>(geometry)) {
            m_refined.reset(subd->toPolyMesh());
            m_mesh = m_refined.get();
        } else {
            m_mesh = qobject_cast<OxPolyMesh*>(geometry);
        }
    }
    const OxPolyMesh* get() const { return m_mesh; }

private:
    // Owns the mesh made by refining. A plain poly mesh still belongs to its shape, so m_mesh
    // merely points to it; either way the pointer from get() must not be used after this object is
    // gone.
    std::unique_ptr<OxPolyMesh> m_refined;
    const OxPolyMesh* m_mesh = nullptr;
};

} // namespace

OxMorphFollowerAction::OxMorphFollowerAction() : OxAction(tr("Morph Follower"), QString())
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    // Passing this as context ends the connection when the action is destroyed. Without a window
    // or viewport manager the context menu simply gets no entry.
    if (OxViewportMgr* viewports = window ? window->getViewportMgr() : nullptr)
        connect(viewports, &OxViewportMgr::contextMenuAboutToShow, this,
                [this](OxMenu* menu) { updateViewportContextMenu(menu); });
}

void OxMorphFollowerAction::executeAction()
{
    m_root = getRootSkeleton(false);
    if (m_root) {
        runMorphFollower();
        return;
    }
    OxMessageBox::warning(oxApp ? oxApp->getDialogParent() : nullptr, tr("Morph Follower"),
                          tr("You must select an item that has been fit to another item or has another item fit to it."),
                          QMessageBox::Ok, QMessageBox::NoButton);
}

void OxMorphFollowerAction::updateViewportContextMenu(OxMenu* menu)
{
    // The figure is found while the menu is being built and kept for activateMorphFollower, which
    // does not look it up again. If nothing qualifies, m_root becomes null and the menu stays
    // unchanged.
    m_root = getRootSkeleton(true);
    if (!m_root || !menu)
        return;
    menu->addSeparator();
    menu->addAction(tr("Morph Follower"), this, SLOT(activateMorphFollower()));
}

void OxMorphFollowerAction::activateMorphFollower()
{
    runMorphFollower();
}

// Returns the skeleton at the end of the follow chain, the skeleton itself if it follows nothing
// but another follows it, or null if it takes part in no fit. With a shirt following a jacket that
// follows a figure, choosing the shirt gives the figure.
OxSkeleton* OxMorphFollowerAction::getRootSkeleton(bool context)
{
    if (!oxScene)
        return nullptr;
    const OxNode* node = context ? oxScene->getHighlightNode() : oxScene->getPrimarySelection();
    OxSkeleton* skeleton = node ? node->getSkeleton() : nullptr;
    if (!skeleton)
        return nullptr;
    if (skeleton->getFollowTarget()) {
        // A chain that closes on itself ends where it would repeat.
        QList<OxSkeleton*> chain{skeleton};
        while (OxSkeleton* target = chain.last()->getFollowTarget()) {
            // If A follows B and B follows A, starting at A gives the chain A, B; the next target
            // is A again, so the loop stops and B is returned.
            if (chain.contains(target))
                break;
            chain << target;
        }
        return chain.last();
    }
    for (OxSkeleton* other : oxScene->getSkeletonList())
        if (other->getFollowTarget() == skeleton)
            return skeleton;
    return nullptr;
}

void OxMorphFollowerAction::runMorphFollower()
{
    if (!m_root)
        return;
    // Created before anything changes, so that the hold spans the whole run. accept is also
    // reached after a cancelled run, with the morphs copied up to that point.
    OxUndoStackHold hold;
    Tally tally;
    processFollowers(collectFollowers(), tally);
    hold.accept(tr("Morph Follower"));
    if (tally.copiedMorphs == 0 && !oxApp->progressIsCancelled())
        reportNothingCopied(tally);
}

void OxMorphFollowerAction::reportNothingCopied(const Tally& tally) const
{
    const QString figure = m_root->getLabel();
    QString why;
    // The counters are tested in the order the work is done, so the message names the first stage
    // that came to nothing. With 12 following bones, 3 dialled morphs and none copied, the last
    // message is chosen.
    if (tally.followingBones == 0)
        why = tr("No item follows %1 bone by bone: import a conforming item with %1 selected.").arg(figure);
    else if (tally.dialledMorphs == 0)
        why = tr("No morph of %1 is dialled that its items do not have yet: dial a morph on %1 first.").arg(figure);
    else
        why = tr("No vertex of the items fit to %1 lies within reach of its dialled morphs.").arg(figure);
    OxMessageBox::information(oxApp ? oxApp->getDialogParent() : nullptr, tr("Morph Follower"), why);
}

// Takes direct followers of the root only; a skeleton that follows one of them is not in the list.
QList<OxSkeleton*> OxMorphFollowerAction::collectFollowers() const
{
    QList<OxSkeleton*> followers;
    for (OxSkeleton* skeleton : oxScene->getSkeletonList())
        if (skeleton->getFollowTarget() == m_root)
            followers << skeleton;
    return followers;
}

// Progress is nested three deep: run, item and bone. Cancelling breaks out of the loops but not
// past the finishProgress calls, so each startProgress keeps its partner; an early return here
// would leave one open.
void OxMorphFollowerAction::processFollowers(const QList<OxSkeleton*>& followers, Tally& tally)
{
    oxApp->startProgress(tr("Processing morph follower data..."), 0, true, false);
    for (OxSkeleton* follower : followers) {
        if (oxApp->progressIsCancelled())
            break;
        const QString label = follower->getLabel();
        QList<OxBone*> bones;
        follower->getAllBones(bones);
        oxApp->startProgress(tr("Processing bone data for %1...").arg(label), bones.size(), true, false);
        for (OxBone* bone : qAsConst(bones)) {
            if (oxApp->progressIsCancelled())
                break;
            oxApp->startProgress(tr("Processing morph data for %1: %2").arg(label, bone->getLabel()), 0, true, false);
            followBoneMorphs(bone, follower, tally);
            oxApp->finishProgress();
            oxApp->stepProgress(1);
        }
        oxApp->finishProgress();
        oxApp->stepProgress(1);
    }
    oxApp->finishProgress();
}

void OxMorphFollowerAction::followBoneMorphs(OxBone* bone, OxSkeleton* follower, Tally& tally)
{
    // The bone of the figure that this item bone is posed by; without one there is nothing to copy
    // from.
    const OxBone* figureBone = bone->getPoseBone();
    OxObject* itemObject = bone->getObject();
    if (!figureBone || !itemObject || !figureBone->getObject())
        return;
    const BonePolyMesh itemMesh(bone);
    const BonePolyMesh figureMesh(figureBone);
    if (!itemMesh.get() || !figureMesh.get())
        return;
    // Counted only once both meshes exist, so that bones without usable geometry do not count as
    // following.
    ++tally.followingBones;
    // Depends on the two meshes alone, so it is computed once per bone and reused for each morph.
    const OxFollowWeights weights = findNearestFigureVertices(*figureMesh.get(), *itemMesh.get());
    const OxObject* figureObject = figureBone->getObject();
    for (int i = 0; i < figureObject->getNumModifiers(); ++i) {
        const auto* morph = qobject_cast<const OxMorph*>(figureObject->getModifier(i));
        // Skipping names the item already has keeps a second run from stacking another copy of the
        // same morph.
        if (!morph || qobject_cast<OxMorph*>(itemObject->findModifier(morph->getName())))
            continue;
        const OxFloatProperty* channel = morph->getValueChannel();
        // Dialled means away from the default, not away from zero: with a default of 0, a value of
        // 0.6 or -0.2 counts.
        if (channel->getValue() == channel->getDefaultValue())
            continue;
        ++tally.dialledMorphs;
        std::unique_ptr<OxMorph> followed(transferMorph(*morph, weights, itemMesh.get()->getNumVertices()));
        // A morph that moves no vertex of the item is nothing to copy.
        const QVector<OxVec3>& deltas = followed->getDeltas()->getDeltaVectors();
        if (std::none_of(deltas.begin(), deltas.end(), [](const OxVec3& delta) { return delta.length() > 0.0f; }))
            continue;
        // Done while the unique_ptr still owns the morph; release on the next line then hands it
        // to the item's object. A morph skipped above is deleted by the pointer instead.
        addControlLink(follower, followed->getValueChannel(), morph->getName(), channel->getValue());
        itemObject->addModifier(followed.release(), -1);
        ++tally.copiedMorphs;
    }
}

void OxMorphFollowerAction::addControlLink(OxSkeleton* follower, OxFloatProperty* channel, const QString& name, float dialled)
{
    // One control per morph name serves the whole follower: the first bone creates it and later
    // bones find it, so a morph copied to three bones has one control and three links. A control
    // that is found keeps its value.
    auto* control = qobject_cast<OxFloatProperty*>(follower->findProperty(name));
    if (!control) {
        control = new OxFloatProperty(name, false, true);
        control->setLabel(name);
        control->setPath(QStringLiteral("Morph Follower"));
        control->setDisplayAsPercent(true);
        control->setMinMax(-1.0f, 1.0f);
        if (follower->addProperty(control) != OxElement::PropertyAdded) {
            // The follower did not take the property, so it is still ours to delete. Returning
            // here leaves the copied morph without a link and its own channel visible.
            delete control;
            qWarning("Morph Follower: Error adding control property to node. Control link could not be created.");
            return;
        }
        // The item takes the shape the figure shows.
        control->setValue(dialled);
    }
    channel->insertController(new OxERCLink(OxERCLink::DeltaAdd, control, 1.0f, 0.0f), -1);
    // The bone's channel is now driven by the control, so only the control is left to show.
    channel->setHidden(true);
}
