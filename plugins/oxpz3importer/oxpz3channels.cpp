// The channels block of a section: channel lines bound to properties, the
// channel bodies, and the lookups of nodes and channels by Poser name.
#include "oxpz3importer.h"

#include "oxbasiccamera.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxintproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxobjreader.h"
#include "oxpz3binmorph.h"
#include "oxpz3deformerchannelitem.h"
#include "oxpz3grouptree.h"
#include "oxpz3keyword.h"
#include "oxpz3morphitem.h"
#include "oxpz3nodeitem.h"
#include "oxscenekeys.h"
#include "oxskeleton.h"
#include "oxspotlight.h"
#include "oxwarpenzone.h"

#include <cstdlib>
#include <cstring>

namespace oxpz3channels {

float numberOf(const char* token)
{
    // Shares the OBJ reader's number parser, so numbers in channels and in geometry files are read
    // alike.
    return OxObjReader::parseObjNumber(token);
}

} // namespace oxpz3channels

using namespace oxpz3channels;

// Picks the channel's handler by keyword. A handler that takes the channel sets m_curProperty and
// a parse mode, and the lines that follow are then read as that channel's body. False is returned
// only when a handler returns it.
bool OxPZ3Importer::parsePoserChannels(char** tokens, int count)
{
    const char* keyword = tokens[0];
    // Only a warning: the line is still dispatched, so the branches below have to cope with a null
    // node.
    if (!m_curNode)
        reportWarning(QStringLiteral("NULL m_curNode"));
    if (oxpz3IsKeyword(keyword, "rotateX") || oxpz3IsKeyword(keyword, "rotateY") || oxpz3IsKeyword(keyword, "rotateZ"))
        return rotateChannel(tokens, count);
    // Compares just the first 9 characters, so one test covers the keywords of all axes.
    if (std::strncmp(keyword, "translate", 9) == 0)
        return translateChannel(tokens, count);
    static const char* const jointKeywords[] = {"jointX", "jointY",       "jointZ",       "twistX",      "twistY",
                                                "twistZ", "smoothScaleX", "smoothScaleY", "smoothScaleZ"};
    // The table holds three groups of three, so i / 3 gives the group: 0 for joint, 1 for twist, 2
    // for smoothScale. "twistZ" is entry 5 and gives 1. New entries must keep this grouping, and
    // the loop bound must follow the table.
    for (int i = 0; i < 9; ++i) {
        if (oxpz3IsKeyword(keyword, jointKeywords[i]))
            return jointParamChannel(tokens, count, i / 3);
    }
    if (oxpz3IsKeyword(keyword, "curve"))
        return curveChannel(tokens, count);
    if (std::strncmp(keyword, "propagatingScale", 16) == 0 || std::strncmp(keyword, "scale", 5) == 0)
        return scaleChannel(tokens, count);
    if (oxpz3IsKeyword(keyword, "kdRed"))
        return parseColorChannel(0);
    if (oxpz3IsKeyword(keyword, "kdGreen"))
        return parseColorChannel(1);
    if (oxpz3IsKeyword(keyword, "kdBlue"))
        return parseColorChannel(2);
    if (oxpz3IsKeyword(keyword, "kdIntensity"))
        return parseColorChannel(3);
    if (oxpz3IsKeyword(keyword, "targetGeom"))
        return targetGeomChannel(tokens, count);
    if (oxpz3IsKeyword(keyword, "focal")) {
        // The cast gives null for a null node, so inherits is reached only with a real one.
        if (auto* camera = qobject_cast<OxCamera*>(m_curNode); camera && m_curNode->inherits("OxBasicCamera")) {
            m_curProperty = camera->getFocalLengthChannel();
            m_parseMode = ChannelBodyMode;
        }
        return true;
    }
    if (oxpz3IsKeyword(keyword, "liteFalloffEnd")) {
        if (auto* spot = qobject_cast<OxSpotLight*>(m_curNode)) {
            m_curProperty = spot->getSpreadAngleControl();
            m_parseMode = ChannelBodyMode;
        }
        return true;
    }
    if (oxpz3IsKeyword(keyword, "groups"))
        return startGroups();
    if (oxpz3IsKeyword(keyword, "valueParm"))
        return parseValueParmChannel(tokens, count);
    if (oxpz3IsKeyword(keyword, "geomChan")) {
        if (!m_curNode) {
            reportWarning(tr("No current node for geomChan channel."));
            m_parseMode = SkipMode;
            return true;
        }
        OxObject* object = m_curNode->getObject();
        // A node without an object gives a null property. The body is read all the same, and its
        // lines then find nothing to set.
        m_curProperty = object ? object->getGeometryControl() : nullptr;
        m_parseMode = ChannelBodyMode;
        return true;
    }
    if (oxpz3IsKeyword(keyword, "deformerPropChan"))
        return deformerPropChannel(tokens, count);
    if (oxpz3IsKeyword(keyword, "pointAtParm")) {
        if (!m_curNode) {
            m_parseMode = SkipMode;
            return true;
        }
        m_curProperty = m_curNode->getPointAtControl();
        m_parseMode = ChannelBodyMode;
        return true;
    }
    // A channel of an unknown kind is skipped with its whole body, without a message.
    m_parseMode = SkipMode;
    return true;
}

