// Deformers: bases, deformers and zones tied together by actor keywords, and
// the deformer modifiers of the nodes they affect.
#include "oxpz3importer.h"

#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxobjreader.h"
#include "oxpz3deformerchannelitem.h"
#include "oxpz3keyword.h"
#include "oxpz3nodeitem.h"
#include "oxskeleton.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"

#include <cstring>

// Connects deformers with their bases, zones and the nodes they affect. Modifiers are looked up or
// made by node and name in findOrCreateDeformerModifier, which records them in m_deformerChannels.
// A deformer channel makes such a record current in m_curDeformer and switches the parse mode,
// after which parseDeformerChannelBody fills it and setDeformerProp gives it its deformer. Actor
// lines go to parseDeformerActorLine instead, which finds its partners by name in m_sceneItems, so
// an item must be listed there before a line can refer to it.
OxPz3DeformerChannelItem* OxPZ3Importer::findOrCreateDeformerModifier(OxNode* node, const QString& name)
{
    for (const std::unique_ptr<OxPz3DeformerChannelItem>& record : m_deformerChannels) {
        if (record->node == node && record->modifier->getName() == name)
            return record.get();
    }
    OxObject* object = node ? node->getObject() : nullptr;
    if (!object)
        return nullptr;
    OxWarpenModifier* modifier = nullptr;
    // A modifier already on the object is adopted, the first of that name, so that reading a file
    // onto it does not add a second one.
    for (int i = 0; i < object->getNumModifiers() && !modifier; ++i) {
        auto* candidate = qobject_cast<OxWarpenModifier*>(object->getModifier(i));
        if (candidate && candidate->getName() == name)
            modifier = candidate;
    }
    if (!modifier) {
        // When applying to existing content, nothing new is added unless the read is on a follow
        // target. Callers must therefore expect null even for a node that has an object.
        if (m_applyToExisting && !m_onFollowTarget)
            return nullptr;
        modifier = new OxWarpenModifier();
        modifier->setName(name);
        // The new modifier goes behind the deformer modifiers at the head of the list and before
        // the first modifier of another kind: with two of them in front, the index is 2.
        int index = 0;
        while (index < object->getNumModifiers() && object->getModifier(index)->inherits("OxWarpenModifier"))
            ++index;
        object->addModifier(modifier, index);
    }
    // Each record is allocated on its own, so pointers such as m_curDeformer stay valid when the
    // container grows.
    m_deformerChannels.push_back(std::make_unique<OxPz3DeformerChannelItem>(OxPz3DeformerChannelItem{modifier, node}));
    return m_deformerChannels.back().get();
}

// Starts a deformer channel on the current node. If the node has no object or no modifier can be
// had, the mode becomes SkipMode and the line still counts as read; only a missing name is an
// error.
bool OxPZ3Importer::deformerPropChannel(char** tokens, int count)
{
    // Cleared first, so that a channel that fails to start cannot leave the modifier of the
    // previous one current.
    m_curDeformer = nullptr;
    if (m_curNode && m_curNode->getObject()) {
        if (count < 2) {
            reportError(tr("No deformer name was specified"));
            return false;
        }
        QString name = resolveStringRes(tokens, 1, count);
        splitFigureNumber(name);
        m_curDeformer = findOrCreateDeformerModifier(m_curNode, name);
        m_curProperty = m_curDeformer ? m_curDeformer->modifier->getValueChannel() : nullptr;
        if (m_curDeformer) {
            m_parseMode = DeformerChannelBodyMode;
            return true;
        }
    }
    m_parseMode = SkipMode;
    return true;
}

bool OxPZ3Importer::parseDeformerChannelBody(char** tokens, int count)
{
    const char* keyword = tokens[0];
    bool ok = true;
    // Either helper may take the line, and ok then carries its result. The second is tried only if
    // the first did not take it.
    if (parseCommonBodyLine(tokens, count, false, ok) || parseKeysHiddenOrValueOp(tokens, count, ok))
        return ok;
    if (oxpz3IsKeyword(keyword, "name")) {
        if (count < 2)
            reportNote(tr("No name specified"));
        else if (m_curProperty)
            m_curProperty->setLabel(resolveStringRes(tokens, 1, count));
    } else if (oxpz3IsKeyword(keyword, "deformerProp")) {
        if (count < 2) {
            reportError(tr("No name for deformer prop was specified"));
            return false;
        }
        setDeformerProp(resolveStringRes(tokens, 1, count));
    }
    return true;
}

