/*
 * Turns a list of bone descriptions into a skeleton of real bone nodes, and takes such a skeleton
 * apart again. buildMovanaFigure goes through the list once and looks a bone's parent up among the
 * nodes made so far, so the order of the list matters. movanaChain supplies a ready list for a
 * straight figure, and MovanaFigureDeleter frees a figure that never came into a scene.
 */
#include "movanatestfigure.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxskeleton.h"

namespace {

// A bone whose geometry box is given by the test.
class BoxedBone : public OxBone {
public:
    BoxedBone(const QString& name, const OxBox3& box) : OxBone(name), m_box(box) {}
    OxBox3 getLocalBoundingBox() const override { return m_box; }

private:
    OxBox3 m_box;
};

OxFloatProperty* channelOf(OxNode* node, int channel)
{
    return channel == 0 ? node->getXRotControl() : channel == 1 ? node->getYRotControl() : node->getZRotControl();
}

} // namespace

namespace oxtest {

MovanaTestBone& MovanaTestBone::limit(int channel, float min, float max)
{
    clamped[channel] = true;
    minimum[channel] = min;
    maximum[channel] = max;
    return *this;
}

OxSkeleton* buildMovanaFigure(const QVector<MovanaTestBone>& bones, QVector<OxBone*>* made)
{
    auto* skeleton = new OxSkeleton(QStringLiteral("Figure"));
    QVector<OxBone*> nodes;
    for (const MovanaTestBone& wanted : bones) {
        // Geometry is in the figure's frame, like the origins.
        const OxBox3 box =
            wanted.box.isEmpty() ? wanted.box : OxBox3(wanted.box.getMin() + wanted.origin, wanted.box.getMax() + wanted.origin);
        // With the default box and the origin (0, 4, 0), the geometry runs from (-1, 4, -1) to (1,
        // 8, 1).
        auto* bone = new BoxedBone(wanted.label, box);
        bone->setLabel(wanted.label);
        bone->setObject(new OxObject(wanted.label));
        bone->setOrigin(wanted.origin, false);
        bone->setOrientation(wanted.orientation, false);
        bone->setRotationOrder(wanted.order, false);
        for (int c = 0; c < 3; ++c) {
            OxFloatProperty* channel = channelOf(bone, c);
            if (wanted.clamped[c]) {
                // The limits go in before the value, so setValue below meets a channel that is
                // already clamped.
                channel->setMinMax(wanted.minimum[c], wanted.maximum[c]);
                channel->setIsClamped(true);
            }
            channel->setValue(wanted.channels[c]);
        }
        // The index must be smaller than the bone's own, since nodes holds just the bones made so
        // far.
        OxNode* parent = wanted.parent < 0 ? static_cast<OxNode*>(skeleton) : nodes.at(wanted.parent);
        parent->addNodeChild(bone);
        nodes << bone;
    }
    if (made)
        *made = nodes;
    return skeleton;
}

void MovanaFigureDeleter::operator()(OxSkeleton* skeleton) const
{
    QList<OxNode*> bones;
    // The bones have to be collected while the skeleton that leads to them still exists.
    skeleton->getNodeChildren(bones, true);
    delete skeleton;
    qDeleteAll(bones);
}

QVector<MovanaTestBone> movanaChain(int count)
{
    QVector<MovanaTestBone> bones;
    for (int i = 0; i < count; ++i) {
        MovanaTestBone bone;
        bone.label = QStringLiteral("b%1").arg(i);
        // The first bone gets -1 and so hangs on the skeleton; b2 gets parent 1 and origin (0, 8,
        // 0).
        bone.parent = i - 1;
        bone.origin = OxVec3(0, 4.0f * i, 0);
        bones << bone;
    }
    return bones;
}

} // namespace oxtest