bool OxPZ3Importer::parseValueParmChannel(char** tokens, int count)
{
    if (count < 2) {
        reportError(tr("No name was given for the valueParm channel"));
        return false;
    }
    if (!m_curNode) {
        m_parseMode = SkipMode;
        return true;
    }
    // The property may be null, for instance when existing nodes are being changed and lack the
    // channel. Body mode is entered anyway so that the channel's lines are consumed.
    m_curProperty = getValueProperty(m_curNode, resolveStringRes(tokens, 1, count));
    m_parseMode = ChannelBodyMode;
    return true;
}

bool OxPZ3Importer::parseColorChannel(int component)
{
    // Red, green and blue are three channels in the file but share the one "Color" property, and
    // the component number tells them apart. The label is locked for them because the name line
    // of, say, the red channel would otherwise rename the whole colour. Component 3 is the
    // intensity, which has a property and a label of its own.
    m_colorComponent = component;
    m_colorLabelLocked = component < 3;
    const QString name = component < 3 ? QStringLiteral("Color") : QStringLiteral("Intensity");
    m_curProperty = m_curNode ? m_curNode->findProperty(name) : nullptr;
    m_parseMode = ChannelBodyMode;
    return true;
}

float OxPZ3Importer::channelUnit() const
{
    // The kinds are compared as whole values, not tested as bits. Kind 0, which endChannelBlock
    // restores, gives a factor of 1.
    const bool translation = m_channelKind == 1 || m_channelKind == 2 || m_channelKind == 4;
    // Kind 256 is converted only if the property belongs to an OxWarpenZone; on any other owner
    // its values stay plain factors.
    const bool zoneScale =
        m_channelKind == 256 && m_curProperty && m_curProperty->getOwner() && m_curProperty->getOwner()->inherits("OxWarpenZone");
    return translation || zoneScale ? PoserUnit : 1.0f;
}

