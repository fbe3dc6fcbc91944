#include "figuremixertest.h"
#include "oxarmfigure.h"
#include "oxbone.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxmixlinks.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposerjointsphere.h"
#include "oxposertwistparam.h"
#include "oxrigblend.h"
#include "oxscene.h"
#include "oxscenekeys.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxvertexmesh.h"
#include "oxweightmap.h"

#include <QHash>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

using oxtest::ArmFigure;
using oxtest::largestDistance;

constexpr double kWholeTurn = 6.28318530718;

// A mix of arms: the base with its own control, named like it, and the
// figures added with theirs; all controls on the base skeleton.
struct ArmMix {
    explicit ArmMix(const std::vector<float>& controls)
    {
        for (size_t i = 0; i < controls.size(); ++i)
            arms.push_back(std::make_unique<ArmFigure>(i == 0 ? QStringLiteral("Base") : QStringLiteral("Fig%1").arg(i)));
        for (size_t i = 0; i < controls.size(); ++i)
            this->controls << base().addControl(arms[i]->skeleton->getName(), controls[i]);
    }
    ArmFigure& base() const { return *arms.front(); }

    static QList<OxElement*> parts(const ArmFigure& arm) { return {arm.skeleton, arm.upper, arm.forearm, arm.bend, arm.twist}; }
    // Base preparation, then each figure blended in, part by part.
    void blend() const
    {
        for (OxElement* part : parts(base()))
            prepareRigProperties(part, controls.front());
        for (size_t i = 1; i < arms.size(); ++i) {
            const QList<OxElement*> figureParts = parts(*arms[i]);
            const QList<OxElement*> baseParts = parts(base());
            for (int p = 0; p < baseParts.size(); ++p)
                blendRigProperties(figureParts[p], baseParts[p], controls[int(i)], base().skeleton->getName());
        }
    }

    std::vector<std::unique_ptr<ArmFigure>> arms;
    QList<OxFloatProperty*> controls;
};

// A joint parameter of either kind with one more rigging property of a
// given name, as a rig may name its values.
template <class Param> class NamedValueParam : public Param {
public:
    explicit NamedValueParam(const QString& name, float value) : m_value(new OxFloatProperty(name, false, false, value))
    {
        m_value->setPath(OxSceneKeys::kRiggingGroup);
        m_value->setIsRigProperty(true);
        this->addPrivateProperty(m_value);
    }
    void getRiggingProperties(QList<OxProperty*>& list, bool withSpheres) const override
    {
        Param::getRiggingProperties(list, withSpheres);
        list << m_value;
    }
    OxFloatProperty* value() const { return m_value; }

private:
    OxFloatProperty* m_value;
};

// The scalar of the figure's "RigLink" on `baseValue` of `base` once the
// base is prepared with `b` and `figureValue` of `figure` blended with `f`.
float figureScalar(OxPoserJointParam& base, OxPoserJointParam& figure, OxFloatProperty* baseValue, OxFloatProperty* figureValue,
                   float b, float f)
{
    OxFloatProperty baseControl(QStringLiteral("Base")), figureControl(QStringLiteral("FigB"));
    baseValue->setValue(b);
    figureValue->setValue(f);
    prepareRigProperties(&base, &baseControl);
    blendRigProperties(&figure, &base, &figureControl, QStringLiteral("Base"));
    const auto* link = qobject_cast<OxERCLink*>(baseValue->getController(0));
    EXPECT_TRUE(link && link->getProperty() == &figureControl);
    return link ? link->getScalar() : 0.0f;
}

// The same for a rigging value named `name` that a rig adds.
template <class Param> float namedScalar(const char* name, float b, float f)
{
    NamedValueParam<Param> base(QLatin1String(name), 0.0f), figure(QLatin1String(name), 0.0f);
    return figureScalar(base, figure, base.value(), figure.value(), b, f);
}

