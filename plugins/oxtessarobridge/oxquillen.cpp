/*
 * Turns a vertex mesh, loaded from a file or received, into morphs on scene nodes and links their
 * value channels to one control property. Loading runs through loadAndCreate, which hands the mesh
 * to createMorphForNode or createMorphsForNodes. Both settle the morph name first, then run
 * prepareControlProperty, createMorph and setupMorph in that order, since createMorph may itself
 * supply the control that setupMorph links to. The options, the morph name and the control
 * property are members shared by these steps. A control property that has no owner yet belongs to
 * the engine until it is placed on the control node.
 */
#include "oxquillen.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfigurewelder.h"
#include "oxfileio.h"
#include "oxfileiosettings.h"
#include "oxfloatproperty.h"
#include "oxgeometryimporter.h"
#include "oxgeomevaluator.h"
#include "oximportmgr.h"
#include "oxinputbox.h"
#include "oxmessagebox.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmorphloadlog.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxposerjoint.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QDebug>
#include <QHash>

namespace {
// Stores `value` and emits `signal` only when it differs from `field`.
template <typename T, typename Signal> void oxChange(OxQuillen* quillen, T& field, const T& value, Signal signal)
{
    // The early return also ends loops: a slot that writes the same value back raises no further
    // signal. The field is stored before the signal goes out, so slots that call the getter read
    // the new value.
    if (field == value)
        return;
    field = value;
    emit(quillen->*signal)(value);
}

OxTime oxNow()
{
    return oxScene ? oxScene->getTime() : 0;
}

void oxStepProgress()
{
    if (oxApp->progressIsActive())
        oxApp->stepProgress(1);
}

// The un-welded figure mesh cut into the bones' own geometries: the welder
// appends the bones' vertices in order. Empty when the counts do not add up.
QHash<const OxNode*, OxTSharedPointer<OxVertexMesh>> oxBoneParts(const QList<OxNode*>& bones, const OxVertexMesh& unwelded)
{
    QHash<const OxNode*, OxTSharedPointer<OxVertexMesh>> parts;
    int next = 0;
    // With bones of 100 and 50 vertices, a mesh of 150 is cut into 0 to 99 and 100 to 149; a mesh
    // of 160 ends the walk at 150 and gives an empty result. A bone without geometry takes no
    // vertices but still gets an empty part.
    for (const OxNode* bone : bones) {
        const OxVertexMesh* own = bone->getObject() ? bone->getObject()->getGeometry() : nullptr;
        const int count = own ? own->getNumVertices() : 0;
        // Tested before any vertex is read, so a mesh with too few vertices is never indexed past
        // its end.
        if (next + count > unwelded.getNumVertices())
            return {};
        auto* part = new OxPolyMesh();
        parts.insert(bone, OxTSharedPointer<OxVertexMesh>(part));
        part->beginEdit();
        for (int i = next; i < next + count; ++i)
            part->addVertex(unwelded.getVertex(i));
        part->finishEdit();
        next += count;
    }
    return next == unwelded.getNumVertices() ? parts : QHash<const OxNode*, OxTSharedPointer<OxVertexMesh>>();
}

const QString kNoDeltas = QStringLiteral("No deltas for morph, skipping node.");
const QString kCreated = QStringLiteral("Created morph successfully.");
const QString kCancelled = QStringLiteral("User cancelled.");
} // namespace

OxQuillen::OxQuillen(QObject* parent) : QObject(parent) {}

OxQuillen::~OxQuillen()
{
    releaseControlProperty();
}

void OxQuillen::setFilename(const QString& filename)
{
    oxChange(this, m_filename, filename, &OxQuillen::filenameChanged);
}

void OxQuillen::setMorphName(const QString& name)
{
    oxChange(this, m_morphName, name, &OxQuillen::morphNameChanged);
}

void OxQuillen::setMorphGroup(const QString& group)
{
    oxChange(this, m_morphGroup, group, &OxQuillen::morphGroupChanged);
}

void OxQuillen::setCustomLabel(const QString& label)
{
    oxChange(this, m_customLabel, label, &OxQuillen::customLabelChanged);
}

