// The default material brick: its emitted block per lighting model, the
// conditional parameters the selector makes and removes, and scene files.
#include "BasicBricks/oxareabrick.h"
#include "brickcode.h"
#include "brickroundtrip.h"
#include "codelines.h"
#include "oxboolproperty.h"
#include "oxbrickmaterial.h"
#include "oxdefaultmaterial.h"
#include "oxenumproperty.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutparam.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxtesthelpers.h"
#include "surface/oxdefaultmaterialbrick.h"
#include "surface/oxdisplacebrick.h"
#include "surface/oxnormalmapbrick.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxstandarddisplacebrick.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A fragment as the block holds it: its own line ends, one final line break.
QString fragmentLines(const char* name)
{
    // Chopping one line break and adding it back gives the same text whether or not the fragment
    // was stored with one: "a" and "a\n" both become "a\n". A fragment ending in a blank line
    // keeps that blank line.
    QString text = lookupShaderFragment(name);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text + QLatin1Char('\n');
}

// Both strings may be empty; the expected block is then just the shared head, middle and tail, as
// for models 4 and 7.
struct ModelCase {
    int model;
    QString declarations; // the model's own parameters, after the fixed ones
    QString lighting;     // its lines after the ambient and diffuse terms
};

TEST(DefaultMaterialBrick, emitsTheWholeBlockOfEachLightingModel)
{
    // The block does not declare its values in parameter order: OpacityColor is parameter 8 of the
    // brick, yet its line comes third here. The whole text is compared, so moving a line or
    // changing its spacing fails the test.
    const QString head = oxtest::codeLines(
        {"{", "color DiffuseColor = v_DiffuseColor;", "float DiffuseStrength = v_DiffuseStrength;",
         "color Opacity = v_OpacityColor;", "float GlossinessStrength = v_Glossiness;", "color SpecularColor = v_SpecularColor;",
         "float SpecularStrength = v_SpecularStrength;", "float SpecularThroughOpacity = v_SpecularThroughOpacity;"});
    // Nfin is the normal turned against the incident ray and Vin points back along that ray, the
    // two directions the specular calls take. The last line assigns ColorResult with "=", so the
    // model's own lines have to follow it and add with "+=".
    const QString middle =
        oxtest::codeLines({"color AmbientColor = v_AmbientColor;", "float AmbientStrength = v_AmbientStrength;",
                           "color ReflectionColor = v_ReflectionColor;", "color RefractionColor = v_RefractionColor;",
                           "point  Pin = v_PIn;", "normal Nin = v_Nn;", "vector IN = v_In;", "normal Nfin = faceforward(Nin,IN);",
                           "vector Vin = -IN;"}) +
        fragmentLines("oxdefautlmaterialtop") +
        oxtest::codeLines({"ColorResult = DiffuseColor*AmbntVal*Ambient + DiffVal*Diffuse;"});
    // For a model without lighting lines this tail comes straight after the ambient and diffuse
    // sum.
    const QString tail = oxtest::codeLines({"", "v_ColorOut = ColorResult;", "v_OpacityOut = Opacity;", "}"});
    // Models 1 and 5 multiply the whole sum of highlight, reflection and refraction by
    // DiffuseColor; 0, 2 and 3 leave it untinted. Model 7 is past the selector's last item, 5, and
    // is expected to emit the same block as model 4, with no highlight at all.
    const ModelCase cases[] = {
        {0,
         {},
         oxtest::codeLines({"ColorResult += SpecClr * ( (SpecVal * specularstd( Nfin, Vin, 1 - GlossVal )) + ReflectionColor) + "
                            "RefractionColor;"})},
        {1,
         {},
         oxtest::codeLines({"ColorResult += (SpecClr * ( (SpecVal * specularstd( Nfin, Vin, 1 - GlossVal )) + ReflectionColor) + "
                            "RefractionColor)*DiffuseColor;"})},
        {2,
         oxtest::codeLines({"color SheenColor = v_SheenColor;", "color ScatterColor = v_ScatterColor;",
                            "float Thickness = v_Thickness;", "float etaR = v_skinIor;"}),
         oxtest::codeLines(
             {"color SubSurfClr = ox_default_subsurfaceSkin ( Vin, Nfin, DiffClr, SheenColor, ScatterColor, 1.0/etaR, "
              "Thickness );",
              "color Specular = specularstd( Nfin, Vin, 1 - GlossVal );", "ColorResult += (SubSurfClr*Opacity);",
              "ColorResult += SpecClr * ( (SpecVal * Specular) + ReflectionColor) + RefractionColor;"})},
        {3, oxtest::codeLines({"float SpecularSharpness = v_SpecularSharpness;"}),
         oxtest::codeLines({"color Specular = ox_default_LocIllumGlossy( Nfin, Vin, 1 - GlossVal, SpecularSharpness );",
                            "ColorResult += SpecClr * ( (SpecVal * Specular) + ReflectionColor) + RefractionColor;"})},
        {4, {}, {}},
        {5, oxtest::codeLines({"float uRoughness = v_uRoughness;", "float vRoughness = v_vRoughness;"}),
         oxtest::codeLines(
             {"color Specular = ox_default_LocIllumWardAnisotropic( Nfin, Vin, normalize( dPdu ), uRoughness, vRoughness );",
              "ColorResult += (SpecClr * ( (SpecVal * Specular) + ReflectionColor) + RefractionColor)*DiffuseColor;"})},
        {7, {}, {}},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.model);
        // A new brick for each row keeps one model's conditional parameters from carrying over
        // into the next row's block.
        OxDefaultMaterialBrick brick;
        // A file may hold a model this brick does not know.
        brick.getLightingModelControl()->setIsClamped(false);
        // The clamp has to be off by this point, because the row with 7 tests a value beyond the
        // selector's items, 0 to 5.
        brick.getLightingModelControl()->setValue(c.model);
        // Both sides are turned into std::string so that a mismatch prints as readable text.
        EXPECT_EQ(oxtest::emittedCall(brick).toStdString(), (head + c.declarations + middle + c.lighting + tail).toStdString());
    }
}

