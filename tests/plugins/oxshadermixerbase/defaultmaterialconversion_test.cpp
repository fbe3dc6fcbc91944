// A default material becomes a brick network: one row per kind of material,
// each checking the bricks in creation order, every link with both ends, the
// hidden parameters, the copied values, the image bricks and the tiler, and
// the renamed source properties; and the network survives a scene file.
#include "brickroundtrip.h"
#include "networklisting.h"
#include "oxboolproperty.h"
#include "oxbrickmaterial.h"
#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxpluginentry.h"
#include "oxpropertyparam.h"
#include "oxshaderbrick.h"
#include "oxshadermixerbase.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"
#include "patterns/oximagebrick.h"
#include "surface/oxdefaultmaterialbrick.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Collects Qt warnings while alive.
class WarningCapture {
public:
    // Qt has one message handler for the whole process. The old one is kept and put back by the
    // destructor, so a capture should live just as long as the calls it observes. The list is
    // cleared here because it is static and may still hold messages of an earlier capture.
    WarningCapture() : m_previous(qInstallMessageHandler(&WarningCapture::handle)) { s_messages.clear(); }
    ~WarningCapture() { qInstallMessageHandler(m_previous); }
    const QStringList& messages() const { return s_messages; }

private:
    // A Qt message handler is a plain function without a context pointer, which is why the list is
    // static. The message type is not looked at, so debug or info text is collected too and adds
    // to the count.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text) { s_messages << text; }
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

OxShaderMixerBase* plugin()
{
    // The plugin is reached through its entry function, with no library loaded at run time. The
    // cast gives null for another class, and the callers use the result unchecked.
    return qobject_cast<OxShaderMixerBase*>(getPluginDefinition());
}

// Gives the property that holds a parameter's value, or null if the parameter is unknown, is no
// property parameter or has no numeric property. The brick id must exist, since the brick is
// dereferenced at once. Ids count from 1 in creation order, the same numbers as in the listings.
OxNumericProperty* targetOf(const OxBrickMaterial& material, int brickId, const char* argName)
{
    const auto* param =
        qobject_cast<OxPropertyParam*>(material.getBrick(uint(brickId))->findParameterByArg(QLatin1String(argName)));
    return param ? qobject_cast<OxNumericProperty*>(param->getParamProperty(0)) : nullptr;
}

double valueOf(const OxBrickMaterial& material, int brickId, const char* argName)
{
    // The name must belong to a parameter with a numeric property, because a null from targetOf()
    // is not checked here.
    return targetOf(material, brickId, argName)->getDoubleValue();
}

OxTexture* mapOfImage(const OxBrickMaterial& material, int brickId)
{
    // The brick must be an image brick. Its texture is a map set on the image parameter's first
    // property, not a value of its own.
    const auto* image = qobject_cast<OxImageBrick*>(material.getBrick(uint(brickId)));
    return qobject_cast<OxNumericProperty*>(image->getImageParam()->getParamProperty(0))->getMapValue();
}

QColor greyOfOpacity(const OxBrickMaterial& material)
{
    // Brick 2 is the material brick in each row. The source's opacity is a single number and the
    // target a colour, so the number is expected in all three channels.
    return qobject_cast<OxColorProperty*>(targetOf(material, 2, "OpacityColor"))->getColorValue();
}

using Setup = std::function<void(OxDefaultMaterial&, OxBrickMaterial&)>;
using Check = std::function<void(const OxBrickMaterial&, const OxDefaultMaterial&)>;

// setup changes both materials before the conversion, listing is the complete expected text, and
// check looks at what a listing does not show. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct ConversionCase {
    const char* name;
    Setup setup;
    const char* listing;
    Check check;
};

// GoogleTest finds this function through the argument's namespace, so it has to stay beside
// ConversionCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ConversionCase& row, std::ostream* out)
{
    *out << row.name;
}

// The surface root and the material brick every conversion starts with; the
// material brick's own lines follow.
#define SURFACE_AND_MATERIAL                                                                                                     \
    "1 Surface\n"                                                                                                                \
    "  c_in <- 2 ColorOut\n"                                                                                                     \
    "  o_in <- 2 OpacityOut\n"                                                                                                   \
    "  hidden acceptShadows\n"                                                                                                   \
    "2 Oxa Material\n"
