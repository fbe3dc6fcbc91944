// Render settings of the displacement chain and the default material brick,
// read from the renderer library's call log.
#include "BasicBricks/oxareabrick.h"
#include "brickcode.h"
#include "dlcalllog.h"
#include "oxboolproperty.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxshadercheck.h"
#include "oxtexture.h"
#include "surface/oxdefaultmaterialbrick.h"
#include "surface/oxdisplacebrick.h"
#include "surface/oxnormalmapbrick.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxstandarddisplacebrick.h"
#include "testbrickrenderer.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The argument has to be backed by a float property, since the cast result is used directly. A
// failed assertion in this void helper returns from the helper alone: the test is marked failed,
// but its caller carries on.
void setFloat(OxShaderBrick& brick, const char* argName, float value)
{
    auto* param = qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QLatin1String(argName)));
    ASSERT_NE(param, nullptr) << argName;
    qobject_cast<OxFloatProperty*>(param->getParamProperty())->setValue(value);
}

void setColor(OxShaderBrick& brick, const char* argName, const QColor& value)
{
    auto* param = qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QLatin1String(argName)));
    ASSERT_NE(param, nullptr) << argName;
    qobject_cast<OxColorProperty*>(param->getParamProperty())->setColorValue(value);
}

// One network in a brick material: the bricks, which become the material's
// children, and the set of the root under test.
struct Network {
    // The bricks belong to the material, so the raw pointers below are plain handles for linking
    // and setting values, valid only as long as this object lives.
    OxBrickMaterial material;
    OxDisplaceBrick* displacement = new OxDisplaceBrick;
    OxStandardDisplaceBrick* displace = new OxStandardDisplaceBrick;
    OxNormalMapBrick* normalMap = new OxNormalMapBrick;
    OxSimpleSurfaceBrick* surface = new OxSimpleSurfaceBrick;
    OxDefaultMaterialBrick* defaultMaterial = new OxDefaultMaterialBrick;
    OxAreaBrick* area = new OxAreaBrick;

    // Every case gets all six bricks in the material, linked or not. What a case expects therefore
    // depends on its links, not on which bricks are present.
    Network()
    {
        for (OxShaderBrick* brick :
             std::initializer_list<OxShaderBrick*>{displacement, displace, normalMap, surface, defaultMaterial, area})
            material.addBrick(brick);
    }
};

// One row of the table: how to wire a fresh network, which set to render, and what the render must
// leave behind.
struct SettingsCase {
    const char* name;
    // Runs before logging is switched on, so calls made while wiring or setting values never reach
    // the expected list.
    std::function<void(Network&)> build;
    bool surfaceSet; // else the displacement set
    // When false, the renderer's node pointer is null, as for a material prepared outside the
    // rendering of an object.
    bool withNode;
    // Expected requests as RIB text, in order. Begin and End are left out, and for the surface set
    // so is everything from the first Color request on.
    QStringList calls;
    // Expected attributes of the set as "group name value". They are compared for displacement
    // rows only, so the empty list in a surface row asserts nothing.
    QStringList setAttributes;
    // Most rows leave this out, and aggregate initialisation then makes it false. That is still
    // checked: those materials must not ask for tangent vectors.
    bool tangentSpace;
};

// The default material feeding the surface root's colour and opacity.
void feedRoot(Network& n)
{
    ASSERT_TRUE(oxtest::link(*n.defaultMaterial, "ColorOut", *n.surface, "c_in"));
    ASSERT_TRUE(oxtest::link(*n.defaultMaterial, "OpacityOut", *n.surface, "o_in"));
}

