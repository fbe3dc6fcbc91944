/*
 * Freezes draped garments into plain props whose morphs hold the drape, and checks the props,
 * their keys and the undo. Each test puts a sheet in the scene and, where it needs a drape, moves
 * the engine model's vertices or stores frames in it. It then passes a list from makeFreezeList to
 * freezeFrame or freezeAnimation. The prop takes over the garment's name, so findNode by that name
 * tells which of the two is in the scene.
 */
#include "cclothmodel.h"
#include "clothtest.h"
#include "drapescene.h"
#include "oco.h"
#include "ocomodifier.h"
#include "optclothfreeze.h"
#include "optclothnodedata.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnodeproperty.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

namespace {

using Freeze = oxtest::ClothTest;

// Moves every model vertex but the first down by `drop`.
void drape(const oxtest::Garment& garment, float drop)
{
    // The first vertex stays put, so a morph that stores only moved vertices must hold one delta
    // fewer than the sheet has vertices.
    for (int v = 1; v < garment.model->VertexCount(); ++v)
        garment.model->Positions()[3 * v + 1] -= drop;
    // Moving the engine's vertices alone does not switch the modifier on.
    garment.modifier->enable();
}

// Null for a missing node, object or modifier, and for a modifier of this name that is not a
// morph.
OxMorph* morphOf(const OxNode* node, const QString& name)
{
    const OxObject* object = node ? node->getObject() : nullptr;
    return object ? qobject_cast<OxMorph*>(object->findModifier(name)) : nullptr;
}

TEST_F(Freeze, aSingleFrameGivesAPropWithOneMorphAndOneUndoBringsTheGarmentBack)
{
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 3, 2, 5);
    drape(garment, 1.5f);
    OptClothFreezeList items = makeFreezeList({garment.node});
    ASSERT_TRUE(freezeFrame(items));
    OxNode* prop = oxScene->findNode(QStringLiteral("Sheet"));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(qobject_cast<OCO*>(prop), nullptr) << "a plain prop";
    EXPECT_EQ(prop->getLabel(), QStringLiteral("Sheet"));
    // The garment is out of the scene but not deleted: the undo below puts the same node back, so
    // the pointer stays valid.
    EXPECT_EQ(oxScene->getNodeIndex(garment.node), -1);
    OxMorph* morph = morphOf(prop, QStringLiteral("ClothMorph"));
    ASSERT_NE(morph, nullptr);
    EXPECT_EQ(morph->getValueChannel()->getDoubleValue(), 1.0);
    EXPECT_EQ(morph->getDeltas()->getVertCount(), 9);
    EXPECT_EQ(morph->getDeltas()->getNumDeltas(), 8) << "the unmoved vertex has none";
    // The first delta must name a vertex other than 0, the one left unmoved.
    EXPECT_NE(morph->getDeltas()->getDeltaIndex(0), 0);
    EXPECT_EQ(prop->getObject()->getCurrentShape()->getGeometry()->getNumVertices(), 9);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Freeze Simulation"));
    oxUndoStack->undo();
    EXPECT_EQ(oxScene->findNode(QStringLiteral("Sheet")), garment.node);
}