// The two inputs are hidden in each row, linked or not. Rows that link one of them write the lines
// out, since the link's line comes before the hidden one.
#define HIDDEN_REFLECTION_AND_REFRACTION                                                                                         \
    "  hidden ReflectionColor\n"                                                                                                 \
    "  hidden RefractionColor\n"

// The file need not exist; the checks compare texture pointers, not images.
OxTexture* texture(const char* name)
{
    return new OxTexture(QStringLiteral("/maps/") + QLatin1String(name));
}

void setOpacity(OxDefaultMaterial& material, double opacity)
{
    // The clamp and the range have to be opened before the value is set, so that 1.7, -0.2 and a
    // NaN reach the conversion as they are.
    material.getOpacityControl()->setIsClamped(false);
    material.getOpacityControl()->setMinMaxDouble(-10.0, 10.0);
    material.getOpacityControl()->setDoubleValue(opacity);
}

Check greyIs(int level)
{
    return [level](const OxBrickMaterial& converted, const OxDefaultMaterial&) {
        EXPECT_EQ(greyOfOpacity(converted), QColor(level, level, level, 255));
        // The target must be as unclamped as the source, whose clamp setOpacity() lifted.
        EXPECT_FALSE(targetOf(converted, 2, "OpacityColor")->isClamped());
    };
}

