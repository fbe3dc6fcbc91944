// Panels: their fabric values through the engine panel they are bound to,
// the layer rules, and undo.
#include "cclothmodel.h"
#include "cclothsolver.h"
#include "clothtest.h"
#include "cshape.h"
#include "opanel.h"
#include "opanelsimparamundoitem.h"
#include "oxundostack.h"
#include "oxundostackhold.h"

#include <QSignalSpy>
#include <cmath>
#include <memory>

namespace {

// A panel bound to an engine panel of its own model.
class PanelTest : public oxtest::ClothTest {
protected:
    void SetUp() override
    {
        oxtest::ClothTest::SetUp();
        model.SetPositions(std::vector<float>(9, 0.0f));
        enginePanel = new CShape(nullptr);
        enginePanel->CreateMesh(CMesh3d::KindPanel)->SetPanel(&model, {0});
        model.AddPanel(enginePanel);
        panel.setEnginePanel(enginePanel);
    }
    CMesh3d& engine() const { return *enginePanel->Mesh(); }

    CClothModel model;
    CShape* enginePanel = nullptr;
    OPanel panel;
};

TEST_F(PanelTest, theLayerIsNeverBelowOneInTheEngineAndTheCopyFollowsIt)
{
    QSignalSpy levels(&panel, &OPanel::simLevelChanged);
    panel.setRawSimLevel(0);
    EXPECT_EQ(engine().Layer(), 1);
    EXPECT_EQ(panel.getParameters().SimLevel, 1) << "refreshed from the engine";
    EXPECT_EQ(levels.count(), 1);
    EXPECT_FALSE(panel.isSelected()) << "selected only for the call";

    OPanel unbound;
    unbound.setRawSimLevel(0);
    EXPECT_EQ(unbound.getParameters().SimLevel, 0);
    unbound.setRawShrinkX(0.05f);
    EXPECT_EQ(unbound.getParameters().ShrinkX, 0.05f);
}

TEST_F(PanelTest, layerStepsGoUpByOneAndNotBelowOne)
{
    panel.setSelected(true);
    struct Case {
        unsigned mask;
        int layer;
    } cases[] = {{CSimParams::MaskLayerDown, 1},
                 {CSimParams::MaskLayerUp, 2},
                 {CSimParams::MaskLayerUp, 3},
                 {CSimParams::MaskLayerDown, 2}};
    for (const Case& c : cases) {
        CSimParams step;
        step.SimLevel = 40;
        step.ParamMask = c.mask;
        panel.UpdateSimParams(&step);
        EXPECT_EQ(engine().Layer(), c.layer) << "mask " << c.mask;
    }
    panel.setSelected(false);
    CSimParams ignored;
    ignored.ParamMask = CSimParams::MaskLayerUp;
    panel.UpdateSimParams(&ignored);
    EXPECT_EQ(engine().Layer(), 2) << "an unselected panel ignores changes";
}

TEST_F(PanelTest, bendResistanceRebuildsTheSolversBending)
{
    ASSERT_EQ(model.SolverFlags() & CClothModel::SolverRebuildBending, 0u);
    panel.setRawBendSpringConst(750);
    EXPECT_EQ(engine().Params().BendSpringConst, 750.0);
    EXPECT_NE(model.SolverFlags() & CClothModel::SolverRebuildBending, 0u);
}

TEST_F(PanelTest, withoutAnOpenStepTheChangeHappensAndLeavesNoUndo)
{
    QSignalSpy changed(&panel, &OPanel::panelSimParamsChanged);
    panel.setRawFriction(0.5f);
    EXPECT_EQ(engine().Params().Friction, 0.5f);
    EXPECT_EQ(panel.getParameters().Friction, 0.5f);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(oxUndoStack->canUndo());
}

// Two edits in one step come back together, redo swaps them in again, and
// the undo reaches the engine whether or not the panel is selected then.
TEST_F(PanelTest, undoRestoresEveryChangedFieldAndRedoSwapsBack)
{
    {
        OxUndoStackHold hold;
        panel.setRawShear(42);
        panel.setRawSpringConstX(12345);
        hold.accept(QStringLiteral("Panel"));
    }
    ASSERT_TRUE(oxUndoStack->canUndo());
    ASSERT_FALSE(panel.isSelected());
    oxUndoStack->undo();
    EXPECT_EQ(engine().Params().Shear, 300.0f);
    EXPECT_EQ(engine().Params().SpringConstX, 1000000.0);
    EXPECT_EQ(panel.getParameters().Shear, 300.0f);
    EXPECT_EQ(panel.getParameters().SpringConstX, 1000000.0);
    oxUndoStack->redo();
    EXPECT_EQ(engine().Params().Shear, 42.0f);
    EXPECT_EQ(engine().Params().SpringConstX, 12345.0);
    EXPECT_EQ(panel.getParameters().SpringConstX, 12345.0);
    EXPECT_FALSE(panel.isSelected());
}

// A square of two faces, 10 cm a side, weightless and free, all of it one
// panel: its edges keep their rest lengths until a fabric value says else.
class PanelOfAFreeSquareTest : public oxtest::ClothTest {
protected:
    void SetUp() override
    {
        oxtest::ClothTest::SetUp();
        model.SetPositions({0, 0, 0, 10, 0, 0, 10, 0, 10, 0, 0, 10});
        model.SetFaces({0, 1, 2, 0, 2, 3}, 2, {});
        model.Finalize();
        model.Params().Gravity = 0;
        auto* enginePanel = new CShape(nullptr);
        enginePanel->CreateMesh(CMesh3d::KindPanel)->SetPanel(&model, {0, 1});
        model.AddPanel(enginePanel);
        panel.setEnginePanel(enginePanel);
    }
    double sideAfterSteps(int steps)
    {
        for (int s = 0; s < steps; ++s)
            model.Solver().Step(0.01, {});
        const float* p = model.Positions();
        return std::hypot(double(p[3]) - p[0], double(p[5]) - p[2]);
    }

    CClothModel model;
    OPanel panel;
};

// The solver of the last drape is kept between drapes; a panel edit after it
// must still reach the next one.
TEST_F(PanelOfAFreeSquareTest, aPanelLetOutAfterADrapeLengthensItsEdgesInTheNextOne)
{
    ASSERT_NEAR(sideAfterSteps(5), 10.0, 1e-3) << "at rest, the first drape leaves the square as it is";
    panel.setRawShrinkX(-0.3f);
    EXPECT_GT(sideAfterSteps(200), 11.0) << "let out by 30 % along the pattern's X";
}

TEST(PanelUndoItem, itsMaskNamesEveryDifferingFieldAndItsSizeIsFixed)
{
    CSimParams a, b;
    EXPECT_EQ(OPanelSimParamUndoItem::differingFields(a, b), 0u);
    b.SquareUnitMass = 1;
    b.SimLevel = 4;
    b.ShrinkY = 0.1f;
    b.Thickness = 3;
    EXPECT_EQ(OPanelSimParamUndoItem::differingFields(a, b),
              unsigned(CSimParams::MaskSquareUnitMass | CSimParams::MaskSimLevel | CSimParams::MaskShrinkY));
    EXPECT_EQ(OPanelSimParamUndoItem(nullptr, a).size(), 1196);
}

} // namespace
