// The Voronoi brick: its block for any number of output pairs, metrics and
// normalisation, its menu entries, presets and copies, and scene files,
// damaged ones included.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "inputactionstest.h"
#include "inputlabelsettings.h"
#include "math/oxvaluebrick.h"
#include "oxboolproperty.h"
#include "oxbrickmaterial.h"
#include "oxbrickoptionsframe.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxintproperty.h"
#include "oxpropertyparam.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "patterns/oxaddinputtovoroniaction.h"
#include "patterns/oxremoveinputtovoroniaction.h"
#include "patterns/oxvoronoibrick.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// "name:label" of every parameter, in order.
QStringList voronoiParams(const OxShaderBrick& brick)
{
    // Joining name and label lets one list comparison check names, labels, count and order
    // together.
    QStringList params;
    for (int i = 0; i < brick.getNumParameters(); ++i)
        params << brick.getParameter(i)->getArgName() + QLatin1Char(':') + brick.getParameter(i)->getLabel();
    return params;
}

// The order property of pair `pair`.
OxIntProperty* voronoiOrder(const OxVoronoiBrick& brick, int pair)
{
    // Pairs are numbered from 0, and "arg_N" is the order parameter of pair N. A missing parameter
    // or one of another class gives null, so callers can test for a damaged or absent pair.
    auto* param = qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QStringLiteral("arg_%1").arg(pair)));
    return param ? qobject_cast<OxIntProperty*>(param->getParamProperty()) : nullptr;
}

// A Voronoi brick whose pairs have the given orders, under `metric`.
OxVoronoiBrick* voronoiWithOrders(const QList<int>& orders, int metric = OxVoronoiBrick::Euclidean, bool normalize = false)
{
    // A new brick already has one pair. It is removed first so that `orders` alone decides how
    // many pairs there are. The caller owns the returned brick.
    auto* brick = new OxVoronoiBrick;
    brick->removeLastInput();
    for (int order : orders) {
        // The new pair is the last one, at index getNumInputs() - 1. For {3, 1} this gives pair 0
        // the label F3 and order 3, and pair 1 the label F1 and order 1.
        brick->addInput(QStringLiteral("F%1").arg(order));
        voronoiOrder(*brick, brick->getNumInputs() - 1)->setValue(order);
    }
    brick->getDistanceTypeProperty()->setValue(metric);
    brick->getNormalizeProperty()->setBoolValue(normalize);
    return brick;
}

// Block for a single pair, with %1 for the search function. Orders count from 1 and array indexes
// from 0, hence v_arg_0-1: order 3 gives maxF 2, a search for maxF+1 = 3 points and a result read
// from index 2. maxF is capped at 9 because f and delta hold ten entries. The text names the
// parameter and not its value, so one template serves any order.
const char* const voronoiOnePair = "\n{\nuniform float maxF = 0;\nmaxF = max(maxF\n,v_arg_0-1\n);\nmaxF = min(maxF,9);\n"
                                   "uniform float f0_index = clamp(v_arg_0-1,0.0,maxF);\nfloat f[10];point delta[10];\n"
                                   "%1(v_p,v_jitter,maxF+1,v_biasX,v_biasY,v_biasZ,f,delta);\n"
                                   "v_arg_0P = delta[f0_index];\nv_arg_0f = f[f0_index];\n}\n";

QString voronoiOnePairWith(const char* function)
{
    return QString::fromLatin1(voronoiOnePair).arg(QLatin1String(function));
}

} // namespace

