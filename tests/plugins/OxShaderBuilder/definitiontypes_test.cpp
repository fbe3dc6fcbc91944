/*
 * Checks which default blocks and parameters the shader definition classes create, how definition
 * files of older versions are upgraded on loading, and how new definitions come about through the
 * naming dialogs. The first tests build definitions in memory and compare them with tables. For
 * the upgrades a Python script writes the input files, so what load() reads does not come from the
 * code under test, and the same script reads back what the creation tests save. The naming dialogs
 * are modal, so an answer has to be scheduled before the call that opens the dialog.
 */
#include "lighttype.h"
#include "newshaderdef.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "standardparameters.h"
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vddisplacementdef.h"
#include "vdimagerdef.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdvolumedef.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The directory is a string literal macro that the build has to define; the compiler joins it to
// the script's name.
const QString definitionTypesTool = QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxs_tool.py");

// Runs the script's read command and turns its key=value lines into a map. The split is at the
// first equals sign, so "a=b=c" gives the key "a" with the value "b=c", and a repeated key keeps
// its last value. A non-zero exit is recorded with EXPECT, because ASSERT cannot be used in a
// function that returns a value; the map is then built from whatever was printed.
QMap<QString, QString> definitionTypesRead(const QString& file)
{
    const oxtest::ProcessResult result =
        oxtest::runProgram(QStringLiteral("python3"), {definitionTypesTool, QStringLiteral("read"), file});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    QMap<QString, QString> fields;
    for (const QString& line : result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        fields.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    return fields;
}

// Has the script write a definition file in the format of the given version. The parameters follow
// the fixed arguments, one argument per port, such as "Cs:2:0x12", which starts with the variable
// the tests later look up. With an empty list, load() finds no parameter block in the file.
void definitionTypesWrite(const QString& file, int version, int type, int lightType, const QStringList& parameters)
{
    QStringList arguments = {definitionTypesTool,   QStringLiteral("write"),    QString::number(version),
                             QString::number(type), QString::number(lightType), file};
    const oxtest::ProcessResult result = oxtest::runProgram(QStringLiteral("python3"), arguments + parameters);
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
}

// Keeps the order of the outputs, so comparing the result with a list checks the order of the
// ports as well as their presence.
QStringList variablesOf(const TShaderBlock* block)
{
    QStringList variables;
    for (const TShaderOutput* output : block->outputs)
        variables << output->variable;
    return variables;
}

// The names of the blocks after the parameter block.
QStringList builtInBlockNamesOf(const VDShaderDef& definition)
{
    QStringList names;
    // Index 0 holds the root and index 1 the parameter block, so the built-in blocks start at 2.
    // Name and position go into one text: a block P at x 20 and y 430 becomes "P@20,430".
    for (int i = 2; i < definition.blocks.size(); ++i)
        names << definition.blocks[i]->name + QStringLiteral("@%1,%2").arg(definition.blocks[i]->x).arg(definition.blocks[i]->y);
    return names;
}

// Gives null when the block has no such variable, which some tests expect. The definition itself
// must have a parameter block, since the result of findParameterBlock() is used unchecked.
TShaderOutput* parameterOf(const VDShaderDef& definition, const char* variable)
{
    return definition.findParameterBlock()->findOutput(QLatin1String(variable), true);
}

// Builds a definition of the class that belongs to the type and fills it with its default blocks.
// A type without a case of its own becomes an imager.
std::unique_ptr<VDShaderDef> newDefinitionOfType(qint32 type, qint32 lightType = -1)
{
    std::unique_ptr<VDShaderDef> definition;
    const QString name = QStringLiteral("Made");
    switch (type) {
    case VDShaderDef::Surface:
        definition = std::make_unique<VDMaterialDef>(name, name, QString());
        break;
    case VDShaderDef::Light:
        definition = std::make_unique<VDLightDef>(name, name, QString());
        break;
    case VDShaderDef::Displacement:
        definition = std::make_unique<VDDisplacementDef>(name, name, QString());
        break;
    case VDShaderDef::Volume:
        definition = std::make_unique<VDVolumeDef>(name, name, QString());
        break;
    default:
        definition = std::make_unique<VDImagerDef>(name, name, QString());
        break;
    }
    // Has to come before createDefaultBlocks(), because the default ports of a light depend on its
    // type: a spot gets "from" and "to", an area light neither.
    definition->lightType = lightType;
    definition->createDefaultBlocks();
    return definition;
}

TEST(DefinitionTypes, eachTypeStartsWithItsRootParameterBlockAndVariables)
{
    // Variables and blocks are listed in the order they are created. Among the lights, spot and
    // distant share one set, point replaces "shadowmap" by six maps and has no "to", area has
    // neither positions nor shadow maps, and ambient adds the bake file names, "Cocc" and
    // "Cidiff". Displacement, volume and imager definitions still get a parameter block, though it
    // is empty.
    const struct {
        qint32 type;
        qint32 lightType;
        QStringList parameters;
        QStringList blocks;
        const char* description;
    } rows[] = {
        {VDShaderDef::Surface,
         -1,
         {"Cs", "DiffuseColorMap", "Os", "OpacityValueMap", "__noshadows"},
         {"P@20,430", "N@20,500", "I@20,570"},
         "Standard Nuvora Surface parameters. Usage is optional."},
        {VDShaderDef::Displacement,
         -1,
         {},
         {"P@20,250", "N@20,320"},
         "Standard Nuvora Displacement parameters. Usage is optional."},
        {VDShaderDef::Volume, -1, {}, {"Ci@20,50", "Oi@20,120"}, "Standard Nuvora Volume parameters. Usage is optional."},
        {VDShaderDef::Imager, -1, {}, {"Ci@24,110", "Oi@24,170"}, "Standard Nuvora Imager parameters. Usage is optional."},
        {VDShaderDef::Light,
         LightType::Spot,
         {"from", "to", "Illumination", "intensity", "lightColor", "shadowmap", "__category", "__nonspecular", "__nondiffuse"},
         {"Ps@20,430", "N@20,500", "L@20,570"},
         "Standard Nuvora Light parameters. Usage is optional."},
        {VDShaderDef::Light,
         LightType::Distant,
         {"from", "to", "Illumination", "intensity", "lightColor", "shadowmap", "__category", "__nonspecular", "__nondiffuse"},
         {"Ps@20,430", "N@20,500", "L@20,570"},
         "Standard Nuvora Light parameters. Usage is optional."},
        {VDShaderDef::Light,
         LightType::Point,
         {"from", "Illumination", "intensity", "lightColor", "shadowmap_posx", "shadowmap_negx", "shadowmap_posy",
          "shadowmap_negy", "shadowmap_posz", "shadowmap_negz", "__category", "__nonspecular", "__nondiffuse"},
         {"Ps@20,430", "N@20,500", "L@20,570"},
         "Standard Nuvora Light parameters. Usage is optional."},
        {VDShaderDef::Light,
         LightType::Area,
         {"intensity", "lightColor", "__category", "__nonspecular", "__nondiffuse"},
         {"Ps@20,430", "N@20,500", "L@20,570"},
         "Standard Nuvora Light parameters. Usage is optional."},
        {VDShaderDef::Light,
         LightType::Ambient,
         {"intensity", "lightColor", "__AObakefilename", "__IDbakefilename", "__category", "__nonspecular", "__nondiffuse",
          "Cocc", "Cidiff"},
         {"Ps@20,430", "N@20,500", "L@20,570"},
         "Standard Nuvora Light parameters. Usage is optional."},
    };
    for (const auto& row : rows) {
        const std::unique_ptr<VDShaderDef> definition = newDefinitionOfType(row.type, row.lightType);
        // Marks the failing row as type/lightType; rows that are not lights end in "/-1".
        const std::string what = std::to_string(row.type) + "/" + std::to_string(row.lightType);
        // Stops here on a mismatch, since the lines below index blocks 0 and 1. A surface has five
        // blocks: the root, the parameter block, P, N and I.
        ASSERT_EQ(definition->blocks.size(), 2 + row.blocks.size()) << what;
        auto* root = dynamic_cast<TRootBlock*>(definition->blocks[0]);
        ASSERT_NE(root, nullptr) << what;
        EXPECT_EQ(root->rootKind, definition->getMainRootKind()) << what;
        auto* parameters = dynamic_cast<TParameterBlock*>(definition->blocks[1]);
        ASSERT_NE(parameters, nullptr) << what;
        EXPECT_EQ(parameters->x, 20);
        EXPECT_EQ(parameters->y, 0);
        EXPECT_EQ(parameters->kind, BlockKind::Variable);
        EXPECT_EQ(parameters->evaluateCode, QStringLiteral("params"));
        EXPECT_EQ(parameters->name, QStringLiteral("User Parameters"));
        EXPECT_EQ(parameters->description, QLatin1String(row.description)) << what;
        EXPECT_EQ(variablesOf(parameters), row.parameters) << what;
        EXPECT_EQ(builtInBlockNamesOf(*definition), row.blocks) << what;
    }
}

// Samples single ports of a surface, a spot and an ambient light, where the table test above looks
// at variable names alone.
TEST(DefinitionTypes, defaultPortsCarryTheirFields)
{
    const std::unique_ptr<VDShaderDef> surface = newDefinitionOfType(VDShaderDef::Surface);
    const TShaderOutput* color = parameterOf(*surface, "Cs");
    EXPECT_EQ(color->name, QStringLiteral("Diffuse Color"));
    EXPECT_EQ(color->label, QStringLiteral("Diffuse Color"));
    EXPECT_EQ(color->group, QStringLiteral("Diffuse"));
    EXPECT_EQ(color->flags, 0x12u);
    EXPECT_EQ(color->mappingMode, MappingMode::CanMap);
    // A mappable port and its map are tied together by name: "Cs" names its partner here, and the
    // partner carries the Mapped flag, checked below.
    EXPECT_EQ(color->mapVariable, QStringLiteral("DiffuseColorMap"));
    // The port keeps two separate default texts, and they need not agree: 210 per channel in
    // values, but 1 per channel in defaultValue.
    EXPECT_EQ(color->values, QStringLiteral("new Color( 210, 210, 210 )"));
    EXPECT_EQ(color->defaultValue, QStringLiteral("color( 1, 1, 1 )"));
    const TShaderOutput* map = parameterOf(*surface, "DiffuseColorMap");
    EXPECT_EQ(map->flags, 0x28u | PortFlag::Mapped);
    EXPECT_EQ(map->mappingMode, MappingMode::None);
    EXPECT_EQ(map->defaultValue, QStringLiteral("\"\""));
    const TShaderOutput* opacity = parameterOf(*surface, "Os");
    EXPECT_EQ(opacity->propertyClass, PropertyClass::Float);
    EXPECT_EQ(opacity->range, QStringLiteral("0..1"));
    const TShaderOutput* noShadows = parameterOf(*surface, "__noshadows");
    EXPECT_EQ(noShadows->flags, 0x3228u);
    EXPECT_EQ(noShadows->propertyClass, PropertyClass::Bool);
    EXPECT_EQ(noShadows->values, QStringLiteral("false"));

    const std::unique_ptr<VDShaderDef> spot = newDefinitionOfType(VDShaderDef::Light, LightType::Spot);
    EXPECT_EQ(parameterOf(*spot, "to")->defaultValue, QStringLiteral("point \"shader\" ( 0, 0, -1 )"));
    const TShaderOutput* illumination = parameterOf(*spot, "Illumination");
    EXPECT_EQ(illumination->flags, 0x1A038u);
    EXPECT_EQ(illumination->propertyClass, PropertyClass::Enum);
    EXPECT_EQ(illumination->range, QStringLiteral("Off;Diffuse Only;Specular Only;On"));
    // The value is a position in the semicolon list of range. Counted from zero, 3 is "On".
    EXPECT_EQ(illumination->values, QStringLiteral("3"));
    EXPECT_EQ(parameterOf(*spot, "lightColor")->name, QStringLiteral("Color"));
    EXPECT_EQ(parameterOf(*spot, "shadowmap")->defaultValue, QString());
    EXPECT_EQ(parameterOf(*spot, "__nondiffuse")->defaultValue, QStringLiteral("0"));
    const std::unique_ptr<VDShaderDef> ambient = newDefinitionOfType(VDShaderDef::Light, LightType::Ambient);
    // The inner quotes belong to the stored text, because the default is an expression and a
    // string in it needs its own quotes.
    EXPECT_EQ(parameterOf(*ambient, "__category")->defaultValue, QStringLiteral("\"ambient\""));
    EXPECT_EQ(parameterOf(*ambient, "__nonspecular")->defaultValue, QStringLiteral("1"));
    // The displayed name is the variable without its leading underscores.
    EXPECT_EQ(parameterOf(*ambient, "__AObakefilename")->name, QStringLiteral("AObakefilename"));
}

// The last constructor argument overrides the type a class normally has, which allows a class and
// a type that do not belong together.
TEST(DefinitionTypes, aClassAddsItsDefaultsOnlyForItsOwnType)
{
    // A category folder holds other definitions, so it gets no blocks at all, not even a root.
    VDMaterialDef folder(QStringLiteral("F"), QStringLiteral("F"), QString(), VDShaderDef::CategoryFolder);
    folder.createDefaultBlocks();
    EXPECT_TRUE(folder.blocks.isEmpty());
    // A light class with the surface type gets the root block and nothing more: neither the
    // light's parameters nor those of a surface are added.
    VDLightDef asSurface(QStringLiteral("S"), QStringLiteral("S"), QString(), VDShaderDef::Surface);
    asSurface.createDefaultBlocks();
    ASSERT_EQ(asSurface.blocks.size(), 1);
    EXPECT_NE(dynamic_cast<TRootBlock*>(asSurface.blocks[0]), nullptr);
}

TEST(DefinitionTypes, theSurfaceSetAppliedTwiceKeepsOneParameterPerVariable)
{
    // The first call makes 37 ports in an empty block. The second must find them by variable and
    // leave the count at 37.
    TParameterBlock block(0, 0, BlockKind::Variable, QStringLiteral("params"));
    addStandardSurfaceParameters(&block);
    const int count = block.outputs.size();
    EXPECT_EQ(count, 21 + 4 + 1 + 11); // surface entries, tiling, AcceptShadows, the rest of the displacement set
    addStandardSurfaceParameters(&block);
    EXPECT_EQ(block.outputs.size(), count);
    const QStringList variables = variablesOf(&block);
    // Turning the list into a set drops duplicates, so an equal size shows that no variable occurs
    // twice. The count comparison above would miss a duplicate made by the first call.
    EXPECT_EQ(QSet<QString>(variables.begin(), variables.end()).size(), count);
    for (const char* tiling : {"HorizontalTiles", "HorizontalOffset", "VerticalTiles", "VerticalOffset"})
        EXPECT_EQ(block.findOutput(QLatin1String(tiling), true)->flags, 0x38u) << tiling;
    const TShaderOutput* specular = block.findOutput(QStringLiteral("SpecularStrength"), true);
    EXPECT_EQ(specular->flags, 0x28u);
    EXPECT_EQ(specular->mapVariable, QStringLiteral("SpecularValueMap"));
    EXPECT_EQ(specular->values, QStringLiteral("1"));
    EXPECT_EQ(specular->range, QStringLiteral("0..1"));
    const TShaderOutput* accept = block.findOutput(QStringLiteral("AcceptShadows"), true);
    EXPECT_EQ(accept->flags, 0x10028u);
    EXPECT_EQ(accept->propertyClass, PropertyClass::Bool);
    const TShaderOutput* bound = block.findOutput(QStringLiteral("__displacementbound_coordinatesystem"), true);
    EXPECT_EQ(bound->type, RslType::String);
    EXPECT_EQ(bound->defaultValue, QStringLiteral("\"shader\""));
    // This port has to have a map, unlike "Cs" in the default surface, for which a map is
    // optional.
    EXPECT_EQ(block.findOutput(QStringLiteral("DisplaceStrength"), true)->mappingMode, MappingMode::MustMap);
    // A null block must be accepted as nothing to do. There is no result to check; getting past
    // both calls is the test.
    addStandardSurfaceParameters(nullptr);
    addStandardLightParameters(nullptr, LightType::Spot);
}

// The user's port is placed before the standard set and has a type that differs from the standard
// one. The set must then leave that port alone and also omit "DiffuseValueMap", which would have
// no port to belong to. The entries after it are still added, so the conflict skips one pair and
// does not end the run.
TEST(DefinitionTypes, aParameterOfAnotherTypeIsSkippedWithItsPartner)
{
    TParameterBlock block(0, 0, BlockKind::Variable, QStringLiteral("params"));
    // The pointer is used again after the set has been added, so the existing output object has to
    // stay in place and not be replaced by a new one.
    TShaderOutput* mine = block.setParameter(QStringLiteral("DiffuseStrength"), QStringLiteral("Mine"), QStringLiteral("Own"),
                                             RslType::Color, 0x8, MappingMode::None, QString());
    addStandardSurfaceParameters(&block);
    EXPECT_EQ(mine->name, QStringLiteral("Mine"));
    EXPECT_EQ(mine->group, QStringLiteral("Own"));
    EXPECT_EQ(block.findOutput(QStringLiteral("DiffuseValueMap"), true), nullptr);
    EXPECT_NE(block.findOutput(QStringLiteral("SpecularColor"), true), nullptr);
    EXPECT_NE(block.findOutput(QStringLiteral("SpecularColorMap"), true), nullptr);
    EXPECT_NE(block.findOutput(QStringLiteral("AcceptShadows"), true), nullptr);
}

// These are the sets that addStandardLightParameters() adds on request, not the ports a new light
// starts with.
TEST(DefinitionTypes, theLightSetFollowsTheLightType)
{
    // Distant has the four shadow ports alone. Area and point put "intensityscale" and "decay" in
    // front of them, spot also appends its cone ports, and ambient shares no variable with the
    // others.
    const struct {
        qint32 lightType;
        QStringList variables;
    } rows[] = {
        {LightType::Distant, {"shadowintensity", "blur", "bias", "samples"}},
        {LightType::Spot,
         {"intensityscale", "decay", "shadowintensity", "blur", "bias", "samples", "coneinside", "coneoutside",
          "beamdistribution"}},
        {LightType::Point, {"intensityscale", "decay", "shadowintensity", "blur", "bias", "samples"}},
        {LightType::Area, {"intensityscale", "decay", "shadowintensity", "blur", "bias", "samples"}},
        {LightType::Ambient,
         {"GIAmbientModel", "AmbientEnvMap", "AmbientColor", "AmbientStrength", "GIAOEnvModel", "GIAOEnvMap", "AOStrength",
          "AOsamples", "AOMaxDist", "AOSampleBase", "GIIDEnvModel", "GIIDEnvMap", "IDStrength", "IDsamples", "IDMaxAngle",
          "IDSampleBase"}},
    };
    for (const auto& row : rows) {
        TParameterBlock block(0, 0, BlockKind::Variable, QStringLiteral("params"));
        addStandardLightParameters(&block, row.lightType);
        EXPECT_EQ(variablesOf(&block), row.variables) << row.lightType;
    }
    TParameterBlock spot(0, 0, BlockKind::Variable, QStringLiteral("params"));
    addStandardLightParameters(&spot, LightType::Spot);
    EXPECT_EQ(spot.findOutput(QStringLiteral("intensityscale"), true)->values, QStringLiteral("1.0"));
    EXPECT_EQ(spot.findOutput(QStringLiteral("decay"), true)->values, QStringLiteral("0.0"));
    // The same number is written differently in the two texts, "0.0" in values and "0" in
    // defaultValue, so neither can be copied from the other.
    EXPECT_EQ(spot.findOutput(QStringLiteral("decay"), true)->defaultValue, QStringLiteral("0"));
    EXPECT_EQ(spot.findOutput(QStringLiteral("samples"), true)->propertyClass, PropertyClass::Int);
    // The default is kept as an expression in degrees and is not worked out to a number.
    EXPECT_EQ(spot.findOutput(QStringLiteral("coneoutside"), true)->defaultValue, QStringLiteral("radians( 30 )"));
    TParameterBlock point(0, 0, BlockKind::Variable, QStringLiteral("params"));
    addStandardLightParameters(&point, LightType::Point);
    // The same variables have other defaults for a point light: the scale is 1000.0 instead of 1.0
    // and the decay 2 instead of 0.
    EXPECT_EQ(point.findOutput(QStringLiteral("intensityscale"), true)->values, QStringLiteral("1000.0"));
    EXPECT_EQ(point.findOutput(QStringLiteral("decay"), true)->defaultValue, QStringLiteral("2"));
    TParameterBlock ambient(0, 0, BlockKind::Variable, QStringLiteral("params"));
    addStandardLightParameters(&ambient, LightType::Ambient);
    const TShaderOutput* samples = ambient.findOutput(QStringLiteral("IDsamples"), true);
    EXPECT_EQ(samples->group, QStringLiteral("Global Illumination"));
    EXPECT_EQ(samples->flags, 0x18u);
    EXPECT_EQ(samples->propertyClass, PropertyClass::Int);
    EXPECT_EQ(ambient.findOutput(QStringLiteral("AmbientEnvMap"), true)->type, RslType::Environment);
}

// Definition files written by the independent writer into a folder of the test.
class DefinitionUpgrades : public ::testing::Test {
protected:
    // Turns a short name into a path in the folder, so "Old" becomes Old.oxs there. Writing and
    // loading both go through it and so meet at the same file.
    QString file(const char* name) const { return folder.filePath(QLatin1String(name) + QStringLiteral(".oxs")); }
    // GoogleTest builds a new fixture object for each test, and with it a new folder object.
    OxTestFolder folder;
};

TEST_F(DefinitionUpgrades, aVersion3SurfaceGetsGroupsMapsShadowsAndClasses)
{
    // The file has neither "AcceptShadows" nor "__noshadows", so finding them after the load shows
    // that the upgrade added them.
    definitionTypesWrite(file("Old"), 3, VDShaderDef::Surface, -1,
                         {"Cs:2:0x12", "DiffuseColorMap:10:0x28", "Os:2:0x12", "OpacityValueMap:10:0x28", "eta:1:0x28"});
    VDMaterialDef definition(QStringLiteral("Old"), QStringLiteral("Old"), file("Old"));
    qint32 version = 0;
    ASSERT_TRUE(definition.load(version, file("Old")));
    // load() reports the version found in the file, not the one the definition has been brought up
    // to.
    EXPECT_EQ(version, 3);
    const TShaderOutput* color = parameterOf(definition, "Cs");
    EXPECT_EQ(color->group, QStringLiteral("Diffuse"));
    EXPECT_EQ(color->mapVariable, QStringLiteral("DiffuseColorMap"));
    EXPECT_EQ(color->mappingMode, MappingMode::CanMap);
    EXPECT_EQ(color->propertyClass, PropertyClass::Color);
    EXPECT_TRUE(parameterOf(definition, "DiffuseColorMap")->hasFlag(PortFlag::Mapped));
    EXPECT_EQ(parameterOf(definition, "DiffuseColorMap")->group, QStringLiteral("Diffuse"));
    // "Os" is written with the same type 2 as "Cs" but gets the Float class, so the class depends
    // on the variable and not on the type alone.
    EXPECT_EQ(parameterOf(definition, "Os")->propertyClass, PropertyClass::Float);
    EXPECT_EQ(parameterOf(definition, "eta")->group, QStringLiteral("Refraction"));
    const TShaderOutput* accept = parameterOf(definition, "AcceptShadows");
    ASSERT_NE(accept, nullptr);
    // Ports added by the upgrade differ in their flags from those of the standard set: 0x10038
    // here against 0x10028 there.
    EXPECT_EQ(accept->flags, 0x10038u);
    EXPECT_EQ(accept->values, QStringLiteral("true"));
    const TShaderOutput* noShadows = parameterOf(definition, "__noshadows");
    ASSERT_NE(noShadows, nullptr);
    // The same difference of 0x10 applies here: a new surface has 0x3228 for this port.
    EXPECT_EQ(noShadows->flags, 0x3238u);
    EXPECT_EQ(noShadows->propertyClass, PropertyClass::Bool);
}

// The upgrade steps depend on the version of the file. At version 7 the property classes are still
// filled in, but groups and map names stay empty and no shadow ports are added, although the same
// two ports in a version 3 file get them.
TEST_F(DefinitionUpgrades, aVersion7SurfaceOnlyGetsTheClasses)
{
    definitionTypesWrite(file("Seven"), 7, VDShaderDef::Surface, -1, {"Cs:2:0x12", "DiffuseColorMap:10:0x28"});
    VDMaterialDef definition(QStringLiteral("Seven"), QStringLiteral("Seven"), file("Seven"));
    qint32 version = 0;
    ASSERT_TRUE(definition.load(version, file("Seven")));
    // Comparing the full list shows that nothing was added, which lookups of single names would
    // not.
    EXPECT_EQ(variablesOf(definition.findParameterBlock()), QStringList({"Cs", "DiffuseColorMap"}));
    EXPECT_EQ(parameterOf(definition, "Cs")->propertyClass, PropertyClass::Color);
    EXPECT_TRUE(parameterOf(definition, "Cs")->group.isEmpty());
    EXPECT_TRUE(parameterOf(definition, "Cs")->mapVariable.isEmpty());
}

TEST_F(DefinitionUpgrades, aVersion7LightRenamesItsShadowMapsAndGetsIllumination)
{
    // The same file name is written again in each round, so a new definition is loaded for every
    // light type.
    for (const qint32 lightType : {LightType::Spot, LightType::Ambient, LightType::Area}) {
        definitionTypesWrite(file("Lamp"), 7, VDShaderDef::Light, lightType,
                             {"sfpx:6:0x838:shadowmap_negx", "ShadowMapName:6:0x38", "Intensity:1:0x38", "from:4:0x38"});
        VDLightDef definition(QStringLiteral("Lamp"), QStringLiteral("Lamp"), file("Lamp"));
        qint32 version = 0;
        ASSERT_TRUE(definition.load(version, file("Lamp")));
        EXPECT_EQ(definition.lightType, lightType);
        // The old name "sfpx" becomes "shadowmap_posx", and "ShadowMapName" becomes "shadowmap".
        // The lookup of "sfpx" below makes sure the port was renamed and not copied.
        const TShaderOutput* map = parameterOf(definition, "shadowmap_posx");
        ASSERT_NE(map, nullptr) << lightType;
        EXPECT_TRUE(map->hasFlag(PortFlag::Fixed));
        EXPECT_FALSE(map->hasFlag(PortFlag::Mapped));
        // The sfpx entry was written with a fourth field, but no map name may remain. isNull() is
        // stricter than isEmpty(): a string that is set but empty would fail.
        EXPECT_TRUE(map->mapVariable.isNull());
        EXPECT_EQ(parameterOf(definition, "sfpx"), nullptr);
        EXPECT_NE(parameterOf(definition, "shadowmap"), nullptr);
        // The upgrade gives this port to ambient and area lights too, whereas newly created lights
        // of those two types do not have it.
        const TShaderOutput* illumination = parameterOf(definition, "Illumination");
        ASSERT_NE(illumination, nullptr) << lightType;
        EXPECT_EQ(illumination->propertyClass, PropertyClass::Enum);
        const TShaderOutput* intensity = parameterOf(definition, "Intensity");
        EXPECT_EQ(intensity->name, QStringLiteral("Intensity"));
        EXPECT_EQ(intensity->group, QStringLiteral("Light"));
        EXPECT_TRUE(intensity->hasFlag(PortFlag::Percent));
        // Both sides are booleans, so this checks two things: spot and area lights get the port,
        // and an ambient light must not.
        EXPECT_EQ(parameterOf(definition, "__category") != nullptr, lightType != LightType::Ambient) << lightType;
        // A port for which the upgrade knows no class keeps None.
        EXPECT_EQ(parameterOf(definition, "from")->propertyClass, PropertyClass::None);
    }
}

// The upgrade steps work on the parameter block, so each class has to cope with a file that has
// none. The version 1 file makes the older steps apply as well.
TEST_F(DefinitionUpgrades, aFileWithoutParameterBlockLoadsUnchanged)
{
    // The factories return a new object through the base pointer, so one loop can drive three
    // classes. The caller owns the object and puts it into a unique_ptr.
    const struct {
        qint32 type;
        std::function<VDShaderDef*()> make;
    } rows[] = {
        {VDShaderDef::Surface, [] { return new VDMaterialDef(QString(), QString(), QString()); }},
        {VDShaderDef::Light, [] { return new VDLightDef(QString(), QString(), QString()); }},
        {VDShaderDef::Displacement, [] { return new VDDisplacementDef(QString(), QString(), QString()); }},
    };
    for (const auto& row : rows) {
        definitionTypesWrite(file("Bare"), 1, row.type, -1, {});
        const std::unique_ptr<VDShaderDef> definition(row.make());
        qint32 version = 0;
        EXPECT_TRUE(definition->load(version, file("Bare"))) << row.type;
        EXPECT_EQ(version, 1);
        EXPECT_EQ(definition->blocks.size(), 1);
        EXPECT_EQ(definition->findParameterBlock(), nullptr);
        // Loading a file that does not exist must return false and leave the version argument as
        // it was.
        qint32 untouched = 0;
        EXPECT_FALSE(definition->load(untouched, file("Missing"))) << row.type;
        EXPECT_EQ(untouched, 0);
    }
}

// An old displacement gets the same kind of pairing as a surface: the strength names its map, and
// the map gets the Mapped flag and the group.
TEST_F(DefinitionUpgrades, anOldDisplacementGetsItsGroupsAndMaps)
{
    definitionTypesWrite(file("Bump"), 3, VDShaderDef::Displacement, -1, {"BumpStrength:1:0x38", "BumpValueMap:10:0x38"});
    VDDisplacementDef definition(QStringLiteral("Bump"), QStringLiteral("Bump"), file("Bump"));
    qint32 version = 0;
    ASSERT_TRUE(definition.load(version, file("Bump")));
    EXPECT_EQ(parameterOf(definition, "BumpStrength")->mapVariable, QStringLiteral("BumpValueMap"));
    EXPECT_EQ(parameterOf(definition, "BumpStrength")->mappingMode, MappingMode::CanMap);
    EXPECT_EQ(parameterOf(definition, "BumpValueMap")->group, QStringLiteral("Bump"));
    EXPECT_TRUE(parameterOf(definition, "BumpValueMap")->hasFlag(PortFlag::Mapped));
}

// duplicate() has to return the derived class, since a plain base object would lose what the class
// adds, such as its own default blocks. The name comes from the new path, so Copy.oxs gives
// "Copy", while the caption and the light type are taken from the source.
TEST(DefinitionTypes, aCopyHasTheClassOfItsSource)
{
    VDLightDef light(QStringLiteral("Caption"), QStringLiteral("Lamp"), QStringLiteral("/nowhere/Lamp.oxs"));
    light.lightType = LightType::Point;
    // The caller owns the returned copy, hence the unique_ptr.
    const std::unique_ptr<VDShaderDef> copy(light.duplicate(QStringLiteral("/nowhere/Copy.oxs"), QString(), nullptr, true));
    EXPECT_NE(dynamic_cast<VDLightDef*>(copy.get()), nullptr);
    EXPECT_EQ(copy->name, QStringLiteral("Copy"));
    EXPECT_EQ(copy->caption, QStringLiteral("Caption"));
    EXPECT_EQ(copy->type, VDShaderDef::Light);
    EXPECT_EQ(copy->lightType, LightType::Point);
    VDImagerDef imager(QStringLiteral("I"), QStringLiteral("I"), QString());
    const std::unique_ptr<VDShaderDef> imagerCopy(imager.duplicate(QStringLiteral("/x/J.oxs"), QString(), nullptr, true));
    EXPECT_NE(dynamic_cast<VDImagerDef*>(imagerCopy.get()), nullptr);
}

// The catalogue with its top-level categories; the naming dialogs are answered by the test.
class NewShaderDefinitions : public oxtest::MainWindowTest {
protected:
    // The base class sets up first. Definitions saved earlier are then removed, because a file of
    // the same name would turn a creation into the "already exists" error, and the question log is
    // cleared so that the tests can count from zero.
    void SetUp() override
    {
        oxtest::MainWindowTest::SetUp();
        QDir(getShaderBuilderDataPath() + QStringLiteral("/Shaders")).removeRecursively();
        OxQuestions::reset();
        // Both roots have the type TopCategory, so categoryType has to tell which type of shader
        // is created below them.
        surfaces.categoryType = VDShaderDef::Surface;
        lights.categoryType = VDShaderDef::Light;
    }
    void TearDown() override
    {
        // A leftover answer means that an expected question was not asked. The check has to come
        // before reset(), which clears the queue.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        OxQuestions::reset();
        // Undoes the switch made by answerNamingDialog(), so that later tests do not wait for a
        // user.
        OxQuestions::setUnattended(true);
        oxtest::MainWindowTest::TearDown();
    }
    // Types `name` into the next naming dialog, picks `row` of its type list when it has one, and accepts it;
    // with `thenOk`, the message box that follows the dialog gets OK.
    static void answerNamingDialog(const QString& name, int row = -1, bool thenOk = false)
    {
        // The dialog really opens in this mode. The timer with zero delay fires once an event loop
        // runs, which is the dialog's own when the creating call follows directly. Call this right
        // before createNewShaderDef(), not earlier.
        OxQuestions::setUnattended(false);
        // Captured by value, because the lambda runs after this function has returned.
        QTimer::singleShot(0, [name, row, thenOk] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("m_name"));
            ASSERT_NE(field, nullptr);
            field->setText(name);
            // Without a type list, or with the default row of -1, the selection is left as the
            // dialog set it.
            if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("m_type")); types && row >= 0)
                types->setCurrentIndex(row);
            // The answer is queued before accept(), because the message box follows as soon as the
            // dialog closes and must find its button waiting.
            if (thenOk)
                OxQuestions::queueButton(QMessageBox::Ok);
            dialog->accept();
        });
    }
    // Adds a category folder to the tree. Its path is the parent's path plus the name, which is
    // where definitions created in it are saved.
    VDShaderDef* addFolder(VDShaderDef* parent, const QString& name)
    {
        auto* folder =
            new VDMaterialDef(name, name, parent->getCategoryPath() + QLatin1Char('/') + name, VDShaderDef::CategoryFolder);
        VDShaderDef::addChild(parent, folder);
        return folder;
    }
    VDMaterialDef surfaces{QStringLiteral("Surface"), QStringLiteral("Surface"), QString(), VDShaderDef::TopCategory};
    VDLightDef lights{QStringLiteral("Light"), QStringLiteral("Light"), QString(), VDShaderDef::TopCategory};
};