void OxQuillen::setCreateControl(bool create)
{
    oxChange(this, m_createControl, create, &OxQuillen::createControlChanged);
}

void OxQuillen::setUseCustomValue(bool use)
{
    oxChange(this, m_useCustomValue, use, &OxQuillen::useCustomValueChanged);
}

void OxQuillen::setCustomValue(float value)
{
    oxChange(this, m_customValue, value, &OxQuillen::customValueChanged);
}

void OxQuillen::setUseCustomLabel(bool use)
{
    oxChange(this, m_useCustomLabel, use, &OxQuillen::useCustomLabelChanged);
}

void OxQuillen::setHideSecondary(bool hide)
{
    oxChange(this, m_hideSecondary, hide, &OxQuillen::hideSecondaryChanged);
}

void OxQuillen::setReverseModifiers(bool reverse)
{
    oxChange(this, m_reverseModifiers, reverse, &OxQuillen::reverseModifiersChanged);
}

void OxQuillen::setApplyAfterJoint(bool after)
{
    oxChange(this, m_applyAfterJoint, after, &OxQuillen::applyAfterJointChanged);
}

// For example -1 becomes 65535 as an unsigned short, which is above 2, so 0 is stored.
void OxQuillen::setOverride(short value)
{
    // Taken unsigned: a negative value is out of range too.
    oxChange(this, m_override, static_cast<unsigned short>(value) > 2 ? short(0) : value, &OxQuillen::overrideChanged);
}

// Changes the node alone: a control property that is already placed stays with its owner, and one
// still unplaced goes to the new node when prepareControlProperty runs.
void OxQuillen::setControlNode(OxNode* node)
{
    if (node == m_controlNode)
        return;
    m_controlNode = node;
    emit controlNodeChanged(node);
}

void OxQuillen::setControlProperty(OxNumericProperty* property)
{
    // This test must come before the release: setting the same unplaced property again would
    // otherwise delete it and then store the dangling pointer.
    if (property == m_controlProperty)
        return;
    releaseControlProperty();
    m_controlProperty = property;
    emit controlPropertyChanged(property);
}

bool OxQuillen::loadPoseFile()
{
    // The pose matters only when the file's shape is compared with the posed figure, which is what
    // the reverse option stands for. Having nothing to run counts as success.
    if (!m_reverseModifiers || m_poseFile.isEmpty() || m_poseFile == QLatin1String("None"))
        return true;
    OxScript script;
    if (script.loadFromFile(m_poseFile)) {
        script.execute();
        return true;
    }
    const QString text = QStringLiteral("Failed to load the pose file: \n") + m_poseFile + QStringLiteral("\nFor the morph: ") +
                         m_morphName + QStringLiteral("\n\nDo you wish to continue loading this morph?");
    return OxMessageBox::question(nullptr, QStringLiteral("Pose File Error"), text, QMessageBox::Ok | QMessageBox::No) ==
           QMessageBox::Ok;
}

// Leaves the result in `geometry`, which is emptied first, so that every early return reaches
// loadAndCreate as an empty pointer and is logged there as a failure.
void OxQuillen::loadGeometry(OxTSharedPointer<OxVertexMesh>& geometry, const OxFileIOSettings* importSettings)
{
    geometry.reset();
    const auto status = [this](const QString& text, const QString& path) { oxApp->statusLine(text.arg(path), true); };
    std::unique_ptr<OxImporter> importer(oxApp->getImportMgr()->findImporter(m_filename));
    if (!importer)
        return status(QStringLiteral("Failed to find an importer for %1."), m_filename);
    auto* geometryImporter = qobject_cast<OxGeometryImporter*>(importer.get());
    if (!geometryImporter)
        return status(QStringLiteral("The importer for %1 is not a geometry importer."), m_filename);
    OxFileIOSettings settings;
    if (!geometryImporter->getOptions(settings, false))
        return;
    // Applied after getOptions has filled the settings, so that the caller's settings have the
    // last word.
    if (importSettings)
        settings.fromString(importSettings->toString());
    status(QStringLiteral("Loading Morph: %1"), OxFileIO::getShortFileName(m_filename));
    OxShape* read = nullptr;
    const unsigned int result = geometryImporter->readFile(m_filename, &read, &settings);
    // Takes ownership before the result is tested, so that a shape left behind by a failed read is
    // deleted too.
    const std::unique_ptr<OxShape> shape(read);
    if (result != 0)
        return status(QStringLiteral("Failed to load morph source file: %1"), m_filename);
    if (!shape)
        return;
    // The mesh carries its own reference count: the reference taken here keeps it alive when the
    // shape is deleted at the end of this method.
    if (auto* mesh = qobject_cast<OxVertexMesh*>(shape->getGeometry()))
        geometry.reset(mesh);
    else
        status(QStringLiteral("Invalid geometry loaded from morph source file: %1"), m_filename);
}

