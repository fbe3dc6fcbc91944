/*
 * Bakes the effect of the warpens on the selected nodes into morphs. For each node it deforms a
 * copy of the mesh with the node's warpen modifiers and stores the vertex differences as a new
 * morph, if there are any. Options add a shared control on the figure, set the morph to full
 * strength, or remove the baked modifiers. The warpens met on the way are gathered in m_warpens,
 * and deleteBakedWarpens goes through them after the last node.
 */
#include "oxmorphspawner.h"

#include "oxapp.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxinputbox.h"
#include "oxmessagebox.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostackhold.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpeneredits.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"

#include <QCoreApplication>
#include <QListIterator>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// True as soon as one selected node has an object that passes the test; nodes without an object
// are skipped.
bool anySelectedObject(const std::function<bool(const OxObject&)>& test)
{
    for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();) {
        const OxObject* object = it.next()->getObject();
        if (object && test(*object))
            return true;
    }
    return false;
}

// The index test skips null and nodes no longer in the scene, such as those that went together
// with their parent.
void deleteFromScene(OxNode* node)
{
    if (node && oxScene->getNodeIndex(node) >= 0)
        oxScene->deleteNode(node);
}

// The buttons of the "Delete Active Warpener" question, in order, by the
// codes of the standard buttons of the same meaning.
const QMessageBox::StandardButton kDeleteAnswers[] = {QMessageBox::YesToAll, QMessageBox::Yes, QMessageBox::No,
                                                      QMessageBox::NoToAll};

} // namespace

QMessageBox::StandardButton OxMorphSpawner::askDeleteActive(const OxWarpen& warpen)
{
    const int index = OxMessageBox::askChoice(
        QMessageBox::Warning, OxWarpenerEdits::dialogParent(), tr("Delete Active Warpener"),
        tr("The Warpener \"%1\" still affects some nodes.\n Do you want to delete it anyway?").arg(warpen.getName()),
        {tr("Yes to All"), tr("Yes"), tr("No"), tr("No to All")}, 0, 2);
    // An index outside the table gives NoButton, which deleteBakedWarpens takes as a no for this
    // warpen alone.
    return index >= 0 && index < 4 ? kDeleteAnswers[index] : QMessageBox::NoButton;
}

void OxMorphSpawner::run()
{
    if (oxScene->getNumSelectedNodes() == 0)
        return OxWarpenerEdits::selectionError(tr("This action requires an item within the scene to be selected."));
    if (!anySelectedObject([](const OxObject& object) { return !OxWarpenerEdits::warpenModifiersOf(&object).isEmpty(); })) {
        OxMessageBox::information(OxWarpenerEdits::dialogParent(), tr("No Warpens on selected nodes!"),
                                  tr("None of the selected nodes have a Warpen applied. Nothing to spawn morph from."));
        return;
    }
    if (!askMorphName())
        return;
    // Opened after the checks and the name question, so cancelling those leaves the undo stack
    // alone. Changes to all nodes and the deletions form one undo step.
    OxUndoStackHold hold;
    for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();)
        spawnOn(it.next());
    if (m_options.deleteAppliedWarpens)
        deleteBakedWarpens();
    hold.accept(tr("Spawn Morph from Warpener(s)"));
}

bool OxMorphSpawner::askMorphName()
{
    // Asks again until no selected object has a modifier of that name, since every one of them may
    // receive the new morph under it.
    do {
        bool ok = false;
        m_name = OxInputBox::getText(OxWarpenerEdits::dialogParent(), tr("Spawn Morph(s) on Selected Node(s)"),
                                     tr("Enter a unique Morph name:"), QString(), &ok);
        if (!ok)
            return false;
    } while (anySelectedObject([this](const OxObject& object) { return object.findModifier(m_name) != nullptr; }));
    return true;
}