// In a listing a line such as "c_in <- 2 ColorOut" is an input with the brick id and the output
// that feed it. The setups are lambdas, so textures are made while a test runs and not during
// static initialization of this table.
const ConversionCase kCases[] = {
    {"noMap",
     [](OxDefaultMaterial& m, OxBrickMaterial&) {
         // The surface type's number goes over unchanged as the brick's lighting model, 3 to 3.
         // The parameter that model adds appears in the listing neither as linked nor as hidden.
         m.getSurfaceTypeControl()->setValue(3);
         m.setGlossinessStrength(0.25f);
         m.setDiffuseColor(QColor(10, 20, 30));
         m.getMultThroughOpacityControl()->setBoolValue(false);
     },
     SURFACE_AND_MATERIAL HIDDEN_REFLECTION_AND_REFRACTION,
     [](const OxBrickMaterial& converted, const OxDefaultMaterial&) {
         const auto* brick = qobject_cast<OxDefaultMaterialBrick*>(converted.getBrick(2));
         EXPECT_EQ(brick->getLightingModelControl()->getValue(), 3);
         EXPECT_FLOAT_EQ(valueOf(converted, 2, "Glossiness"), 0.25);
         EXPECT_EQ(qobject_cast<OxColorProperty*>(targetOf(converted, 2, "DiffuseColor"))->getColorValue(), QColor(10, 20, 30));
         // The target is numeric, so the switch that was turned off arrives as 0.0.
         EXPECT_EQ(valueOf(converted, 2, "SpecularThroughOpacity"), 0.0);
         // No opacity was set, so this is the source's initial value, expected as full white.
         EXPECT_EQ(greyOfOpacity(converted), QColor(255, 255, 255));
         // Each target carries the source's name and can no longer take a map.
         const std::pair<const char*, const char*> copied[] = {{"DiffuseColor", "Diffuse Color"},
                                                               {"DiffuseStrength", "Diffuse Strength"},
                                                               {"AmbientColor", "Ambient Color"},
                                                               {"AmbientStrength", "Ambient Strength"},
                                                               {"SpecularColor", "Specular Color"},
                                                               {"SpecularStrength", "Specular Strength"},
                                                               {"Glossiness", "Glossiness"},
                                                               {"OpacityColor", "Base Opacity"},
                                                               {"SpecularThroughOpacity", "Multiply Specular Through Opacity"}};
         // The argument name and the property name are unrelated strings: OpacityColor ends up
         // called "Base Opacity", after the source property whose value it took.
         for (const auto& [arg, name] : copied) {
             SCOPED_TRACE(arg);
             EXPECT_EQ(targetOf(converted, 2, arg)->getName(), QLatin1String(name));
             EXPECT_FALSE(targetOf(converted, 2, arg)->isMappable());
         }
     }},
    {"bumpOnly",
     [](OxDefaultMaterial& m, OxBrickMaterial&) {
         // A bump map alone needs a second root, the displacement brick 4, beside the surface
         // root. Brick 5 works out the new normal from the height that image brick 6 reads.
         m.setBumpMap(texture("bump.png"));
         m.setBumpMin(-0.02f);
         m.setBumpMax(0.03f);
         // Tiles become frequencies and offsets stay offsets, s for horizontal and t for vertical.
         // Just one of each pair is changed, so a mix-up of the directions would show: sFreq is 3
         // while tFreq keeps 1.
         m.getHorizontalTilesControl()->setValue(3.0f);
         m.getVerticalOffsetControl()->setValue(0.25f);
     },
     SURFACE_AND_MATERIAL HIDDEN_REFLECTION_AND_REFRACTION "3 Tiler\n"
                                                           "4 Displacement\n"
                                                           "  n <- 5 nout\n"
                                                           "  hidden radius\n"
                                                           "5 Displace-Standard\n"
                                                           "  displace <- 6 outColor\n"
                                                           "  hidden strength\n"
                                                           "6 Image Float\n",
     [](const OxBrickMaterial& converted, const OxDefaultMaterial& source) {
         // The tiler is made for the bump map although it tiles nothing.
         EXPECT_EQ(valueOf(converted, 3, "sFreq"), 3.0);
         EXPECT_EQ(valueOf(converted, 3, "tFreq"), 1.0);
         EXPECT_EQ(valueOf(converted, 3, "tOffset"), 0.25);
         // The limits pass through float, and -0.02f is not exactly the double -0.02, so these
         // comparisons allow for float rounding. Values such as 3.0 and 0.25 are exact in both
         // types and can use EXPECT_EQ.
         EXPECT_FLOAT_EQ(valueOf(converted, 5, "min"), -0.02);
         EXPECT_FLOAT_EQ(valueOf(converted, 5, "max"), 0.03);
         // The image brick must use the same texture object as the source, not one equal to it.
         EXPECT_EQ(mapOfImage(converted, 6), source.getBumpMap());
         EXPECT_FALSE(targetOf(converted, 5, "displace")->isMappable());
         // The height input takes the name of the source property that the bump map belongs to.
         EXPECT_EQ(targetOf(converted, 5, "displace")->getName(), QStringLiteral("Bump Strength"));
     }},
    {"normalMapOnly",
     [](OxDefaultMaterial& m, OxBrickMaterial&) { m.getNormalValueMapControl()->setValue(texture("normals.png")); },
     SURFACE_AND_MATERIAL HIDDEN_REFLECTION_AND_REFRACTION "3 Displacement\n"
                                                           "  n <- 4 nout\n"
                                                           "  hidden radius\n"
                                                           "4 Normal Map\n",
     [](const OxBrickMaterial& converted, const OxDefaultMaterial& source) {
         // Here the texture is the property's own value, read with getValue(), and not a map on
         // top of a number, so targetOf() and getMapValue() do not fit. The listing also shows
         // that a normal map alone makes no tiler.
         const auto* param = qobject_cast<OxPropertyParam*>(converted.getBrick(4)->findParameterByArg("normalmap"));
         const auto* map = qobject_cast<OxImageProperty*>(param->getParamProperty(0));
         EXPECT_EQ(map->getValue(), source.getNormalValueMapControl()->getValue());
         EXPECT_EQ(map->getName(), QStringLiteral("Normal Map"));
     }},
    {"bumpAndDisplacement",
     [](OxDefaultMaterial& m, OxBrickMaterial&) {
         // With both maps the two standard bricks form a chain. Brick 7 displaces first; brick 5
         // takes its position and normal through inp and inn and adds the bump. The root gets the
         // normal from 5 but the position from 7, so the bump bends the shading normal without
         // moving the surface.
         m.setBumpMap(texture("bump.png"));
         m.getDisplacementControl()->setMap(texture("height.png"));
         m.getDisplacementMaxControl()->setValue(0.5f);
     },
     SURFACE_AND_MATERIAL HIDDEN_REFLECTION_AND_REFRACTION "3 Tiler\n"
                                                           "4 Displacement\n"
                                                           "  n <- 5 nout\n"
                                                           "  p <- 7 pout\n"
                                                           "  hidden radius\n"
                                                           "5 Displace-Standard\n"
                                                           "  displace <- 6 outColor\n"
                                                           "  hidden strength\n"
                                                           "  inp <- 7 pout\n"
                                                           "  inn <- 7 nout\n"
                                                           "6 Image Float\n"
                                                           "7 Displace-Standard\n"
                                                           "  displace <- 8 outColor\n"
                                                           "  hidden strength\n"
                                                           "8 Image Float\n",
     [](const OxBrickMaterial& converted, const OxDefaultMaterial& source) {
         EXPECT_FLOAT_EQ(valueOf(converted, 7, "max"), 0.5);
         // The setup changes just the maximum, so -0.1 is the minimum the source starts with.
         EXPECT_FLOAT_EQ(valueOf(converted, 7, "min"), -0.1);
         EXPECT_EQ(mapOfImage(converted, 8), source.getDisplacementControl()->getMapValue());
     }},
    {"mappedRefractionWithReflection",
     [](OxDefaultMaterial& m, OxBrickMaterial&) {
         // A map on the refraction colour selects the environment map brick, and reflection then
         // needs a trace brick of its own. Without that map one brick serves both, as the next row
         // shows. The tiler is made here too, though no link in the listing leads to it.
         m.getRefractionColorControl()->setMap(texture("glass.png"));
         m.setReflectionStrength(0.5f);
     },
     SURFACE_AND_MATERIAL "  ReflectionColor <- 5 raycolor\n"
                          "  hidden ReflectionColor\n"
                          "  RefractionColor <- 4 envColor\n"
                          "  hidden RefractionColor\n"
                          "3 Tiler\n"
                          "4 Default Environment Map\n"
                          "5 Trace\n",
     [](const OxBrickMaterial& converted, const OxDefaultMaterial& source) {
         // The refraction strength, 0, does not keep the environment brick away.
         EXPECT_EQ(valueOf(converted, 4, "strength"), 0.0);
         // The map stays on the environment brick's own colour property instead of moving to an
         // image brick, so this target, unlike the copied ones, must remain mappable.
         EXPECT_EQ(targetOf(converted, 4, "mapColor")->getMapValue(), source.getRefractionColorControl()->getMapValue());
         EXPECT_TRUE(targetOf(converted, 4, "mapColor")->isMappable());
         EXPECT_FLOAT_EQ(valueOf(converted, 5, "strength"), 0.5);
         const OxBrickParam* refraction = converted.getBrick(2)->findParameterByArg("RefractionColor");
         // The listing names a link by text; this compares the actual parameter objects at both of
         // its ends.
         EXPECT_TRUE(refraction->isConnectedTo(converted.getBrick(4)->findParameterByArg("envColor")));
         const OxBrickParam* reflection = converted.getBrick(2)->findParameterByArg("ReflectionColor");
         EXPECT_TRUE(reflection->isConnectedTo(converted.getBrick(5)->findParameterByArg("raycolor")));
     }},
    {"refractionAndReflectionShareOneBrick",
     [](OxDefaultMaterial& m, OxBrickMaterial&) {
         // The two strengths differ so that swapped targets would be noticed. The index of
         // refraction must arrive as eta unchanged, 1.45 and not 1/1.45.
         m.getRefractionStrengthControl()->setValue(0.3f);
         m.setReflectionStrength(0.2f);
         m.setIndexOfRefraction(1.45f);
     },
     SURFACE_AND_MATERIAL "  ReflectionColor <- 3 reflectColor\n"
                          "  hidden ReflectionColor\n"
                          "  RefractionColor <- 3 refractColor\n"
                          "  hidden RefractionColor\n"
                          "3 Reflect And Refract\n",
     [](const OxBrickMaterial& converted, const OxDefaultMaterial&) {
         EXPECT_FLOAT_EQ(valueOf(converted, 3, "reflectStrength"), 0.2);
         EXPECT_FLOAT_EQ(valueOf(converted, 3, "refractStrength"), 0.3);
         EXPECT_FLOAT_EQ(valueOf(converted, 3, "eta"), 1.45);
         const OxShaderBrick* material = converted.getBrick(2);
         EXPECT_TRUE(material->findParameterByArg("ReflectionColor")
                         ->isConnectedTo(converted.getBrick(3)->findParameterByArg("reflectColor")));
         EXPECT_TRUE(material->findParameterByArg("RefractionColor")
                         ->isConnectedTo(converted.getBrick(3)->findParameterByArg("refractColor")));
     }},
    {"refractionWithoutReflection",
     [](OxDefaultMaterial& m, OxBrickMaterial&) { m.getRefractionStrengthControl()->setValue(0.3f); },
     SURFACE_AND_MATERIAL "  hidden ReflectionColor\n"
                          "  RefractionColor <- 3 refractColor\n"
                          "  hidden RefractionColor\n"
                          "3 Reflect And Refract\n",
     [](const OxBrickMaterial& converted, const OxDefaultMaterial&) {
         // The shared brick is used for refraction alone as well. Its reflecting half is silenced
         // twice: the strength is 0 and the reflectColor output stays unlinked.
         EXPECT_EQ(valueOf(converted, 3, "reflectStrength"), 0.0);
         EXPECT_EQ(converted.getBrick(2)->findParameterByArg("ReflectionColor")->getNumConnections(), 0);
         EXPECT_EQ(converted.getBrick(2)->findParameterByArg("RefractionColor")->getNumConnections(), 1);
     }},
    {"opacityAboveOne", [](OxDefaultMaterial& m, OxBrickMaterial&) { setOpacity(m, 1.7); },
     SURFACE_AND_MATERIAL HIDDEN_REFLECTION_AND_REFRACTION, greyIs(255)},
    {"opacityBelowZero", [](OxDefaultMaterial& m, OxBrickMaterial&) { setOpacity(m, -0.2); },
     SURFACE_AND_MATERIAL HIDDEN_REFLECTION_AND_REFRACTION, greyIs(0)},
    {"opacityHalf", [](OxDefaultMaterial& m, OxBrickMaterial&) { setOpacity(m, 0.5); },
     SURFACE_AND_MATERIAL HIDDEN_REFLECTION_AND_REFRACTION, greyIs(127)},
    {"opacityNotANumber", [](OxDefaultMaterial& m, OxBrickMaterial&) { setOpacity(m, std::numeric_limits<double>::quiet_NaN()); },
     SURFACE_AND_MATERIAL HIDDEN_REFLECTION_AND_REFRACTION, greyIs(255)},
    {"mappedDiffuseIntoImageBricks",
     [](OxDefaultMaterial& m, OxBrickMaterial& brickMat) {
         // The kind of image brick follows the kind of target: a map on a colour goes through
         // Image Color, a map on a strength through Image Float. Both take their coordinates from
         // the one tiler.
         m.setColorMap(texture("skin.png"));
         m.getDiffuseStrengthControl()->setMap(texture("mask.png"));
         // A property of the same name on the brick material makes the
         // source take another.
         brickMat.addProperty(new OxFloatProperty(QStringLiteral("Diffuse Color")));
     },
     SURFACE_AND_MATERIAL "  DiffuseColor <- 4 outColor\n"
                          "  DiffuseStrength <- 5 outColor\n" HIDDEN_REFLECTION_AND_REFRACTION "3 Tiler\n"
                          "4 Image Color\n"
                          "  s <- 3 sout\n"
                          "  t <- 3 tout\n"
                          "5 Image Float\n"
                          "  s <- 3 sout\n"
                          "  t <- 3 tout\n",
     [](const OxBrickMaterial& converted, const OxDefaultMaterial& source) {
         EXPECT_EQ(mapOfImage(converted, 4), source.getColorMap());
         EXPECT_EQ(mapOfImage(converted, 5), source.getDiffuseStrengthControl()->getMapValue());
         // The brick material already has a "Diffuse Color", so the source's property gets a 1
         // appended; "Diffuse Strength" meets no such clash and keeps its name. The target in the
         // brick, checked below, still has the name without the number.
         EXPECT_EQ(source.getDiffuseColorControl()->getName(), QStringLiteral("Diffuse Color1"));
         EXPECT_EQ(source.getDiffuseStrengthControl()->getName(), QStringLiteral("Diffuse Strength"));
         EXPECT_EQ(targetOf(converted, 2, "DiffuseColor")->getName(), QStringLiteral("Diffuse Color"));
         // A mapped source leaves the target's mappable flag as the brick made it.
         EXPECT_FALSE(targetOf(converted, 2, "DiffuseStrength")->isMappable());
         // Ambient has no map, so its value was copied and its target closed to maps, as in the
         // noMap row.
         EXPECT_FALSE(targetOf(converted, 2, "AmbientColor")->isMappable());
     }},
};