TEST_F(Freeze, anAnimationGivesAMorphPerFrameKeyedAtItsOwnFrame)
{
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 3, 2, 5);
    // Key times and the play range count in ticks, and stored frames count in steps, so frames are
    // multiplied by this and key times divided by it.
    const int s = oxScene->getTimeStep();
    oxScene->setPlayRange(OxTimeRange(0, 30 * s));
    for (int frame = 0; frame <= 30; ++frame) {
        // Heights are set outright and not lowered step by step: frame 0 is at 5, the sheet's rest
        // height, and frame 30 is at 2.
        for (int v = 1; v < garment.model->VertexCount(); ++v)
            garment.model->Positions()[3 * v + 1] = 5.0f - 0.1f * float(frame);
        garment.model->StoreFrame(frame, true);
    }
    OptClothFreezeList items = makeFreezeList({garment.node});
    ASSERT_TRUE(freezeAnimation(items));
    OxNode* prop = oxScene->findNode(QStringLiteral("Sheet"));
    ASSERT_NE(prop, nullptr);
    // One morph for each frame from 0 to 30, both ends included.
    EXPECT_EQ(prop->getObject()->getNumModifiers(), 31);
    // A morph is 1 at its own frame and 0 at the frames beside it and at the start of the range,
    // so the morphs do not add up on whole frames. Frame 5 gets keys at 0, 4, 5 and 6; frame 0 has
    // no earlier neighbour and frame 30 no later one.
    const struct {
        int frame;
        QList<QPair<int, double>> keys;
    } cases[] = {
        {0, {{0, 1.0}, {1, 0.0}}}, {5, {{0, 0.0}, {4, 0.0}, {5, 1.0}, {6, 0.0}}}, {30, {{0, 0.0}, {29, 0.0}, {30, 1.0}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // The frame number is padded to four digits, as in ClothMorph_0005.
        OxMorph* morph = morphOf(prop, QStringLiteral("ClothMorph_%1").arg(c.frame, 4, 10, QLatin1Char('0')));
        ASSERT_NE(morph, nullptr);
        QList<QPair<int, double>> keys;
        for (int k = 0; k < morph->getValueChannel()->getNumKeys(); ++k)
            keys << qMakePair(morph->getValueChannel()->getKeyTime(k) / s, morph->getValueChannel()->getKeyDoubleValue(k));
        EXPECT_EQ(keys, c.keys);
        // Frame 0 is stored at the rest height, so its morph exists but is empty.
        EXPECT_EQ(morph->getDeltas()->getNumDeltas(), c.frame == 0 ? 0 : 8);
    }
}

TEST_F(Freeze, aFittedGarmentsPropJoinsTheFigureWithDeltasInItsSpace)
{
    OxSkeleton* figure = oxtest::addFigure(QStringLiteral("Figure"));
    figure->getXPosControl()->setDoubleValue(10.0);
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 3, 2, 5);
    auto* fitTo = new OxNodeProperty(QStringLiteral("Fit to"));
    garment.node->addProperty(fitTo);
    ASSERT_TRUE(fitTo->setValue(figure));
    // A drop of 0 only enables the modifier, so the deltas can come from nothing but the change of
    // space: world x minus the figure's 10.
    drape(garment, 0.0f);
    OptClothFreezeList items = makeFreezeList({garment.node});
    ASSERT_TRUE(freezeFrame(items));
    OxNode* prop = oxScene->findNode(QStringLiteral("Sheet"));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->getNodeParent(), figure);
    const OxMorphDeltas* deltas = morphOf(prop, QStringLiteral("ClothMorph"))->getDeltas();
    ASSERT_EQ(deltas->getNumDeltas(), 9) << "every vertex is 10 to the left in the figure's space";
    EXPECT_FLOAT_EQ(deltas->getDeltaVec(0).x, -10.0f);
}

// Freezing is all or nothing: one garment without geometry makes the whole call fail, and the good
// one stays in the scene with no undo step added.
TEST_F(Freeze, aGarmentWithoutGeometryReplacesNothing)
{
    const oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Sheet"), 3, 2, 5);
    auto* empty = new OCO;
    empty->setName(QStringLiteral("Empty"));
    oxScene->addNode(empty);
    const int steps = oxUndoStack->count();
    OptClothFreezeList items = makeFreezeList({garment.node, empty});
    EXPECT_FALSE(freezeFrame(items));
    EXPECT_EQ(oxScene->findNode(QStringLiteral("Sheet")), garment.node);
    EXPECT_EQ(oxScene->findNode(QStringLiteral("Empty")), empty);
    EXPECT_EQ(oxUndoStack->count(), steps);
    // An empty list also counts as failure, for a single frame and for an animation.
    OptClothFreezeList none;
    EXPECT_FALSE(freezeFrame(none));
    EXPECT_FALSE(freezeAnimation(none));
}

} // namespace