TEST(DefaultMaterialBrick, aNewBrickHasTheFixedParametersAndEmitsPlastic)
{
    OxDefaultMaterialBrick brick;
    // The order is part of the check: inputs first, the two outputs last. Conditional parameters
    // come after these, so the first of them has index 16.
    const char* const names[] = {"DiffuseColor",
                                 "DiffuseStrength",
                                 "Glossiness",
                                 "SpecularColor",
                                 "SpecularStrength",
                                 "SpecularThroughOpacity",
                                 "AmbientColor",
                                 "AmbientStrength",
                                 "OpacityColor",
                                 "ReflectionColor",
                                 "RefractionColor",
                                 "PIn",
                                 "In",
                                 "Nn",
                                 "ColorOut",
                                 "OpacityOut"};
    // The loop below dereferences parameters 0 to 15, so a wrong count has to stop the test here.
    ASSERT_EQ(brick.getNumParameters(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(brick.getParameter(i)->getArgName(), QLatin1String(names[i]));
    // The other tests pass enumerators such as GlossyMetallic to setValue(), so the position of an
    // item in this selector is its meaning: item 5 must be the glossy metallic one.
    OxEnumProperty* model = brick.getLightingModelControl();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getName(), QStringLiteral("Lighting Model"));
    EXPECT_EQ(model->getNumItems(), 6);
    EXPECT_EQ(model->getItem(5), QStringLiteral("Glossy (Metallic)"));
    EXPECT_EQ(model->getValue(), 0);
    // The semicolon right after RefractionColor is what tells plastic from model 1, whose line
    // goes on with ")*DiffuseColor;" at that place.
    EXPECT_TRUE(oxtest::emittedCall(brick).contains(
        QStringLiteral("specularstd( Nfin, Vin, 1 - GlossVal )) + ReflectionColor) + RefractionColor;")));
    // The caller owns the returned string object, so it is held in a unique_ptr. This is the code
    // placed once per brick class, a different fragment from the one inside the emitted block.
    std::unique_ptr<OxShaderString> classCode(brick.getBrickClassShaderCode());
    EXPECT_EQ(classCode->getString(), lookupShaderFragment("oxdefautlmaterial"));
}

TEST(DefaultMaterialBrick, switchingModelsReplacesTheConditionalParameters)
{
    OxDefaultMaterialBrick brick;
    OxAreaBrick feeder;
    OxEnumProperty* model = brick.getLightingModelControl();
    model->setValue(OxDefaultMaterialBrick::Skin);
    // 16 fixed parameters and the four of the skin model make 20, the new ones at 16 to 19.
    ASSERT_EQ(brick.getNumParameters(), 20);
    EXPECT_EQ(brick.getParameter(16)->getArgName(), QStringLiteral("SheenColor"));
    EXPECT_EQ(brick.getParameter(19)->getArgName(), QStringLiteral("skinIor"));
    EXPECT_FALSE(brick.getParameter(19)->isVarying());
    // SheenColor gets a link so that the switch below has to remove a connected parameter, which
    // the feeder knows about as well.
    ASSERT_TRUE(brick.addConnection(16, &feeder, 2));
    // A QPointer turns null when its object is destroyed. It therefore shows that the parameter
    // was deleted and not merely taken out of the list.
    const QPointer<OxPropertyParam> oldSheen = brick.getConditionalParam(OxDefaultMaterialBrick::SheenColor);

    model->setValue(OxDefaultMaterialBrick::Matte);
    // Going to matte drops all four skin parameters, 20 back to 16, and the brick's own pointers
    // to them must be cleared too, or getConditionalParam() would hand out a deleted object.
    EXPECT_EQ(brick.getNumParameters(), 16);
    EXPECT_TRUE(oldSheen.isNull());
    for (int member = 0; member < OxDefaultMaterialBrick::NumConditional; ++member)
        EXPECT_EQ(brick.getConditionalParam(OxDefaultMaterialBrick::Conditional(member)), nullptr) << member;

    model->setValue(OxDefaultMaterialBrick::Skin);
    ASSERT_EQ(brick.getNumParameters(), 20);
    // Choosing skin again makes new, unconnected parameters; the earlier link does not come back.
    // The feeder's end is checked as well, since a leftover there would refer to the deleted
    // parameter.
    EXPECT_EQ(brick.getParameter(16)->getNumConnections(), 0);
    EXPECT_EQ(feeder.getParameter(2)->getNumConnections(), 0);

    model->setValue(OxDefaultMaterialBrick::GlossyMetallic);
    // This switch goes from skin to glossy metallic with no matte step between: four parameters
    // leave and two arrive, 16 + 2 = 18.
    ASSERT_EQ(brick.getNumParameters(), 18);
    const auto* uRoughness = brick.getConditionalParam(OxDefaultMaterialBrick::URoughness);
    ASSERT_NE(uRoughness, nullptr);
    // The property's name and the argument name differ in one capital, uRoughNess against
    // uRoughness, so a lookup has to use the spelling of the kind of name it searches for.
    EXPECT_EQ(uRoughness->getParamProperty()->getName(), QStringLiteral("uRoughNess"));
    EXPECT_TRUE(oxtest::emittedCall(brick).contains(QStringLiteral("normalize( dPdu )")));
}

// Every model's block, feeding a surface root, compiles with the shader
// compiler, specularstd() and fresnel() with its direction outputs included.
TEST(DefaultMaterialBrick, modelsCompileUnderASurfaceRoot)
{
    // These are the selector's six items; unknown values such as 7 are checked only as text, in
    // the block test above.
    for (int model = 0; model < 6; ++model) {
        SCOPED_TRACE(model);
        OxSimpleSurfaceBrick surface;
        OxDefaultMaterialBrick material;
        material.getLightingModelControl()->setValue(model);
        // Without both links the surface could compile alone and the result would say nothing
        // about the material's code, hence ASSERT.
        ASSERT_TRUE(oxtest::link(material, "ColorOut", surface, "c_in"));
        ASSERT_TRUE(oxtest::link(material, "OpacityOut", surface, "o_in"));
        // An empty text means that the compile succeeded; anything else is the failure, and it
        // shows up in the test's output.
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("oxamaterial")).toStdString(), "");
    }
}