// Covers three kinds of selection: a folder, a definition inside that folder, and the top
// category.
TEST_F(NewShaderDefinitions, theNewDefinitionGoesIntoTheFolderOfTheSelection)
{
    VDShaderDef* folder = addFolder(&surfaces, QStringLiteral("Metals"));
    answerNamingDialog(QStringLiteral("Copper"));
    VDShaderDef* copper = createNewShaderDef(folder);
    ASSERT_NE(copper, nullptr);
    EXPECT_NE(dynamic_cast<VDMaterialDef*>(copper), nullptr);
    EXPECT_EQ(copper->parent, folder);
    EXPECT_EQ(copper->caption, QStringLiteral("Copper"));
    EXPECT_EQ(copper->type, VDShaderDef::Surface);
    EXPECT_EQ(copper->lightType, -1);
    EXPECT_EQ(copper->fileName, getShaderSourcePath(VDShaderDef::Surface) + QStringLiteral("/Metals/Copper.oxs"));
    // The naming dialog is the single question; a successful creation shows no message box.
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);
    QMap<QString, QString> read = definitionTypesRead(copper->fileName);
    EXPECT_EQ(read.value(QStringLiteral("version")), QStringLiteral("8"));
    EXPECT_EQ(read.value(QStringLiteral("type")), QStringLiteral("1"));
    // The saved file holds the same five blocks as a new surface in memory: root, parameter block,
    // P, N and I.
    EXPECT_EQ(read.value(QStringLiteral("blocks")), QStringLiteral("5"));
    EXPECT_EQ(read.value(QStringLiteral("block1.class")), QStringLiteral("1"));
    EXPECT_EQ(read.value(QStringLiteral("left")), QStringLiteral("0"));

    answerNamingDialog(QStringLiteral("Brass"));
    // The selection is now a definition, which cannot hold others, so the new one becomes its
    // sibling in "Metals".
    VDShaderDef* brass = createNewShaderDef(copper);
    ASSERT_NE(brass, nullptr);
    EXPECT_EQ(brass->parent, folder);
    EXPECT_TRUE(QFile::exists(getShaderSourcePath(VDShaderDef::Surface) + QStringLiteral("/Metals/Brass.oxs")));

    answerNamingDialog(QStringLiteral("Plain"));
    // With the top category selected, the file goes directly into the source folder of the type.
    VDShaderDef* plain = createNewShaderDef(&surfaces);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->parent, &surfaces);
    EXPECT_EQ(plain->fileName, getShaderSourcePath(VDShaderDef::Surface) + QStringLiteral("/Plain.oxs"));
}

