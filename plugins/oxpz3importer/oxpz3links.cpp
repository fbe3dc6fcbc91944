// Value operations and linkParms: channels driven by channels of other
// actors, through ERC links and property links that never close a cycle.
#include "oxpz3importer.h"

#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxobjreader.h"
#include "oxpz3deformerchannelitem.h"
#include "oxscenekeys.h"
#include "oxskeleton.h"
#include "oxtextinputfile.h"
#include "oxwarpenmodifier.h"

#include <QSet>
#include <cstring>

namespace oxpz3links {

// The position of a keyword is the link type handed to OxERCLink, so this order must agree with
// the types of that class.
const char* const valueOpKeywords[] = {"valueOpDeltaAdd", "valueOpDivideInto", "valueOpDivideBy",
                                       "valueOpTimes",    "valueOpMinus",      "valueOpPlus"};

// Compares against the owner's own three position controls, not by name. A property whose owner is
// no node, such as a morph's, is not a translation.
bool isTranslation(const OxNumericProperty* property)
{
    const auto* node = qobject_cast<const OxNode*>(property->getOwner());
    return node &&
           (property == node->getXPosControl() || property == node->getYPosControl() || property == node->getZPosControl());
}

// The walk starts at the node itself, so a skeleton is its own figure. The result is null when no
// skeleton stands above the node.
OxNode* figureOf(OxNode* node)
{
    while (node && !node->inherits("OxSkeleton"))
        node = node->getNodeParent();
    return node;
}

// True when the property is one that every node has (a plain node has one of
// that name or label).
bool isStandardNodeProperty(const OxProperty* property)
{
    // Built once, on the first call, from a temporary node. The set holds copies of the texts, so
    // it outlives that node.
    static const QSet<QString> standard = [] {
        QSet<QString> texts;
        const OxNode plain;
        for (const OxProperty* p : plain.propertyList())
            texts << p->getName() << p->getLabel();
        return texts;
    }();
    return standard.contains(property->getName()) || standard.contains(property->getLabel());
}

// Moves a property from the general group to the morphs group; true when it moved.
bool moveToMorphGroup(OxProperty* property)
{
    // Null is accepted because callers pass getLinkProperty() unchecked. A property that has
    // already moved gives false, which is what ends the recursion of moveDriversToMorphs, even
    // where drivers form a loop.
    if (!property || property->getPath() != OxSceneKeys::kGeneralGroup)
        return false;
    property->setPath(OxSceneKeys::kMorphGroup);
    return true;
}

// The links come back in a list of their own, so a caller can remove a controller from the
// property while going through them.
QList<OxERCLink*> ercLinksOf(const OxProperty* property)
{
    QList<OxERCLink*> links;
    for (OxPropertyController* controller : property->controllerList()) {
        if (auto* link = qobject_cast<OxERCLink*>(controller))
            links.append(link);
    }
    return links;
}

} // namespace oxpz3links

using namespace oxpz3links;

int OxPZ3Importer::valueOpType(const char* keyword)
{
    for (int type = 0; type < 6; ++type) {
        if (std::strcmp(keyword, valueOpKeywords[type]) == 0)
            return type;
    }
    return -1;
}

// The operation's operands stand on the lines after the keyword: figure, actor, channel and, for a
// delta add, the factor. They are read here so that the caller's next line is the one after the
// whole operation.
bool OxPZ3Importer::parseValueOp(char** tokens, int count, int type)
{
    Q_UNUSED(tokens)
    Q_UNUSED(count)
    if (!m_curProperty) {
        reportError(QStringLiteral("No current channel for valueOp"));
        return false;
    }
    char* line[OxTextInputFile::MaxTokens];
    int lineCount = 0;
    readLine(line, lineCount); // the figure's name
    readLine(line, lineCount);
    QString actorName = resolveStringRes(line, 0, lineCount);
    // A negative number makes createERCLink search the current item instead of a numbered figure.
    const int figureNumber = splitFigureNumber(actorName);
    readLine(line, lineCount);
    if (lineCount == 0) {
        reportWarning(tr("Missing channel name for valueOp"));
        return true;
    }
    const QString channelName = resolveStringRes(line, 0, lineCount);
    float value = 1.0f;
    if (type == OxERCLink::DeltaAdd) {
        // The factor stays 1.0 unless this line is a deltaAddDelta with a value.
        readLine(line, lineCount);
        if (lineCount >= 2 && std::strcmp(line[0], "deltaAddDelta") == 0)
            value = OxObjReader::parseObjNumber(line[1]);
    }
    // A current property that is not numeric gets no link, but its lines have been read all the
    // same.
    if (auto* target = qobject_cast<OxNumericProperty*>(m_curProperty))
        createERCLink(target, figureNumber, actorName, channelName, value, type, nullptr, true);
    return true;
}