TEST(DisplacementChain, renderSettingsFollowTheLinksThatFeedTheRoots)
{
    // Displacement tracing turns up in two forms. This one is an attribute stored on the set,
    // expected when the normal input is linked; tracedCall below is a request sent to the
    // renderer, expected when a standard displace feeds p.
    const QString traced = QStringLiteral("trace integer displacements 1");
    // The radius is passed as text because the log prints floats with up to nine digits, so 0.3f *
    // 0.5f must be spelled 0.150000006.
    const auto bound = [](const char* radius) {
        return QStringLiteral("Attribute \"displacementbound\" \"float sphere\" [%1] \"string coordinatesystem\" [\"shader\"]")
            .arg(QLatin1String(radius));
    };
    const QString tracedCall = QStringLiteral("Attribute \"trace\" \"displacements\" [1]");
    // With the "primitive" hit mode a ray takes the opacity set on the primitive and no shader
    // runs, which suits a material whose opacity is a constant.
    const QStringList opaqueHits{QStringLiteral("Attribute \"visibility\" \"integer transmission\" [1]"),
                                 QStringLiteral("Attribute \"shade\" \"string transmissionhitmode\" [\"primitive\"]"),
                                 QStringLiteral("Attribute \"shade\" \"string diffusehitmode\" [\"primitive\"]")};
    // With the "shader" hit mode the surface shader runs at each hit, needed once opacity depends
    // on something evaluated in the shader.
    const QStringList shadedHits{QStringLiteral("Attribute \"visibility\" \"integer transmission\" [1]"),
                                 QStringLiteral("Attribute \"shade\" \"string transmissionhitmode\" [\"shader\"]"),
                                 QStringLiteral("Attribute \"shade\" \"string diffusehitmode\" [\"shader\"]")};
    // Expected only when every opacity component is above 0.99, and then as the last of the
    // material's calls.
    const QString cameraHits = QStringLiteral("Attribute \"shade\" \"string camerahitmode\" [\"primitive\"]");
    const QString white = QStringLiteral("Opacity [1 1 1]");
    const SettingsCase cases[] = {
        {"unconnected displacement root", [](Network&) {}, false, true, {}, {}},
        {"only p connected",
         [](Network& n) { ASSERT_TRUE(oxtest::link(*n.area, "outArea", *n.displacement, "p")); },
         false,
         true,
         {},
         {}},
        {"n connected, Displace Max 0.25",
         [](Network& n) {
             ASSERT_TRUE(oxtest::link(*n.normalMap, "nout", *n.displacement, "n"));
             setFloat(*n.displacement, "radius", 0.25f);
         },
         false,
         true,
         {bound("0.25")},
         {traced}},
        {"standard displace feeding p: min -0.3, max 0.2, strength 0.5",
         [](Network& n) {
             // The bound follows the larger magnitude of min and max, times strength: max(0.3,
             // 0.2) * 0.5 = 0.15. Using max alone would give 0.1, too small for the inward
             // displacement.
             ASSERT_TRUE(oxtest::link(*n.displace, "pout", *n.displacement, "p"));
             setFloat(*n.displace, "min", -0.3f);
             setFloat(*n.displace, "max", 0.2f);
             setFloat(*n.displace, "strength", 0.5f);
         },
         false,
         true,
         {bound("0.150000006"), tracedCall},
         {}},
        {"standard displace with strength 0",
         [](Network& n) {
             // Strength 0 does not suppress the calls; the bound is still sent, with radius 0, and
             // so is the trace request.
             ASSERT_TRUE(oxtest::link(*n.displace, "pout", *n.displacement, "p"));
             setFloat(*n.displace, "strength", 0.0f);
         },
         false,
         true,
         {bound("0"), tracedCall},
         {}},
        {"standard displace feeding another brick",
         [](Network& n) {
             // The displace brick has to feed p directly. With an area brick in between, neither
             // its bound nor its trace request is sent, the same result as an area brick alone on
             // p.
             ASSERT_TRUE(oxtest::link(*n.displace, "pout", *n.area, "inPoint"));
             ASSERT_TRUE(oxtest::link(*n.area, "outArea", *n.displacement, "p"));
         },
         false,
         true,
         {},
         {}},
        {"normal map without an image",
         [](Network& n) { ASSERT_TRUE(oxtest::link(*n.normalMap, "nout", *n.displacement, "n")); },
         false,
         true,
         {bound("1")},
         {traced},
         false},
        {"normal map with an image",
         [](Network& n) {
             // The links and the bound match the row above; the image alone makes the material
             // need tangent vectors. The radius is untouched in both rows, so the bound shows its
             // default of 1.
             ASSERT_TRUE(oxtest::link(*n.normalMap, "nout", *n.displacement, "n"));
             qobject_cast<OxImageProperty*>(n.normalMap->getMapParam()->getParamProperty())
                 ->setValue(new OxTexture(QStringLiteral("/maps/normals.png")));
         },
         false,
         true,
         {bound("1")},
         {traced},
         true},
        // The surface set: the material brick's calls, before the root's own.
        {"material opacity feeding the root, all above 0.99",
         feedRoot,
         true,
         true,
         QStringList{white} + opaqueHits + QStringList{cameraHits},
         {}},
        {"material opacity 253 of 255, just above 0.99",
         [](Network& n) {
             // 253 / 255 = 0.99216 passes the 0.99 limit, so the camera hit mode is still sent.
             feedRoot(n);
             setColor(*n.defaultMaterial, "OpacityColor", QColor(253, 253, 253));
         },
         true,
         true,
         QStringList{QStringLiteral("Opacity [0.992156863 0.992156863 0.992156863]")} + opaqueHits + QStringList{cameraHits},
         {}},
        {"material opacity with one component 252 of 255, at or below 0.99",
         [](Network& n) {
             // 252 / 255 = 0.98824 misses the limit. One such component is enough to drop the
             // camera hit mode, while the transmission and diffuse hit modes stay "primitive".
             feedRoot(n);
             setColor(*n.defaultMaterial, "OpacityColor", QColor(255, 255, 252));
         },
         true,
         true,
         QStringList{QStringLiteral("Opacity [1 1 0.988235295]")} + opaqueHits,
         {}},
        {"material opacity colour linked",
         [](Network& n) {
             // The Opacity request still carries the property's own white, as a linked value is
             // known only inside the shader. The hit modes switch to "shader" and no camera hit
             // mode is sent, although white is above 0.99.
             feedRoot(n);
             ASSERT_TRUE(oxtest::link(*n.area, "outArea", *n.defaultMaterial, "OpacityColor"));
         },
         true,
         true,
         QStringList{white} + shadedHits,
         {}},
        {"material refraction colour linked",
         [](Network& n) {
             feedRoot(n);
             ASSERT_TRUE(oxtest::link(*n.area, "outArea", *n.defaultMaterial, "RefractionColor"));
         },
         true,
         true,
         QStringList{white} + shadedHits,
         {}},
        {"material without a node being rendered", feedRoot, true, false, {white}, {}},
        {"material on a node casting no shadows",
         [](Network& n) {
             // A build function sees only the network, and the node is created after it has run.
             // The surface brick's object name carries the wish to the loop, which turns the
             // node's shadow control off when it finds this name.
             feedRoot(n);
             n.surface->setObjectName(QStringLiteral("no shadows"));
         },
         true,
         true,
         {white, QStringLiteral("Attribute \"visibility\" \"integer transmission\" [0]")},
         {}},
        {"material opacity feeding a brick that is no surface root",
         [](Network& n) {
             // The opacity goes to a second material brick whose colour, not opacity, feeds the
             // root. Neither brick's opacity reaches the surface root, so no material calls are
             // expected.
             auto* layer = new OxDefaultMaterialBrick;
             n.material.addBrick(layer);
             ASSERT_TRUE(oxtest::link(*n.defaultMaterial, "OpacityOut", *layer, "OpacityColor"));
             ASSERT_TRUE(oxtest::link(*layer, "ColorOut", *n.surface, "c_in"));
         },
         true,
         true,
         {},
         {}},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Network network;
        c.build(network);
        OxBrickSet* set =
            network.material.getBrickSet(c.surfaceSet ? OxBrickMaterial::SurfaceSet : OxBrickMaterial::DisplacementSet);
        ASSERT_NE(set, nullptr);
        // Declared before the renderer, which keeps a plain pointer to it, so the node is
        // destroyed last.
        OxNode node;
        node.getShadowControl()->setBoolValue(network.surface->objectName() != QStringLiteral("no shadows"));
        oxtest::OxTestBrickRenderer renderer;
        renderer.node = c.withNode ? &node : nullptr;
        // The log is shared by the whole program. Clearing it first drops the previous row's
        // requests, and recording covers just the render itself.
        DlCallLog::clear();
        DlCallLog::enable();
        renderer.begin();
        set->prepareRender(&renderer, false);
        renderer.end();
        DlCallLog::disable();
        QStringList calls;
        for (const DlRequest& request : DlCallLog::entries())
            if (request.name != "Begin" && request.name != "End")
                calls << QString::fromStdString(request.toRib());
        // The surface root's own calls start with the base colour.
        const int rootStart = calls.indexOf(QRegularExpression(QStringLiteral("Color .*")));
        // The pattern has to match a whole entry, so an Attribute line mentioning a colour cannot
        // be taken for the start. If no Color was logged the index is -1 and the list stays whole.
        if (c.surfaceSet && rootStart >= 0)
            calls = calls.mid(0, rootStart);
        QStringList attributes;
        for (const OxBrickSet::Setting& setting : set->getAttributes())
            attributes << QStringLiteral("%1 %2 %3").arg(setting.group, setting.name, setting.value.toString());
        // Joining the lists makes order and count matter as well as content, and a failure prints
        // both as readable text.
        EXPECT_EQ(calls.join(QLatin1Char('\n')).toStdString(), c.calls.join(QLatin1Char('\n')).toStdString());
        if (!c.surfaceSet)
            EXPECT_EQ(attributes.join(QLatin1Char('\n')).toStdString(), c.setAttributes.join(QLatin1Char('\n')).toStdString());
        EXPECT_EQ(network.material.getNeedsTangentSpaceParams(), c.tangentSpace);
    }
}