OxTSharedPointer<OxVertexMesh> OxQuillen::morphGeometryFor(const OxNode* node, OxVertexMesh* geometry, bool matchGroups) const
{
    const auto* loaded = qobject_cast<const OxPolyMesh*>(geometry);
    const auto* bone = qobject_cast<const OxBone*>(node);
    const bool figure = qobject_cast<const OxSkeleton*>(node) != nullptr;
    // The whole mesh is used when groups are not to be matched, when it is not a polygon mesh, or
    // when the node is neither a bone nor a figure, as with a prop.
    if (!matchGroups || !loaded || (!bone && !figure))
        return OxTSharedPointer<OxVertexMesh>(geometry);
    // A figure takes the group "BODY". A bone is looked up by its name and, when that finds
    // nothing, by its label, so files written with either kind of group name match.
    int group = figure ? loaded->findFaceGroup(QStringLiteral("BODY")) : loaded->findFaceGroup(bone->getName());
    if (group < 0 && bone)
        group = loaded->findFaceGroup(bone->getLabel());
    if (group < 0)
        return {};
    OxTSortedArray<int> vertices;
    // Collects the vertex indices used by the group's faces. The part gets its vertices in the
    // order of the sorted array, and createMorph pairs them by position with those of the node, so
    // that order decides which vertex moves. Faces are not copied, as the deltas need positions
    // alone.
    loaded->getFaceGroup(group)->getVertices(*loaded, vertices);
    auto* part = new OxPolyMesh();
    OxTSharedPointer<OxVertexMesh> held(part);
    part->beginEdit();
    for (int i = 0; i < vertices.getNum(); ++i)
        part->addVertex(loaded->getVertex(vertices.at(i)));
    part->finishEdit();
    return held;
}

// Compares the meshes vertex by vertex. Null stands for a count mismatch as well as for no
// movement; createMorph compares the counts beforehand, so there it means that nothing moved.
std::unique_ptr<OxMorphDeltas> OxQuillen::computeDeltas(const OxVertexMesh& base, const OxVertexMesh& morph)
{
    if (base.getNumVertices() != morph.getNumVertices()) {
        oxApp->statusLine(QStringLiteral("Vertex Count mismatch - delta calculation failed."));
        return nullptr;
    }
    // The bound is tested per axis, not on the length. An offset of 0.0009 on all three axes is
    // dropped, while one of (0.0005, 0, 0.002) is kept with all its components, the small one
    // included.
    constexpr float kBound = 0.001f;
    std::unique_ptr<OxMorphDeltas> deltas;
    for (int i = 0; i < base.getNumVertices(); ++i) {
        const OxVec3 from = base.getVertex(i);
        const OxVec3 to = morph.getVertex(i);
        const float x = to.x - from.x;
        const float y = to.y - from.y;
        const float z = to.z - from.z;
        if (std::abs(x) <= kBound && std::abs(y) <= kBound && std::abs(z) <= kBound)
            continue;
        // Made on the first offset above the bound, so that an unchanged mesh yields null rather
        // than an empty set.
        if (!deltas) {
            deltas = std::make_unique<OxMorphDeltas>();
            deltas->setVertexCount(base.getNumVertices());
        }
        deltas->addDelta(i, x, y, z, false);
    }
    return deltas;
}

