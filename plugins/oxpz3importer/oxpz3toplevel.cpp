// Top-level sections and the keywords of actor, prop, light and camera sections.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbasiccamera.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxdistantlight.h"
#include "oxfileio.h"
#include "oxobject.h"
#include "oxobjreader.h"
#include "oxpolyshape.h"
#include "oxposerjoint.h"
#include "oxpz3geomitem.h"
#include "oxpz3nodeitem.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <cstdlib>
#include <cstring>

namespace oxpz3toplevel {

bool is(const char* token, const char* keyword)
{
    return std::strcmp(token, keyword) == 0;
}

// Poser's colon paths become slash paths unless the path is a Windows one.
QString normalisedPath(QString path)
{
    if (!path.contains(QLatin1Char('\\')))
        path.replace(QLatin1Char(':'), QLatin1Char('/'));
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The default is written along with the current value, so the state read from the file is also
// what the control counts as its default.
void setDefaultSwitch(OxBoolProperty* control, bool on)
{
    control->setDefaultDoubleValue(on ? 1.0 : 0.0);
    control->setBoolValue(on);
}

} // namespace oxpz3toplevel

using namespace oxpz3toplevel;

// Cuts `name` at its first colon and returns the number behind it: "lForeArm:2" leaves "lForeArm"
// and gives 2. Without a colon, or with one in first place, `name` stays whole and the result is
// -1. Text that is not a number, as in "head:x", gives 0, because toInt() returns 0 on failure.
int OxPZ3Importer::splitFigureNumber(QString& name)
{
    const int colon = name.indexOf(QLatin1Char(':'));
    if (colon < 1)
        return -1;
    const int number = name.mid(colon + 1).toInt();
    name.truncate(colon);
    return number;
}

// Picks the parse mode for the lines that follow. Keywords that open a figure, movieInfo, doc or
// version block set their mode and return at once; those that name a node share the check at the
// end, which enters ActorMode. An unknown keyword is skipped and counts as success. `tokens` must
// hold at least one entry, as the first is read without a test.
bool OxPZ3Importer::parsePoserTopLevel(char** tokens, int count)
{
    const char* keyword = tokens[0];
    bool ok = true;
    if (is(keyword, "figureResFile"))
        return parseFigureResFile(tokens, count);
    if (is(keyword, "morphBinaryFile")) {
        // Binary morph files are read with the morph targets that use them.
        if (count < 2) {
            reportError(tr("No filename was specified"));
            return false;
        }
        // "none", in any letter case, succeeds without a lookup and leaves m_binaryMorph as it
        // was.
        if (qstricmp(tokens[1], "none") == 0)
            return true;
        m_binaryMorph = getBinaryMorph(resolveStringRes(tokens, 1, count));
        if (!m_binaryMorph) {
            reportError(tr("Error loading morphBinaryFile"));
            return false;
        }
        return true;
    }
    // Only parseActorLine can clear this, for UNIVERSE; the other node lines always open a
    // section.
    bool section = true;
    if (is(keyword, "actor"))
        ok = parseActorLine(tokens, count, section);
    else if (is(keyword, "light") || is(keyword, "camera"))
        ok = parseLightLine(tokens, count);
    else if (is(keyword, "prop"))
        ok = parsePropLine(tokens, count);
    else if (is(keyword, "figure")) {
        // A figure line names no actor yet, so there is no current node until an actor line sets
        // one. The selected figure becomes the current item only when the file is applied to an
        // existing one.
        m_curItem = m_applyToExisting ? getSelectedFigure() : nullptr;
        setCurrentNode(nullptr);
        m_parseMode = FigureMode;
        return true;
    } else if (is(keyword, "movieInfo")) {
        m_parseMode = MovieInfoMode;
        return true;
    } else if (is(keyword, "doc")) {
        m_parseMode = DocMode;
        return true;
    } else if (is(keyword, "version")) {
        m_parseMode = VersionMode;
        return true;
    } else if (is(keyword, "baseProp"))
        ok = parseDeformerPropLine(tokens, count, 1, "OxWarpenBase", tr("No warpen base prop name was specified"));
    else if (is(keyword, "magnetDeformerProp"))
        ok = parseDeformerPropLine(tokens, count, 2, "OxWarpen", tr("No warpen deformer prop name was specified"));
    else if (is(keyword, "sphereZoneProp"))
        ok = parseDeformerPropLine(tokens, count, 3, "OxWarpenZone", tr("No sphere zone name was specified"));
    else
        return true;
    // A section whose line was read but which ended up with no node keeps the present mode, so its
    // lines are not given to parsePoserActor on behalf of a missing node.
    if (ok && section && m_curNode)
        m_parseMode = ActorMode;
    return ok;
}

// Sets the base name and vertex count of the figure's geometry. "none" and a geometry that can't
// be obtained both count as success with zero vertices; the import fails only when no name is
// given or when the geometry that was found holds no shape data.
bool OxPZ3Importer::parseFigureResFile(char** tokens, int count)
{
    if (count < 2) {
        reportError(tr("No filename was specified"));
        return false;
    }
    if (qstricmp(tokens[1], "none") == 0) {
        OxFileIO::info(tr("Null object found"));
        m_figureBaseName = QStringLiteral("NULL");
        m_figureVertexCount = 0;
        return true;
    }
    // The path is passed on as written in the file; only the base name is taken from the form with
    // slashes, so that "Runtime:Geometries:a.obj" is split at its last part.
    const QString path = resolveStringRes(tokens, 1, count);
    m_figureGeometry = getGeometry(path);
    m_figureBaseName = OxFileIO::getBaseFileName(normalisedPath(path));
    if (!m_figureGeometry) {
        // The figure's actors, channels and morph targets are still read; a
        // refused path was reported as such.
        if (!refusesPath(path))
            m_missingGeometry.add(nullptr, path,
                                  tr("figure '%1'").arg(m_figureLabel.isEmpty() ? m_figureBaseName : m_figureLabel));
        m_figureVertexCount = 0;
        return true;
    }
    // Geometry that was found but has no usable shape ends the import here, unlike the missing
    // file above, which is merely recorded.
    OxPolyShape* shape = m_figureGeometry ? m_figureGeometry->shape.get() : nullptr;
    if (!shape || !shape->getGeometry()) {
        reportError(tr("Error loading figureResFile"));
        return false;
    }
    m_figureVertexCount = shape->getGeometry()->getNumVertices();
    return true;
}

// Makes the named body part or prop current. With a figure at hand the name is resolved by
// getNode(), which may create a bone; without one the actor is treated as a prop, and that node
// serves as both current item and current node.
bool OxPZ3Importer::parseActorLine(char** tokens, int count, bool& section)
{
    if (count < 2) {
        reportError(tr("No actor part was specified"));
        return false;
    }
    QString name = resolveStringRes(tokens, 1, count);
    // The number has to be split off before the UNIVERSE test and the lookups, which compare the
    // bare name. For "hip:2" the figure is chosen by 2 and the part by "hip".
    const int number = splitFigureNumber(name);
    // The UNIVERSE section is read at the top level, so ignored.
    section = name != QLatin1String("UNIVERSE");
    if (!section)
        return true;
    m_curItem = m_applyToExisting ? getSelectedFigure() : getFigureItem(number, true);
    if (m_curItem) {
        setCurrentNode(getNode(m_curItem, name));
    } else {
        m_curItem = findOrCreateProp(name, 0);
        setCurrentNode(m_curItem);
    }
    return true;
}

bool OxPZ3Importer::parseLightLine(char** tokens, int count)
{
    if (count < 2) {
        reportError(tr("No light or camera name was specified"));
        return false;
    }
    // Lights and cameras belong to no figure, so the item left by the previous section must not
    // carry over into this one.
    m_curItem = nullptr;
    const QString name = resolveStringRes(tokens, 1, count);
    // Poser's orthographic and shadow cameras are not imported: their sections are read at the top level.
    setCurrentNode(is(tokens[0], "light") ? findOrCreateLight(name) : static_cast<OxNode*>(cameraForName(name)));
    return true;
}

bool OxPZ3Importer::parsePropLine(char** tokens, int count)
{
    if (count < 2) {
        reportError(tr("No prop name was specified"));
        return false;
    }
    QString name = resolveStringRes(tokens, 1, count);
    splitFigureNumber(name);
    // The comparison ignores case and comes after the figure number is gone, so "figureHair:3"
    // matches too. Such a prop is named after the imported file instead.
    if (name.toLower() == QLatin1String("figurehair"))
        name = OxFileIO::getBaseFileName(m_shortFileName);
    m_curItem = findOrCreateProp(name, 0);
    setCurrentNode(m_curItem);
    return true;
}

// Shared by the three deformer keywords. `kind` tells findOrCreateProp() what to make, and
// `className` is the class the result must have; the two have to be kept in step by the caller.
bool OxPZ3Importer::parseDeformerPropLine(char** tokens, int count, int kind, const char* className, const QString& noName)
{
    if (count < 2) {
        reportError(noName);
        return false;
    }
    QString name = resolveStringRes(tokens, 1, count);
    splitFigureNumber(name);
    OxNode* node = findOrCreateProp(name, kind);
    m_curItem = node;
    // A node of another class may come back for this name. It then stays the current item, but
    // there is no current node, and parsePoserTopLevel does not enter ActorMode for it.
    setCurrentNode(node && node->inherits(className) ? node : nullptr);
    return true;
}

// Returns the skeleton that is selected or that owns the selected bone, or null for any other
// selection. The selection is read anew at each call, so changing it during an import would change
// the target.
OxNode* OxPZ3Importer::getSelectedFigure()
{
    OxNode* selection = oxScene->getPrimarySelection();
    if (selection && selection->inherits("OxBone"))
        selection = selection->getSkeleton();
    if (!selection || !selection->inherits("OxSkeleton"))
        return nullptr;
    // The figure is recorded once, on first use. Without the test each call would append another
    // record, and this method runs for many lines of a file.
    if (!findSceneItem(selection))
        m_sceneItems.append(OxPz3SceneItem(selection, true, false));
    return selection;
}

// Sections that name the same light share one node: the name is looked up among the importer's own
// lights before a new distant light is added to the scene and the list.
OxNode* OxPZ3Importer::findOrCreateLight(const QString& name)
{
    for (OxNode* light : qAsConst(m_lights)) {
        if (light->objectName() == name)
            return light;
    }
    auto* light = new OxDistantLight();
    light->setName(name);
    oxScene->addNode(light);
    m_lights.append(light);
    return light;
}

// Resolves an actor name within `item`. For a figure this is the skeleton itself or one of its
// bones, created if need be; for any other item it is that item or another scene item of that
// name. The result can be null.
OxNode* OxPZ3Importer::getNode(OxNode* item, const QString& nodeName)
{
    if (!item) {
        reportWarning(QStringLiteral("NULL item passed to OxPZ3Importer::getNode()"));
        return nullptr;
    }
    auto* figure = qobject_cast<OxSkeleton*>(item);
    if (!figure) {
        OxPz3SceneItem* record = findSceneItem(item);
        if (record && record->name == nodeName)
            return item;
        record = findSceneItemByName(nodeName);
        return record ? record->node : nullptr;
    }
    // BODY is tested before the hand switch below, which would overwrite its first letter.
    if (nodeName == QLatin1String("BODY"))
        return figure;
    QString name = nodeName;
    // With m_handSide 0 or 1 the first letter is replaced by the wanted side's, and m_sideDiffers
    // keeps whether the file's name was not a right one. For m_handSide 0, "lHand" sets the flag
    // and finds "rHand"; applyTransformKeys() then mirrors the rotations, as 0 differs from 1. For
    // m_handSide 1, "lHand" stays as it is and is not mirrored. The value 2 turns the switch off.
    if (m_handSide != 2 && !name.isEmpty()) {
        m_sideDiffers = !name.startsWith(QLatin1Char('r'));
        name[0] = QLatin1Char(m_handSide == 0 ? 'r' : 'l');
    }
    if (OxBone* bone = figure->findBone(name))
        return bone;
    // An existing figure gets no new bones; a part it lacks gives null, so the section has no
    // current node.
    if (m_applyToExisting)
        return nullptr;
    auto* bone = new OxBone(name);
    oxScene->addNode(bone);
    // New bones hang directly below the figure until their own parent line moves them, since that
    // parent may not have been read yet.
    figure->addNodeChild(bone, false);
    auto* object = new OxObject(name);
    object->addModifier(new OxPoserJoint());
    bone->setObject(object);
    return bone;
}

// Handles one line of an actor, prop, light or camera section. False stops at an error that a
// helper reported; a keyword not listed here is handed to parseDeformerActorLine(). Many of these
// lines can arrive without a current node, so the helpers test m_curNode themselves.
bool OxPZ3Importer::parsePoserActor(char** tokens, int count)
{
    const char* keyword = tokens[0];
    if (is(keyword, "name"))
        parseNameLine(tokens, count);
    else if (is(keyword, "parent") || is(keyword, "nonInkyParent"))
        return parseParentLine(tokens, count);
    else if (is(keyword, "smartparent"))
        parseSmartParentLine(tokens, count);
    else if (is(keyword, "origin") || is(keyword, "endPoint"))
        return parseJointPointLine(tokens, count, is(keyword, "origin"));
    else if (is(keyword, "orientation"))
        return parseOrientationLine(tokens, count);
    else if (is(keyword, "alternateGeom")) {
        // A missing item only brings a warning. The mode is entered all the same, so that the
        // block's own lines are not taken for actor keywords.
        if (!m_curItem)
            reportWarning(QStringLiteral("NULL object for alternateGeom"));
        m_altGeomName.clear();
        m_parseMode = AltGeomMode;
    } else if (is(keyword, "geomCustom"))
        return parseGeomCustom();
    else if (is(keyword, "objFileGeom"))
        return parseObjFileGeom(tokens, count);
    else if (is(keyword, "geomHandlerGeom"))
        return parseGeomHandlerGeom(tokens, count);
    else if (is(keyword, "channels"))
        m_parseMode = ChannelsMode;
    else if (is(keyword, "material"))
        return actorMaterial(tokens, count);
    else if (is(keyword, "conformingTarget"))
        return parseConformingTarget(tokens, count);
    else if (is(keyword, "lightType"))
        return parseLightType(tokens, count);
    else if (is(keyword, "subdivision")) {
        if (m_curNode && !m_curNode->inherits("OxBone"))
            addSubdivision(m_curNode, tokens, count);
    } else if (is(keyword, "bend") || is(keyword, "castsShadow") || is(keyword, "on") || is(keyword, "off") ||
               is(keyword, "hidden") || is(keyword, "visibleInRender"))
        return parseSwitchLine(tokens, count, keyword);
    else
        return parseDeformerActorLine(tokens, count);
    return true;
}

void OxPZ3Importer::parseNameLine(char** tokens, int count)
{
    if (count < 2) {
        reportNote(tr("No name specified"));
        return;
    }
    // A skeleton keeps its label, because a name line in its BODY section would otherwise replace
    // the label of the whole figure.
    if (!m_curNode || m_curNode->inherits("OxSkeleton"))
        return;
    QString label = resolveStringRes(tokens, 1, count);
    if (m_curNode->isA(QStringLiteral("OxNode")))
        label = makeUniqueLabel(label, m_curNode);
    m_curNode->setLabel(label);
}

bool OxPZ3Importer::isDeformerNode(const OxNode* node) const
{
    return node && (node->inherits("OxWarpen") || node->inherits("OxWarpenBase") || node->inherits("OxWarpenZone"));
}

// Walks up from `of` to the root. A node counts as its own ancestor here, and a null `of` gives
// false.
bool OxPZ3Importer::isSelfOrAncestor(const OxNode* node, const OxNode* of)
{
    for (const OxNode* at = of; at; at = at->getNodeParent()) {
        if (at == node)
            return true;
    }
    return false;
}

// "BODY" and the figure's own name both stand for the figure; other names are searched among its
// children. Null means no figure is selected or no child matches.
OxNode* OxPZ3Importer::findNamedInSelectedFigure(const QString& name)
{
    OxNode* figure = getSelectedFigure();
    if (!figure)
        return nullptr;
    if (name == QLatin1String("BODY") || figure->objectName() == name)
        return figure;
    return figure->findNodeChild(name, true);
}

// Moves the current node below the parent named in the file. The search goes from the numbered
// figure to the scene items and then to the selected figure, and the first hit wins. A parent that
// can't be found leaves the node where it is and is never an error.
bool OxPZ3Importer::parseParentLine(char** tokens, int count)
{
    if (count < 2) {
        reportError(tr("No actor part was specified"));
        return false;
    }
    if (!m_curNode)
        return true;
    const QString full = resolveStringRes(tokens, 1, count);
    QString name = full;
    const int number = splitFigureNumber(name);
    const bool deformer = isDeformerNode(m_curNode);
    OxNode* parent = nullptr;
    if (name == QLatin1String("UNIVERSE")) {
        // UNIVERSE normally means no parent. In files of this kind the node goes to the selected
        // figure's "head" bone, if there is one.
        if (m_fileKind == 3) {
            if (auto* figure = qobject_cast<OxSkeleton*>(getSelectedFigure()))
                parent = figure->findBone(QStringLiteral("head"));
        }
    } else {
        // Deformers look for the name with its number, such as "head:2"; other nodes look for
        // "head" within figure 2.
        if (OxNode* figure = getFigureItem(number, false))
            parent = figure->findNodeChild(deformer ? full : name, true);
        if (!parent && deformer) {
            OxPz3SceneItem* item = findParentItem(name, true);
            if (!item)
                item = findParentItem(full, true);
            parent = item ? item->node : nullptr;
        }
        if (!parent) {
            OxPz3SceneItem* item = findParentItem(name, false);
            parent = item ? item->node : nullptr;
        }
        // Bones are left out of this step, so they are not moved to a parent found only in the
        // selected figure.
        if (!parent && (m_curNode->isA(QStringLiteral("OxNode")) || deformer))
            parent = findNamedInSelectedFigure(name);
        // BODY is the figure itself, where its bones are made.
        if (!parent && name == QLatin1String("BODY"))
            parent = getFigureItem(number, false);
        // A file applied to a figure names the figure's own parts.
        const bool known = parent || (m_applyToExisting && findNamedInSelectedFigure(name));
        if (!known)
            reportWarning(tr("The parent %1 of %2 does not exist").arg(full, m_curNode->getName()));
    }
    // A figure never goes under one of its own nodes; no node goes under itself.
    if (!parent || parent == m_curNode->getNodeParent() || isSelfOrAncestor(m_curNode, parent))
        return true;
    // The node is taken from its old parent before it is added to the new one, so that it is never
    // listed under both.
    if (OxNode* oldParent = m_curNode->getNodeParent())
        oldParent->removeNodeChild(m_curNode, false);
    parent->addNodeChild(m_curNode, false);
    return true;
}

// Records without a name are matched by the label of their node, which must therefore exist.
OxPz3SceneItem* OxPZ3Importer::findParentItem(const QString& name, bool first)
{
    return findItem(
        first, [&name](const OxPz3SceneItem& item) { return (item.name.isEmpty() ? item.node->getLabel() : item.name) == name; });
}

// Stores the parent in the joint record only; the node is not moved in the scene as it is by
// parseParentLine(). The bare name is tried first, among props and then in the selected figure,
// and after that the full name in the same order. No match leaves the record alone.
void OxPZ3Importer::parseSmartParentLine(char** tokens, int count)
{
    if (!m_curNode || count < 2)
        return;
    const QString full = resolveStringRes(tokens, 1, count);
    QString name = full;
    splitFigureNumber(name);
    const auto propNamed = [this](const QString& wanted) -> OxNode* {
        OxPz3SceneItem* item = findItem(false, [&wanted](const OxPz3SceneItem& it) { return !it.isFigure && it.name == wanted; });
        return item ? item->node : nullptr;
    };
    OxNode* parent = propNamed(name);
    if (!parent)
        parent = findNamedInSelectedFigure(name);
    if (!parent)
        parent = propNamed(full);
    if (!parent)
        parent = findNamedInSelectedFigure(full);
    if (parent)
        jointRecord(m_curNode)->parent = parent;
}

// Reads tokens 1 to 3, so callers must have checked for at least four tokens. The result is in
// scene units.
OxVec3 OxPZ3Importer::readPoserPoint(char** tokens) const
{
    return OxVec3(OxObjReader::parseObjNumber(tokens[1]), OxObjReader::parseObjNumber(tokens[2]),
                  OxObjReader::parseObjNumber(tokens[3])) *
           PoserUnit;
}

// Both points go into the joint record, from which parseOrientationLine() writes them to the node.
// An origin also sets the offsets at once.
bool OxPZ3Importer::parseJointPointLine(char** tokens, int count, bool isOrigin)
{
    if (!m_curNode) {
        reportWarning(isOrigin ? QStringLiteral("NULL m_curNode for origin") : QStringLiteral("NULL m_curNode for endPoint"));
        return true;
    }
    if (count < 4) {
        reportError(isOrigin ? tr("Insufficient arguments for origin") : tr("Insufficient arguments for endPoint"));
        return false;
    }
    const OxVec3 point = readPoserPoint(tokens);
    OxPz3NodeItem* record = jointRecord(m_curNode);
    if (!isOrigin) {
        record->endPoint = point;
        return true;
    }
    record->origin = point;
    if (!m_applyToExisting) {
        // The two offsets are opposite and cancel out: (0, 10, 0) goes with (0, -10, 0). Changing
        // one without the other would shift the node. An existing figure keeps its own offsets.
        m_curNode->setOffsetA(point, true);
        m_curNode->setOffsetB(-point, true);
    }
    return true;
}

bool OxPZ3Importer::parseOrientationLine(char** tokens, int count)
{
    if (!m_curNode) {
        reportWarning(QStringLiteral("NULL m_curNode for orientation"));
        return true;
    }
    if (count < 4) {
        reportError(tr("Insufficient arguments"));
        return false;
    }
    OxVec3 angles;
    // Only bones take their angles from the line; for other nodes the numbers are required but not
    // used.
    if (m_curNode->inherits("OxBone"))
        angles = OxVec3(OxObjReader::parseObjNumber(tokens[1]), OxObjReader::parseObjNumber(tokens[2]),
                        OxObjReader::parseObjNumber(tokens[3]));
    // With an existing figure the record is looked up but not made, so a node that has none yet
    // keeps its joint settings.
    OxPz3NodeItem* record = jointRecord(m_curNode, !m_applyToExisting);
    if (!record)
        return true;
    // Degrees become radians: 90 gives about 1.5708. The origin and end point written below are
    // those recorded so far, which is why they should come before the orientation in a section.
    record->orientation.setValue(OxRotationOrder(OxRotationOrder::XYZ), angles * 0.01745329f);
    m_curNode->setOrigin(record->origin, true);
    m_curNode->setOrientation(record->orientation, true);
    m_curNode->setEndPoint(record->endPoint, true);
    return true;
}

bool OxPZ3Importer::parseSwitchLine(char** tokens, int count, const char* keyword)
{
    // Text that is not a number counts as 0. For "on" and "off" the keyword itself decides, and
    // this value is not used.
    const bool on = count > 1 && std::atoi(tokens[1]) != 0;
    if (is(keyword, "on") || is(keyword, "off")) {
        const bool visible = is(keyword, "on");
        // "off" is ignored for lights, and skeletons ignore both words.
        if (m_curNode && !m_curNode->inherits("OxSkeleton") && (visible || !m_curNode->inherits("OxLight")))
            setDefaultSwitch(m_curNode->getVisibilityControl(), visible);
        return true;
    }
    // The argument is checked before the node, so a line without one is an error even when there
    // is no current node.
    if (count < 2) {
        if (is(keyword, "bend"))
            reportError(tr("No bend type was specified"));
        else if (is(keyword, "castsShadow"))
            reportError(tr("No shadow setting was specified"));
        else
            reportError(tr("Insufficient Arguments"));
        return false;
    }
    if (is(keyword, "bend")) {
        setBend(m_curNode, on);
        return true;
    }
    if (!m_curNode)
        return true;
    if (is(keyword, "castsShadow")) {
        setDefaultSwitch(m_curNode->getShadowControl(), on);
    } else if (is(keyword, "hidden")) {
        m_curNode->setHidden(on);
        // Hiding a node also makes it unselectable, but "hidden 0" does not make it selectable
        // again.
        if (on)
            setDefaultSwitch(m_curNode->getSelectabilityControl(), false);
    } else {
        m_curNode->setVisibleInRender(on);
    }
    return true;
}

// Keeps one record per node, found by a linear search. With `create` false a node without a record
// gives null. The records belong to m_nodeItems; as each is held by its own pointer, those handed
// out stay valid when the list grows.
OxPz3NodeItem* OxPZ3Importer::jointRecord(OxNode* node, bool create)
{
    for (const std::unique_ptr<OxPz3NodeItem>& record : m_nodeItems) {
        if (record->node == node)
            return record.get();
    }
    if (!create)
        return nullptr;
    m_nodeItems.push_back(std::make_unique<OxPz3NodeItem>(node));
    return m_nodeItems.back().get();
}
