/*
 * Turns the joint parameters of a figure's bones into one weight vector per driver bone and
 * vertex, then evens the weights out between parents and children. loadFromJoints gathers the
 * parameters and the fakes complete them before computeJointDeltas reads them. accumulateBoneSums
 * needs those deltas, balance and parentFill need its sums, and applyParentFill brings the fakes
 * of parentFill into the deltas. The list owns items and fakes, and since each is allocated on its
 * own, pointers to them stay valid while the list grows.
 */
#include "lufigweightlist.h"

#include "lufigbonelist.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxobject.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

const QString ParentFillName = QStringLiteral("fakeParentAdd-W");

// Compares the class name itself, so a subclass does not match as it would with qobject_cast; null
// gives false.
bool isExactly(const QObject* object, const char* className)
{
    return object && qstrcmp(object->metaObject()->className(), className) == 0;
}

// The fakes of parentFill pass this test too, so computeJointDeltas has to run before parentFill,
// or applyParentFill would count them a second time.
bool bendOrFake(const OxPoserJointParam* param)
{
    return isExactly(param, "OxPoserBendParam") || isExactly(param, "LuFakeJointParam");
}

bool parentFillFake(const OxPoserJointParam* param)
{
    return isExactly(param, "LuFakeJointParam") && param->objectName() == ParentFillName;
}

// The joint weight log: written only when its folder exists.
class WeightLog {
public:
    WeightLog() : file(LuFigWeightList::logPath())
    {
        // Without the folder or the file the stream gets no device and line() drops its text, so
        // callers need no check.
        if (QDir(QFileInfo(file).path()).exists() && file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text))
            out.setDevice(&file);
        line(QStringLiteral("Nuvora FBX export : Log"));
        line(QString());
        line(QStringLiteral("Bones - Source Joint Param list"));
        line(QString());
    }
    ~WeightLog()
    {
        line(last);
        line(QStringLiteral("(end of log)"));
    }
    WeightLog(const WeightLog&) = delete;
    WeightLog& operator=(const WeightLog&) = delete;

    void bone(const OxBone* bone)
    {
        line(QString());
        entry(QStringLiteral(" Bone: %1").arg(bone->objectName()));
    }
    void joint(const OxPoserJointParam* param)
    {
        const OxNode* driver = param->drivingNode();
        entry(QStringLiteral("  joint: %1 driver: %2")
                  .arg(param->objectName(), -20)
                  .arg(driver ? driver->objectName() : QStringLiteral("<none>")));
    }

private:
    void entry(const QString& text)
    {
        last = text;
        line(text);
    }
    void line(const QString& text)
    {
        if (out.device())
            out << text << '\n';
    }

    QFile file;
    // Declared after `file`, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out;
    QString last;
};

} // namespace

QString LuFigWeightList::logPath()
{
    const QString plugins = oxApp ? oxApp->getPluginsPath() : QString();
    return plugins + QStringLiteral("/fbxLog") + QStringLiteral("/fbxLog BoneJointList.txt");
}

LuFigWeightListItem* LuFigWeightList::at(int index) const
{
    return index >= 0 && index < count() ? items[size_t(index)].get() : nullptr;
}

LuFigWeightListItem* LuFigWeightList::findByNode(const OxNode* node) const
{
    for (const auto& item : items)
        if (item->node == node)
            return item.get();
    return nullptr;
}

std::vector<LuFigWeightListItem*> LuFigWeightList::itemList() const
{
    std::vector<LuFigWeightListItem*> list;
    for (const auto& item : items)
        list.push_back(item.get());
    return list;
}

// Keeps to one item per node, which lets findByNode stop at the first match.
LuFigWeightListItem* LuFigWeightList::itemFor(OxNode* node)
{
    if (LuFigWeightListItem* item = findByNode(node))
        return item;
    items.push_back(std::make_unique<LuFigWeightListItem>(node));
    return items.back().get();
}

void LuFigWeightList::addJoint(OxNode* node, OxPoserJointParam* param)
{
    if (!param) {
        itemFor(node);
        return;
    }
    // The weights are filed under the bone that drives them, while the pair's `node` names the
    // bone whose vertices they cover.
    if (OxNode* driver = param->drivingNode())
        itemFor(driver)->jointItems.append(LuS_JointItem{param, node});
}

void LuFigWeightList::setBending(OxNode* node, int value)
{
    itemFor(node)->bending = value;
}

