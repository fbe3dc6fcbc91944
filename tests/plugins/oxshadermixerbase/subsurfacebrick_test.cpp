// The subsurface scattering brick: its scoped code, the material presets and
// the edits that make the type "Custom", settings trees, scene files and the
// renderer attributes it sets.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxpropertyparam.h"
#include "oxreaderror.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "oxvec3param.h"
#include "patterns/oxtilerbrick.h"
#include "surface/oxambientocclusionbrick.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxsubsurfacebrick.h"

#include <QTemporaryDir>
#include <QVector3D>
#include <array>
#include <gtest/gtest.h>

namespace {

using SssValues = std::array<float, 7>;

// The seven values a preset writes: scattering, absorption, refraction index.
const char* const kSssValueNames[7][2] = {{"cScatter", "0"}, {"cScatter", "1"}, {"cScatter", "2"}, {"cAbsorb", "0"},
                                          {"cAbsorb", "1"},  {"cAbsorb", "2"},  {"ior", "0"}};

// A parameter may hold several properties, one for each component: component 1 of "cScatter" is
// the one labelled "Scatter Green". The result is null if the parameter is missing, has no
// property or holds one that is not a float.
OxFloatProperty* sssFloat(const OxShaderBrick& brick, const char* argName, int component = 0)
{
    const auto* param = qobject_cast<const OxPropertyParam*>(brick.findParameterByArg(QLatin1String(argName)));
    return param ? qobject_cast<OxFloatProperty*>(param->getParamProperty(component)) : nullptr;
}

// Maps a position in SssValues to its property: 4 gives {"cAbsorb", "1"}, the green absorption.
// The component is stored as text in the table, hence the toInt(). The value must be 0 to 6, as
// nothing checks it.
OxFloatProperty* sssValueProperty(const OxShaderBrick& brick, int value)
{
    return sssFloat(brick, kSssValueNames[value][0], QByteArray(kSssValueNames[value][1]).toInt());
}

// Gathers the seven values in the order of kSssValueNames, so that one comparison with a preset's
// row covers them all. The comparison is exact, which holds as long as the brick stores the same
// float constants and does no arithmetic on them.
SssValues sssValues(const OxShaderBrick& brick)
{
    SssValues values{};
    for (int i = 0; i < 7; ++i)
        values[size_t(i)] = sssValueProperty(brick, i)->getValue();
    return values;
}

// Also serves the material selector: an OxEnumProperty passes this cast, so "sssmaterial" and
// "groupid" are both read and written as integers.
OxIntProperty* sssIntProperty(const OxShaderBrick& brick, const char* argName)
{
    const auto* param = qobject_cast<const OxPropertyParam*>(brick.findParameterByArg(QLatin1String(argName)));
    return param ? qobject_cast<OxIntProperty*>(param->getParamProperty()) : nullptr;
}

// The result is the selector's item number: 0 is "Custom" and 1 to 12 are the materials.
int sssType(const OxShaderBrick& brick)
{
    return sssIntProperty(brick, "sssmaterial")->getValue();
}

// Sets the selector's own property, so the brick has to react to the change by itself; no preset
// function is called directly.
void chooseSssType(OxShaderBrick& brick, int type)
{
    sssIntProperty(brick, "sssmaterial")->setValue(type);
}

// One expected row, with the values in the order of kSssValueNames. As "Custom" takes item 0, the
// row of type n is kSssPresets[n - 1]: "Skin A" is item 9 and row 8.
struct SssPreset {
    const char* item;
    SssValues values;
};

// The measured materials, in selector order from 1.
const SssPreset kSssPresets[] = {
    {"Apple", {2.29f, 2.39f, 1.97f, 0.003f, 0.0034f, 0.046f, 1.3f}},
    {"Chicken A", {0.15f, 0.21f, 0.38f, 0.015f, 0.077f, 0.19f, 1.3f}},
    {"Chicken B", {0.19f, 0.25f, 0.32f, 0.018f, 0.088f, 0.2f, 1.3f}},
    {"Cream", {7.38f, 5.47f, 3.15f, 0.0002f, 0.0028f, 0.0163f, 1.3f}},
    {"Ketchup", {0.18f, 0.07f, 0.03f, 0.061f, 0.97f, 1.45f, 1.3f}},
    {"Marble", {2.19f, 2.62f, 3.0f, 0.0021f, 0.0041f, 0.0071f, 1.5f}},
    {"Potato", {0.68f, 0.7f, 0.55f, 0.0024f, 0.009f, 0.12f, 1.3f}},
    {"Skimmilk", {0.7f, 1.22f, 1.9f, 0.0014f, 0.0025f, 0.0142f, 1.3f}},
    {"Skin A", {0.74f, 0.88f, 1.01f, 0.032f, 0.17f, 0.48f, 1.3f}},
    {"Skin B", {1.09f, 1.59f, 1.79f, 0.013f, 0.07f, 0.145f, 1.3f}},
    {"Spectralon", {11.6f, 20.4f, 14.9f, 0.0f, 0.0f, 0.0f, 1.3f}},
    {"Wholemilk", {2.55f, 3.21f, 3.77f, 0.0011f, 0.0024f, 0.014f, 1.3f}},
};

// The brick's render settings as "group|name|value" lines.
QStringList sssRenderSettings(OxSubSurfaceBrick& brick)
{
    // The brick writes its settings into this local set, and the lines keep the order in which the
    // set returns them, so tests can compare the whole text or just the first line.
    OxBrickSet set;
    brick.setBrickRenderSettings(&set, nullptr);
    QStringList lines;
    for (const OxBrickSet::Setting& setting : set.getAttributes()) {
        QString value = setting.value.toString();
        // QString::number writes six significant digits by default, so a stored 0.1f reads "0.1"
        // in the expected text.
        if (setting.value.userType() == QMetaType::Float)
            value = QString::number(setting.value.toFloat());
        // QVariant has no string form for a QVector3D and toString() would give an empty string,
        // so the components are written one by one, as in "11.6 20.4 14.9".
        if (setting.value.type() == QVariant::Vector3D) {
            const QVector3D v = setting.value.value<QVector3D>();
            value = QStringLiteral("%1 %2 %3").arg(v.x()).arg(v.y()).arg(v.z());
        }
        // The three texts are filled in by one arg() call, so a percent sign inside one of them is
        // not taken for a placeholder.
        lines << QStringLiteral("%1|%2|%3").arg(setting.group, setting.name, value);
    }
    return lines;
}

// The call and the scope texts are pieces of one block and must balance when joined. The call
// leaves two braces open, scope 0 closes the "if" and opens the "else", and scope 1 closes the
// "else", assigns the output and closes the outer block. Code for a branch goes between the
// pieces, before the text of its scope. Numbers outside 0 and 1 give no text.
TEST(SubSurfaceBrick, emitsItsCallAndTheTextOfEachScope)
{
    OxSubSurfaceBrick brick;
    EXPECT_EQ(oxtest::emittedCall(brick).toStdString(), "{\n"
                                                        "uniform string raytype = \"unknown\";\n"
                                                        "color result = 0;\n"
                                                        "rayinfo( \"type\", raytype );\n"
                                                        "if (raytype == \"subsurface\") {\n");
    const struct {
        int scope;
        const char* text;
    } scopes[] = {
        {0, "result=v_matdif;\n} else {\n"},
        {1, "result=v_fullmaterial + subsurface(v_inp);\n}\nv_outcolor = result;\n}\n"},
        {2, ""},
        {-1, ""},
    };
    for (const auto& s : scopes)
        EXPECT_EQ(oxtest::emittedScope(brick, s.scope).toStdString(), s.text) << s.scope;
    EXPECT_TRUE(brick.isScopedBrick());
    EXPECT_EQ(brick.getNumScopesNeeded(), 2);
    EXPECT_EQ(brick.type(), 0);
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Subsurface Scattering"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Lighting/"));
}

