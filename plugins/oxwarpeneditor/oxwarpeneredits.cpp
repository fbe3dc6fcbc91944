/*
 * Carries out the commands that create deformers and that attach them to or detach them from the
 * selected nodes. Each command first gathers what it needs from the selection or the scene, shows
 * a message and stops if there is nothing to work on, and asks the user where a choice is needed.
 * Only then does it open an OxUndoStackHold, make its changes and accept the hold under the name
 * of the step. The link between a node and a deformer is an OxWarpenModifier on the node's object.
 */
#include "oxwarpeneredits.h"

#include "oxapp.h"
#include "oxbox3.h"
#include "oxfloatproperty.h"
#include "oxinputbox.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxundostackhold.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenselectiondlg.h"
#include "oxwarpenzone.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <algorithm>

namespace {

// The deformers whose rows the user kept, in list order; empty when cancelled.
QList<OxWarpen*> chooseWarpens(const QList<OxWarpen*>& warpens, QStringList names, const QString& label)
{
    OxWarpenSelectionDlg dialog(names, label, true, OxWarpenerEdits::dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    QList<OxWarpen*> chosen;
    // Row i of the names belongs to deformer i, so both lists must keep the same order. An empty
    // name marks a dropped row, and value() also yields an empty one past the end of the list.
    for (int i = 0; i < warpens.size(); ++i)
        if (!names.value(i).isEmpty())
            chosen << warpens[i];
    return chosen;
}

// A deformer with its base and zone, the deformer and the zone below the
// base, which stands at the middle of the first selected item with geometry;
// the zone reaches over that item.
OxWarpen* makeWarpener(const QString& name, const QList<OxNode*>& nodes)
{
    auto* base = new OxWarpenBase(name + QStringLiteral("_Base"));
    // Nodes without an object, such as a selected skeleton, are passed over. If no node has one, a
    // default box is used, and an empty box leaves the position and scale controls as they were
    // constructed.
    auto it = std::find_if(nodes.begin(), nodes.end(), [](const OxNode* node) { return node->getObject(); });
    const OxBox3 box = it != nodes.end() ? (*it)->getWSBoundingBox() : OxBox3();
    if (!box.isEmpty()) {
        const OxVec3 centre = box.getCenter();
        base->getXPosControl()->setValue(centre.x);
        base->getYPosControl()->setValue(centre.y);
        base->getZPosControl()->setValue(centre.z);
    }
    auto* warpen = new OxWarpen;
    warpen->setName(name);
    // A box of 2 by 2 by 1 has a diagonal of 3, so the scale becomes 3 while the corners lie 1.5
    // from the middle.
    auto* zone = new OxWarpenZone(name + QStringLiteral("_Zone"));
    // The falloff reaches twice as far as the item's corners from its middle,
    // so that the whole item follows, its corners by half.
    if (!box.isEmpty())
        zone->getScaleControl()->setValue((box.getMax() - box.getMin()).length());
    base->addNodeChild(warpen);
    base->addNodeChild(zone);
    warpen->setBase(base);
    warpen->setZone(zone);
    // Only the base is handed to the scene; the deformer and the zone already hang below it as
    // children.
    oxScene->addNode(base);
    return warpen;
}

const char kNeedsSelection[] = "This action requires an item within the scene to be selected.";
const char kNeedsWarpener[] = "This action requires an item within the scene, with a Warpener, to be selected.";

} // namespace

QWidget* OxWarpenerEdits::dialogParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

QList<OxNode*> OxWarpenerEdits::selectedNodes()
{
    QList<OxNode*> nodes;
    for (QListIterator<OxNode*> it = oxScene->selectedNodeListIterator(); it.hasNext();)
        nodes << it.next();
    return nodes;
}

QList<OxWarpenModifier*> OxWarpenerEdits::warpenModifiersOf(const OxObject* object)
{
    QList<OxWarpenModifier*> modifiers;
    // A null object gives an empty list, so callers can pass a node's object without testing it.
    for (int i = 0; object && i < object->getNumModifiers(); ++i)
        if (auto* modifier = qobject_cast<OxWarpenModifier*>(object->getModifier(i)))
            modifiers << modifier;
    return modifiers;
}

void OxWarpenerEdits::selectionError(const QString& text)
{
    OxMessageBox::warning(dialogParent(), tr("Selection Error"), text);
}

QString OxWarpenerEdits::defaultWarpenerName()
{
    // Takes the lowest free number: with Warpener_1 and Warpener_3 in the scene, the name is
    // Warpener_2. Without a scene the first candidate is returned.
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("Warpener_%1").arg(number);
        if (!oxScene || !oxScene->findNode(name))
            return name;
    }
}