void LuFigWeightList::loadFromJoints(const QList<OxBone*>& bones)
{
    WeightLog log;
    if (oxApp)
        oxApp->startProgress(tr("Loading Joint Weight Maps..."), bones.size(), false);
    for (OxBone* bone : bones) {
        if (oxApp)
            oxApp->stepProgress();
        log.bone(bone);
        // Gives the bone an item even when it has no object or drives nothing.
        addJoint(bone, nullptr);
        const OxObject* object = bone->getObject();
        if (!object)
            continue;
        if (object->getNumModifiers() == 0) {
            addJoint(bone, nullptr);
            continue;
        }
        int parameters = 0;
        for (QListIterator<OxModifier*> it = object->modifierIterator(); it.hasNext();) {
            auto* joint = qobject_cast<OxPoserJoint*>(it.next());
            if (!joint)
                continue;
            // With several joints on one object, the last one decides.
            setBending(bone, joint->bendingOn() ? 1 : 0);
            for (QListIterator<OxPoserJointParam*> params = joint->jointParamsIterator(); params.hasNext();) {
                OxPoserJointParam* param = params.next();
                log.joint(param);
                addJoint(bone, param);
                ++parameters;
            }
        }
        if (parameters == 0)
            addJoint(bone, nullptr);
    }
    if (oxApp)
        oxApp->finishProgress();
}

LuFakeJointParam* LuFigWeightList::makeFake(OxNode* driver, OxNode* node, int axis, const QString& name)
{
    fakes.push_back(std::make_unique<LuFakeJointParam>(driver, node, axis));
    LuFakeJointParam* fake = fakes.back().get();
    if (!name.isEmpty())
        fake->setName(name);
    return fake;
}

int LuFigWeightList::addRotationFakes()
{
    int added = 0;
    for (const auto& item : items) {
        OxNode* node = item->node;
        if (!node)
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            // An axis is covered by a bend parameter that the bone drives itself. A bone with one
            // on axis 1 alone gets fakes for axes 0 and 2, with all their weights at 1. A node
            // whose class is not exactly OxBone gets all three.
            bool covered = false;
            if (isExactly(node, "OxBone"))
                for (const LuS_JointItem& joint : qAsConst(item->jointItems))
                    covered = covered || (joint.param->drivingNode() == node &&
                                          joint.param->type() == OxPoserJointParam::BendParam && joint.param->getAxis() == axis);
            if (covered)
                continue;
            LuFakeJointParam* fake = makeFake(node, node, axis);
            fake->setAllWeights(1.0f);
            item->jointItems.append(LuS_JointItem{fake, node});
            ++added;
        }
    }
    return added;
}

int LuFigWeightList::addNoBendFakes()
{
    int added = 0;
    for (const auto& item : items) {
        OxNode* node = item->node;
        if (!node || item->bending != 0)
            continue;
        bool covered = false;
        // Only fakes count as cover here: a real bend parameter on axis 0 does not keep the bone
        // from getting this one.
        if (isExactly(node, "OxBone"))
            for (const LuS_JointItem& joint : qAsConst(item->jointItems))
                covered = covered || (isExactly(joint.param, "LuFakeJointParam") && joint.param->drivingNode() == node &&
                                      joint.param->type() == OxPoserJointParam::BendParam && joint.param->getAxis() == 0);
        if (covered)
            continue;
        LuFakeJointParam* fake = makeFake(node, node, 0, QStringLiteral("fakeParentNoBend"));
        fake->setAllWeights(1.0f);
        item->jointItems.append(LuS_JointItem{fake, node});
        ++added;
    }
    return added;
}

void LuFigWeightList::addWeights(LuFigWeightListItem& item, const LuFigBoneList& bones, bool (*take)(const OxPoserJointParam*),
                                 bool byAxis) const
{
    item.deltas.setVertexCount(bones.totalVertexCount);
    for (const LuS_JointItem& joint : qAsConst(item.jointItems)) {
        if (!take(joint.param) || !joint.node)
            continue;
        const LuFigBoneListItem* bone = bones.findByName(joint.node->objectName());
        if (!bone)
            continue;
        // Without `byAxis` every weight goes to x, the component that the sums and the balancing
        // compare.
        const int axis = byAxis ? joint.param->getAxis() : 0;
        if (axis > 2)
            continue;
        const QVector<qint16>& weights = joint.param->getWeights(joint.node);
        for (int j = 0; j < weights.size(); ++j) {
            // Weight j belongs to vertex j of the bone, so with firstVertex 1200, j 5 is the
            // appended vertex 1205. A raw weight of 32767 stands for 1, so 16384 adds about 0.5 to
            // the component already there.
            const int vertex = bone->firstVertex + j;
            OxVec3 vector = item.vectorAt(vertex);
            (axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z) += float(weights[j]) / 32767.0f;
            item.store(vertex, vector);
        }
    }
}