class RigBlend : public ::testing::Test {
protected:
    void TearDown() override { oxScene->clear(); }
};

// What the blend makes of rigging values, read through the core's evaluation.
TEST_F(RigBlend, edgeCases)
{
    const auto forearmOriginX = [](const ArmFigure& arm) { return arm.forearm->getFrameControl(OxNode::FrameOrigin, 0); };
    // The base's forearm origin X after a blend of figures with `values`.
    const auto blendedOrigin = [&](const std::vector<float>& values, bool own) {
        ArmMix mix(std::vector<float>(values.size(), 1.0f / float(values.size())));
        for (size_t i = 0; i < values.size(); ++i)
            forearmOriginX(*mix.arms[i])->setValue(values[i]);
        mix.blend();
        return own ? forearmOriginX(mix.base())->getRawValue() : forearmOriginX(mix.base())->getDoubleValue();
    };
    const auto bendFlags = [](bool baseFlag, bool figureFlag, std::function<bool(OxPoserBendParam*)> flag,
                              std::function<void(OxPoserBendParam*, bool)> setFlag) {
        OxFloatProperty control(QStringLiteral("FigB"));
        OxPoserBendParam base, figure;
        setFlag(&base, baseFlag);
        setFlag(&figure, figureFlag);
        blendRigProperties(&figure, &base, &control, QStringLiteral("Base"));
        return double(flag(&base));
    };
    const auto matrices = [&](bool b, bool f) {
        return bendFlags(b, f, &OxPoserJointParam::applyMatrices, &OxPoserJointParam::setApplyMatrices);
    };
    const auto angles = [&](bool b, bool f) {
        return bendFlags(b, f, &OxPoserBendParam::applyAngles, &OxPoserBendParam::setApplyAngles);
    };
    const auto bulges = [&](bool b, bool f) {
        return bendFlags(b, f, &OxPoserBendParam::applyBulges, &OxPoserBendParam::setApplyBulges);
    };
    // The strength of the base bend's weight map 0 (0.4 at first), or the
    // number of its controllers, after the base is prepared and a figure added.
    const auto firstMapStrength = [](bool controllers) {
        ArmMix mix({0.5f, 0.5f});
        for (ArmFigure* arm : {&mix.base(), mix.arms[1].get()}) {
            auto* map = new OxWeightMap(QStringLiteral("own"));
            map->getStrengthController()->setValue(0.4f);
            arm->bend->addWeightMap(map);
        }
        mix.blend();
        const OxFloatProperty* strength = mix.base().bend->getWeightMap(0)->getStrengthController();
        return controllers ? double(strength->getNumControllers()) : strength->getDoubleValue();
    };
    // The links on the base's forearm origin X after blends of a null
    // figure part and of a part of another kind.
    const auto mismatchedParts = [&] {
        ArmMix mix({0.5f, 0.5f});
        for (OxElement* part : ArmMix::parts(mix.base()))
            prepareRigProperties(part, mix.controls[0]);
        blendRigProperties(nullptr, mix.base().forearm, mix.controls[1], QStringLiteral("Base"));
        blendRigProperties(mix.arms[1]->bend, mix.base().forearm, mix.controls[1], QStringLiteral("Base"));
        blendRigProperties(mix.arms[1]->twist, mix.base().bend, mix.controls[1], QStringLiteral("Base"));
        return double(forearmOriginX(mix.base())->getNumControllers() + mix.base().bend->getAngleControl(0)->getNumControllers());
    };
    const auto staticA = [](float b, float f) {
        OxPoserBendParam base, figure;
        return double(figureScalar(base, figure, base.getAngleControl(0), figure.getAngleControl(0), b, f));
    };
    const struct {
        const char* what;
        std::function<double()> measured;
        double expected;
    } cases[] = {
        {"2.0 and 3.0 at 0.5 each",
         [&] {
             return blendedOrigin({2.0f, 3.0f}, false);
         },
         2.5},
        {"the base's own value is 0",
         [&] {
             return blendedOrigin({2.0f, 3.0f}, true);
         },
         0.0},
        {"2, 3 and 4 at a third each",
         [&] {
             return blendedOrigin({2.0f, 3.0f, 4.0f}, false);
         },
         3.0},
        {"-3.1 turns towards 3.0", [&] { return staticA(3.0f, -3.1f); }, double(float(double(-3.1f) + kWholeTurn))},
        {"2.9 is nearest 3.0 as it is", [&] { return staticA(3.0f, 2.9f); }, double(2.9f)},
        {"Static on a bend turns", [] { return double(namedScalar<OxPoserBendParam>("Static", 3.0f, -3.1f)); },
         double(float(double(-3.1f) + kWholeTurn))},
        {"DYNAMIC on a bend turns", [] { return double(namedScalar<OxPoserBendParam>("bulgeDYNAMIC", 3.0f, -3.1f)); },
         double(float(double(-3.1f) + kWholeTurn))},
        {"Static on a twist does not", [] { return double(namedScalar<OxPoserTwistParam>("Static", 3.0f, -3.1f)); },
         double(-3.1f)},
        {"other names on a bend do not", [] { return double(namedScalar<OxPoserBendParam>("angle", 3.0f, -3.1f)); },
         double(-3.1f)},
        {"matrices when both", [&] { return matrices(true, true); }, 1.0},
        {"no matrices unless the figure", [&] { return matrices(true, false); }, 0.0},
        {"no matrices unless the base", [&] { return matrices(false, true); }, 0.0},
        {"angles when the figure", [&] { return angles(false, true); }, 1.0},
        {"angles when the base", [&] { return angles(true, false); }, 1.0},
        {"no angles when neither", [&] { return angles(false, false); }, 0.0},
        {"bulges when the figure", [&] { return bulges(false, true); }, 1.0},
        {"no bulges when neither", [&] { return bulges(false, false); }, 0.0},
        {"weight map 0 at full strength", [&] { return firstMapStrength(false); }, 1.0},
        {"weight map 0 never linked", [&] { return firstMapStrength(true); }, 0.0},
        {"a null or other part adds nothing", mismatchedParts, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.measured(), c.expected, 1e-6);
        oxScene->clear();
    }
}