class DefaultMaterialConversion : public ::testing::TestWithParam<ConversionCase> {
protected:
    // SetUp() runs before each row, so the plugin is registered even when a single row is run
    // alone.
    void SetUp() override { oxtest::registerPlugin(getPluginDefinition()); }
};

TEST_P(DefaultMaterialConversion, buildsTheNetworkOfTheRow)
{
    const ConversionCase& row = GetParam();
    OxDefaultMaterial source(QStringLiteral("source"));
    OxBrickMaterial converted(QStringLiteral("converted"));
    // The setup must be finished before the conversion, which reads the source and also meets any
    // property the row added to the brick material.
    row.setup(source, converted);
    // A refused call returns 0 as well, so this result does not prove that a network was made; the
    // listing below does.
    EXPECT_EQ(plugin()->buildDefaultMaterial(&converted, &source), 0);
    EXPECT_EQ(oxtest::networkListing(converted).toStdString(), std::string(row.listing));
    // Brick 1 is the surface root, made first in every row.
    const OxShaderBrick* root = converted.getBrick(1);
    EXPECT_TRUE(root->getBrickSettings().value(QStringLiteral("AutoArrange")).toBool());
    // An empty std::function throws when called, so a row may leave out its check.
    if (row.check)
        row.check(converted, source);
}