// The inputs of the two branches carry their scopes; the settings are neither
// varying nor shader variables; a new brick shows "Skin A" and holds its values.
TEST(SubSurfaceBrick, aNewBrickHasItsScopesAndSettingsAndTheSkinAValues)
{
    OxSubSurfaceBrick brick;
    // The rows stand in the brick's parameter order. The last column is the name of the first
    // property, which can differ from the argument name ("cScatter" holds "cScatterX",
    // "shdaingrate" holds "shadingrate"); null means that no property is checked.
    const struct {
        const char* name;
        const char* label;
        int scope; // -1 for the settings
        const char* property;
    } params[] = {
        {"matdif", "Material Diffuse", 0, "matdif"},
        {"fullmaterial", "Full Material", 1, "fullmaterial"},
        {"inp", "P", 1, nullptr},
        {"outcolor", "Subsurface Color", 1, nullptr},
        {"sssmaterial", "SSS Material Type", -1, "sssmaterial"},
        {"cScatter", "Color Scattering", -1, "cScatterX"},
        {"cAbsorb", "Color Absorption", -1, "cAbsorbX"},
        {"ior", "Index of Refraction", -1, "ior"},
        {"scale", "Shading Scale", -1, "Scale"},
        {"shdaingrate", "Shading Rate", -1, "shadingrate"},
        {"groupid", "Group ID", -1, "groupid"},
    };
    // An ASSERT, because the loop below uses the brick's count to index this table and would run
    // past its end if the brick had more parameters.
    ASSERT_EQ(brick.getNumParameters(), int(std::size(params)));
    for (int i = 0; i < brick.getNumParameters(); ++i) {
        const OxBrickParam* param = brick.getParameter(i);
        SCOPED_TRACE(params[i].name);
        EXPECT_EQ(param->getArgName(), QLatin1String(params[i].name));
        EXPECT_EQ(param->getLabel(), QLatin1String(params[i].label));
        EXPECT_EQ(param->getScope(), params[i].scope);
        const bool setting = params[i].scope < 0;
        EXPECT_EQ(param->isVarying(), !setting);
        // Checks the settings alone; for the parameters with a scope nothing is claimed here about
        // being shader variables.
        EXPECT_FALSE(setting && param->isShaderVariable());
        if (params[i].property) {
            EXPECT_EQ(qobject_cast<const OxPropertyParam*>(param)->getParamProperty()->getName(),
                      QLatin1String(params[i].property));
        }
    }
    const auto* type = qobject_cast<const OxEnumProperty*>(sssIntProperty(brick, "sssmaterial"));
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->getNumItems(), 13);
    EXPECT_EQ(type->getItem(0), QStringLiteral("Custom"));
    for (int value = 1; value <= 12; ++value)
        EXPECT_EQ(type->getItem(value), QLatin1String(kSssPresets[value - 1].item));
    EXPECT_EQ(type->getStringValue(), QStringLiteral("Skin A"));
    EXPECT_EQ(sssValues(brick), kSssPresets[OxSubSurfaceBrick::SkinA - 1].values);
    const char* const labels[] = {"Scatter Red", "Scatter Green", "Scatter Blue", "Absorb Red", "Absorb Green", "Absorb Blue"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sssValueProperty(brick, i)->getLabel(), QLatin1String(labels[i]));
    EXPECT_EQ(sssFloat(brick, "scale")->getValue(), 0.1f);
    EXPECT_EQ(sssFloat(brick, "shdaingrate")->getMin(), 0.001f);
    EXPECT_EQ(sssIntProperty(brick, "groupid")->getValue(), 1);
}