TEST(DisplacementChain, bricksEmitTheirStatements)
{
    EXPECT_EQ(oxtest::emittedCall(OxDisplaceBrick()), QStringLiteral("N = v_n;\nP = v_p;\n"));
    EXPECT_EQ(oxtest::emittedCall(OxNormalMapBrick()),
              QStringLiteral("v_nout = oxNormalMap(v_normalmap,v_inn,dPdsM,dPds,v_s,v_t);"));
    // BmpAmnt maps a displace value of 0 to min and 1 to max, then scales by strength: with -0.3,
    // 0.2 and 0.5 it runs from -0.15 to 0.1, within the 0.15 bound expected above. Dividing by UL
    // makes the amount a world space distance. The normal output adds only the change from v_inng
    // to v_inn, so earlier bending of v_inn survives.
    EXPECT_EQ(oxtest::emittedCall(OxStandardDisplaceBrick()).toStdString(),
              "{\n"
              "v_inn = normalize(v_inn);\n"
              "point Pbp = v_inp;\n"
              "float UL = length( ntransform( \"world\", v_inn ) );\n"
              "if( v_strength > 0 ) {\n"
              "float BmpVal = v_displace;\n"
              "float BmpAmnt = ( ( ( v_max - v_min ) * BmpVal ) + v_min ) * v_strength;\n"
              "Pbp = v_inp + ( v_inn * ( BmpAmnt / UL ) );\n"
              "}\n"
              "v_pout = Pbp;\n"
              "v_nout = normalize( v_inn + ( normalize( calculatenormal( Pbp ) ) - normalize( v_inng ) ) );\n"
              "}\n");
}