// The return value says whether the line was one of the four handled here, and `ok` whether
// reading may go on. `ok` is written only when the result is true. `units` is true for the
// ordinary channel body: it turns on the unit factor, integer limits and the type error.
bool OxPZ3Importer::parseCommonBodyLine(char** tokens, int count, bool units, bool& ok)
{
    const char* keyword = tokens[0];
    const bool isMin = oxpz3IsKeyword(keyword, "min");
    const bool isMax = oxpz3IsKeyword(keyword, "max");
    const bool isScale = oxpz3IsKeyword(keyword, "trackingScale");
    const bool isForce = oxpz3IsKeyword(keyword, "forceLimits");
    if (!isMin && !isMax && !isScale && !isForce)
        return false;
    ok = true;
    // With no property the line still counts as handled, and a missing value is then no error.
    if (!m_curProperty)
        return true;
    if (count < 2) {
        reportError(tr("No value specified"));
        ok = false;
        return true;
    }
    auto* numeric = qobject_cast<OxNumericProperty*>(m_curProperty);
    // A nonzero value turns clamping on; 0 changes nothing, so it doesn't undo an earlier line.
    if (isForce) {
        if (numeric && std::atoi(tokens[1]) != 0)
            numeric->setIsClamped(true);
        return true;
    }
    const float value = numberOf(tokens[1]) * (units ? channelUnit() : 1.0f);
    auto* floatProperty = qobject_cast<OxFloatProperty*>(m_curProperty);
    // Sensitivity takes only values above 0 and only on float properties; other lines are consumed
    // without effect.
    if (isScale) {
        if (floatProperty && value > 0.0f)
            floatProperty->setSensitivity(value);
        return true;
    }
    // Mode 4 also limits integer properties; the other bodies only float ones.
    auto* intProperty = units ? qobject_cast<OxIntProperty*>(m_curProperty) : nullptr;
    if (!floatProperty && !intProperty) {
        if (units)
            reportError(tr("Invalid property type"));
        return true;
    }
    // Integer limits are cut towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    const double limit = intProperty ? double(int(value)) : double(value);
    // The opposite limit is moved along when needed, so the range never turns upside down. On a
    // range of 0 to 1, "min 5" gives 5 to 5, and a following "max 10" gives 5 to 10.
    if (isMin)
        numeric->setMinMaxDouble(limit, qMax(limit, numeric->getMaxDouble()));
    else
        numeric->setMinMaxDouble(qMin(limit, numeric->getMinDouble()), limit);
    // Limits beyond 9999 either way count as no limit and switch clamping off. The value is
    // compared after the unit factor, and exactly 9999 isn't enough. Order matters: a forceLimits
    // line further down can switch clamping on again.
    if ((isMin && value < -9999.0f) || (isMax && value > 9999.0f))
        numeric->setIsClamped(false);
    return true;
}

// Like parseCommonBodyLine, returns whether the line was handled and reports success through `ok`;
// unlike it, it sets `ok` to true even for a line it doesn't take.
bool OxPZ3Importer::parseKeysHiddenOrValueOp(char** tokens, int count, bool& ok)
{
    const char* keyword = tokens[0];
    ok = true;
    if (oxpz3IsKeyword(keyword, "keys")) {
        m_parseMode = KeysMode;
    } else if (oxpz3IsKeyword(keyword, "hidden")) {
        if (count >= 2 && m_curProperty)
            m_curProperty->setHidden(std::atoi(tokens[1]) != 0);
    } else if (valueOpType(keyword) >= 0) {
        ok = parseValueOp(tokens, count, valueOpType(keyword));
    } else {
        return false;
    }
    return true;
}

// Reads one line inside a channel. The shared limit lines are tried first, and a line that no test
// recognises is passed over with true, so unknown body lines don't stop the read.
bool OxPZ3Importer::parseChannelBody(char** tokens, int count)
{
    const char* keyword = tokens[0];
    bool ok = true;
    if (parseCommonBodyLine(tokens, count, true, ok))
        return ok;
    if (oxpz3IsKeyword(keyword, "name")) {
        // A missing name is just a note, and a locked label is left alone so that the colour
        // channels can't rename their shared property.
        if (count < 2)
            reportNote(tr("No name specified"));
        else if (m_curProperty && !m_colorLabelLocked)
            m_curProperty->setLabel(resolveStringRes(tokens, 1, count));
        return true;
    }
    const int valueOp = valueOpType(keyword);
    if (valueOp >= 0)
        return parseValueOp(tokens, count, valueOp);
    if (oxpz3IsKeyword(keyword, "hidden")) {
        // Enum properties keep their own hidden state here.
        if (count >= 2 && m_curProperty && !m_curProperty->inherits("OxEnumProperty"))
            m_curProperty->setHidden(std::atoi(tokens[1]) != 0);
        return true;
    }
    if (oxpz3IsKeyword(keyword, "keys")) {
        // m_curProperty is kept, so the key lines that follow belong to this channel.
        m_parseMode = KeysMode;
        return true;
    }
    if (oxpz3IsKeyword(keyword, "pointAtTarget"))
        return parsePointAtTarget(tokens, count);
    const bool isInit = oxpz3IsKeyword(keyword, "initValue");
    const bool isStatic = oxpz3IsKeyword(keyword, "staticValue");
    if (!m_curProperty || (!isInit && !isStatic))
        return true;
    if (count < 2) {
        reportError(tr("No value specified"));
        return false;
    }
    // While the channel is an IK target's translation its initValue is ignored; a staticValue
    // still goes through.
    if (isInit && m_ikTargetTranslation)
        return true;
    const float value = numberOf(tokens[1]) * channelUnit();
    auto* numeric = qobject_cast<OxNumericProperty*>(m_curProperty);
    const bool isFloat = m_curProperty->inherits("OxFloatProperty");
    // Only float and integer properties can take the value. Any other type is reported, but the
    // read goes on.
    if (!numeric || (!isFloat && !m_curProperty->inherits("OxIntProperty"))) {
        reportError(tr("Invalid property type"));
        return true;
    }
    // For a channel with factor 1, a value of 2.7 is stored as 2.7 in a float property and as 2 in
    // an integer one.
    const double stored = isFloat ? double(value) : double(int(value));
    // initValue changes the default the property returns to, staticValue its present value.
    if (isInit)
        numeric->setDefaultDoubleValue(stored);
    else
        numeric->setDoubleValue(stored);
    return true;
}