TEST(VoronoiBrick, aNewBrickHasOnePairAndTheFixedParameters)
{
    // A brick has five fixed parameters followed by three for each pair: order, distance and
    // point. One pair therefore makes eight, and the other tests use 5, 8 and 11 as offsets on
    // that basis.
    OxVoronoiBrick brick;
    EXPECT_EQ(voronoiParams(brick), QStringList({"p:P", "biasX:Bias X", "biasY:Bias Y", "biasZ:Bias Z", "jitter:Jitter",
                                                 "arg_0:F1 Order", "arg_0f:F1", "arg_0P:F1 P"}));
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Voronoi"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Patterns/"));
    EXPECT_EQ(brick.type(), 0);
    EXPECT_TRUE(brick.writeConnectionsAsIndexes());
    // Indexes 6 and 7 are the distance and the point of pair 0, right after its order at index 5.
    EXPECT_EQ(brick.getParameter(6)->getType(), int(OxBrickParam::Float));
    EXPECT_EQ(brick.getParameter(7)->getType(), int(OxBrickParam::Point));
    EXPECT_EQ(brick.getDistanceTypeProperty()->getValue(), 0);
    EXPECT_FALSE(brick.getNormalizeProperty()->getBoolValue());
    std::unique_ptr<OxShaderString> classCode(brick.getBrickClassShaderCode());
    ASSERT_TRUE(classCode);
    EXPECT_EQ(classCode->getString(), lookupShaderFragment("voroni"));

    // The order is a uniform value clamped to 1 .. 10.
    EXPECT_FALSE(brick.findParameterByArg(QStringLiteral("arg_0"))->isVarying());
    OxIntProperty* order = voronoiOrder(brick, 0);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getValue(), 1);
    // The upper limit of 10 fits the ten-entry arrays in the generated block, whose last index is
    // 9.
    order->setValue(25);
    EXPECT_EQ(order->getValue(), 10);

    // Names follow the count: a removed name is given out again.
    brick.addInput(QStringLiteral("F2"));
    brick.addInput(QStringLiteral("F3"));
    brick.removeLastInput();
    brick.addInput(QStringLiteral("Edge"));
    // Offset 11 skips the five fixed parameters and two pairs of three, leaving the third pair.
    // "Edge" takes over arg_2, which belonged to the removed F3.
    EXPECT_EQ(voronoiParams(brick).mid(11), QStringList({"arg_2:Edge Order", "arg_2f:Edge", "arg_2P:Edge P"}));
    // There are three pairs and four removals. The last one finds no pair and must leave the five
    // fixed parameters alone.
    for (int i = 0; i < 4; ++i)
        brick.removeLastInput();
    EXPECT_EQ(brick.getNumParameters(), 5);
    EXPECT_EQ(brick.getNumInputs(), 0);
}