// Finds the source channel by item, actor and channel name, then makes `target` follow it.
// parseValueOp calls this while the file is still being read, when the source may not exist yet;
// such a link is queued in m_pendingLinks with a placeholder. finishLinks calls again with that
// placeholder as `existingLink` and `keepPlaceholder` false, which either completes it or removes
// it.
void OxPZ3Importer::createERCLink(OxNumericProperty* target, int figureNumber, const QString& actorName,
                                  const QString& channelName, float value, int type, OxERCLink* existingLink,
                                  bool keepPlaceholder)
{
    // When applying to an existing figure the selected one is searched, and the figure number in
    // the file plays no part.
    OxNode* item = m_applyToExisting ? getSelectedFigure() : figureNumber < 0 ? m_curItem : getFigureItem(figureNumber, false);
    OxNode* node = findNodeInItem(item, actorName);
    OxNumericProperty* source = item && node ? findSourceChannel(node, channelName) : nullptr;
    // A deformer's channel may be driven by an actor of the figure it warps, so that figure is
    // searched when the first node lacks the channel.
    if (node && !source && m_parseMode == DeformerChannelBodyMode && m_curDeformer) {
        OxNode* figure = figureOf(m_curDeformer->modifier->getWarpen());
        if (figure && (node = getNode(figure, actorName)))
            source = findSourceChannel(node, channelName);
    }
    if (!item || !node || !source) {
        if (existingLink)
            target->removeController(existingLink);
        if (keepPlaceholder) {
            auto* placeholder = new OxERCLink(type, nullptr, value, 0.0f);
            placeholder->setName(QStringLiteral("Place-holder ERC Control"));
            // Once inserted, the placeholder is the target's to hold and is filled in later as the
            // same object, not inserted anew. A refused one is still ours and must be deleted
            // here.
            if (target->insertController(placeholder))
                m_pendingLinks.append({target, figureNumber, actorName, channelName, value, type, placeholder});
            else
                delete placeholder;
        }
        return;
    }
    if (wouldCreateCycle(source, target)) {
        const OxElement* owner = target->getOwner();
        reportNote(tr("Attempted to create circular ERC: %1:%2 => %3:%4")
                       .arg(owner ? owner->getLabel() : QString(), target->getLabel(), actorName, channelName));
        return;
    }
    // A link of the same type from the same source is replaced, so reading the operation again
    // does not apply it twice.
    removeMatchingLink(target, type, source);
    // The factor carries a unit only when exactly one side is a translation. A rotation driving a
    // translation with 0.5 becomes 0.5 * PoserUnit, and the other way round 0.5 / PoserUnit.
    // Between two translations the units cancel out.
    if (isTranslation(target) && !isTranslation(source))
        value *= PoserUnit;
    else if (isTranslation(source) && !isTranslation(target))
        value /= PoserUnit;
    OxERCLink* link = existingLink;
    if (link) {
        link->setType(type);
        link->setScalar(value);
        if (!link->setProperty(source)) {
            target->removeController(link);
            return;
        }
    } else {
        link = new OxERCLink(type, source, value, 0.0f);
        if (!target->insertController(link)) {
            delete link;
            return;
        }
        if (target->getOwner() && target->getOwner()->inherits("OxMorph")) {
            // A channel that drives a morph goes to the morph group with it, and so does the
            // channel it is linked to. The channels behind them follow only when the move really
            // took place.
            if (moveToMorphGroup(source))
                moveDriversToMorphs(source);
            if (moveToMorphGroup(source->getLinkProperty()))
                moveDriversToMorphs(source->getLinkProperty());
        }
    }
    link->setName(QStringLiteral("Imported ERC Control"));
}

// Tries the most exact match first: the property or channel name, then a morph's name, a
// property's label, and last the label of a morph's value channel. The first hit wins, so a label
// never hides a name.
OxNumericProperty* OxPZ3Importer::findSourceChannel(OxNode* node, const QString& name)
{
    if (!node)
        return nullptr;
    if (m_applyToExisting) {
        if (auto* property = qobject_cast<OxNumericProperty*>(node->findProperty(name)))
            return property;
    } else {
        // Channels made by this read are known by the name the file gave them. The owner is
        // compared too, because different actors can have channels of the same name.
        for (const std::unique_ptr<OxChannelNameMap>& entry : m_channelNames) {
            auto* property = qobject_cast<OxNumericProperty*>(entry->property);
            if (property && entry->name == name && property->getOwner() == node)
                return property;
        }
    }
    OxObject* object = node->getObject();
    // Goes through the object's modifiers and gives the value channel of the first morph that
    // matches. Without an object the loop does not run and the result is null.
    const auto morphWhere = [object](const std::function<bool(const OxMorph*)>& matches) -> OxNumericProperty* {
        for (int i = 0; object && i < object->getNumModifiers(); ++i) {
            auto* morph = qobject_cast<OxMorph*>(object->getModifier(i));
            if (morph && matches(morph))
                return morph->getValueChannel();
        }
        return nullptr;
    };
    if (OxNumericProperty* byName = morphWhere([&name](const OxMorph* m) { return m->getName() == name; }))
        return byName;
    if (auto* byLabel = qobject_cast<OxNumericProperty*>(node->findPropertyByLabel(name)))
        return byLabel;
    return morphWhere([&name](const OxMorph* m) { return m->getValueChannel()->getLabel() == name; });
}