// Converts deltas measured on the posed shape in one of two ways. For a morph applied after the
// joint, the offsets are merely turned. Otherwise the posed mesh is carried back to rest and
// compared with the base again, and `posed` serves as the list of vertices that may keep a delta.
// That filter runs from the last delta to the first, because removing one shifts the indices of
// those behind it.
std::unique_ptr<OxMorphDeltas> OxQuillen::restDeltas(OxNode* node, const OxVertexMesh& base, const OxVertexMesh& morph,
                                                     std::unique_ptr<OxMorphDeltas> posed) const
{
    if (m_applyAfterJoint) {
        // Kept in the bone's unposed frame; evaluation turns them back by the local rotation.
        const OxQuat unturn = node->getLocalRotation(oxNow()).conjugate();
        // Indices and number of deltas stay the same, only the directions change. For a bone given
        // a half turn about y, an offset of (1, 0, 0) is stored as (-1, 0, 0).
        auto turned = std::make_unique<OxMorphDeltas>(QString(), posed->getVertCount());
        for (int i = 0; i < posed->getNumDeltas(); ++i)
            turned->addDelta(posed->getDeltaIndex(i), unturn.multVec(posed->getDeltaVec(i)), false);
        return turned;
    }
    // A copy, because toRest changes the mesh it is given and the caller still holds the original.
    std::unique_ptr<OxVertexMesh> rest(morph.clone());
    OxGeomEvaluator::toRest(*rest, *node, oxNow());
    std::unique_ptr<OxMorphDeltas> deltas = computeDeltas(base, *rest);
    if (!deltas)
        return nullptr;
    // Only what the file moved counts: the inversion's round-off elsewhere does not.
    for (int i = deltas->getNumDeltas() - 1; i >= 0; --i)
        if (posed->getVertexDeltaIndex(deltas->getDeltaIndex(i)) < 0)
            deltas->removeDelta(i);
    return deltas->getNumDeltas() < 1 ? nullptr : std::move(deltas);
}

// Makes or updates the morph of one node and reports its value channel, which stays null whenever
// the result is false. Work on the node begins only after the deltas are known, so a mismatched
// mesh leaves the existing modifiers as they were. The exception is a node that the mesh does not
// move or has no group for: its old morph may then be removed.
bool OxQuillen::createMorph(OxNode* node, OxVertexMesh* geometry, bool matchGroups, OxFloatProperty** valueChannel)
{
    *valueChannel = nullptr;
    oxApp->log(QStringLiteral("Creating morph for %1...").arg(node->getLabel()));
    const OxTSharedPointer<OxVertexMesh> morphGeometry = morphGeometryFor(node, geometry, matchGroups);
    OxObject* object = node->getObject();
    if (!object) {
        oxApp->log(QStringLiteral("No object found, skipping node."));
        return false;
    }
    if (!morphGeometry) {
        removeOrphanMorph(node, object);
        oxApp->log(QStringLiteral("No morph geometry found, skipping node."));
        return false;
    }
    const OxTSharedPointer<OxVertexMesh> base(object->getGeometry());
    if (!base)
        return false;
    // With reversed modifiers the file holds the shape as posed, so it is compared with the node's
    // evaluated geometry; otherwise with the plain base mesh.
    const OxTSharedPointer<OxVertexMesh> comparison(m_reverseModifiers ? object->getCachedGeom(*node) : base.get());
    if (!comparison)
        return false;
    if (comparison->getNumVertices() != morphGeometry->getNumVertices()) {
        oxApp->statusLine(QStringLiteral("Vertex Count mismatch %1:%2 (Base:Morph).")
                              .arg(comparison->getNumVertices())
                              .arg(morphGeometry->getNumVertices()));
        return false;
    }
    std::unique_ptr<OxMorphDeltas> deltas = computeDeltas(*comparison, *morphGeometry);
    // The offsets so far are in posed space. The conversion may leave none, which the null test
    // below treats like an unchanged mesh.
    if (deltas && m_reverseModifiers)
        deltas = restDeltas(node, *base, *morphGeometry, std::move(deltas));
    if (!deltas) {
        removeOrphanMorph(node, object);
        oxApp->log(kNoDeltas);
        return false;
    }
    oxApp->log(QStringLiteral("Morph contains %1 deltas").arg(deltas->getNumDeltas()));
    // With override 0 no existing morph is looked up, since resolveNameConflict has already made
    // sure that the name is free. With 1 the old links are dropped so that setupMorph can make new
    // ones; with 2 they stay.
    auto* morph = m_override != 0 ? qobject_cast<OxMorph*>(object->findModifier(m_morphName)) : nullptr;
    if (morph) {
        if (m_override == 1)
            morph->getValueChannel()->removeAllControllers();
        morph->setDeltas(deltas.release());
    } else {
        morph = new OxMorph(deltas.release());
        morph->setName(m_morphName);
        // The pane shows the channel by its label: the morph's name, not "Value".
        morph->getValueChannel()->setLabel(m_morphName);
        morph->getValueChannel()->setPath(m_morphGroup);
        morph->getValueChannel()->setMinMax(-1.0f, 1.0f);
        morph->getValueChannel()->setIsClamped(true);
    }
    *valueChannel = morph->getValueChannel();
    // With no control given, the control node's own value channel becomes the control. The others
    // are then linked to it, and setupMorph skips the channel itself.
    if (m_createControl && !m_controlProperty && m_controlNode == node)
        m_controlProperty = *valueChannel;
    int index = -1;
    // A morph on a bone is placed relative to its joint. With the joint at index 3 the morph is
    // added with index 3, or with 4 when it is to act after the joint. Nodes without a joint pass
    // -1.
    if (qobject_cast<OxBone*>(node) && OxPoserJoint::findJoint(node, &index) && index >= 0 && m_applyAfterJoint)
        ++index;
    object->addModifier(morph, index);
    return true;
}