// An unconnected root keeps N and P; a standard displace and a normal map
// feeding it compile, the normal map's shader declaring the tangent vectors.
TEST(DisplacementChain, displacementShadersCompileAndDeclareWhatTheyUse)
{
    OxDisplaceBrick alone;
    OxBrickSet identity(&alone);
    const QString plain = identity.compile(QStringLiteral("identity"));
    EXPECT_TRUE(plain.contains(QStringLiteral("N = N;\nP = P;"))) << plain.toStdString();
    // In this unlinked shader neither the bound's radius nor the tangent vectors may appear, so a
    // plain root gains no parameters it does not use.
    EXPECT_FALSE(plain.contains(QStringLiteral("radius"))) << plain.toStdString();
    EXPECT_FALSE(plain.contains(QStringLiteral("dPds"))) << plain.toStdString();

    Network network;
    // The set is fetched before any link exists and compiled twice below, so each compile has to
    // pick up the links as they are at that moment.
    OxBrickSet* set = network.material.getBrickSet(OxBrickMaterial::DisplacementSet);
    ASSERT_TRUE(oxtest::link(*network.displace, "pout", *network.displacement, "p"));
    ASSERT_TRUE(oxtest::link(*network.displace, "nout", *network.displacement, "n"));
    const QString displaced = set->compile(QStringLiteral("displaced"));
    const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(displaced, QStringLiteral("displaced"));
    EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << displaced.toStdString();

    // The normal input moves from the displace brick to the normal map while p keeps its link, so
    // the second shader holds both bricks.
    ASSERT_TRUE(oxtest::link(*network.normalMap, "nout", *network.displacement, "n"));
    const QString mapped = set->compile(QStringLiteral("mapped"));
    EXPECT_TRUE(mapped.contains(QStringLiteral("float dPdsM"))) << mapped.toStdString();
    EXPECT_TRUE(mapped.contains(QStringLiteral("vector dPds"))) << mapped.toStdString();
    EXPECT_TRUE(mapped.contains(QStringLiteral("= oxNormalMap("))) << mapped.toStdString();
    const oxtest::ShaderCompileResult mappedCompiled = oxtest::compileShaderSource(mapped, QStringLiteral("mapped"));
    EXPECT_TRUE(mappedCompiled.ok) << mappedCompiled.messages.toStdString() << mapped.toStdString();
}

TEST(DisplacementChain, passTogglesOfTheRootMarkItsShaderStale)
{
    OxDisplaceBrick root;
    // The spy must be connected before the toggles change, or their signals would be missed.
    QSignalSpy stale(&root, &OxShaderBrick::invalidateFiles);
    for (const char* name : {"shadowPassActive", "beautyPassActive"}) {
        auto* toggle = qobject_cast<OxBoolProperty*>(root.findProperty(QLatin1String(name)));
        ASSERT_NE(toggle, nullptr) << name;
        toggle->setBoolValue(false);
    }
    // Exactly one signal per toggle: none would leave an outdated shader in use, and a repeated
    // one would also fail here.
    EXPECT_EQ(stale.count(), 2);
    EXPECT_FALSE(root.isActiveInShadowPass());
    EXPECT_FALSE(root.isActiveInBeautyPass());
}

} // namespace