void OxMorphSpawner::spawnOn(OxNode* node)
{
    OxObject* object = node->getObject();
    if (!object)
        return;
    const QList<OxWarpenModifier*> modifiers = OxWarpenerEdits::warpenModifiersOf(object);
    // Gathered before the early returns below, so a warpen is considered for deletion even if this
    // node gets no morph. The contains test lists a warpen shared by several nodes once.
    for (OxWarpenModifier* modifier : modifiers)
        if (modifier->getWarpen() && !m_warpens.contains(modifier->getWarpen()))
            m_warpens << modifier->getWarpen();
    const OxVertexMesh* geometry = object->getGeometry();
    if (!geometry)
        return;
    // A copy of its own: the shape's mesh must stay as it is. The modifiers
    // see the rest-space positions, as they do when the node is evaluated.
    const std::unique_ptr<OxVertexMesh> deformed(geometry->clone());
    const OxTime time = oxScene->getTime();
    for (const OxWarpenModifier* modifier : modifiers)
        modifier->apply(*deformed, *node, time);
    OxMorphDeltas* deltas = computeMorphDeltas(*geometry, *deformed);
    // Without a difference to store there is no morph, and the node keeps its warpen modifiers.
    if (!deltas)
        return;
    deltas->setName(m_name);
    auto* morph = new OxMorph(deltas);
    morph->setName(m_name);
    morph->getValueChannel()->setLabel(m_name);
    object->addModifier(morph, -1);
    // With a root control the strength is set on that control and not here, as the morph's channel
    // is then driven by the link.
    if (m_options.createRootControl)
        addRootControl(node, morph);
    else if (m_options.applySpawnedMorph)
        morph->getValueChannel()->setValue(1.0f);
    if (m_options.deleteAppliedWarpens)
        // Removing takes a modifier off its deformer's list; it keeps its
        // deformer so that Undo brings back a working modifier.
        for (int i = modifiers.size() - 1; i >= 0; --i)
            object->removeModifier(modifiers[i]);
}

// Nodes of one figure share a single control: the first creates it, and later ones find it by name
// and only add their link.
void OxMorphSpawner::addRootControl(OxNode* node, OxMorph* morph)
{
    OxSkeleton* figure = node->getSkeleton();
    if (!figure)
        return;
    auto* root = qobject_cast<OxFloatProperty*>(figure->findProperty(m_name));
    if (!root) {
        root = new OxFloatProperty(m_name, true, false, 0.0f);
        root->setPath(QStringLiteral("Morphs"));
        root->setDisplayAsPercent(false);
        figure->addProperty(root);
        root->setIsUserProperty(true);
    }
    auto* link = new OxERCLink(root, 1.0f, 0.0f);
    link->setName(QStringLiteral("Root Morph Control"));
    morph->getValueChannel()->insertController(link, -1);
    if (m_options.applySpawnedMorph)
        root->setValue(1.0f);
}

// Gives the offset of each moved vertex, or null when none moved or the counts differ; spawnOn
// passes the result on to the morph. The threshold applies to each axis, not to the length:
// (0.0009, 0.0009, 0.0009) is skipped, (0, 0.002, 0) is kept.
OxMorphDeltas* OxMorphSpawner::computeMorphDeltas(const OxVertexMesh& undeformed, const OxVertexMesh& deformed)
{
    if (undeformed.getNumVertices() != deformed.getNumVertices()) {
        if (oxApp)
            oxApp->statusLine(tr("Vertex Count mismatch - delta calculation failed."), true);
        return nullptr;
    }
    const float threshold = 0.001f;
    OxMorphDeltas* deltas = nullptr;
    for (int i = 0; i < undeformed.getNumVertices(); ++i) {
        const OxVec3 delta = deformed.getVertex(i) - undeformed.getVertex(i);
        if (std::fabs(delta.x) <= threshold && std::fabs(delta.y) <= threshold && std::fabs(delta.z) <= threshold)
            continue;
        if (!deltas)
            deltas = new OxMorphDeltas(QString(), undeformed.getNumVertices());
        deltas->addDelta(i, delta.x, delta.y, delta.z, false);
    }
    return deltas;
}

// Warpens without modifiers go without a question; for the others the user is asked until an
// answer for all. With A and C in use and B unused, C is asked first, and "No to All" keeps C and
// A but still deletes B.
void OxMorphSpawner::deleteBakedWarpens()
{
    bool yesToAll = false;
    bool noToAll = false;
    for (int i = m_warpens.size() - 1; i >= 0; --i) {
        OxWarpen* warpen = m_warpens[i];
        bool remove = warpen->getNumModifiers() == 0 || yesToAll;
        if (!remove && !noToAll) {
            const QMessageBox::StandardButton answer = askDeleteActive(*warpen);
            yesToAll = answer == QMessageBox::YesToAll;
            noToAll = answer == QMessageBox::NoToAll;
            remove = yesToAll || answer == QMessageBox::Yes;
        }
        if (!remove)
            continue;
        // The zone and the deformer usually hang below the base.
        OxWarpenZone* zone = warpen->getZone();
        // The zone is fetched before this, as deleting the base may take the warpen along.
        // deleteFromScene then passes over what has already left the scene.
        deleteFromScene(warpen->getBase());
        deleteFromScene(zone);
        deleteFromScene(warpen);
    }
}
