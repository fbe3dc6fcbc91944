/*
 * Poses a bone's mesh vertex by vertex and owns the joint parameters that say how far each vertex
 * follows the bone's channels. Posing first matches the bone's vertices to those of bones it is
 * welded to, then builds one OxPoserJointPose for the bone and one for each weld target in use.
 * Only after that do ranges of vertices run on several threads, which share the poses for reading
 * and write separate elements. Parameters arrive through addJointParam, also when loading, so
 * ownership and change signals are set up in one place.
 */
#include "oxposerjoint.h"
#include "oxreaderror.h"

#include "oxboolproperty.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxposerjointparam.h"
#include "oxposerjointpose.h"
#include "oxscenekeys.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"
#include "oxweightmapvalues.h"
#include "oxweld.h"

#include <QHash>
#include <QRunnable>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

OxPoserJoint::OxPoserJoint(const QString& name) : OxModifier(name)
{
    m_bend = new OxBoolProperty(OxSceneKeys::kBend, false, false, true);
    m_bend->setLabel(QStringLiteral("Bend"));
    m_bend->setPath(OxSceneKeys::kGeneralGroup);
    addProperty(m_bend);
}

OxPoserJoint::~OxPoserJoint()
{
    qDeleteAll(m_params);
}

// Returns the first joint on the modifier stack. A null bone, or one without an object, skips the
// loop and gives null with `index` set to -1.
OxPoserJoint* OxPoserJoint::findJoint(const OxNode* bone, int* index)
{
    const OxObject* object = bone ? bone->getObject() : nullptr;
    for (int i = 0; object && i < object->getNumModifiers(); ++i) {
        if (auto* joint = qobject_cast<OxPoserJoint*>(object->getModifier(i))) {
            if (index)
                *index = i;
            return joint;
        }
    }
    if (index)
        *index = -1;
    return nullptr;
}

bool OxPoserJoint::bendingOn() const
{
    return m_bend->getBoolValue();
}

void OxPoserJoint::setBending(bool on)
{
    m_bend->setBoolValue(on);
}

void OxPoserJoint::addJointParam(OxPoserJointParam* param)
{
    // A parameter may be listed only once: a second entry would make the destructor delete it
    // twice.
    if (!param || m_params.contains(param))
        return;
    param->setParent(this);
    m_params.append(param);
    connect(param, &OxPoserJointParam::riggingChanged, this, &OxPoserJoint::modifierChanged);
    emit modifierChanged();
}

OxPoserJointParam* OxPoserJoint::findJointParam(const QString& name) const
{
    for (OxPoserJointParam* param : m_params)
        if (param->getName() == name)
            return param;
    return nullptr;
}

namespace {
// A key for a rest position: welded vertices are copies of one position.
QPair<QPair<qint64, qint64>, qint64> oxPositionKey(const OxVec3& p)
{
    // Coordinates are rounded to steps of 0.0001, so tiny differences between copies of a position
    // vanish: 1.00004 and 1.0 both give 10000, while 1.0002 gives 10002.
    constexpr float kResolution = 1e4f;
    return {{qRound64(p.x * kResolution), qRound64(p.y * kResolution)}, qRound64(p.z * kResolution)};
}

// What a vertex of a bone's base mesh that lies on a vertex of the base
// mesh of a bone it is welded to is posed by: that bone, and the index of
// the vertex there (its weight maps are that bone's).
struct OxWeldTarget {
    const OxNode* bone = nullptr;
    int vertex = -1;
};

// The weld target of each vertex of `bone`'s base mesh; none elsewhere.
QVector<OxWeldTarget> oxWeldTargets(const OxNode& bone)
{
    // Stays empty when no weld applies; otherwise it has one entry per base vertex, with a null
    // bone where nothing matched.
    QVector<OxWeldTarget> targets;
    const OxSkeleton* skeleton = bone.getSkeleton();
    const OxVertexMesh* base = bone.getObject() ? bone.getObject()->getGeometry() : nullptr;
    if (!skeleton || !base)
        return targets;
    for (int w = 0; w < skeleton->getNumWelds(); ++w) {
        const OxWeld* weld = skeleton->getWeld(w);
        const OxBone* target = weld->getTargetBone();
        // Only welds that start at this bone count, so of two welded bones one takes over the
        // other's pose. The target must have a joint: apply dereferences the result of findJoint,
        // and a joint found here also proves that the target has an object.
        if (weld->getWeldBone() != &bone || !target || target == &bone || !OxPoserJoint::findJoint(target))
            continue;
        const OxVertexMesh* targetBase = target->getObject()->getGeometry();
        if (!targetBase)
            continue;
        QHash<QPair<QPair<qint64, qint64>, qint64>, int> positions;
        // Runs backwards because insert replaces an earlier entry: if vertices 3 and 8 share a
        // position, 8 goes in first and 3 then replaces it, so the lowest index wins.
        for (int i = targetBase->getNumVertices() - 1; i >= 0; --i)
            positions.insert(oxPositionKey(targetBase->getVertex(i)), i);
        targets.resize(base->getNumVertices());
        for (int i = 0; i < base->getNumVertices(); ++i) {
            // The first weld to match a vertex keeps it; later welds only fill the gaps.
            if (targets.at(i).bone)
                continue;
            const auto found = positions.constFind(oxPositionKey(base->getVertex(i)));
            if (found != positions.constEnd())
                targets[i] = {target, found.value()};
        }
    }
    return targets;
}

// Vertices posed per range: enough that a range outweighs handing it out.
constexpr int kVerticesPerRange = 8192;

// Runs `work(begin, end)` over [0, count) in ranges, on this thread and on
// idle threads of the global pool. This thread takes ranges too, so it never
// waits on a helper that has not started; a helper that starts late finds no
// range left and leaves `work` alone.
void oxForVertexRanges(int count, const std::function<void(int, int)>& work)
{
    // Rounds up so that a partial last range counts: 20000 vertices give 28191 / 8192 = 3 ranges,
    // the last from 16384 to 20000.
    const int ranges = (count + kVerticesPerRange - 1) / kVerticesPerRange;
    QThreadPool* pool = QThreadPool::globalInstance();
    // This thread takes one share of the work itself, so 3 ranges need at most 2 helpers. A single
    // range, or none, runs directly below.
    const int helpers = std::min(ranges, pool->maxThreadCount()) - 1;
    if (helpers <= 0) {
        work(0, count);
        return;
    }
    struct Ranges {
        std::atomic<int> next{0};
        std::atomic<int> done{0};
        const std::function<void(int, int)>* work;
        int count;
        int ranges;
    };
    // Held by shared pointer because a late helper may still read the counters after this function
    // has returned.
    auto shared = std::make_shared<Ranges>();
    shared->work = &work;
    shared->count = count;
    shared->ranges = ranges;
    const auto take = [shared]() {
        // The atomic increment hands each range to exactly one thread. `work` belongs to the
        // caller and is touched only after a range is claimed, while the caller is still waiting
        // for that range.
        for (int r = shared->next++; r < shared->ranges; r = shared->next++) {
            (*shared->work)(r * kVerticesPerRange, std::min(shared->count, (r + 1) * kVerticesPerRange));
            // Counted after the work, so that the waiting thread cannot return while a range is
            // still being written.
            ++shared->done;
        }
    };
    for (int h = 0; h < helpers; ++h)
        pool->start(QRunnable::create(take));
    take();
    // By now every range is claimed, and what remains is running on helpers that have already
    // started.
    while (shared->done < ranges)
        std::this_thread::yield();
}
} // namespace