void OxWarpenerEdits::spawnWarpener()
{
    const QList<OxNode*> nodes = selectedNodes();
    if (nodes.isEmpty())
        return selectionError(tr(kNeedsSelection));
    // One suitable node is enough, and a skeleton counts although it may have no object of its
    // own.
    const bool anyGeometry = std::any_of(nodes.begin(), nodes.end(),
                                         [](const OxNode* node) { return node->inherits("OxSkeleton") || node->getObject(); });
    if (!anyGeometry)
        return selectionError(tr("This action requires an item within the scene, with geometry, to be selected."));
    bool ok = false;
    const QString name = OxInputBox::getText(dialogParent(), tr("Create a New Warpener on Selected Node(s)"),
                                             tr("Enter a unique Warpener name:"), defaultWarpenerName(), &ok);
    if (!ok)
        return;
    // Opened after the last check and dialog, so cancelling returns before anything has been
    // changed.
    OxUndoStackHold hold;
    OxWarpen* warpen = makeWarpener(name, nodes);
    // The list was copied before the new base, deformer and zone were made, so they are not among
    // the nodes treated here.
    for (OxNode* node : nodes)
        warpen->applyToNode(node);
    hold.accept(tr("Spawn Warpener"));
}

QString OxWarpenerEdits::uniqueModifierName(const QString& name, const OxObject* object)
{
    if (!object)
        return QString();
    QString candidate = name;
    // The suffix goes on the original name each time: if Bend and Bend_1 are taken, the result is
    // Bend_2, not Bend_1_1. Names are compared within this one object, so different objects may
    // use the same name.
    for (int suffix = 1; object->findModifier(candidate); ++suffix)
        candidate = QStringLiteral("%1_%2").arg(name).arg(suffix);
    return candidate;
}

void OxWarpenerEdits::addNodes()
{
    QList<OxWarpen*> warpens;
    QStringList labels;
    for (OxNode* node : oxScene->getNodeList())
        if (auto* warpen = qobject_cast<OxWarpen*>(node)) {
            // Both lists grow together, because chooseWarpens matches them by index.
            warpens << warpen;
            labels << warpen->getLabel();
        }
    if (warpens.isEmpty())
        return selectionError(tr(kNeedsSelection));
    const QList<OxWarpen*> chosen = chooseWarpens(warpens, labels, tr("Select the Warpener(s) to add to selected node(s):"));
    // Covers both cancelling and accepting with every row dropped.
    if (chosen.isEmpty())
        return;
    OxUndoStackHold hold;
    for (OxWarpen* warpen : chosen)
        for (OxNode* node : selectedNodes()) {
            OxObject* object = node->getObject();
            const QList<OxWarpenModifier*> existing = warpenModifiersOf(object);
            // Compares the deformer itself, not the modifier's name, so a renamed modifier still
            // counts and this command does not add the same deformer to an object twice.
            const bool applied = std::any_of(existing.begin(), existing.end(), [warpen](const OxWarpenModifier* modifier) {
                return modifier->getWarpen() == warpen;
            });
            if (!object || applied)
                continue;
            auto* modifier = new OxWarpenModifier;
            modifier->setName(uniqueModifierName(warpen->getName(), object));
            modifier->setWarpen(warpen);
            object->addModifier(modifier, 0);
        }
    hold.accept(tr("Add Node(s) to Warpener(s)"));
}

void OxWarpenerEdits::removeNodes()
{
    QList<OxWarpen*> warpens;
    QStringList names;
    for (OxNode* node : selectedNodes())
        for (OxWarpenModifier* modifier : warpenModifiersOf(node->getObject())) {
            OxWarpen* warpen = modifier->getWarpen();
            // Lists a deformer once even if several selected nodes use it. Modifiers without a
            // deformer are left out here, whereas removeAll takes them too.
            if (warpen && !warpens.contains(warpen)) {
                warpens << warpen;
                names << warpen->getName();
            }
        }
    if (warpens.isEmpty())
        return selectionError(tr(kNeedsWarpener));
    const QList<OxWarpen*> chosen = chooseWarpens(warpens, names, tr("Select the Warpener(s) to remove from selected node(s):"));
    if (chosen.isEmpty())
        return;
    OxUndoStackHold hold;
    for (OxWarpen* warpen : chosen) {
        // Copied out first, because removing a modifier may shorten the deformer's own list while
        // it is being walked by index.
        QList<OxWarpenModifier*> modifiers;
        for (int i = 0; i < warpen->getNumModifiers(); ++i)
            modifiers << warpen->getModifier(i);
        for (OxWarpenModifier* modifier : modifiers) {
            OxObject* object = modifier->getObject();
            OxNode* node = object ? object->getNode() : nullptr;
            // The deformer may also act on nodes that are not selected; their modifiers stay.
            if (node && oxScene->isNodeSelected(node))
                object->removeModifier(modifier);
        }
    }
    hold.accept(tr("Remove Node(s) from Warpener(s)"));
}

void OxWarpenerEdits::removeAll()
{
    // Collects every pair before removing any, since a removal during the walk would shift the
    // indices of the object's remaining modifiers and skip some.
    QList<QPair<OxWarpenModifier*, OxObject*>> found;
    for (OxNode* node : selectedNodes())
        for (OxWarpenModifier* modifier : warpenModifiersOf(node->getObject()))
            found.append({modifier, node->getObject()});
    if (found.isEmpty())
        return selectionError(tr(kNeedsWarpener));
    OxUndoStackHold hold;
    // qAsConst keeps the loop from detaching, and so copying, the list.
    for (const auto& pair : qAsConst(found))
        pair.second->removeModifier(pair.first);
    hold.accept(tr("Remove All Warpeners"));
}