// Removes a morph left from an earlier load when the new mesh has nothing for this node, so that
// the old shape does not linger on one part of the figure. With override 0 the name is a new one
// and nothing can be left over.
void OxQuillen::removeOrphanMorph(OxNode* node, OxObject* object)
{
    if (m_override == 0 || !m_cleanUp)
        return;
    // The control node keeps its morph when a control is wanted or when override is 2, because its
    // value channel may be what the other morphs are linked to.
    if (node == m_controlNode && (m_createControl || m_override != 1))
        return;
    auto* morph = qobject_cast<OxMorph*>(object->findModifier(m_morphName));
    // A morph whose value channel reports a link property stays.
    if (morph && !morph->getValueChannel()->getLinkProperty())
        object->removeModifier(morph);
}

bool OxQuillen::askNewMorphName()
{
    bool ok = false;
    const QString name = OxInputBox::getText(
        oxApp->getDialogParent(), QStringLiteral("Morph Already Exists"),
        QStringLiteral("A morph named \"%1\" already exists. Please enter a new name for the morph:").arg(m_morphName), QString(),
        &ok);
    if (!ok)
        return false;
    m_morphName = name;
    return true;
}

bool OxQuillen::hasMorphNamed(const OxNode* node) const
{
    const OxObject* object = node ? node->getObject() : nullptr;
    return object && qobject_cast<OxMorph*>(object->findModifier(m_morphName));
}

// One node holding the name is enough to ask, as all nodes share the same morph name. The test
// reads m_morphName afresh on each round, so a replacement that is also taken leads to another
// question.
bool OxQuillen::resolveNameConflict(const QList<OxNode*>& nodes, OxMorphLoadLog* log)
{
    if (m_override != 0)
        return true;
    const auto taken = [this, &nodes]() {
        return std::any_of(nodes.cbegin(), nodes.cend(), [this](const OxNode* node) { return hasMorphNamed(node); });
    };
    while (taken()) {
        if (!askNewMorphName()) {
            log->addWarning(kCancelled);
            return false;
        }
    }
    return true;
}

