/*
 * Decides whether a figure may join a mix and builds its share of the base skeleton. The checks
 * run from mixRefusal down through bonesMatch to jointsMatch, and canMix only asks whether the
 * refusal text is empty. addFigureToMix does not run them itself: it needs a base that already
 * carries a hub, makes the figure's control and hands over to blendFigure. There the deformer
 * copies and missing properties come before the bones and the links come last, because later
 * stages look up by name what earlier ones put on the base.
 */
#include "oxaddfigure.h"

#include "oxapp.h"
#include "oxblendbone.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxclassfactory.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxmixproperties.h"
#include "oxmixredrawlock.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxrigblend.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

#include <QCoreApplication>
#include <QList>
#include <exception>

namespace {

// A node made to copy another: hidden state, label and name, in that order.
template <class T> T* copyNamed(const OxNode* source)
{
    auto* copy = new T;
    copy->setHidden(source->isHidden(), false);
    copy->setLabel(source->getLabel());
    // The copy must keep the original's name: blendBone finds it among the base skeleton's
    // children by that name.
    copy->setName(source->getName());
    return copy;
}

void copyVisibility(const OxNode* source, OxNode* target)
{
    target->getVisibilityControl()->copyValueFrom(source->getVisibilityControl());
}

// The base's copy of one of the figure's deformers with its base and zone,
// hung under the base skeleton; bone blending moves it to its bone.
void copyDeformer(OxSkeleton* base, OxWarpen* deformer)
{
    OxWarpenBase* anchor = deformer->getBase();
    OxWarpenZone* zone = deformer->getZone();
    // A deformer lacking its base or its zone is left out before anything is made, so no partial
    // set reaches the scene.
    if (!anchor || !zone)
        return;
    auto* newAnchor = copyNamed<OxWarpenBase>(anchor);
    auto* newZone = copyNamed<OxWarpenZone>(zone);
    newZone->getSpline() = zone->getSpline();
    auto* newDeformer = copyNamed<OxWarpen>(deformer);
    oxScene->addNode(newDeformer);
    oxScene->addNode(newZone);
    oxScene->addNode(newAnchor);
    newDeformer->setBase(newAnchor);
    newDeformer->setZone(newZone);
    newDeformer->copyFrom(deformer);
    newZone->copyFrom(zone);
    newAnchor->copyFrom(anchor);
    // A deformer that hangs under its own base keeps that place and needs its transform now, since
    // blendBone visits only the direct children of a figure bone. Nodes directly under a bone get
    // theirs there, after the move.
    if (anchor->isNodeChild(deformer)) {
        newAnchor->addNodeChild(newDeformer, false);
        copyNodeTransform(deformer, newDeformer);
    } else {
        base->addNodeChild(newDeformer, false);
    }
    base->addNodeChild(newZone, false);
    base->addNodeChild(newAnchor, false);
    copyVisibility(deformer, newDeformer);
    copyVisibility(zone, newZone);
    copyVisibility(anchor, newAnchor);
}

// The deformer copies, the missing properties, the bones, the skeletons'
// rigging and the links, each step counted in the progress.
void blendFigure(OxSkeleton* base, OxSkeleton* figure, OxFloatProperty* control, OxFigureMixerHub* hub,
                 const QList<OxNode*>& descendants, const QList<OxBone*>& bones)
{
    // Steps count every descendant, deformer or not, to agree with the total that addFigureToMix
    // announces.
    for (OxNode* node : descendants) {
        if (auto* deformer = qobject_cast<OxWarpen*>(node))
            copyDeformer(base, deformer);
        oxApp->stepProgress();
    }
    copyMissingProperties(figure, base);
    for (OxBone* bone : bones) {
        // A figure bone without a namesake in the base is passed over but still counted.
        if (OxBone* baseBone = base->findBone(bone->getName()))
            OxFigureMixerHub::addBlendBone(base, bone, baseBone, control, hub);
        oxApp->stepProgress();
    }
    blendRigProperties(figure, base, control, base->getName());
    // A link may run between two nodes, so this second walk waits until every bone is blended and
    // both ends can have counterparts. A node without a namesake in the base gives null, which
    // both transfers turn away.
    for (OxNode* node : descendants) {
        transferLinks(control, figure, base, base->findNodeChild(node->getName(), true), node);
        transferPropertyLinks(control, figure, base, base->findNodeChild(node->getName(), true), node);
        oxApp->stepProgress();
    }
    // The two skeletons are paired by hand, as their names differ and a lookup by name would not
    // join them.
    transferLinks(control, figure, base, base, figure);
    transferPropertyLinks(control, figure, base, base, figure);
}

} // namespace

