/*
 * Checks how the physics tab turns scene wind and a gravity slider into simulation parameters of
 * the garments. Wind nodes are collected and added as vectors, and the resulting speed and
 * direction are written to one garment or to all of them when wind is applied. Gravity is kept in
 * the settings as a multiple and reaches the model as that multiple of -981. A garment added after
 * an edit has the default until gravity is applied again.
 */
#include "cclothmodel.h"
#include "clothpanetest.h"
#include "oco.h"
#include "optclothpane.h"
#include "optclothsettings.h"
#include "optphysicstab.h"
#include "optwindnode.h"
#include "oxappsettings.h"
#include "oxfloatproperty.h"
#include "oxfloatslider.h"
#include "oxquestions.h"
#include "oxscene.h"

#include <QPushButton>

namespace oxtest {
namespace {

// A garment in the scene and the pane's physics tab.
class PhysicsTabCases : public ClothPaneTest {
protected:
    void SetUp() override
    {
        ClothPaneTest::SetUp();
        shirt = makeClothItem(QStringLiteral("Shirt"));
        tab = pane->getPhysicsTab();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the tab
        // without checking it.
        ASSERT_NE(tab, nullptr);
        showTab(tab);
    }
    // Rotation is in degrees about Y: 0 blows towards -Z, 90 towards -X and 180 towards +Z.
    OptWindNode* addWind(float velocity, float yRotation)
    {
        auto* wind = new OptWindNode;
        wind->getVelocityProperty()->setValue(velocity);
        wind->getYRotControl()->setValue(yRotation);
        oxScene->addNode(wind);
        return wind;
    }
    OxFloatSlider* gravitySlider() const { return tab->findChild<OxFloatSlider*>(QStringLiteral("OptPhysicsTabGravitySlider")); }

    Garment shirt;
    // Comes from the pane, so it has to be fetched again after the pane is restarted.
    OptPhysicsTab* tab = nullptr;
};

TEST_F(PhysicsTabCases, WindIsTheSumOfTheWindNodes)
{
    // For the right angle, 3 along -Z and 4 along -X add up to speed 5, and dividing by 5 gives
    // the direction (-0.8, 0, -0.6).
    const struct {
        const char* what;
        QList<QPair<float, float>> winds; // velocity, rotation about Y
        float speed;
        OxVec3 direction;
    } cases[] = {
        {"no wind", {}, 0.0f, OxVec3()},
        {"opposite", {{2, 0}, {2, 180}}, 0.0f, OxVec3()},
        {"at right angles", {{3, 0}, {4, 90}}, 5.0f, OxVec3(-0.8f, 0, -0.6f)},
        {"one", {{2, 180}}, 2.0f, OxVec3(0, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The scene is shared by all rows, so the winds of the previous row must go or they would
        // join the sum.
        for (OxNode* node : oxScene->getNodeList())
            if (qobject_cast<OptWindNode*>(node))
                oxScene->deleteNode(node);
        for (const auto& wind : c.winds)
            addWind(wind.first, wind.second);
        // A value no row expects: a speed of 0 afterwards proves that it was written, even when
        // there is no wind at all.
        shirt.model->Params().WindSpeed = 99;
        tab->applyWind();
        const CSimParams& params = shirt.model->Params();
        EXPECT_NEAR(params.WindSpeed, c.speed, 1e-4f);
        if (c.speed == 0)
            continue; // no direction to speak of
        EXPECT_NEAR(params.WindDirection[0], c.direction.x, 1e-4f);
        EXPECT_NEAR(params.WindDirection[1], c.direction.y, 1e-4f);
        EXPECT_NEAR(params.WindDirection[2], c.direction.z, 1e-4f);
    }
}

TEST_F(PhysicsTabCases, WindForOneItemLeavesTheOthers)
{
    const Garment skirt = makeClothItem(QStringLiteral("Skirt"));
    addWind(3, 0);
    // With a node given, only that item is written; the shirt keeps its speed of 0 although the
    // wind is in the same scene.
    tab->applyWind(skirt.node);
    EXPECT_FLOAT_EQ(skirt.model->Params().WindSpeed, 3.0f);
    EXPECT_FLOAT_EQ(shirt.model->Params().WindSpeed, 0.0f);
    QList<OxNode*> winds;
    OptPhysicsTab::collectWindNodes(winds);
    EXPECT_EQ(winds.size(), 1);
}

TEST_F(PhysicsTabCases, GravityIsAMultipleOfEarthGravity)
{
    const struct {
        QString typed;
        float gravity;
    } cases[] = {{"0", 0.0f}, {"-1", 981.0f}, {"-0.5", 490.5f}, {"2", -1962.0f}};
    for (const auto& c : cases) {
        typeIntoSlider(gravitySlider(), c.typed);
        EXPECT_FLOAT_EQ(shirt.model->Params().Gravity, c.gravity) << c.typed.toStdString();
        // The setting holds the typed multiple, not the engine value: for 2 it stores 2 while the
        // model gets -1962.
        EXPECT_FLOAT_EQ(OxAppSettings(OptClothSettings::Group).getFloatValue(OptClothSettings::GravityKey), c.typed.toFloat());
    }
    tab->findChild<QPushButton*>(QStringLiteral("OptPhysicsTabGravityRestoreDeafultsButton"))->click();
    EXPECT_FLOAT_EQ(gravitySlider()->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(shirt.model->Params().Gravity, -981.0f);
    EXPECT_FLOAT_EQ(OxAppSettings(OptClothSettings::Group).getFloatValue(OptClothSettings::GravityKey), 1.0f);
}

TEST_F(PhysicsTabCases, AGarmentAddedLaterGetsTheStoredGravityAtTheNextDrape)
{
    typeIntoSlider(gravitySlider(), QStringLiteral("0.5"));
    const Garment skirt = makeClothItem(QStringLiteral("Skirt"));
    // The new garment starts at the full -981; the slider's 0.5 is not pushed to it on arrival.
    EXPECT_FLOAT_EQ(skirt.model->Params().Gravity, -981.0f);
    // Applying gravity without naming an item reaches the skirt too: 0.5 * -981 = -490.5.
    pane->applyGravity({});
    EXPECT_FLOAT_EQ(skirt.model->Params().Gravity, -490.5f);
    restartPane();
    EXPECT_FLOAT_EQ(pane->getPhysicsTab()->findChild<OxFloatSlider*>(QStringLiteral("OptPhysicsTabGravitySlider"))->getValue(),
                    0.5f);
}

TEST_F(PhysicsTabCases, AddWindDirectionAddsANodeAndSaysItsLabel)
{
    auto* button = tab->findChild<QPushButton*>(QStringLiteral("OptPhysicsTabAddWindNodeBtn"));
    for (int i = 0; i < 2; ++i) {
        // The answer has to be queued before the click, because the click opens the message box
        // that consumes it.
        OxQuestions::queueButton(QMessageBox::Ok);
        button->click();
    }
    QList<OxNode*> winds;
    OptPhysicsTab::collectWindNodes(winds);
    ASSERT_EQ(winds.size(), 2);
    // The first node is plain "Wind"; numbering starts with the second, and the message must quote
    // the label the node really got.
    EXPECT_EQ(winds.at(1)->getLabel(), QStringLiteral("Wind 2"));
    EXPECT_EQ(takeQuestions(),
              QStringList({"Added Wind Direction: Wind direction \"Wind\" added.\nWind settings can be changed through "
                           "Parameters Tab.",
                           "Added Wind Direction: Wind direction \"Wind 2\" added.\nWind settings can be changed through "
                           "Parameters Tab."}));
}

} // namespace
} // namespace oxtest