bool OxPZ3Importer::parsePointAtTarget(char** tokens, int count)
{
    if (!m_curProperty) {
        reportError(tr("No current channel for pointAtTarget"));
        return false;
    }
    auto* property = qobject_cast<OxNumericNodeProperty*>(m_curProperty);
    if (!property) {
        reportWarning(tr("Wrong channel type for pointAtTarget"));
        return true;
    }
    const QString text = resolveStringRes(tokens, 1, count);
    // Two copies are needed: `name` is handed to splitFigureNumber and then used inside the
    // figure, while `text` keeps the full wording for the search through the scene items.
    QString name = text;
    OxNode* figure = getFigureItem(splitFigureNumber(name), false);
    OxNode* target = figure ? findNodeInItem(figure, name) : nullptr;
    if (!target) {
        // Second try, with the full text. An item without a recorded name is compared by its
        // node's label, and the last match wins. If this fails too, the property keeps its present
        // target.
        for (const OxPz3SceneItem& item : qAsConst(m_sceneItems)) {
            if ((item.name.isEmpty() ? item.node->getLabel() : item.name) == text)
                target = item.node;
        }
    }
    if (target)
        property->setNode(target);
    return true;
}

OxNode* OxPZ3Importer::findNodeInItem(OxNode* item, const QString& name)
{
    if (!item)
        return nullptr;
    // In a figure, "BODY" stands for the figure itself; other names are looked up among its
    // children, and no scene item is tried after that.
    if (item->inherits("OxSkeleton"))
        return name == QLatin1String("BODY") ? item : item->findNodeChild(name, true);
    OxPz3SceneItem* record = findSceneItem(item);
    if (record && record->name == name)
        return item;
    // An item that isn't a figure falls back to all scene items, so the node returned may be a
    // different one from `item`.
    record = findSceneItemByName(name);
    return record ? record->node : nullptr;
}

OxFloatProperty* OxPZ3Importer::getValueProperty(OxNode* node, const QString& name)
{
    if (!node) {
        reportWarning(QStringLiteral("NULL node passed to OxPZ3Importer::getValueProperty()"));
        return nullptr;
    }
    if (name.isEmpty()) {
        reportWarning(QStringLiteral("NULL node name passed to OxPZ3Importer::getValueProperty()"));
        return nullptr;
    }
    // A channel that exists but isn't a float gives null; no second one is made under the same
    // name.
    if (OxProperty* found = findChannel(node, name))
        return qobject_cast<OxFloatProperty*>(found);
    // When a file is applied to existing nodes, channels are only looked up, never added.
    if (m_applyToExisting)
        return nullptr;
    // isPropertyNameUnique gets a copy it may change, because the node may already have a property
    // of that name. The name from the file is recorded below, so later lines still find the
    // property by it.
    QString unique = name;
    node->isPropertyNameUnique(unique, true);
    auto* property = new OxFloatProperty(unique, true, true);
    property->setPath(OxSceneKeys::kGeneralGroup);
    if (node->addProperty(property) != OxElement::PropertyAdded) {
        // The node has not taken the property, so it is still owned here.
        delete property;
        return nullptr;
    }
    addChannelName(property, name);
    return property;
}