// Looks for the deformer in the figure the name refers to, then among the scene items. A node that
// is not an OxWarpen leaves the modifier as it was.
void OxPZ3Importer::setDeformerProp(const QString& text)
{
    QString name = text;
    // splitFigureNumber shortens name in place, while text keeps the full spelling for the second
    // attempts below.
    const int number = splitFigureNumber(name);
    if (name == QLatin1String("UNIVERSE"))
        return;
    OxNode* found = nullptr;
    if (OxNode* figure = getFigureItem(number, false)) {
        found = figure->findNodeChild(name, true);
        if (!found)
            found = figure->findNodeChild(text, true);
    }
    if (!found) {
        for (const OxPz3SceneItem& item : qAsConst(m_sceneItems)) {
            const QString itemName = item.name.isEmpty() ? item.node->getLabel() : item.name;
            // A match on the shortened name replaces an earlier find, so the last such item wins.
            // A match on the full text counts only while nothing has been found.
            if (itemName == name || (!found && itemName == text))
                found = item.node;
        }
    }
    auto* warpen = qobject_cast<OxWarpen*>(found);
    if (warpen && m_curDeformer)
        m_curDeformer->modifier->setWarpen(warpen);
}

// Which keywords have an effect depends on the class of the current node: falloff lines need a
// zone, baseProp and addZone a deformer, deformerProp a base. Other lines return true without
// effect.
bool OxPZ3Importer::parseDeformerActorLine(char** tokens, int count)
{
    const char* keyword = tokens[0];
    auto* warpen = qobject_cast<OxWarpen*>(m_curNode);
    auto* zone = qobject_cast<OxWarpenZone*>(m_curNode);
    auto* base = qobject_cast<OxWarpenBase*>(m_curNode);
    if (zone && oxpz3IsKeyword(keyword, "newFalloffCurve")) {
        // The old curve has to go before the falloffCpt lines arrive, since each of those only
        // inserts one more point.
        zone->getSpline().clear();
        return true;
    }
    if (zone && count >= 3 && oxpz3IsKeyword(keyword, "falloffCpt")) {
        zone->getSpline().insertPoint(OxObjReader::parseObjNumber(tokens[1]), OxObjReader::parseObjNumber(tokens[2]));
        return true;
    }
    const bool baseProp = warpen && oxpz3IsKeyword(keyword, "baseProp");
    const bool addZone = warpen && oxpz3IsKeyword(keyword, "addZone");
    const bool deformerProp = base && oxpz3IsKeyword(keyword, "deformerProp");
    const bool target = oxpz3IsKeyword(keyword, "deformTarget");
    if (!baseProp && !addZone && !deformerProp && !target)
        return true;
    const QString text = resolveStringRes(tokens, 1, count);
    QString itemName = text;
    splitFigureNumber(itemName);
    // The nodes of the scene items of that name and class.
    const auto itemNodes = [this](const QString& name, const char* className) {
        QList<OxNode*> nodes;
        for (const OxPz3SceneItem& item : qAsConst(m_sceneItems)) {
            if (item.name == name && item.node->inherits(className))
                nodes.append(item.node);
        }
        return nodes;
    };
    if (baseProp) {
        for (OxNode* node : itemNodes(itemName, "OxWarpenBase"))
            warpen->setBase(qobject_cast<OxWarpenBase*>(node));
    } else if (addZone) {
        for (OxNode* node : itemNodes(itemName, "OxWarpenZone"))
            warpen->setZone(qobject_cast<OxWarpenZone*>(node));
    } else if (deformerProp) {
        for (OxNode* node : itemNodes(text, "OxWarpen")) {
            // The deformer is taken from its old parent before it is added to the base, so that it
            // is not a child of both.
            if (OxNode* oldParent = node->getNodeParent())
                oldParent->removeNodeChild(node, false);
            base->addNodeChild(node, false);
            qobject_cast<OxWarpen*>(node)->setBase(base);
        }
    } else {
        deformTarget(itemName);
    }
    return true;
}

// Puts a modifier on the target within the selected figure, named after the object of the current
// node. Only an OxWarpen is also set as its deformer; for other nodes the modifier is found or
// made and left at that.
void OxPZ3Importer::deformTarget(const QString& name)
{
    // Outside a follow target, the current node must have a parent in its joint record. The order
    // of the tests keeps jointRecord from being called with null.
    if (!m_curNode || (!m_onFollowTarget && !jointRecord(m_curNode)->parent))
        return;
    OxNode* figure = getSelectedFigure();
    if (!figure)
        return;
    // The figure is compared by name first because the search below it is for its children.
    OxNode* target = name != figure->getName() ? figure->findNodeChild(name, true) : figure;
    if (!target)
        return;
    const QString modifierName = m_curNode->getObject() ? m_curNode->getObject()->getName() : QString();
    OxPz3DeformerChannelItem* record = findOrCreateDeformerModifier(target, modifierName);
    if (record && m_curNode->inherits("OxWarpen"))
        record->modifier->setWarpen(qobject_cast<OxWarpen*>(m_curNode));
}