// The first test that fails supplies the text. The null test has to lead because the others read
// both skeletons, and the walk over the bones, the costliest, comes last.
QString mixRefusal(const OxSkeleton* base, const OxSkeleton* candidate)
{
    const auto say = [](const char* text) { return QCoreApplication::translate("OxFigureMixer", text); };
    if (!base || !candidate)
        return say("There is no figure to mix.");
    if (base == candidate)
        return say("%1 is the base figure itself.").arg(base->getLabel());
    if (base->getName() == candidate->getName())
        return say("%1 is another copy of the same figure as %2 (both are \"%3\"); a figure mixed with itself "
                   "does not change.")
            .arg(candidate->getLabel(), base->getLabel(), base->getName());
    if (candidate->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)))
        return say("%1 is a mix itself.").arg(candidate->getLabel());
    // A property of the candidate's name on the base is taken as the sign that the figure was
    // added before.
    if (base->findProperty(candidate->getName()))
        return say("%1 is already in the mix.").arg(candidate->getLabel());
    QList<OxBone*> baseBones, candidateBones;
    base->getAllBones(baseBones);
    candidate->getAllBones(candidateBones);
    // The loop below asks only for the base's bones: with 60 in the base and 62 in the candidate
    // it could find all 60 and miss the other two.
    if (baseBones.size() != candidateBones.size())
        return say("%1 has %2 bones, %3 has %4.")
            .arg(candidate->getLabel())
            .arg(candidateBones.size())
            .arg(base->getLabel())
            .arg(baseBones.size());
    for (const OxBone* bone : qAsConst(baseBones))
        if (!bonesMatch(bone, candidate->findBone(bone->getName())))
            return say("The bone \"%1\" of %2 differs from that of %3 (missing, or another mesh or joint).")
                .arg(bone->getName(), candidate->getLabel(), base->getLabel());
    return QString();
}

bool canMix(const OxSkeleton* base, const OxSkeleton* candidate)
{
    return mixRefusal(base, candidate).isEmpty();
}

bool bonesMatch(const OxBone* a, const OxBone* b)
{
    if (!a || !b)
        return false;
    // Two hidden bones match whatever they hold; when only one is hidden, the comparison goes on.
    if (a->isHidden() && b->isHidden())
        return true;
    // Level by level: both without the item match, one without it does not.
    const OxObject* objectA = a->getObject();
    const OxObject* objectB = b->getObject();
    if (!objectA || !objectB)
        return !objectA && !objectB;
    const OxShape* shapeA = objectA->getCurrentShape();
    const OxShape* shapeB = objectB->getCurrentShape();
    if (!shapeA || !shapeB)
        return !shapeA && !shapeB;
    const OxVertexMesh* meshA = shapeA->getGeometry();
    const OxVertexMesh* meshB = shapeB->getGeometry();
    if (!meshA || !meshB)
        return !meshA && !meshB;
    // A shape's geometry is always a vertex mesh here.
    if (meshA->getNumVertices() != meshB->getNumVertices())
        return false;
    return jointsMatch(OxPoserJoint::findJoint(a), OxPoserJoint::findJoint(b));
}

bool jointsMatch(const OxPoserJoint* a, const OxPoserJoint* b)
{
    if (!a || !b)
        return !a && !b;
    // Parameters found in one joint only do not count. If a has X and Y while b has X and Z, just
    // the types of X are compared.
    for (int i = 0; i < a->getNumParams(); ++i) {
        const OxPoserJointParam* param = a->getParam(i);
        const OxPoserJointParam* other = b->findJointParam(param->getName());
        if (other && other->type() != param->type())
            return false;
    }
    return true;
}

void copyMissingProperties(const OxElement* source, OxElement* target)
{
    if (!source || !target || !oxApp)
        return;
    for (const OxProperty* property : source->propertyList()) {
        if (target->findProperty(property->getName()))
            continue;
        // The copy must be of the property's own class, so the factory is looked up by the runtime
        // class name. Without a factory, or with an instance that is no property, the property is
        // skipped.
        const OxClassFactory* factory = oxApp->findClassFactory(QLatin1String(property->metaObject()->className()));
        QObject* instance = factory ? factory->newInstance() : nullptr;
        auto* copy = qobject_cast<OxProperty*>(instance);
        if (!copy) {
            delete instance;
            continue;
        }
        copy->copyValueFrom(property);
        copy->setName(property->getName());
        copy->setLabel(property->getLabel());
        copy->setHidden(property->isHidden());
        copy->setPath(property->getPath());
        // The copy belongs to this function until the target accepts it.
        if (target->addProperty(copy) != OxElement::PropertyAdded)
            delete copy;
    }
}

void addFigureToMix(OxSkeleton* base, OxSkeleton* figure)
{
    auto* hub = base && figure ? qobject_cast<OxFigureMixerHub*>(base->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)))
                               : nullptr;
    if (!hub || !oxApp)
        return;
    // The hub stays disarmed while the base is being changed; each way out below has to arm it
    // again.
    hub->setUpdateArmed(false);
    figure->setStorablePaths(oxApp->getDataFolderName());
    OxFloatProperty* control = makeFigureControl(figure);
    // Nothing is blended yet, so a refused control ends the work with only the control to delete,
    // and the hub never hears of it.
    if (base->addProperty(control) != OxElement::PropertyAdded) {
        delete control;
        hub->setUpdateArmed(true);
        return;
    }
    hub->addControl(control);
    {
        // The inner scope releases the redraw lock before the hub is armed.
        const OxMixRedrawLock redraws;
        QList<OxNode*> descendants;
        figure->getNodeChildren(descendants, true);
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        // Descendants count twice, once for deformers and once for links: 40 descendants and 25
        // bones make 105 steps.
        oxApp->startProgress(QStringLiteral("Adding figure %1...").arg(figure->getLabel()), 2 * descendants.size() + bones.size(),
                             false, false);
        try {
            blendFigure(base, figure, control, hub, descendants, bones);
        } catch (...) {
            // Swallowing the exception here lets the progress finish and the hub be armed on this
            // path too.
            qWarning("Error adding blend.");
        }
        oxApp->finishProgress();
    }
    hub->setUpdateArmed(true);
}
