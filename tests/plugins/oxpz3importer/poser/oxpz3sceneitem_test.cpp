/*
 * Checks how a scene item gathers a figure's materials into one list, finds and adds them by name,
 * and replaces one with a default material wherever the figure uses it. A last test imports a prop
 * file and looks at the label the new prop gets when others are taken. The fixture empties the
 * scene and the undo stack before each test, so node and material counts start from zero.
 */
#include "oxpz3sceneitem.h"

#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxpz3importer.h"
#include "oxpz3testfiles.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <gtest/gtest.h>

namespace {

class OxPz3SceneItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        oxUndoStack->clear();
    }

    // A figure whose two bones each have a shape using `material`.
    OxSkeleton* figureUsing(OxMaterial* material)
    {
        auto* figure = new OxSkeleton(QStringLiteral("fig"));
        for (const char* name : {"arm", "leg"}) {
            auto* bone = new OxBone(QString::fromLatin1(name));
            auto* object = new OxObject();
            auto* shape = new OxPolyShape();
            shape->addMaterial(material);
            object->addShape(shape);
            bone->setObject(object);
            figure->addNodeChild(bone);
        }
        oxScene->addNode(figure);
        return figure;
    }
};

TEST_F(OxPz3SceneItemTest, CollectsAndFindsMaterialsByName)
{
    // The material is created as "default" but looked up as "Preview" below, so the item has to
    // match the two names.
    auto* skin = new OxMaterial(QStringLiteral("default"));
    OxPz3SceneItem item(figureUsing(skin), true, false);
    ASSERT_EQ(item.materials.size(), 1) << "each material once";
    EXPECT_EQ(item.findMaterialByName(QStringLiteral("Preview")).get(), skin);
    EXPECT_FALSE(item.findMaterialByName(QStringLiteral("Other")));
    // The first request for an unknown name adds a material and the second returns that same one,
    // so the list grows from 1 to 2 and not to 3.
    const OxPz3SceneItem::MaterialPtr shared = item.sharedMaterial(QStringLiteral("Other"));
    EXPECT_EQ(item.sharedMaterial(QStringLiteral("Other")), shared);
    EXPECT_EQ(item.materials.size(), 2);
}

TEST_F(OxPz3SceneItemTest, ConvertsAMaterialToOneSharedDefaultMaterial)
{
    auto* skin = new OxMaterial(QStringLiteral("Skin"));
    skin->setLabel(QStringLiteral("Skin label"));
    OxSkeleton* figure = figureUsing(skin);
    OxPz3SceneItem item(figure, true, false);
    const OxPz3SceneItem::MaterialPtr converted = item.convertToDefaultMaterial(figure, skin);
    ASSERT_TRUE(qobject_cast<OxDefaultMaterial*>(converted.get()));
    EXPECT_EQ(converted->getLabel(), QStringLiteral("Skin label"));
    for (const char* name : {"arm", "leg"})
        EXPECT_EQ(figure->findBone(QString::fromLatin1(name))->getObject()->getShape(0)->getMaterial(0), converted.get());
    // The converted material takes the place of the old entry and is not appended, so the list
    // still has one.
    EXPECT_EQ(item.materials.size(), 1);
    EXPECT_EQ(item.materials.first(), converted);
}

TEST_F(OxPz3SceneItemTest, NewPropsGetLabelsNoPlainNodeOrFigureHas)
{
    for (const char* label : {"Ball", "Ball (2)"}) {
        auto* node = new OxNode();
        node->setLabel(QString::fromLatin1(label));
        oxScene->addNode(node);
    }
    // A bone's label does not count as taken: the plain nodes hold "Ball" and "Ball (2)", so the
    // new prop may still become "Ball (3)".
    auto* bone = new OxBone(QStringLiteral("b"));
    bone->setLabel(QStringLiteral("Ball (3)"));
    oxScene->addNode(bone);
    OxTestFolder folder;
    OxPZ3Importer importer;
    ASSERT_EQ(oxpz3test::importFile(importer, folder.write(QStringLiteral("p.pp2"), "prop Ball\n{\n}\nprop Ball\n{\n}\n")), 0u);
    // The nodes above were given only labels, so a search by the name "Ball" leads to the imported
    // prop.
    OxNode* ball = oxScene->findNode(QStringLiteral("Ball"));
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->getLabel(), QStringLiteral("Ball (3)"));
    EXPECT_EQ(oxScene->getNumNodes(), 4) << "a prop named twice in one file is made once";
}

} // namespace
