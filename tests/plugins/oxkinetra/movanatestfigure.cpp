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
    for (const MovanaTestBone& spec : bones) {
        // Geometry is in the figure's frame, like the origins.
        const OxBox3 box =
            spec.box.isEmpty() ? spec.box : OxBox3(spec.box.getMin() + spec.origin, spec.box.getMax() + spec.origin);
        auto* bone = new BoxedBone(spec.label, box);
        bone->setLabel(spec.label);
        bone->setObject(new OxObject(spec.label));
        bone->setOrigin(spec.origin, false);
        bone->setOrientation(spec.orientation, false);
        bone->setRotationOrder(spec.order, false);
        for (int c = 0; c < 3; ++c) {
            OxFloatProperty* channel = channelOf(bone, c);
            if (spec.clamped[c]) {
                channel->setMinMax(spec.minimum[c], spec.maximum[c]);
                channel->setIsClamped(true);
            }
            channel->setValue(spec.channels[c]);
        }
        OxNode* parent = spec.parent < 0 ? static_cast<OxNode*>(skeleton) : nodes.at(spec.parent);
        parent->addNodeChild(bone);
        nodes << bone;
    }
    if (made)
        *made = nodes;
    return skeleton;
}

QVector<MovanaTestBone> movanaChain(int count)
{
    QVector<MovanaTestBone> bones;
    for (int i = 0; i < count; ++i) {
        MovanaTestBone bone;
        bone.label = QStringLiteral("b%1").arg(i);
        bone.parent = i - 1;
        bone.origin = OxVec3(0, 4.0f * i, 0);
        bones << bone;
    }
    return bones;
}

} // namespace oxtest