// The generator puts the row's name in place of its index, so that a failure or a test filter
// names the kind of material.
INSTANTIATE_TEST_SUITE_P(Rows, DefaultMaterialConversion, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

// The one result of the slot; a null argument makes nothing.
TEST(DefaultMaterialConversionArguments, aNullArgumentWarnsAndLeavesTheMaterialAlone)
{
    // This is a plain test without the fixture above, so it registers the plugin itself. That
    // happens before the capture starts, and messages from the registration stay out of the count.
    oxtest::registerPlugin(getPluginDefinition());
    OxDefaultMaterial source(QStringLiteral("source"));
    OxBrickMaterial converted(QStringLiteral("converted"));
    WarningCapture warnings;
    EXPECT_EQ(plugin()->buildDefaultMaterial(&converted, nullptr), 0);
    EXPECT_EQ(plugin()->buildDefaultMaterial(nullptr, &source), 0);
    EXPECT_EQ(plugin()->buildDefaultMaterial(nullptr, nullptr), 0);
    // One message is expected for each of the three calls; the check also protects first() from an
    // empty list.
    ASSERT_EQ(warnings.messages().size(), 3);
    EXPECT_TRUE(warnings.messages().first().contains(QStringLiteral("buildDefaultMaterial")));
    EXPECT_TRUE(converted.getBricks().isEmpty());
    // A conversion may rename the source's properties, so the unchanged name shows that the
    // refused calls stopped before touching the source.
    EXPECT_EQ(source.getDiffuseColorControl()->getName(), QStringLiteral("Diffuse Color"));
}

// Bricks, links, hidden flags and "AutoArrange" come back from a scene file.
TEST(DefaultMaterialConversionSceneFile, theConvertedNetworkLoadsBackEqual)
{
    // One material combines several cases of the table: mapped colour, bump, displacement, a
    // normal map, and reflection together with refraction.
    OxDefaultMaterial source(QStringLiteral("source"));
    source.setColorMap(texture("skin.png"));
    source.setBumpMap(texture("bump.png"));
    source.getDisplacementControl()->setMap(texture("height.png"));
    source.getNormalValueMapControl()->setValue(texture("normals.png"));
    source.setReflectionStrength(0.2f);
    source.getRefractionStrengthControl()->setValue(0.3f);
    auto* converted = new OxBrickMaterial(QStringLiteral("converted"));
    oxtest::registerPlugin(getPluginDefinition());
    plugin()->buildDefaultMaterial(converted, &source);
    // The listing is taken while the network is whole, since the material is deleted before the
    // loaded copy can be compared with it.
    const QString before = oxtest::networkListing(*converted);
    QList<OxShaderBrick*> bricks = converted->getBricks().values();
    // The bricks leave the material before it is deleted because the round trip still needs them.
    // The loop runs over its own list, as removeBrick() changes the material's collection.
    for (OxShaderBrick* brick : bricks)
        converted->removeBrick(brick);
    delete converted;

    QTemporaryDir folder;
    const QList<OxShaderBrick*> loaded = oxtest::roundTrip(bricks, folder.filePath(QStringLiteral("converted.kys")));
    // The lines below use the first brick, so an empty or short list has to end the test here.
    ASSERT_EQ(loaded.size(), bricks.size());
    // The round trip returns bricks, not their material, so the loaded material is reached as the
    // first brick's parent.
    const auto* material = qobject_cast<OxBrickMaterial*>(loaded.first()->parent());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(oxtest::networkListing(*material).toStdString(), before.toStdString());
    // The first brick in the list is the surface root, which received the setting during the
    // conversion.
    EXPECT_TRUE(loaded.first()->getBrickSettings().value(QStringLiteral("AutoArrange")).toBool());
}

} // namespace