void OxQuillen::createMorphForNode(OxVertexMesh* geometry, OxNode* node, OxMorphLoadLog* log)
{
    // Holds a reference for the whole call, so the mesh outlives each step that uses the raw
    // pointer.
    const OxTSharedPointer<OxVertexMesh> held(geometry);
    if (!resolveNameConflict({node}, log))
        return;
    prepareControlProperty();
    OxFloatProperty* valueChannel = nullptr;
    if (createMorph(node, geometry, false, &valueChannel)) {
        log->addMessage(kCreated);
        if (valueChannel && m_createControl)
            setupMorph(valueChannel);
    } else {
        log->addWarning(QStringLiteral("Geometry did not match, failed to create morph."));
    }
    oxStepProgress();
}

// Makes the morphs of all nodes first and links them in a second pass. One matching node is enough
// for success; nodes without a match are passed over.
void OxQuillen::createMorphsForNodes(OxVertexMesh* geometry, QListIterator<OxNode*> nodes, OxMorphLoadLog* log)
{
    OxTSharedPointer<OxVertexMesh> held(geometry);
    QList<OxNode*> list;
    while (nodes.hasNext())
        list.append(nodes.next());
    if (!resolveNameConflict(list, log))
        return;
    // The un-welded mesh has no face groups: each bone takes its own part of it.
    QHash<const OxNode*, OxTSharedPointer<OxVertexMesh>> boneParts;
    if (m_kyExported) {
        QList<OxNode*> bones;
        OxFigureWelder::getOrderedBones(list, bones);
        // The bone order and these flags describe how the file was welded. They must match the
        // export, or the vertices cannot be dealt back to the right bones.
        const OxFigureWelder welder(bones, m_ignoredInvisibleNodes, m_weldedGeometry, m_removedUnusedVertices, m_welderFlag4, 0);
        if (OxVertexMesh* unwelded = welder.unWeld(geometry)) {
            // The pointer takes its own reference and the one returned by unWeld is then given up,
            // which leaves `held` as the owner. When unWeld returns null, the mesh as given is
            // used with its face groups.
            held.reset(unwelded);
            unwelded->unref();
            // When the counts do not add up this is empty, and the loop below falls back to
            // matching face groups.
            boneParts = oxBoneParts(bones, *unwelded);
        }
    }
    prepareControlProperty();
    bool made = false;
    QList<OxFloatProperty*> valueChannels;
    for (OxNode* node : qAsConst(list)) {
        OxFloatProperty* valueChannel = nullptr;
        const OxTSharedPointer<OxVertexMesh> part = boneParts.value(node);
        // A bone's own part is used whole, hence no group matching; a node without a part searches
        // the groups of the held mesh.
        if (createMorph(node, part ? part.get() : held.get(), !part, &valueChannel)) {
            made = true;
            if (valueChannel)
                valueChannels.append(valueChannel);
        }
        oxStepProgress();
    }
    if (!made) {
        log->addWarning(QStringLiteral("Geometry did not match, no morphs created."));
        return;
    }
    log->addMessage(kCreated);
    // Linking waits until every morph exists, because createMorph may pick the control only when
    // it reaches the control node. If that node comes last in the list, the channels made before
    // it are still linked to it.
    for (OxFloatProperty* valueChannel : qAsConst(valueChannels))
        if (m_createControl)
            setupMorph(valueChannel);
}

void OxQuillen::loadMorphForNode(const OxFileIOSettings* importSettings, OxNode* node, OxMorphLoadLog* log)
{
    loadAndCreate(importSettings, log, [&](OxVertexMesh* geometry) { createMorphForNode(geometry, node, log); });
}

void OxQuillen::loadMorphForNodes(const OxFileIOSettings* importSettings, QListIterator<OxNode*> nodes, OxMorphLoadLog* log)
{
    loadAndCreate(importSettings, log, [&](OxVertexMesh* geometry) { createMorphsForNodes(geometry, nodes, log); });
}

// The local pointer keeps the mesh alive while `create` works with the raw one.
void OxQuillen::loadAndCreate(const OxFileIOSettings* importSettings, OxMorphLoadLog* log,
                              const std::function<void(OxVertexMesh*)>& create)
{
    log->addMessage(QStringLiteral("Loading morph %1...").arg(m_morphName));
    OxTSharedPointer<OxVertexMesh> geometry;
    loadGeometry(geometry, importSettings);
    if (geometry)
        create(geometry.get());
    else
        log->addError(QStringLiteral("Could not load geometry from file."));
}