TEST_F(NewShaderDefinitions, aLightTakesTheTypeOfTheChosenRow)
{
    // The expected order of the dialog's type list: picking row 2, for example, must give a spot
    // light. Reordering the list means changing this table too.
    const qint32 typeOfRow[] = {LightType::Distant, LightType::Ambient, LightType::Spot, LightType::Point, LightType::Area};
    for (int row = 0; row < 5; ++row) {
        const QString name = QStringLiteral("Lamp%1").arg(row);
        answerNamingDialog(name, row);
        VDShaderDef* lamp = createNewShaderDef(&lights);
        ASSERT_NE(lamp, nullptr) << row;
        EXPECT_NE(dynamic_cast<VDLightDef*>(lamp), nullptr);
        EXPECT_EQ(lamp->lightType, typeOfRow[row]);
        // Agrees with the table of default parameters, where ambient and area lights are the ones
        // without this port.
        EXPECT_EQ(lamp->findParameterBlock()->findOutput(QStringLiteral("Illumination"), true) != nullptr,
                  typeOfRow[row] != LightType::Ambient && typeOfRow[row] != LightType::Area);
        // The type is checked in the file as well, so it must have been set before the definition
        // was saved.
        EXPECT_EQ(definitionTypesRead(lamp->fileName).value(QStringLiteral("lightType")), QString::number(typeOfRow[row]));
    }
    // The start values differ from the expected results, so the check shows that a rejected dialog
    // overwrites both: the type becomes -1 and the name null.
    qint32 lightType = 7;
    QString name = QStringLiteral("kept");
    OxQuestions::queueDialogResult(QDialog::Rejected);
    inputLightNameAndType(lightType, name);
    EXPECT_EQ(lightType, -1);
    EXPECT_TRUE(name.isNull());
    OxQuestions::queueDialogResult(QDialog::Rejected);
    EXPECT_EQ(createNewShaderDef(&lights), nullptr);
    answerNamingDialog(QString(), 2); // an empty name makes no file
    EXPECT_EQ(createNewShaderDef(&lights), nullptr);
    EXPECT_FALSE(QFile::exists(getShaderSourcePath(VDShaderDef::Light) + QStringLiteral("/.oxs")));
    // The five lamps from the loop remain. The rejected dialog and the empty name must not leave a
    // child in the tree.
    EXPECT_EQ(lights.children->size(), 5);
}