// Angles of a sphere folded into [-90, 90] degrees as a blend takes them.
void foldRotations(double& x, double& y, double& z)
{
    const auto fold = [](double& a) {
        const bool folded = a > 90.0 || a < -90.0;
        a += a > 90.0 ? -180.0 : a < -90.0 ? 180.0 : 0.0;
        return folded;
    };
    fold(x);
    if (fold(y))
        x = -x;
    if (fold(z)) {
        x = -x;
        y = -y;
    }
}

// What each rigging value of `arm` adds to the blend per unit of its
// control: its value, a sphere's scales as magnitudes and rotations folded,
// bend angles moved a whole turn when that brings them nearer `base`'s.
QHash<const OxProperty*, double> blendTerms(const ArmFigure& arm, const ArmFigure& base)
{
    QHash<const OxProperty*, double> terms;
    for (const OxFloatProperty* property : arm.rigProperties())
        terms.insert(property, property->getRawValue());
    for (const OxPoserJointParam* param : {static_cast<OxPoserJointParam*>(arm.bend), static_cast<OxPoserJointParam*>(arm.twist)})
        for (const OxPoserJointSphere* sphere : {param->getDynamicSphere(), param->getStaticSphere()}) {
            for (int scale :
                 {OxPoserJointSphere::Scale, OxPoserJointSphere::XScale, OxPoserJointSphere::YScale, OxPoserJointSphere::ZScale})
                terms[sphere->getControl(scale)] = std::abs(terms[sphere->getControl(scale)]);
            double x = terms[sphere->getXRotControl()], y = terms[sphere->getYRotControl()], z = terms[sphere->getZRotControl()];
            foldRotations(x, y, z);
            terms[sphere->getXRotControl()] = x;
            terms[sphere->getYRotControl()] = y;
            terms[sphere->getZRotControl()] = z;
        }
    for (int i = 0; i < 4 && &arm != &base; ++i) {
        const double s = base.bend->getAngleControl(i)->getRawValue();
        double& v = terms[arm.bend->getAngleControl(i)];
        const double candidate =
            std::abs(s - (v + kWholeTurn)) < std::abs(s - (v - kWholeTurn)) ? v + kWholeTurn : v - kWholeTurn;
        if (std::abs(s - candidate) < std::abs(s - v))
            v = double(float(candidate));
    }
    return terms;
}

