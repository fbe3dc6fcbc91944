/*
 * Checks how links, by which one property drives another, are made, ordered, copied and scaled
 * when figures are mixed. A rig link takes over the value of a source property: the value,
 * adjusted where needed, becomes the scalar of a link from the control and the target's raw value
 * drops to 0, so a control at 1 gives the value back. The later tests mostly use LinkScene, where
 * a dial of one node drives a rotation of another and the control has to scale that contribution.
 * Link lists are compared through linkForms, in controller order, since the position of a link is
 * part of the result.
 */
#include "oxerclink.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxmixlinks.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxposerjointsphere.h"

#include <QtMath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Gives null when the controller at the index is not an OxERCLink, so the tests use it only at
// positions where they expect a link.
OxERCLink* linkAt(const OxProperty* property, int index)
{
    return qobject_cast<OxERCLink*>(property->getController(index));
}

// What a link is made of, to compare links in one go.
struct LinkForm {
    int type;
    const OxProperty* driver;
    float scalar;
    float addend;
    bool operator==(const LinkForm& other) const
    {
        // The floats are compared exactly. That works because the expected scalars are stored
        // unchanged or come from arithmetic without rounding, and it would need a tolerance for
        // computed values such as 0.1 plus a full turn.
        return type == other.type && driver == other.driver && scalar == other.scalar && addend == other.addend;
    }
};

// Lets googletest print a readable form when two link lists differ; a link without a driver prints
// as "none".
std::ostream& operator<<(std::ostream& out, const LinkForm& form)
{
    return out << "(type " << form.type << ", driver "
               << (form.driver ? form.driver->getName().toStdString() : std::string("none")) << ", " << form.scalar << ", "
               << form.addend << ")";
}

std::vector<LinkForm> linkForms(const OxProperty* property)
{
    // Controllers of other kinds are skipped, so an index in the result equals the controller
    // index only while the property holds nothing but links.
    std::vector<LinkForm> forms;
    for (OxPropertyController* controller : property->controllerList())
        if (const auto* link = qobject_cast<const OxERCLink*>(controller))
            forms.push_back({link->getType(), link->getProperty(), link->getScalar(), link->getAddend()});
    return forms;
}

// A node with a dial of its own, which drives links, and a mix driver: the
// figure control of a skeleton.
struct LinkScene {
    // The members are initialised in the order they are declared, and xRot below is read from hip,
    // so hip has to stay ahead of it.
    std::unique_ptr<OxNode> hip = std::make_unique<OxNode>(QStringLiteral("hip"));
    std::unique_ptr<OxNode> dials = std::make_unique<OxNode>(QStringLiteral("dials"));
    // Created here but handed to the dials node in the constructor; nothing in the scene deletes
    // it.
    OxFloatProperty* lift = new OxFloatProperty(QStringLiteral("Lift"), true, true);
    OxFloatProperty control{QStringLiteral("Base"), false, true, 0.5f};
    // The driven property in these tests: it belongs to hip, while lift belongs to dials, so a
    // link between them crosses nodes.
    OxFloatProperty* xRot = hip->getXRotControl();

    LinkScene() { dials->addProperty(lift); }
};