TEST_F(NewShaderDefinitions, anExistingFileOrAFolderThatCannotBeWrittenGivesAMessage)
{
    // The first creation succeeds and puts the file in place that the second one runs into.
    answerNamingDialog(QStringLiteral("Twice"));
    ASSERT_NE(createNewShaderDef(&surfaces), nullptr);
    answerNamingDialog(QStringLiteral("Twice"), -1, true);
    EXPECT_EQ(createNewShaderDef(&surfaces), nullptr);
    // The failed second attempt must not add a child to the tree.
    EXPECT_EQ(surfaces.children->size(), 1);
    // Three questions make up the log: two naming dialogs and the error message after the second.
    ASSERT_EQ(OxQuestions::askedQuestions().size(), 3) << OxQuestions::askedQuestions().join('|').toStdString();
    EXPECT_TRUE(OxQuestions::askedQuestions().last().startsWith(
        QStringLiteral("Shader Creation Error: A shader named \"Twice\" already exists in the directory specified!")))
        << OxQuestions::askedQuestions().join('|').toStdString();

    // A folder whose path runs through a plain file cannot be made by anyone.
    QFile blocker(surfaces.getCategoryPath() + QStringLiteral("/Blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    VDShaderDef* folder = addFolder(&surfaces, QStringLiteral("Blocked"));
    // Clears the three questions logged so far, so that the count below covers this attempt alone:
    // one naming dialog and one message.
    OxQuestions::reset();
    answerNamingDialog(QStringLiteral("Lost"), -1, true);
    EXPECT_EQ(createNewShaderDef(folder), nullptr);
    // Either form counts as no children, a list that was not created or one that is empty.
    EXPECT_TRUE(folder->children == nullptr || folder->children->isEmpty());
    ASSERT_EQ(OxQuestions::askedQuestions().size(), 2) << OxQuestions::askedQuestions().join('|').toStdString();
    EXPECT_TRUE(OxQuestions::askedQuestions().last().startsWith(
        QStringLiteral("Shader Creation Error: The shader named \"Lost\" could not be created in the directory specified!")));
}

} // namespace