// Requires a control node, which both callers check before they get here.
OxNumericProperty* OxQuillen::takeExistingControl(const QString& name, bool floatOnly) const
{
    OxProperty* existing = m_controlNode->findProperty(name);
    auto* numeric = floatOnly ? qobject_cast<OxFloatProperty*>(existing) : qobject_cast<OxNumericProperty*>(existing);
    if (!numeric)
        oxApp->warning(QStringLiteral("The control node already holds a property named %1 of another kind - morphs are made "
                                      "without control links.")
                           .arg(name));
    return numeric;
}

// Puts an unplaced control on the control node before any morph is made. The control is either a
// plain property without an owner or the value channel of a morph that has no parent yet; in the
// second case the whole morph is added. One that is already placed is left alone.
void OxQuillen::prepareControlProperty()
{
    if (!m_controlProperty)
        return;
    OxElement* owner = m_controlProperty->getOwner();
    auto* controlMorph = qobject_cast<OxMorph*>(owner);
    if (owner && (!controlMorph || controlMorph->getElementParent()))
        return;
    if (!m_controlNode) {
        oxApp->warning(QStringLiteral("No control node in OxQuillen::prepareControlProperty()!"));
        return releaseControlProperty();
    }
    if (controlMorph) {
        OxObject* object = m_controlNode->getObject();
        if (!object) {
            // A node without an object has no place for modifiers, so it gets an empty one to
            // carry the control morph.
            object = new OxObject();
            m_controlNode->setObject(object);
        }
        // A negative result means that the morph was not added; it is then still the engine's and
        // is deleted by the release.
        if (object->addModifier(controlMorph, -1) < 0) {
            qDebug() << "Could not add the control morph to the node in OxQuillen::prepareControlProperty()!";
            releaseControlProperty();
        }
        return;
    }
    const int result = m_controlNode->addProperty(m_controlProperty);
    if (result == OxElement::PropertyAdded)
        return;
    if (result == OxElement::PropertyNameExists) {
        // The property of that name is the control; the unplaced one goes.
        const QString name = m_controlProperty->getName();
        // The name was copied out beforehand because the property that holds it is deleted here.
        delete m_controlProperty.data();
        m_controlProperty = takeExistingControl(name, false);
        return;
    }
    qDebug() << "Could not add the control property to the node in OxQuillen::prepareControlProperty()!";
    releaseControlProperty();
}

// Links one value channel to the control, creating the control when there is none. The first
// channel of a load creates it and later calls find it in m_controlProperty, so all of them share
// one control.
void OxQuillen::setupMorph(OxFloatProperty* valueChannel)
{
    // The control may be one of the morphs' own channels; it must not be linked to itself, nor be
    // hidden or relabelled as a secondary.
    if (valueChannel == m_controlProperty)
        return;
    if (!m_controlProperty) {
        if (!m_controlNode) {
            oxApp->warning(QStringLiteral("No control node in OxQuillen::setupMorph() - control link could not be created."));
            return;
        }
        auto* control = new OxFloatProperty(m_morphName, true, true);
        control->setLabel(m_morphName);
        control->setPath(m_morphGroup);
        control->setDisplayAsPercent(true);
        control->setMinMax(-1.0f, 1.0f);
        const int result = m_controlNode->addProperty(control);
        // The node has not taken the property, so it is deleted here. The result is kept in a
        // variable because the cases below still need it.
        if (result != OxElement::PropertyAdded)
            delete control;
        if (result == OxElement::PropertyAdded) {
            m_controlProperty = control;
        } else if (result == OxElement::PropertyNameExists) {
            // A property of that name becomes the control if it is a float one. The morphs stay
            // without links otherwise.
            m_controlProperty = takeExistingControl(m_morphName, true);
            if (!m_controlProperty)
                return;
        } else {
            oxApp->warning(QStringLiteral("Error adding control property to node - control link could not be created."));
            return;
        }
    }
    const float scalar = m_useCustomValue ? m_customValue : 1.0f;
    const QList<OxPropertyController*>& controllers = valueChannel->controllerList();
    const bool linked = std::any_of(controllers.cbegin(), controllers.cend(), [this](OxPropertyController* controller) {
        const auto* link = qobject_cast<OxERCLink*>(controller);
        return link && link->getProperty() == m_controlProperty;
    });
    // With override 2 an existing morph keeps its controllers, and a second link to the same
    // control would add to the first. With 0 or 1 the channel is new or was cleared, so a link is
    // made in any case.
    if (m_override != 2 || !linked) {
        auto* link = new OxERCLink(m_ercType, m_controlProperty, scalar, 0.0f);
        if (!valueChannel->insertController(link, -1))
            delete link;
    }
    if (m_hideSecondary)
        valueChannel->setHidden(true);
    if (m_useCustomLabel)
        valueChannel->setLabel(label());
}