TEST(VoronoiBrick, blockSizesTheSearchAndEveryRowCompiles)
{
    // The rows cover pair count, normalisation and metric. In the normalised row order 10 gives
    // maxF 9, so f[0] to f[9] are divided by f[9] and the farthest distance becomes 1. The divisor
    // is copied to maxD before the loop, since the loop overwrites f[maxF] itself.
    const struct {
        const char* name;
        std::function<OxVoronoiBrick*()> make;
        QString code;
    } cases[] = {
        {"one pair", [] { return voronoiWithOrders({1}); }, voronoiOnePairWith("OXA_Voronoi_Euclidean_3d")},
        {"orders 3 and 1",
         [] {
             // maxF becomes max(0, 2, 0) = 2, so a single search for three points serves both
             // pairs: pair 0 reads index 2 and pair 1 reads index 0.
             return voronoiWithOrders({3, 1});
         },
         "\n{\nuniform float maxF = 0;\nmaxF = max(maxF\n,v_arg_0-1\n,v_arg_1-1\n);\nmaxF = min(maxF,9);\n"
         "uniform float f0_index = clamp(v_arg_0-1,0.0,maxF);\nuniform float f1_index = clamp(v_arg_1-1,0.0,maxF);\n"
         "float f[10];point delta[10];\nOXA_Voronoi_Euclidean_3d(v_p,v_jitter,maxF+1,v_biasX,v_biasY,v_biasZ,f,delta);\n"
         "v_arg_0P = delta[f0_index];\nv_arg_0f = f[f0_index];\nv_arg_1P = delta[f1_index];\nv_arg_1f = f[f1_index];\n}\n"},
        {"normalised", [] { return voronoiWithOrders({10}, OxVoronoiBrick::Euclidean, true); },
         "\n{\nuniform float maxF = 0;\nmaxF = max(maxF\n,v_arg_0-1\n);\nmaxF = min(maxF,9);\n"
         "uniform float f0_index = clamp(v_arg_0-1,0.0,maxF);\nfloat f[10];point delta[10];\n"
         "OXA_Voronoi_Euclidean_3d(v_p,v_jitter,maxF+1,v_biasX,v_biasY,v_biasZ,f,delta);\n"
         "float i; float maxD = f[maxF]; for(i=0;i<=maxF;i+=1){ \tf[i]=f[i]/maxD; }\n"
         "v_arg_0P = delta[f0_index];\nv_arg_0f = f[f0_index];\n}\n"},
        {"squared", [] { return voronoiWithOrders({2}, OxVoronoiBrick::EuclideanSquared); },
         voronoiOnePairWith("OXA_Voronoi_EuclideanSquared_3d")},
        {"biased", [] { return voronoiWithOrders({2}, OxVoronoiBrick::Biased); }, voronoiOnePairWith("OXA_Voronoi_Baised_3d")},
        {"manhattan", [] { return voronoiWithOrders({2}, OxVoronoiBrick::Manhattan); },
         voronoiOnePairWith("OXA_Voronoi_Manhattan_3d")},
        {"super quadratic", [] { return voronoiWithOrders({2}, OxVoronoiBrick::SuperQuadratic); },
         voronoiOnePairWith("OXA_Voronoi_SuperQuadratic_3d")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<OxVoronoiBrick> brick(c.make());
        EXPECT_EQ(oxtest::emittedCall(*brick).toStdString(), c.code.toStdString());
        OxSimpleSurfaceBrick surface;
        // Linking one output is enough to bring the whole block into the surface's network, where
        // the compiler sees it.
        ASSERT_TRUE(oxtest::link(*brick, "arg_0f", surface, "c_in"));
        // The exact text above could still be invalid shader code, so each metric's function is
        // also run through the compiler.
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("voronoi")).toStdString(), "");
    }
}

TEST(VoronoiBrick, choicesInvalidateTheFiles)
{
    OxVoronoiBrick brick;
    QSignalSpy invalidated(&brick, &OxShaderBrick::invalidateFiles);
    // Both new values differ from the defaults, Euclidean and not normalised, so each assignment
    // is a real change and must signal exactly once.
    brick.getDistanceTypeProperty()->setValue(OxVoronoiBrick::Manhattan);
    brick.getNormalizeProperty()->setBoolValue(true);
    EXPECT_EQ(invalidated.count(), 2);
}

TEST(VoronoiBrick, settingsKeepTheLabelsAndSkipEmptyOnes)
{
    const oxtest::InputLabelSettings settings("VoroniBrickInputs", "A", "B", 0);
    OxVoronoiBrick brick;
    // The labels replace the pair a new brick starts with: the list below has A at arg_0, not at
    // arg_1 behind F1.
    EXPECT_EQ(brick.setAttributes(&settings.tree), &brick);
    EXPECT_EQ(voronoiParams(brick).mid(5),
              QStringList({"arg_0:A Order", "arg_0f:A", "arg_0P:A P", "arg_1:B Order", "arg_1f:B", "arg_1P:B P"}));

    // Sends the labels on through a second settings object into another brick, the path a copy and
    // paste takes. They are stored by position from 0, so "param_1" holds the second label, B.
    OxSettings copied;
    brick.getAttributes(&copied);
    ASSERT_NE(copied.getSettingsValue(QStringLiteral("VoroniBrickInputs")), nullptr);
    EXPECT_EQ(copied.getSettingsValue(QStringLiteral("VoroniBrickInputs"))->getStringValue(QStringLiteral("param_1")),
              QStringLiteral("B"));
    OxVoronoiBrick pasted;
    pasted.setAttributes(&copied);
    EXPECT_EQ(voronoiParams(pasted), voronoiParams(brick));

    // Without the group the pairs stay.
    OxVoronoiBrick untouched;
    // Hands over the label group itself where the tree containing it is expected, so the brick
    // finds no group of that name and keeps its first pair.
    untouched.setAttributes(&settings.labels);
    EXPECT_EQ(untouched.getNumInputs(), 1);
}