// For random figure values and random controls summing to one, every
// rigging value of the base reads the sum of control times figure value,
// and reads it again from the saved scene.
TEST_F(RigBlend, everyRiggingValueIsTheControlWeightedSumBeforeAndAfterALoad)
{
    std::mt19937 random(179);
    std::uniform_real_distribution<float> weight(0.05f, 1.0f), length(-5.0f, 5.0f), degrees(-180.0f, 180.0f),
        radians(-3.1f, 3.1f);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::vector<float> controls = {weight(random), weight(random), weight(random)};
        const float sum = controls[0] + controls[1] + controls[2];
        for (float& c : controls)
            c /= sum;
        ArmMix mix(controls);
        for (const auto& arm : mix.arms) {
            for (OxFloatProperty* property : arm->rigProperties())
                property->setValue(length(random));
            for (int i = 0; i < 4; ++i)
                arm->bend->getAngleControl(i)->setValue(radians(random));
            for (const OxPoserJointParam* param :
                 {static_cast<OxPoserJointParam*>(arm->bend), static_cast<OxPoserJointParam*>(arm->twist)})
                for (const OxPoserJointSphere* sphere : {param->getDynamicSphere(), param->getStaticSphere()})
                    for (OxFloatProperty* rotation :
                         {sphere->getXRotControl(), sphere->getYRotControl(), sphere->getZRotControl()})
                        rotation->setValue(degrees(random));
        }
        std::vector<double> expected(size_t(mix.base().rigProperties().size()), 0.0);
        for (size_t i = 0; i < mix.arms.size(); ++i) {
            const QHash<const OxProperty*, double> terms = blendTerms(*mix.arms[i], mix.base());
            const QList<OxFloatProperty*> properties = mix.arms[i]->rigProperties();
            for (int k = 0; k < properties.size(); ++k)
                expected[size_t(k)] += double(controls[i]) * terms.value(properties[k]);
        }
        mix.blend();

        OxTestFolder folder;
        const QString path = folder.filePath(QStringLiteral("mix.kys"));
        for (const char* when : {"blended", "loaded"}) {
            SCOPED_TRACE(when);
            const QList<OxFloatProperty*> blended = ArmFigure::find(QStringLiteral("Base")).rigProperties();
            ASSERT_EQ(size_t(blended.size()), expected.size());
            for (int k = 0; k < blended.size(); ++k) {
                EXPECT_NEAR(blended[k]->getDoubleValue(), expected[size_t(k)], 1e-5) << blended[k]->getName().toStdString();
                EXPECT_EQ(blended[k]->getRawValue(), 0.0);
            }
            ASSERT_TRUE(oxScene->saveScene(path));
            oxScene->clear();
            ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
        }
        mix.arms.clear();
        oxScene->clear();
    }
}