OxProperty* OxPZ3Importer::findChannel(OxElement* element, const QString& name)
{
    if (!element)
        return nullptr;
    // Existing nodes are searched by property name. For nodes built by this read the recorded
    // names count instead, as a property may have had to be given a different name.
    if (m_applyToExisting)
        return element->findProperty(name);
    for (const std::unique_ptr<OxChannelNameMap>& entry : m_channelNames) {
        // The owner is compared as well, since many nodes can have channels of the same name.
        if (entry->name == name && entry->property->getOwner() == element)
            return entry->property;
    }
    return nullptr;
}

QString OxPZ3Importer::getChannelName(const OxProperty* property) const
{
    for (const std::unique_ptr<OxChannelNameMap>& entry : m_channelNames) {
        if (entry->property == property)
            return entry->name;
    }
    // An empty result means that no name was recorded for the property.
    return QString();
}

void OxPZ3Importer::addChannelName(OxProperty* property, const QString& name)
{
    // Duplicates aren't checked; findChannel returns the first entry that fits. The entry refers
    // to the property without owning it.
    m_channelNames.push_back(std::make_unique<OxChannelNameMap>(OxChannelNameMap{property, name}));
}

// Does the work that has to wait until a block is complete; `mode` is the mode of the block being
// closed.
void OxPZ3Importer::endChannelBlock(ParseMode mode)
{
    switch (mode) {
    case ActorMode:
        // The keys are collected over the whole actor and applied together here, then cleared so
        // that the next actor doesn't receive them.
        if (!m_transformKeys.isEmpty()) {
            applyTransformKeys(m_curNode, m_transformKeys, m_version);
            m_transformKeys.clear();
        }
        m_jointParamsSeen = false;
        break;
    case ChannelsMode:
        // Only the outermost channels block of a section ends its channels.
        if (m_parseModes.size() >= 2 && m_parseModes.at(m_parseModes.size() - 2) == ChannelsMode)
            break;
        // The groups must be applied before the tree they were collected in is released.
        applyGroups(m_curNode);
        m_groupTree.reset();
        fixRotationOrder(m_curNode);
        break;
    case ChannelBodyMode:
        // The next channel starts clean: a kind left over would scale its values by the wrong
        // unit, and a locked label would swallow its name line.
        m_channelKind = 0;
        m_curProperty = nullptr;
        m_ikTargetTranslation = false;
        m_colorLabelLocked = false;
        break;
    case KeysMode:
        commitKey(1);
        break;
    case GroupNodeMode:
        leaveGroupNode();
        break;
    default:
        break;
    }
}

void OxPZ3Importer::resetChannelState()
{
    // Nothing an earlier read collected is applied again by this one.
    m_curProperty = nullptr;
    m_channelKind = 0;
    m_ikTargetTranslation = false;
    m_colorComponent = 0;
    m_colorLabelLocked = false;
    m_pendingKey = PendingKey();
    m_transformKeys.clear();
    // These entries point to properties of an earlier read's nodes. findChannel follows the
    // pointers, so they mustn't outlive that read.
    m_channelNames.clear();
    m_curJointParam = nullptr;
    m_jointParamsSeen = false;
    // The pointers to the current morph and binary file are cleared together with the lists, so
    // that no later line continues an item of the earlier read.
    m_curMorph = nullptr;
    m_morphItems.clear();
    m_binaryMorph = nullptr;
    m_binaryMorphs.clear();
    m_deltaIndices.clear();
    m_deltaVectors.clear();
    m_pendingLinks.clear();
    m_linkParms.clear();
    // Normally released at the end of the outermost channels block; a read that broke off inside
    // one leaves it behind.
    m_groupTree.reset();
    m_curDeformer = nullptr;
    m_deformerChannels.clear();
}