// The scalars the rig-link makers give, each link read where it lands.
TEST(MixLinks, rigLinkMakersGiveTheirScalars)
{
    OxFloatProperty control(QStringLiteral("Base"));
    // Sets three rotations on one sphere, rigs a second sphere from it and reads the scalar of the
    // first link on each axis. The angles beyond a quarter turn are brought back within 90
    // degrees, which can flip the axes before them: y at 120 becomes 120 - 180 = -60 and turns x
    // from 10 to -10.
    const auto sphereRotations = [&](float x, float y, float z) {
        OxElement owner;
        OxPoserJointSphere mixed(&owner, QStringLiteral("mixed"));
        OxPoserJointSphere base(&owner, QStringLiteral("base"));
        mixed.getXRotControl()->setValue(x);
        mixed.getYRotControl()->setValue(y);
        mixed.getZRotControl()->setValue(z);
        rigJointSphere(&mixed, &base, &control);
        return std::vector<float>{linkAt(base.getXRotControl(), 0)->getScalar(), linkAt(base.getYRotControl(), 0)->getScalar(),
                                  linkAt(base.getZRotControl(), 0)->getScalar()};
    };
    // The nearest turn of 0.1 against a link of the named driver with `scalar`.
    const auto nearestTurn = [&](float scalar, const QString& linkDriver, const QString& driverName) {
        // Source and target share a name on purpose, while the name passed to rigLinkNearestTurn
        // is that of a driver. The value 0.1 stands for the same angle as 0.1 plus or minus 6.283,
        // and the link already on the target decides which is taken: 6.383 is 0.083 away from 6.3,
        // but 0.1 is 6.2 away.
        OxFloatProperty source(QStringLiteral("staticA"), false, false, 0.1f);
        OxFloatProperty target(QStringLiteral("staticA"));
        OxFloatProperty driver(linkDriver);
        target.insertController(new OxERCLink(OxERCLink::DeltaAdd, &driver, scalar, 0.0f));
        rigLinkNearestTurn(&source, &target, &control, driverName);
        EXPECT_EQ(target.getNumControllers(), 2) << "the link found stays";
        // The new link is at index 0, ahead of the one that was consulted, so this reads the
        // scalar just made.
        return std::vector<float>{linkAt(&target, 0)->getScalar()};
    };
    // Takes the maker as a function pointer, so makers with the same signature share one check.
    // The target starts at 7 to show that its own value is cleared and does not leak into the
    // scalar.
    const auto fromSource = [&](void (*make)(OxFloatProperty*, OxFloatProperty*, OxNumericProperty*), float value) {
        OxFloatProperty source(QStringLiteral("source"), false, false, value);
        OxFloatProperty target(QStringLiteral("target"), false, false, 7.0f);
        make(&source, &target, &control);
        EXPECT_EQ(target.getRawValue(), 0.0);
        return std::vector<float>{linkAt(&target, 0)->getScalar()};
    };
    const QString base = QStringLiteral("Base");
    const struct {
        const char* what;
        // Held as a function so that the work runs inside the loop, under the SCOPED_TRACE of its
        // case, and not while the table is built.
        std::function<std::vector<float>()> scalars;
        std::vector<float> expected;
    } cases[] = {
        {"magnitude of -0.8", [&] { return fromSource(rigLinkFromMagnitude, -0.8f); }, {0.8f}},
        {"value of -0.8", [&] { return fromSource(rigLinkFromValue, -0.8f); }, {-0.8f}},
        {"x beyond 90 folds back", [&] { return sphereRotations(100, 0, 0); }, {-80, 0, 0}},
        {"y beyond 90 folds and turns x", [&] { return sphereRotations(10, 120, 0); }, {-10, -60, 0}},
        {"z below -90 folds and turns x and y", [&] { return sphereRotations(10, 20, -95); }, {-10, -20, 85}},
        {"a quarter turn exactly stays", [&] { return sphereRotations(90, -90, 90); }, {90, -90, 90}},
        {"minus a quarter turn exactly stays", [&] { return sphereRotations(-90, 90, -90); }, {-90, 90, -90}},
        {"a turn up is nearer 6.3", [&] { return nearestTurn(6.3f, base, base); }, {float(0.1f + 6.28318530718)}},
        {"a turn down is nearer -6.3", [&] { return nearestTurn(-6.3f, base, base); }, {float(0.1f - 6.28318530718)}},
        {"the value itself is nearest", [&] { return nearestTurn(0.1f, base, base); }, {0.1f}},
        {"no link from a property of the name", [&] { return nearestTurn(6.3f, QStringLiteral("Other"), base); }, {0.1f}},
        {"a null name consults no link", [&] { return nearestTurn(6.3f, base, QString()); }, {0.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.scalars(), c.expected);
    }
}

TEST(MixLinks, aRigLinkTakesTheValueAndGoesFirst)
{
    OxFloatProperty control(QStringLiteral("Base"), false, true, 1.0f);
    OxFloatProperty dial(QStringLiteral("dial"), false, true, 1.0f);
    OxFloatProperty target(QStringLiteral("target"), false, false, 0.35f);
    target.insertController(new OxERCLink(OxERCLink::Plus, &dial, 0.25f, 0.0f));
    // With the control and the dial both at 1, the value afterwards is 0 + 2 x 1 + 0.25 x 1 =
    // 2.25. The old 0.35 is gone because the raw value was cleared.
    makeRigLink(&target, &control, 2.0);
    EXPECT_EQ(target.getRawValue(), 0.0);
    ASSERT_EQ(target.getNumControllers(), 2);
    EXPECT_EQ(linkAt(&target, 0)->getName(), QStringLiteral("RigLink"));
    // The rig link is of type 0, as DeltaAdd is, and stands ahead of the Plus link that was there
    // before it.
    EXPECT_EQ(linkForms(&target), (std::vector<LinkForm>{{0, &control, 2.0f, 0.0f}, {5, &dial, 0.25f, 0.0f}}));
    EXPECT_FLOAT_EQ(target.getValue(), 2.25f);

    // One property as source and target: its own value moves into the link,
    // its earlier links stay behind and count once.
    OxFloatProperty same(QStringLiteral("same"), false, false, 0.35f);
    same.insertController(new OxERCLink(OxERCLink::Plus, &dial, 0.25f, 0.0f));
    // The value has to be read before it is cleared, since both are the same property here. The
    // result is 0.35 x 1 + 0.25 x 1 = 0.6; taking the evaluated value of 0.6 as the scalar would
    // count the dial twice.
    rigLinkFromValue(&same, &same, &control);
    EXPECT_EQ(linkForms(&same), (std::vector<LinkForm>{{0, &control, 0.35f, 0.0f}, {5, &dial, 0.25f, 0.0f}}));
    EXPECT_FLOAT_EQ(same.getValue(), 0.6f);

    // A link the core refuses (the driver reads the target) is left out.
    OxFloatProperty follower(QStringLiteral("follower"), false, true, 1.0f);
    // Builds a chain in which follower reads target and, two lines on, target reads refusing. A
    // link from follower into refusing would close the loop, so it is not inserted.
    follower.insertController(new OxERCLink(OxERCLink::DeltaAdd, &target, 1.0f, 0.0f));
    OxFloatProperty refusing(QStringLiteral("refusing"), false, false, 0.5f);
    target.insertController(new OxERCLink(OxERCLink::DeltaAdd, &refusing, 1.0f, 0.0f));
    makeRigLink(&refusing, &follower, 2.0);
    EXPECT_EQ(refusing.getNumControllers(), 0);
    // The raw value may be cleared only once the link is in place, or a refused link would lose
    // the value for good.
    EXPECT_EQ(refusing.getRawValue(), 0.5) << "the value stays where no link took it";
}

TEST(MixLinks, sphereTranslationsKeepTheirSignAndScalesBecomeMagnitudes)
{
    OxElement owner;
    OxFloatProperty control(QStringLiteral("Base"), false, true, 1.0f);
    OxPoserJointSphere sphere(&owner, QStringLiteral("dynamic"));
    // Signs are mixed so that each treatment shows: the first three keep theirs, -0.8 and -2
    // become 0.8 and 2, and the last three are folded as angles.
    const float values[OxPoserJointSphere::NumControls] = {-1.5f, 2.0f, -3.0f, -0.8f, 1.25f, -2.0f, 0.5f, 100.0f, -100.0f, 45.0f};
    // The angle 100 folds to -80; then -100 folds to 80 and flips the one before it, so both end
    // at 80, while 45 stays.
    const float expected[OxPoserJointSphere::NumControls] = {-1.5f, 2.0f, -3.0f, 0.8f, 1.25f, 2.0f, 0.5f, 80.0f, 80.0f, 45.0f};
    for (int i = 0; i < OxPoserJointSphere::NumControls; ++i)
        sphere.getControl(i)->setValue(values[i]);
    // Source and base are the same sphere, so each control's value moves into a link on that same
    // control. The mix control is at 1, which makes the evaluated value equal to the scalar.
    rigJointSphere(&sphere, &sphere, &control);
    for (int i = 0; i < OxPoserJointSphere::NumControls; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sphere.getControl(i)->getRawValue(), 0.0);
        EXPECT_FLOAT_EQ(sphere.getControl(i)->getValue(), expected[i]);
    }
}