unsigned int OxPoserJoint::apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const
{
    const OxPoserJointPose pose(*this, node, time);
    const QVector<OxWeldTarget> weldTargets = oxWeldTargets(node);
    // Filled before the threads start, one pose per target bone, so its setup is not repeated for
    // each vertex.
    QHash<const OxNode*, OxPoserJointPose> targetPoses;
    for (const OxWeldTarget& target : weldTargets)
        if (target.bone && !targetPoses.contains(target.bone))
            targetPoses.insert(target.bone, OxPoserJointPose(*findJoint(target.bone), *target.bone, time));
    OxVec3* vertices = mesh.getVerticesPtr();
    // Targets are indexed by base mesh vertex. If `mesh` has another vertex count, those indices
    // do not apply to it and the bone's own pose is used throughout.
    const bool welded = weldTargets.size() == mesh.getNumVertices();
    oxForVertexRanges(mesh.getNumVertices(), [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            const OxWeldTarget target = welded ? weldTargets.at(i) : OxWeldTarget();
            // The position is this mesh's own, but the index passed is the target's vertex, since
            // the weight maps read there are the target bone's.
            vertices[i] =
                target.bone ? targetPoses.find(target.bone)->pose(vertices[i], target.vertex) : pose.pose(vertices[i], i);
        }
    });
    return 0;
}

unsigned int OxPoserJoint::applyInverse(OxVertexMesh& mesh, const OxNode& node, OxTime time) const
{
    // A vertex's shares depend on the rest position being sought, so no single matrix undoes a
    // bent pose.
    return invertByIteration(mesh, node, time, node.getWSTransform(time).inverse());
}

void OxPoserJoint::setStorablePaths(const QString& path)
{
    for (const OxPoserJointParam* param : qAsConst(m_params))
        for (int i = 0; i < param->getNumWeightMaps(); ++i)
            if (OxWeightMapValues* values = param->getWeightMap(i)->getWeightMapValues())
                values->setStorablePath(path);
}

void OxPoserJoint::save(OxOutFile* file)
{
    OxModifier::save(file);
    // No count is written; loadSection reads parameters until the section ends.
    file->startSection(SectionParams);
    for (OxPoserJointParam* param : qAsConst(m_params))
        file->writeObject(param);
    file->endSection();
}

void OxPoserJoint::postLoadFile(OxInFile* file)
{
    OxModifier::postLoadFile(file);
    const OxObject* object = getObject();
    const OxVertexMesh* mesh = object ? object->getGeometry() : nullptr;
    for (const OxPoserJointParam* param : qAsConst(m_params))
        for (int i = 0; i < param->getNumWeightMaps(); ++i) {
            const OxWeightMapValues* values = param->getWeightMap(i)->getWeightMapValues();
            // Maps are read by vertex index, so the counts must be equal: 499 values for 500
            // vertices fail, and so do values without a mesh.
            if (values && (!mesh || values->getNumValues() != mesh->getNumVertices()))
                throw OxReadError(QStringLiteral("The weight map %1 of joint %2 does not fit its mesh")
                                      .arg(param->getWeightMap(i)->getName(), getName()));
        }
}

bool OxPoserJoint::loadSection(OxInFile* file, short id)
{
    if (id != SectionParams)
        return OxModifier::loadSection(file, id);
    while (!file->atSectionEnd()) {
        OxBase* object = file->readObject();
        auto* param = qobject_cast<OxPoserJointParam*>(object);
        if (!param) {
            // The object read has no owner yet, so it is deleted before the throw. A null object
            // ends up here too.
            delete object;
            throw OxReadError(QStringLiteral("A parameter of joint %1 is not a joint parameter").arg(getName()));
        }
        addJointParam(param);
    }
    return true;
}