// Choosing a material writes its row and keeps the type; editing a coefficient
// or the refraction index afterwards makes it "Custom", editing the scale, the
// shading rate or the group does not.
TEST(SubSurfaceBrick, eachPresetSetsItsRowAndOnlyCoefficientEditsMakeItCustom)
{
    // A fresh brick for each material keeps one round's edits out of the next.
    for (int value = 1; value <= 12; ++value) {
        const SssPreset& preset = kSssPresets[value - 1];
        SCOPED_TRACE(preset.item);
        OxSubSurfaceBrick brick;
        chooseSssType(brick, value);
        EXPECT_EQ(sssValues(brick), preset.values);
        // The preset writes the same seven properties that a user edits. If the brick took its own
        // writes for edits, the type would already be "Custom" here.
        EXPECT_EQ(sssType(brick), value);

        sssFloat(brick, "scale")->setValue(0.7f);
        sssFloat(brick, "shdaingrate")->setValue(4.0f);
        sssIntProperty(brick, "groupid")->setValue(-3);
        EXPECT_EQ(sssType(brick), value);

        for (int edited = 0; edited < 7; ++edited) {
            // The previous round left the type at "Custom" with one changed value, so the material
            // is chosen again; the check after it shows that the whole row was written back, the
            // edited value included.
            chooseSssType(brick, value);
            ASSERT_EQ(sssValues(brick), preset.values) << edited;
            OxFloatProperty* property = sssValueProperty(brick, edited);
            // Adding to the current value makes sure that the property really changes, even where
            // the preset holds 0, as in the absorption of "Spectralon".
            property->setValue(property->getValue() + 0.5f);
            EXPECT_EQ(sssType(brick), OxSubSurfaceBrick::Custom) << edited;
        }
        // Choosing "Custom" keeps the values it finds.
        const SssValues custom = sssValues(brick);
        chooseSssType(brick, OxSubSurfaceBrick::Custom);
        EXPECT_EQ(sssValues(brick), custom);
    }
}