TEST(MixLinks, interposingAnAdditiveLinkAddsAHiddenPropertyFedByItAndTheMixDriver)
{
    LinkScene scene;
    auto* link = new OxERCLink(OxERCLink::DeltaAdd, scene.lift, 2.0f, 0.5f);
    // Occupies index 0 so that the interposed link, asked for at index 1, can be seen to land at
    // the given index and not simply at the front or the end.
    OxFloatProperty earlier(QStringLiteral("earlier"));
    scene.xRot->insertController(new OxERCLink(OxERCLink::DeltaAdd, &earlier, 1.0f, 0.0f));
    scene.xRot->insertController(link);
    interposeLink(scene.hip.get(), scene.lift, scene.xRot, &scene.control, link, 1);

    auto* interposed = qobject_cast<OxFloatProperty*>(scene.hip->findProperty(QStringLiteral("__inter_xRot_Lift")));
    ASSERT_NE(interposed, nullptr);
    EXPECT_TRUE(interposed->isHidden());
    EXPECT_TRUE(interposed->isUserProperty());
    EXPECT_EQ(interposed->getRawValue(), 0.0);
    // The hidden property evaluates to (2 x lift + 0.5) x control: its own raw value is 0, the
    // copied link adds the contribution and the second link scales it. A raw value other than 0
    // would be scaled into the result as well.
    EXPECT_EQ(linkForms(interposed), (std::vector<LinkForm>{{0, scene.lift, 2.0f, 0.5f}, {3, &scene.control, 1.0f, 0.0f}}));
    // The target still holds the original link next to the new one, so at this point the dial
    // counts twice; the caller has to take the original out.
    EXPECT_EQ(linkForms(scene.xRot),
              (std::vector<LinkForm>{{0, &earlier, 1, 0}, {0, interposed, 1, 0}, {0, scene.lift, 2, 0.5f}}))
        << "the scaled link stays for the caller";

    // A second interposition of the same pair gets a name of its own.
    interposeLink(scene.hip.get(), scene.lift, scene.xRot, &scene.control, link, 0);
    // The name is built from the target and the driver, so a repeated pair collides and gets a
    // number at the end.
    const OxProperty* second = scene.hip->findProperty(QStringLiteral("__inter_xRot_Lift1"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, interposed);
    EXPECT_EQ(linkAt(scene.xRot, 0)->getProperty(), second);
}

TEST(MixLinks, interposingAMultiplicativeLinkScalesTheWholeValue)
{
    for (const int type : {OxERCLink::DivideInto, OxERCLink::DivideBy, OxERCLink::Times}) {
        SCOPED_TRACE(type);
        LinkScene scene;
        // Counted before the call to show that no hidden property is added for these types. A
        // factor on the product is a factor on the link's contribution too, so one further link
        // from the control on the target itself is enough.
        const int properties = scene.hip->getNumProperties();
        auto* link = new OxERCLink(type, scene.lift, 2.0f, 0.5f);
        scene.xRot->insertController(link);
        interposeLink(scene.hip.get(), scene.lift, scene.xRot, &scene.control, link, 0);
        EXPECT_EQ(scene.hip->getNumProperties(), properties);
        EXPECT_EQ(linkForms(scene.xRot), (std::vector<LinkForm>{{type, scene.lift, 2, 0.5f}, {3, &scene.control, 1, 0}}));
    }
}

TEST(MixLinks, nodeLinksMoveToTheFrontInReverseOrder)
{
    LinkScene scene;
    OxObject object;
    auto* morph = new OxMorph;
    object.addModifier(morph);
    // Of the four links, a and c move: they are additive and driven by properties of a node. The
    // driver of b belongs to a morph, and e multiplies, so both stay behind in their old order.
    auto* a = new OxERCLink(OxERCLink::DeltaAdd, scene.lift, 1, 0);
    auto* b = new OxERCLink(OxERCLink::DeltaAdd, morph->getValueChannel(), 1, 0);
    auto* c = new OxERCLink(OxERCLink::Plus, scene.dials->getYRotControl(), 1, 0);
    auto* e = new OxERCLink(OxERCLink::Times, scene.dials->getZRotControl(), 1, 0);
    for (OxERCLink* link : {a, b, c, e})
        scene.xRot->insertController(link);
    EXPECT_EQ(moveNodeLinksToFront(scene.xRot), 2);
    // Each moved link goes to index 0 in turn, so a goes first and c then lands ahead of it.
    EXPECT_EQ(scene.xRot->controllerList(), (QList<OxPropertyController*>{c, a, b, e}));
}

TEST(MixLinks, theHubCopiesALinkOnceAndKnowsItsControls)
{
    OxFigureMixerHub hub;
    LinkScene scene;
    hub.addControl(&scene.control);
    EXPECT_TRUE(hub.isFigureControl(&scene.control));
    EXPECT_FALSE(hub.isFigureControl(scene.lift));
    EXPECT_FALSE(hub.isFigureControl(nullptr));

    OxFloatProperty earlier(QStringLiteral("earlier"));
    scene.xRot->insertController(new OxERCLink(OxERCLink::DeltaAdd, &earlier, 1.0f, 0.0f));
    // Lives on the stack and is never inserted, so what appears on xRot has to be a copy.
    OxERCLink original(OxERCLink::Minus, scene.lift, 2.0f, 0.5f);
    original.setName(QStringLiteral("named"));
    hub.copyLinkUnlessPresent(scene.xRot, &original);
    hub.copyLinkUnlessPresent(scene.xRot, &original);
    // The second call found an equal link and added nothing. The copy went ahead of the earlier
    // link, and its name was not carried over.
    EXPECT_EQ(linkForms(scene.xRot), (std::vector<LinkForm>{{4, scene.lift, 2, 0.5f}, {0, &earlier, 1, 0}}));
    EXPECT_TRUE(linkAt(scene.xRot, 0)->getName().isEmpty());
    // A link without a driver has nothing to copy from, so the count stays at 2.
    OxERCLink driverless(OxERCLink::DeltaAdd, nullptr, 1.0f, 0.0f);
    hub.copyLinkUnlessPresent(scene.xRot, &driverless);
    EXPECT_EQ(scene.xRot->getNumControllers(), 2);
}

// A base node's rotation driven by a dial of another node reads its own
// value plus the link's contribution times the control once the node's links
// are interposed, of every additive kind; multiplicative kinds scale it all.
TEST(MixLinks, interposedNodeLinksScaleTheirContributionByTheControl)
{
    const struct {
        int type;
        // Here own is the node's own value, t the link's contribution (2 x dial + 0.5) and c the
        // control.
        std::function<double(double own, double t, double c)> expected;
    } kinds[] = {
        {OxERCLink::DeltaAdd, [](double own, double t, double c) { return own + c * t; }},
        {OxERCLink::Plus, [](double own, double t, double c) { return own + c * t; }},
        {OxERCLink::Minus, [](double own, double t, double c) { return own - c * t; }},
        {OxERCLink::Times, [](double own, double t, double c) { return own * t * c; }},
    };
    for (const auto& kind : kinds) {
        LinkScene scene;
        scene.xRot->setValue(10.0f);
        scene.xRot->insertController(new OxERCLink(kind.type, scene.lift, 2.0f, 0.5f));
        interposeNodeLinks(&scene.control, scene.hip.get());
        // An additive link is replaced by one from the hidden property, which leaves 1. A Times
        // link stays and gains a link from the control beside it, which makes 2.
        EXPECT_EQ(scene.xRot->getNumControllers(), kind.type == OxERCLink::Times ? 2 : 1);
        for (const float c : {0.0f, 0.25f, 0.5f, 1.0f})
            for (const float d : {-3.0f, 0.0f, 1.5f, 40.0f}) {
                SCOPED_TRACE(testing::Message() << "type " << kind.type << " c " << c << " d " << d);
                // The links were interposed once, before the loops, so control and dial can be
                // changed freely afterwards and the value has to follow. With c at 0.25 and d at
                // 40 the contribution is 80.5, so DeltaAdd gives 10 + 0.25 x 80.5 = 30.125 and
                // Times gives 10 x 80.5 x 0.25 = 201.25.
                scene.control.setValue(c);
                scene.lift->setValue(d);
                EXPECT_NEAR(scene.xRot->getValue(), kind.expected(10.0, 2.0 * d + 0.5, c), 1e-4);
            }
    }
}

} // namespace