TEST(VoronoiBrickSceneFile, threePairsComeBackAndDamageNeverCrashes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("voronoi.kys"));
    auto* surface = new OxSimpleSurfaceBrick;
    // The orders are unsorted and the metric and normalisation are not the defaults, so lost or
    // reordered values cannot pass unnoticed.
    auto* brick = voronoiWithOrders({3, 1, 2}, OxVoronoiBrick::Manhattan, true);
    ASSERT_TRUE(oxtest::link(*brick, "arg_2f", *surface, "c_in"));
    // Parameters and code are captured as text before the round trip, so the comparisons below do
    // not touch the original bricks.
    const QStringList saved = voronoiParams(*brick);
    const QString savedCode = oxtest::emittedCall(*brick);
    const QList<OxShaderBrick*> loaded = oxtest::roundTrip({surface, brick}, path);
    ASSERT_EQ(loaded.size(), 2);
    auto* back = qobject_cast<OxVoronoiBrick*>(loaded[1]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(voronoiParams(*back), saved);
    EXPECT_EQ(back->getNumInputs(), 3);
    EXPECT_EQ(oxtest::emittedCall(*back), savedCode);
    ASSERT_NE(voronoiOrder(*back, 0), nullptr);
    // The generated code mentions v_arg_0 but not its value, so equal code would not prove that
    // the order was restored.
    EXPECT_EQ(voronoiOrder(*back, 0)->getValue(), 3);
    // The loaded properties must be connected to the loaded brick as in a new one. Both
    // assignments change the restored values, Manhattan and normalised, so two signals are due.
    QSignalSpy invalidated(back, &OxShaderBrick::invalidateFiles);
    back->getDistanceTypeProperty()->setValue(OxVoronoiBrick::Euclidean);
    back->getNormalizeProperty()->setBoolValue(false);
    EXPECT_EQ(invalidated.count(), 2);
    back->removeLastInput();
    // Three pairs make 5 + 9 = 14 parameters. Removing the last pair must leave the first 11 in
    // place.
    EXPECT_EQ(voronoiParams(*back), saved.mid(0, 11));

    const int failed = oxtest::loadDamagedCopies(path, 200, [](OxBrickMaterial& material) {
        for (OxShaderBrick* each : material.getBricks()) {
            if (auto* root = qobject_cast<OxSimpleSurfaceBrick*>(each)) {
                OxBrickSet set(root);
                const QString source = set.compile(QStringLiteral("damagedvoronoi"));
                // A damaged network may fail to compile, but then it has to say why: an empty
                // source with an empty error is the one outcome rejected here.
                EXPECT_TRUE(!source.isEmpty() || !set.getError().isEmpty());
            }
            if (auto* voronoi = qobject_cast<OxVoronoiBrick*>(each)) {
                // Each counted pair needs its three parameters to exist. The fixed parameters come
                // on top, which is why this is an upper bound and not an equality.
                EXPECT_LE(voronoi->getNumInputs() * 3, voronoi->getNumParameters());
                // Editing a damaged brick works on what it kept.
                voronoi->addInput(QStringLiteral("Extra"));
                voronoi->removeLastInput();
            }
        }
    });
    // At least one copy must be refused, otherwise the damage would not have reached anything the
    // loader checks.
    EXPECT_GT(failed, 0);
}