// The accessors and parameter names that rebuilding a default material as
// bricks looks up.
TEST(DefaultMaterialBrick, conversionFindsItsParametersAndAccessors)
{
    OxDefaultMaterialBrick material;
    for (const char* name :
         {"DiffuseColor", "DiffuseStrength", "AmbientColor", "AmbientStrength", "SpecularColor", "SpecularStrength", "Glossiness",
          "OpacityColor", "SpecularThroughOpacity", "ReflectionColor", "RefractionColor", "ColorOut", "OpacityOut"})
        EXPECT_NE(material.findParameterByArg(QLatin1String(name)), nullptr) << name;
    EXPECT_NE(material.getLightingModelControl(), nullptr);
    OxSimpleSurfaceBrick surface;
    EXPECT_NE(surface.findParameterByArg(QStringLiteral("c_in")), nullptr);
    EXPECT_NE(surface.findParameterByArg(QStringLiteral("o_in")), nullptr);

    // Each accessor must return the very object that the name lookup finds, so that code may use
    // either way. The label is a third, separate name: the argument "radius" is labelled "Displace
    // Max".
    OxDisplaceBrick root;
    EXPECT_EQ(root.getNIn(), root.findParameterByArg(QStringLiteral("n")));
    EXPECT_EQ(root.getPIn(), root.findParameterByArg(QStringLiteral("p")));
    EXPECT_EQ(root.getMax(), root.findParameterByArg(QStringLiteral("radius")));
    EXPECT_EQ(root.getMax()->getLabel(), QStringLiteral("Displace Max"));
    OxStandardDisplaceBrick displace;
    EXPECT_EQ(displace.getNOutput(), displace.findParameterByArg(QStringLiteral("nout")));
    EXPECT_EQ(displace.getPOutput(), displace.findParameterByArg(QStringLiteral("pout")));
    EXPECT_EQ(displace.getNIn(), displace.findParameterByArg(QStringLiteral("inn")));
    EXPECT_EQ(displace.getPIn(), displace.findParameterByArg(QStringLiteral("inp")));
    // Finding these four is not enough: they must be property parameters, because a conversion
    // writes its values into the property behind the parameter.
    for (const char* name : {"displace", "min", "max", "strength"})
        EXPECT_NE(qobject_cast<OxPropertyParam*>(displace.findParameterByArg(QLatin1String(name))), nullptr) << name;
    OxNormalMapBrick normalMap;
    EXPECT_EQ(normalMap.getNOutput(), normalMap.findParameterByArg(QStringLiteral("nout")));
    EXPECT_EQ(normalMap.getMapParam(), normalMap.findParameterByArg(QStringLiteral("normalmap")));
}