// A settings tree restores its type and its values as they are, even where a
// hand-written tree gives a value of its own next to a preset's type.
TEST(SubSurfaceBrick, aSettingsTreeKeepsItsType)
{
    OxSubSurfaceBrick source;
    chooseSssType(source, OxSubSurfaceBrick::Marble);
    OxSettings tree;
    source.getAttributes(&tree);
    // In the tree each property is a child of "Properties" under its own name, and its value is
    // kept as text under "Value".
    OxSettings* scatterRed = tree.getSettingsValue(QStringLiteral("Properties"))->getSettingsValue(QStringLiteral("cScatterX"));
    ASSERT_NE(scatterRed, nullptr);
    // Marble's red scattering is 2.19, so 5 sets type and values at odds. Applying the preset
    // after reading the tree would bring 2.19 back, and treating the read as an edit would turn
    // the type into "Custom".
    scatterRed->setStringValue(QStringLiteral("Value"), QStringLiteral("5"));

    OxSubSurfaceBrick target;
    // The target starts from another material, so neither the type nor the coefficients can match
    // by having been there before.
    chooseSssType(target, OxSubSurfaceBrick::Apple);
    EXPECT_EQ(target.setAttributes(&tree), &target);
    EXPECT_EQ(sssType(target), OxSubSurfaceBrick::Marble);
    SssValues expected = kSssPresets[OxSubSurfaceBrick::Marble - 1].values;
    expected[0] = 5.0f;
    EXPECT_EQ(sssValues(target), expected);

    // Edits after the tree switch to "Custom" again.
    sssFloat(target, "cAbsorb", 2)->setValue(0.5f);
    EXPECT_EQ(sssType(target), OxSubSurfaceBrick::Custom);
}

// A loaded brick is bound to its loaded parameters: edits still switch to
// "Custom", presets still apply, and the render settings read the loaded values.
TEST(SubSurfaceBrick, sceneFilesRebindTheMembers)
{
    QTemporaryDir folder;
    auto* brick = new OxSubSurfaceBrick;
    // None of these choices is what a new brick holds (Skin A, group 1, scale 0.1), so the checks
    // after the load fail if the file's values are not taken over.
    chooseSssType(*brick, OxSubSurfaceBrick::Cream);
    sssIntProperty(*brick, "groupid")->setValue(-3);
    sssFloat(*brick, "scale")->setValue(0.25f);
    auto* loaded = qobject_cast<OxSubSurfaceBrick*>(oxtest::roundTrip(brick, folder.filePath(QStringLiteral("sss.kys"))));
    ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
    EXPECT_EQ(sssType(*loaded), OxSubSurfaceBrick::Cream);
    EXPECT_EQ(sssValues(*loaded), kSssPresets[OxSubSurfaceBrick::Cream - 1].values);
    EXPECT_EQ(sssValueProperty(*loaded, 4)->getLabel(), QStringLiteral("Absorb Green"));
    const QStringList settings = sssRenderSettings(*loaded);
    ASSERT_FALSE(settings.isEmpty());
    EXPECT_EQ(settings.first(), QStringLiteral("visibility|string subsurface|sssGroup_-3"));
    EXPECT_TRUE(settings.contains(QStringLiteral("subsurface|float scale|0.25")))
        << settings.join(QLatin1Char('\n')).toStdString();

    // Changes green scattering from Cream's 5.47 to 1, which shows that the loaded property is
    // connected to the loaded type selector.
    sssFloat(*loaded, "cScatter", 1)->setValue(1.0f);
    EXPECT_EQ(sssType(*loaded), OxSubSurfaceBrick::Custom);
    // Goes the other way, from "Custom" to a preset, and then edits the refraction index, so both
    // directions are exercised on loaded objects.
    chooseSssType(*loaded, OxSubSurfaceBrick::Ketchup);
    EXPECT_EQ(sssValues(*loaded), kSssPresets[OxSubSurfaceBrick::Ketchup - 1].values);
    sssFloat(*loaded, "ior")->setValue(1.1f);
    EXPECT_EQ(sssType(*loaded), OxSubSurfaceBrick::Custom);
    oxScene->clear();
}