// Walks upstream from the source through its ERC drivers and link masters; meeting the target
// means the new link would close a loop. If A already drives B, a link from B to A is refused: the
// walk starts at B, finds A among its drivers, and A is the target.
bool OxPZ3Importer::wouldCreateCycle(OxNumericProperty* source, OxNumericProperty* target) const
{
    if (source == target)
        return true;
    OxTStack<OxNumericProperty*> stack(32);
    QSet<const OxNumericProperty*> seen;
    stack.push(source);
    // Pushes the drivers of `property`; true when one of them is the target.
    const auto drivenByTarget = [&](const OxNumericProperty* property) {
        for (const OxERCLink* link : ercLinksOf(property)) {
            OxNumericProperty* driver = link->getProperty();
            if (driver == target)
                return true;
            // Each driver is pushed once only, so the walk ends even when the existing links
            // already contain a loop.
            if (driver && !seen.contains(driver)) {
                seen.insert(driver);
                stack.push(driver);
            }
        }
        return false;
    };
    while (!stack.isEmpty()) {
        OxNumericProperty* property = stack.pop();
        if (OxNumericProperty* master = property->getLinkProperty()) {
            // The master's drivers are looked at here and join the stack, because what drives the
            // master also drives this property.
            if (master == target || drivenByTarget(master))
                return true;
        }
        if (drivenByTarget(property))
            return true;
    }
    return false;
}

// Removes the first match only. It is enough while each new link passes through here before it is
// inserted.
void OxPZ3Importer::removeMatchingLink(OxNumericProperty* target, int type, OxNumericProperty* source)
{
    for (OxERCLink* link : ercLinksOf(target)) {
        if (link->getType() == type && link->getProperty() == source) {
            target->removeController(link);
            return;
        }
    }
}

// Follows the drivers of a moved property upstream. A property that every node has ends the walk,
// so what drives it stays in its own group.
void OxPZ3Importer::moveDriversToMorphs(OxNumericProperty* property)
{
    if (isStandardNodeProperty(property))
        return;
    for (OxERCLink* link : ercLinksOf(property)) {
        OxNumericProperty* driver = link->getProperty();
        if (!driver)
            return;
        // Only channels that belong to a node are moved; a driver owned by a morph, for instance,
        // is passed over.
        if (!driver->getOwner() || !driver->getOwner()->inherits("OxNode"))
            continue;
        if (moveToMorphGroup(driver))
            moveDriversToMorphs(driver);
        if (moveToMorphGroup(driver->getLinkProperty()))
            moveDriversToMorphs(driver->getLinkProperty());
    }
}

// Normally the slave follows the master. When the slave has controllers the roles are exchanged:
// with master A and slave B, where B is driven by an ERC link, A is linked to B.
void OxPZ3Importer::applyLinkParm(const OxPz3LinkParm& record)
{
    const auto find = [this](OxNode* node, const QString& channel) {
        OxNumericProperty* property = findSourceChannel(node, channel);
        if (!property)
            reportNote(tr("Could not find property \"%1\" on node \"%2\" for linkParms")
                           .arg(channel, node ? node->getName() : QString()));
        return property;
    };
    OxNumericProperty* master = find(record.masterNode, record.masterChannel);
    OxNumericProperty* slave = master ? find(record.slaveNode, record.slaveChannel) : nullptr;
    // The master may already follow the slave, as after an exchange of roles; there is nothing
    // left to do then.
    if (!slave || master->getLinkProperty() == slave)
        return;
    // A slave already driven by a link leads instead, so that link keeps working.
    const bool reversed = slave->getNumControllers() > 0;
    OxNumericProperty* leader = reversed ? slave : master;
    OxNumericProperty* follower = reversed ? master : slave;
    // linkTo is tried only when no cycle would arise. A refusal by linkTo ends in the same note as
    // a cycle.
    if (!wouldCreateCycle(leader, follower) && follower->linkTo(leader))
        return;
    const auto side = [](const OxNumericProperty* property, const QString& channel) {
        const OxElement* owner = property->getOwner();
        return QStringLiteral("%1:%2").arg(owner ? owner->getLabel() : QString(), channel);
    };
    const QString leaderText = side(leader, reversed ? record.slaveChannel : record.masterChannel);
    const QString followerText = side(follower, reversed ? record.masterChannel : record.slaveChannel);
    reportNote(tr("Attempted to create a circular link: %1 <==> %2").arg(leaderText, followerText));
}

// ERC links are settled before the linkParms, because applyLinkParm chooses its leader by the
// slave's controllers, and unresolved placeholders would count among them.
void OxPZ3Importer::finishLinks()
{
    const QVector<OxPz3ERCLink> pending = m_pendingLinks;
    m_pendingLinks.clear();
    // With `keepPlaceholder` false nothing is queued again, so one pass settles every pending
    // link.
    for (const OxPz3ERCLink& link : pending)
        createERCLink(link.target, link.figureNumber, link.actorName, link.channelName, link.value, link.type, link.link, false);
    for (const OxPz3LinkParm& record : qAsConst(m_linkParms))
        applyLinkParm(record);
    m_linkParms.clear();
}