// Each model's brick comes back from a scene file with the model's
// conditional parameters, bound to the brick's members.
TEST(DefaultMaterialBrick, sceneFilesRestoreEachModelsParameters)
{
    QTemporaryDir folder;
    for (int model = 0; model < 6; ++model) {
        SCOPED_TRACE(model);
        auto* brick = new OxDefaultMaterialBrick;
        brick->getLightingModelControl()->setValue(model);
        // The names are collected before the round trip, and the original brick is not touched
        // after it.
        QStringList before;
        for (int i = 0; i < brick->getNumParameters(); ++i)
            before << brick->getParameter(i)->getArgName();
        auto* loaded = qobject_cast<OxDefaultMaterialBrick*>(
            oxtest::roundTrip(brick, folder.filePath(QStringLiteral("model%1.kys").arg(model))));
        ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
        QStringList after;
        for (int i = 0; i < loaded->getNumParameters(); ++i)
            after << loaded->getParameter(i)->getArgName();
        EXPECT_EQ(after, before);
        ASSERT_NE(loaded->getLightingModelControl(), nullptr);
        EXPECT_EQ(loaded->getLightingModelControl()->getValue(), model);
        // The accessor and the lookup by name must agree, which shows that the brick's member
        // points at the selector it has after loading.
        EXPECT_EQ(loaded->findProperty(QStringLiteral("Lighting Model")), loaded->getLightingModelControl());
        // Members in member order, with the model that makes each.
        const struct {
            const char* argName;
            int model;
        } members[] = {{"SheenColor", 2},        {"ScatterColor", 2}, {"Thickness", 2}, {"skinIor", 2},
                       {"SpecularSharpness", 3}, {"uRoughness", 5},   {"vRoughness", 5}};
        // The enumerator is the index into the table above, so a new conditional parameter needs a
        // row at the same position, or the loop reads past the end. For model 3, member 4 must be
        // SpecularSharpness and the other six must be null.
        for (int member = 0; member < OxDefaultMaterialBrick::NumConditional; ++member) {
            const OxBrickParam* param = loaded->getConditionalParam(OxDefaultMaterialBrick::Conditional(member));
            if (members[member].model != model) {
                EXPECT_EQ(param, nullptr) << member;
                continue;
            }
            ASSERT_NE(param, nullptr) << member;
            EXPECT_EQ(param, loaded->findParameterByArg(QLatin1String(members[member].argName))) << member;
        }
        // The members follow the loaded selector when the model changes again.
        loaded->getLightingModelControl()->setValue(OxDefaultMaterialBrick::Plastic);
        // Models 2, 3 and 5 lose four, one and two parameters here; the others already had 16.
        EXPECT_EQ(loaded->getNumParameters(), 16);
    }
    // The scene is shared by the whole process, so it is emptied for the tests that follow.
    oxScene->clear();
}