void LuFigWeightList::computeJointDeltas(LuFigWeightListItem& item, const LuFigBoneList& bones) const
{
    addWeights(item, bones, bendOrFake, true);
}

void LuFigWeightList::applyParentFill(LuFigWeightListItem& item, const LuFigBoneList& bones) const
{
    addWeights(item, bones, parentFillFake, false);
}

void LuFigWeightList::accumulateBoneSums(const std::vector<LuFigWeightListItem*>& weighted, LuFigBoneList& bones)
{
    bones.zeroAllWeights();
    for (const LuFigWeightListItem* item : weighted) {
        LuFigBoneListItem* bone = nullptr;
        for (int i = 0; i < item->deltas.getNumDeltas(); ++i) {
            const int vertex = item->deltas.getDeltaIndex(i);
            // The bone of the previous delta is tried first, and a lookup happens only when the
            // vertex lies outside its range. A vertex for which none is found is left out of the
            // sums.
            if (!bone || vertex < bone->firstVertex || vertex >= bone->firstVertex + bone->vertexCount)
                bone = bones.findByVertex(vertex);
            const float x = item->deltas.getDeltaVec(i).x;
            if (bone && x != 0.0f)
                bone->addWeight(vertex - bone->firstVertex, x);
        }
    }
}

void LuFigWeightList::balance(LuFigBoneList& bones) const
{
    // Goes through the list from its end. Several children of one parent take their shares in
    // turn, each from what the ones before it left.
    for (int c = bones.count() - 1; c >= 0; --c) {
        if (oxApp)
            oxApp->stepProgress();
        OxNode* node = bones.at(c)->node;
        OxNode* parent = node ? node->getNodeParent() : nullptr;
        if (!isExactly(parent, "OxBone"))
            continue;
        LuFigWeightListItem* own = findByNode(node);
        LuFigWeightListItem* parents = findByNode(parent);
        LuFigBoneListItem* parentBone = bones.findByName(parent->objectName());
        if (!own || !parents || !parentBone)
            continue;
        for (int i = 0; i < parentBone->vertexCount; ++i) {
            const int vertex = parentBone->firstVertex + i;
            // Only a vertex for which both items hold a vector can be shared between them.
            if (own->deltas.getVertexDeltaIndex(vertex) < 0 || parents->deltas.getVertexDeltaIndex(vertex) < 0)
                continue;
            OxVec3 child = own->vectorAt(vertex);
            const OxVec3 share = parents->vectorAt(vertex);
            // A child cannot keep more than the parent has: an x of 0.8 against 0.5 leaves the
            // child 0.5 and the parent 0. The whole vector is replaced, y and z included.
            if (share.x < child.x) {
                child = share;
                own->store(vertex, child);
            }
            // What the child keeps is taken from the parent, so the overlap does not count twice:
            // 1.0 and 0.3 become 0.7 and 0.3, and the sum falls from 1.3 to 1.0.
            parents->store(vertex, share - child);
            parentBone->addToSum(i, -child.x);
        }
    }
}

void LuFigWeightList::parentFill(LuFigBoneList& bones)
{
    for (int c = bones.count() - 1; c >= 0; --c) {
        if (oxApp)
            oxApp->stepProgress();
        LuFigBoneListItem* bone = bones.at(c);
        OxNode* node = bone->node;
        OxNode* parent = node ? node->getNodeParent() : nullptr;
        LuFigWeightListItem* parents = isExactly(parent, "OxBone") ? findByNode(parent) : nullptr;
        // A bone whose parent is not exactly an OxBone, such as one right under the skeleton,
        // keeps its gap.
        if (!parents)
            continue;
        QVector<float> missing(bone->vertexCount, 0.0f);
        bool any = false;
        for (int j = 0; j < bone->vertexCount; ++j) {
            float sum = 0;
            int added = 0;
            bone->getWeight(j, sum, added);
            // A sum of 0.75 lacks 0.25; one at or above 1 lacks nothing and is not cut back.
            missing[j] = sum < 1.0f ? 1.0f - sum : 0.0f;
            any = any || missing[j] != 0.0f;
        }
        if (!any)
            continue;
        // Driven by the parent but covering the child's vertices, so that the parent carries what
        // the other drivers leave open. The sums are raised below, while the deltas change only
        // once applyParentFill runs on the parent's item.
        LuFakeJointParam* fake = makeFake(parent, node, 0, ParentFillName);
        fake->setWeights(missing);
        parents->jointItems.append(LuS_JointItem{fake, node});
        for (int j = 0; j < bone->vertexCount; ++j)
            if (missing[j] != 0.0f)
                bone->addWeight(j, missing[j]);
    }
}