// A member reference of the wrong kind makes the file unreadable.
TEST(SubSurfaceBrick, aMemberOfTheWrongKindIsARefusedFile)
{
    OxSubSurfaceBrick brick;
    // Every name is a real parameter of this brick, so the pointer itself is valid and the refusal
    // comes from its class not fitting the member at that index.
    const struct {
        short index;
        const char* argName;
    } wrong[] = {{0, "outcolor"}, {1, "ior"}, {2, "inp"}, {6, "outcolor"}};
    for (const auto& w : wrong) {
        SCOPED_TRACE(w.index);
        try {
            brick.setPointer(nullptr, OxSubSurfaceBrick::SectionMembers, w.index,
                             brick.findParameterByArg(QLatin1String(w.argName)));
            // Reached when setPointer accepts the object. It records the failure without leaving
            // the test, so the remaining rows still run.
            ADD_FAILURE() << "a " << w.argName << " was taken";
        } catch (const OxReadError& error) {
            EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("Failure to cast OxAssertCast")), -1)
                << error.what();
        }
    }
}

TEST(SubSurfaceBrick, renderSettingsNameTheGroupAndTheCoefficients)
{
    OxSubSurfaceBrick brick;
    // Its absorption is zero in all three channels, which shows that a zero vector is still
    // written, as "0 0 0".
    chooseSssType(brick, OxSubSurfaceBrick::Spectralon);
    sssFloat(brick, "shdaingrate")->setValue(2.0f);
    // The text fixes the order of the settings as well as their values. The group 1 and the scale
    // 0.1 are the new brick's own, the coefficients come from the preset and the shading rate from
    // the edit above.
    EXPECT_EQ(sssRenderSettings(brick).join(QLatin1Char('\n')).toStdString(), "visibility|string subsurface|sssGroup_1\n"
                                                                              "subsurface|color scattering|11.6 20.4 14.9\n"
                                                                              "subsurface|color absorption|0 0 0\n"
                                                                              "subsurface|float refractionindex|1.3\n"
                                                                              "subsurface|float scale|0.1\n"
                                                                              "subsurface|float shadingrate|2");
    // The number follows the underscore with its sign, so negative groups get names of their own.
    sssIntProperty(brick, "groupid")->setValue(-3);
    EXPECT_EQ(sssRenderSettings(brick).first(), QStringLiteral("visibility|string subsurface|sssGroup_-3"));
}

// The code of the bricks feeding each branch lands in that branch: the call,
// the pre-pass feeders and lines, then the other rays' feeders and lines.
TEST(SubSurfaceBrick, feedersGoIntoTheBranchOfTheirScopeAndTheShaderCompiles)
{
    // The tiler feeds "matdif" (scope 0) and the ambient occlusion feeds "fullmaterial" (scope 1);
    // the subsurface brick then feeds the surface, from which the set compiles.
    OxSimpleSurfaceBrick surface;
    OxSubSurfaceBrick subsurface;
    OxTilerBrick prePass;
    OxAmbientOcclusionBrick otherRays;
    ASSERT_TRUE(oxtest::link(subsurface, "outcolor", surface, "c_in"));
    ASSERT_TRUE(oxtest::link(prePass, "sout", subsurface, "matdif"));
    ASSERT_TRUE(oxtest::link(otherRays, "occlusion", subsurface, "fullmaterial"));
    OxBrickSet set(&surface);
    const QString source = set.compile(QStringLiteral("subsurface"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    // The compiler reaches the tiler (b0) before the ambient occlusion (b1).
    const char* const inOrder[] = {"rayinfo( \"type\", raytype );\nif (raytype == \"subsurface\") {\n",
                                   "b0_sout = mod(",
                                   "result=b0_sout;\n} else {\n",
                                   "b1_occlusion = 0;\n",
                                   "transmission(",
                                   "result=b1_occlusion + subsurface(P);\n}\nb2_outcolor = result;\n}\n"};
    int from = 0;
    for (const char* part : inOrder) {
        // Each search starts where the last match ended, so the parts must follow one another
        // without overlap. A missing part gives -1, which also fails the check because from is
        // never negative.
        const int at = source.indexOf(QLatin1String(part), from);
        ASSERT_GE(at, from) << part << "\n" << source.toStdString();
        from = at + int(strlen(part));
    }
    // Comparing the failure text with an empty string, instead of testing a flag, puts the
    // compiler's message into the test output.
    EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("subsurface")).toStdString(), "");
}

} // namespace