// The displacement bricks rebind their members from scene files; the root's
// pass toggles still mark its shader stale.
TEST(DisplacementChain, sceneFilesRestoreTheMembers)
{
    QTemporaryDir folder;
    auto* loadedRoot =
        qobject_cast<OxDisplaceBrick*>(oxtest::roundTrip(new OxDisplaceBrick, folder.filePath(QStringLiteral("root.kys"))));
    ASSERT_NE(loadedRoot, nullptr);
    EXPECT_EQ(loadedRoot->getNIn(), loadedRoot->findParameterByArg(QStringLiteral("n")));
    EXPECT_EQ(loadedRoot->getPIn(), loadedRoot->findParameterByArg(QStringLiteral("p")));
    EXPECT_EQ(loadedRoot->getMax(), loadedRoot->findParameterByArg(QStringLiteral("radius")));
    // The spy starts after loading, so that signals sent while the file was read do not count; the
    // one toggle below must give exactly one.
    QSignalSpy stale(loadedRoot, &OxShaderBrick::invalidateFiles);
    qobject_cast<OxBoolProperty*>(loadedRoot->findProperty(QStringLiteral("beautyPassActive")))->setBoolValue(false);
    EXPECT_EQ(stale.count(), 1);
    EXPECT_FALSE(loadedRoot->isActiveInBeautyPass());

    auto* displace = qobject_cast<OxStandardDisplaceBrick*>(
        oxtest::roundTrip(new OxStandardDisplaceBrick, folder.filePath(QStringLiteral("displace.kys"))));
    ASSERT_NE(displace, nullptr);
    EXPECT_EQ(displace->getNIn(), displace->findParameterByArg(QStringLiteral("inn")));
    EXPECT_EQ(displace->getPIn(), displace->findParameterByArg(QStringLiteral("inp")));
    EXPECT_EQ(displace->getNOutput(), displace->findParameterByArg(QStringLiteral("nout")));
    EXPECT_EQ(displace->getPOutput(), displace->findParameterByArg(QStringLiteral("pout")));

    // The normal map brick has no accessors for incoming position or normal in this check, just
    // its map and its output.
    auto* normalMap =
        qobject_cast<OxNormalMapBrick*>(oxtest::roundTrip(new OxNormalMapBrick, folder.filePath(QStringLiteral("map.kys"))));
    ASSERT_NE(normalMap, nullptr);
    EXPECT_EQ(normalMap->getMapParam(), normalMap->findParameterByArg(QStringLiteral("normalmap")));
    EXPECT_EQ(normalMap->getNOutput(), normalMap->findParameterByArg(QStringLiteral("nout")));
    oxScene->clear();
}

} // namespace