// Deletes the control as long as nothing in the scene owns it. For the channel of an unplaced
// morph the morph is deleted, as the channel is part of it. A placed property is merely forgotten.
void OxQuillen::releaseControlProperty()
{
    if (!m_controlProperty)
        return;
    OxElement* owner = m_controlProperty->getOwner();
    auto* controlMorph = qobject_cast<OxMorph*>(owner);
    if (!owner)
        delete m_controlProperty.data();
    else if (controlMorph && !controlMorph->getElementParent())
        delete controlMorph;
    m_controlProperty = nullptr;
}

QList<OxNode*> OxQuillen::setUpForReceivedMorph(OxNode* node, const QString& morphName, const QString& morphGroup,
                                                bool overrideExisting)
{
    // Set first, because the choice between the existing control and a new one further down reads
    // m_override.
    setOverride(overrideExisting ? 1 : 0);
    setApplyAfterJoint(false);
    setMorphGroup(morphGroup);
    setMorphName(morphName);
    auto* figure = qobject_cast<OxSkeleton*>(node);
    if (!figure) {
        // A prop's morph is its own: there is no figure control to link it to.
        setCreateControl(false);
        return {node};
    }
    setControlNode(figure);
    setCreateControl(true);
    // These options make createMorphsForNodes un-weld the mesh; they describe the form in which
    // the figure is expected to come back.
    setKyExported(true);
    setIgnoredInvisibleNodes(false);
    setWeldedGeometry(true);
    setRemovedUnusedVertices(true);
    setWelderFlag4(true);
    OxProperty* found = figure->findProperty(morphName);
    auto* existing = m_override != 0 ? qobject_cast<OxFloatProperty*>(found) : nullptr;
    if (existing) {
        // Already placed on the figure, so prepareControlProperty leaves it there and the new
        // morphs are linked to it.
        setControlProperty(existing);
    } else {
        // Reached with override when the name belongs to something other than a float property:
        // that one is removed so that the new control can have the name.
        if (found && m_override != 0)
            figure->removeProperty(morphName);
        // Without override a new control goes beside the old property: the
        // figure keeps property names unique, so it takes a free name and
        // shows the morph name as its label.
        QString name = morphName;
        figure->isPropertyNameUnique(name, true);
        // Unplaced: prepareControlProperty puts it on the figure before the morphs are made.
        auto* control = new OxFloatProperty(name, true, false, 1.0f);
        control->setLabel(morphName);
        control->setDefaultDoubleValue(0.0);
        control->setPath(morphGroup);
        control->setMinMax(-1.0f, 1.0f);
        control->setIsClamped(true);
        setControlProperty(control);
    }
    // For a morph named "Smile" the bones' channels are labelled "p_Smile" and hidden, while the
    // control on the figure shows "Smile".
    setCustomLabel(QStringLiteral("p_") + morphName);
    setUseCustomLabel(true);
    setHideSecondary(true);
    // The figure itself is not in the list: it carries the control, and the bones carry the
    // morphs.
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    return QList<OxNode*>(bones.cbegin(), bones.cend());
}
