/*
 * Builds the figure, the fake pane and the fake layer groups that the Strinder tests share.
 * addStrinderFigure() puts the nodes together first and adds them to the scene as a whole, while
 * the returned struct keeps plain pointers to the parts. The fakes own their groups and layers,
 * and StrinderTest clears the scene and then the undo stack on both sides of a test.
 */
#include "strindertest.h"

#include "linkedplugin.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstrinderelementdata.h"
#include "oxstrinderlayer.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"

namespace oxtest {

namespace {
OxFloatProperty* addMorph(OxNode* node, const QString& name, float value)
{
    // A modifier needs an object to sit on, so a node without one gets it here; "chest" would get
    // "chest_object".
    if (!node->getObject())
        node->setObject(new OxObject(node->getName() + QStringLiteral("_object")));
    auto* morph = new OxMorph;
    morph->setName(name);
    morph->getValueChannel()->setValue(value);
    node->getObject()->addModifier(morph);
    // The caller gets the value channel, not the morph, so morphs and plain properties can be
    // handled alike as OxFloatProperty.
    return morph->getValueChannel();
}

OxFloatProperty* addProperty(OxNode* node, const QString& name, const QString& label, float value)
{
    auto* property = new OxFloatProperty(name, true, false, value);
    property->setLabel(label);
    node->addProperty(property);
    return property;
}
} // namespace

StrinderFigure addStrinderFigure(const QString& name)
{
    StrinderFigure f;
    f.figure = new OxSkeleton(name);
    f.hip = new OxBone(QStringLiteral("hip"));
    f.chest = new OxBone(QStringLiteral("chest"));
    f.follower = new OxBone(QStringLiteral("follower"));
    f.figure->addNodeChild(f.hip);
    f.hip->addNodeChild(f.chest);
    f.hip->addNodeChild(f.follower);
    f.chest->setRotationOrder(OxRotationOrder(OxRotationOrder::ZXY));
    // A bone that follows another figure's bone is not part of the node list.
    f.follower->setFollowBone(f.chest);
    f.bulge = addMorph(f.figure, QStringLiteral("Bulge"), 0.25f);
    f.chestMorph = addMorph(f.chest, QStringLiteral("Breathe"), 0.0f);
    f.smile = addProperty(f.figure, QStringLiteral("smile"), QStringLiteral("Smile"), 0.5f);
    f.noseScale = addProperty(f.figure, QStringLiteral("nose"), QStringLiteral("Nose SCALE"), 1.0f);
    f.hidden = addProperty(f.figure, QStringLiteral("secret"), QStringLiteral("Secret"), 2.0f);
    f.hidden->setHidden(true);
    oxScene->addNode(f.figure);
    return f;
}

void deleteRemovedFigure(OxSkeleton* figure)
{
    // The list is filled before the first delete, since a deleted node can no longer be asked for
    // its children.
    QList<OxNode*> nodes{figure};
    figure->getNodeChildren(nodes, true);
    qDeleteAll(nodes);
}

QList<OxStrinderLayer*> FakeStrinderGroup::getLayers() const
{
    QList<OxStrinderLayer*> list;
    // A layer deleted elsewhere leaves a null QPointer behind, which is skipped here.
    for (const QPointer<OxStrinderLayer>& layer : layers)
        if (layer)
            list.append(layer);
    return list;
}

void FakeStrinderGroup::deleteAllLayers()
{
    // getLayers() returns a list of its own, so deleting does not disturb the loop; clear() then
    // drops the nulled entries.
    qDeleteAll(getLayers());
    layers.clear();
}

void FakeStrinderGroup::adoptLayer(OxStrinderLayer* layer)
{
    // As a child of owner the layer is deleted with the group at the latest. Adopt each layer
    // once, because a second entry would be deleted twice by deleteAllLayers().
    layer->setParent(&owner);
    layers.append(layer);
}

FakeStrinderPane::~FakeStrinderPane()
{
    qDeleteAll(groups);
}

void FakeStrinderPane::nodeAdded(OxNode* node)
{
    // A second insert would replace the pointer and leak the first group with its layers.
    if (!groups.contains(node))
        groups.insert(node, new FakeStrinderGroup);
}

void StrinderTest::SetUp()
{
    oxtest::registerLinkedPlugin();
    oxScene->clear();
    oxUndoStack->clear();
}

void StrinderTest::TearDown()
{
    oxScene->clear();
    oxUndoStack->clear();
}

OxStrinderElementData* StrinderTest::strinderData(OxNode* node)
{
    // A missing item and one of another type both give null here, and either way new data is made.
    if (auto* data = qobject_cast<OxStrinderElementData*>(node->findDataItem(QStringLiteral("StrinderData"))))
        return data;
    auto* data = new OxStrinderElementData;
    data->setNode(node);
    node->addDataItem(data);
    return data;
}

} // namespace oxtest