// Two arms whose elbows sit and bend differently, blended half and half,
// bend the base's forearm as an arm with the mean values does.
TEST_F(RigBlend, aBlendedElbowBendsAsTheMeanArm)
{
    ArmMix mix({0.5f, 0.5f});
    ArmFigure& figure = *mix.arms[1];
    ArmFigure mean(QStringLiteral("Mean"));
    ArmFigure plain(QStringLiteral("Plain"));
    figure.forearm->setOrigin(OxVec3(0.6f, 11.0f, -0.4f));
    figure.bend->setAngles(120.0f, 30.0f, 60.0f, 150.0f);
    mean.forearm->setOrigin(OxVec3(0.3f, 10.5f, -0.2f));
    mean.bend->setAngles(127.5f, 37.5f, 52.5f, 142.5f);
    mix.blend();
    for (const float turn : {-70.0f, 35.0f, 90.0f}) {
        SCOPED_TRACE(turn);
        for (const ArmFigure* arm : {&mix.base(), &mean, &plain})
            arm->forearm->getZRotControl()->setValue(turn);
        const std::unique_ptr<OxVertexMesh> blended(mix.base().posedForearm());
        const std::unique_ptr<OxVertexMesh> expected(mean.posedForearm());
        const std::unique_ptr<OxVertexMesh> unblended(plain.posedForearm());
        EXPECT_LT(largestDistance(*blended, *expected), 1e-4f);
        EXPECT_GT(largestDistance(*blended, *unblended), 0.1f) << "the blend moves the bend";
    }
}

// A mix as the figure mixer's fuzz seed holds it: two arms blended a quarter
// and three quarters, the base's forearm origin X 1 and the figure's 3, and
// the base forearm's X rotation (10) driven by a dial "Lift" (2) of the
// upper arm through a link (2, 0.5) that is interposed with the figure's
// control.
void buildSeedMix()
{
    ArmMix mix({0.25f, 0.75f});
    mix.base().forearm->getFrameControl(OxNode::FrameOrigin, 0)->setValue(1.0f);
    mix.arms[1]->forearm->getFrameControl(OxNode::FrameOrigin, 0)->setValue(3.0f);
    mix.blend();
    auto* lift = new OxFloatProperty(QStringLiteral("Lift"), true, true, 2.0f);
    mix.base().upper->addProperty(lift);
    OxFloatProperty* xRot = mix.base().forearm->getXRotControl();
    xRot->setValue(10.0f);
    xRot->insertController(new OxERCLink(OxERCLink::DeltaAdd, lift, 2.0f, 0.5f));
    interposeNodeLinks(mix.controls[1], mix.base().forearm);
}

void expectSeedMix()
{
    const ArmFigure base = ArmFigure::find(QStringLiteral("Base"));
    ASSERT_TRUE(base.forearm && base.bend);
    EXPECT_NEAR(base.forearm->getFrameControl(OxNode::FrameOrigin, 0)->getDoubleValue(), 2.5, 1e-6);
    EXPECT_NEAR(base.forearm->getXRotControl()->getDoubleValue(), 10.0 + 0.75 * (2.0 * 2.0 + 0.5), 1e-5);
    const OxProperty* interposed = base.forearm->findProperty(QStringLiteral("__inter_xRot_Lift"));
    ASSERT_NE(interposed, nullptr);
    EXPECT_TRUE(interposed->isHidden());
    EXPECT_EQ(interposed->getNumControllers(), 2);
    EXPECT_EQ(base.bend->getAngleControl(0)->getNumControllers(), 2) << "a rig link per figure";
}

TEST_F(RigBlend, theFuzzSeedLoadsAsTheMixItWasMadeFrom)
{
    buildSeedMix();
    expectSeedMix();
    OxTestFolder folder;
    const QString path = folder.filePath(QStringLiteral("seed.kys"));
    ASSERT_TRUE(oxScene->saveScene(path));
    for (const QString& saved : {path, QStringLiteral(OXFIGUREMIXER_SEEDS "/riglinks.kys")}) {
        SCOPED_TRACE(saved.toStdString());
        oxScene->clear();
        ASSERT_EQ(oxScene->loadScene(saved), OxScene::Ok) << oxScene->getLastError().toStdString();
        expectSeedMix();
    }
}

} // namespace