// A stored count out of range fails the load with an error; pointers beyond
// a smaller count are ignored.
TEST(VoronoiBrickSceneFile, handMadeCountsFailOrAreIgnored)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("counted.kys"));
    ASSERT_NE(oxtest::roundTrip(voronoiWithOrders({1, 2, 3}), path), nullptr);
    // The file holds three pairs. A negative count, a huge one and 5 exceed what it can supply and
    // must fail; 1 and 0 are below the real number and load.
    const struct {
        qint32 count;
        bool loads;
    } cases[] = {{-1, false}, {2147483647, false}, {5, false}, {1, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const int result = oxtest::loadWithSectionInt(path, OxVoronoiBrick::SectionInputs, 3, c.count);
        // A result of -1 stops the test, so it cannot be mistaken for a load that was refused as
        // expected.
        ASSERT_NE(result, -1);
        EXPECT_EQ(result == OxScene::Ok, c.loads) << oxScene->getLastError().toStdString();
        if (!c.loads) {
            EXPECT_FALSE(oxScene->getLastError().isEmpty());
            // The checks after this need a loaded material, which a refused file does not provide.
            continue;
        }
        OxBrickMaterial* material = oxtest::loadedBrickMaterial();
        ASSERT_NE(material, nullptr);
        ASSERT_EQ(material->getBricks().size(), 1);
        auto* voronoi = qobject_cast<OxVoronoiBrick*>(material->getBricks().first());
        ASSERT_NE(voronoi, nullptr);
        // The stored count decides: with 1 the brick has one pair although three were saved.
        EXPECT_EQ(voronoi->getNumInputs(), c.count);
    }
    oxScene->clear();
}

using VoronoiActions = oxtest::InputActionsTest<OxVoronoiBrick, OxAddInputToVoroniAction, OxRemoveInputToVoroniAction>;

TEST_F(VoronoiActions, menuEntriesAddAndRemovePairs)
{
    EXPECT_EQ(brick.getBrickActionList().mid(0, 3),
              QStringList({QString(), "OxRemoveInputToVoroniAction", "OxAddInputToVoroniAction"}));
    EXPECT_EQ(add.text(), QStringLiteral("Add input..."));
    EXPECT_EQ(remove.text(), QStringLiteral("Remove Input..."));
    // The suggested number equals the current parameter count, here five fixed ones and three of
    // the first pair.
    EXPECT_EQ(add.suggestedLabel(), QStringLiteral("param 8"));

    // Answers are queued before the trigger, because the action asks its question while it runs.
    OxQuestions::queueText(QStringLiteral("Cells"));
    add.trigger();
    EXPECT_EQ(voronoiParams(brick).mid(8), QStringList({"arg_1:Cells Order", "arg_1f:Cells", "arg_1P:Cells P"}));
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList({"Add input...: Input Name"}));
    // An empty name and a cancelled question are separate answers, and both must leave the two
    // pairs as they are.
    OxQuestions::queueText(QString());
    add.trigger();
    OxQuestions::queueCancel();
    add.trigger();
    EXPECT_EQ(brick.getNumInputs(), 2);

    OxQuestions::queueButton(QMessageBox::Cancel);
    remove.trigger();
    EXPECT_EQ(brick.getNumInputs(), 2);
    // Two pairs and three confirmed removals, so the last one runs on a brick without pairs and
    // must change nothing.
    for (int i = 0; i < 3; ++i) {
        OxQuestions::queueButton(QMessageBox::Ok);
        remove.trigger();
    }
    EXPECT_EQ(brick.getNumInputs(), 0);
    EXPECT_EQ(brick.getNumParameters(), 5);
}

// With a brick of another class the actions find nothing to work on, and the fixture's own Voronoi
// brick must keep its single pair.
TEST_F(VoronoiActions, anotherBrickClassIsNoTarget)
{
    OxValueBrick other;
    expectNoTargetIn(other);
    EXPECT_EQ(brick.getNumInputs(), 1);
}
