/*
 * Saves material and shader presets from a scene built here, then runs them in the separate
 * headless program and compares what it prints. Each test fills one of two loader templates with
 * the preset's path and what the target needs; the loader builds or loads a scene, executes the
 * preset and prints the state it left. Because the target lives in another process, an expected
 * value can have arrived there only through the files the test writes or as the program's own
 * default.
 */
#include "headlessscript.h"
#include "materialpresetfixture.h"
#include "oxappsettings.h"
#include "oxdefaultmaterial.h"
#include "oxfileiosettings.h"
#include "oxgeometry.h"
#include "oxmaterialsfilter.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxshaderfilter.h"
#include "oxshape.h"
#include "oxtesthelpers.h"
#include "oxvertexmap.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace oxtest;

namespace {

// Builds in the headless program a prop `%2` whose shape "Body" carries the
// materials of `%3` (plain materials unless named in `%4`), selects it and
// the materials named in `%5`, runs the preset `%1` and prints the class,
// name and diffuse strength of every material on the shape.
const char* const kMaterialPresetLoader =
    "var oProp = new OxNode(); oProp.setName( \"%2\" ); oProp.setLabel( \"%2\" );\n"
    "var oObject = new OxObject(); oProp.setObject( oObject );\n"
    "var oShape = new OxShape(); oShape.setLabel( \"Body\" ); oObject.addShape( oShape );\n"
    "var aNames = [ %3 ], aDefault = [ %4 ], aSelected = [ %5 ];\n"
    "for( var i = 0; i < aNames.length; i++ ){\n"
    "\tvar oMaterial = aDefault.indexOf( aNames[ i ] ) < 0 ? new OxMaterial() : new OxDefaultMaterial();\n"
    "\toMaterial.setName( aNames[ i ] ); oMaterial.setLabel( aNames[ i ] );\n"
    "\toShape.addMaterial( oMaterial );\n"
    "\tif( aSelected.indexOf( aNames[ i ] ) >= 0 ) oMaterial.select( true );\n"
    "}\n"
    "Scene.addNode( oProp ); Scene.selectNode( oProp );\n"
    "var oScript = new OxScript();\n"
    "print( oScript.loadFromFile( \"%1\" ), oScript.execute() );\n"
    "for( var i = 0; i < oShape.getNumMaterials(); i++ ){\n"
    "\tvar oMaterial = oShape.getMaterial( i );\n"
    "\tprint( oMaterial.className(), oMaterial.name, oMaterial.getDiffuseStrength ? oMaterial.getDiffuseStrength() : \"-\" );\n"
    "}\n";

// Loads the scene %1, selects its prop "box", runs the preset %2 and prints
// the label, value count and seam of each UV set of the prop.
const char* const kSeamLoader =
    "Scene.loadScene( \"%1\" );\n"
    "var oProp = Scene.findNode( \"box\" );\n"
    "Scene.setPrimarySelection( oProp );\n"
    "var oScript = new OxScript();\n"
    "print( oScript.loadFromFile( \"%2\" ), oScript.execute() );\n"
    "var oGeometry = oProp.getObject().getCurrentShape().getGeometry();\n"
    "for( var i = 1; i < oGeometry.getNumUVSets(); i++ ){\n"
    "\tvar oMap = oGeometry.getUVSet( i );\n"
    "\tprint( oMap.getLabel(), oMap.getNumValues(), oMap.getMapIndex( 1, 0 ), oMap.getMapIndex( 1, 3 ) );\n"
    "}\n";

// Each test gets its own temporary folder, holding the preset, the loader and the program's
// "appdata" folder, and starts and ends with the global scene cleared.
class MaterialPresetHeadlessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        // The options are set before each test so that a value changed by one, as SaveUVs is by
        // the seam test, does not carry over to the next.
        for (const char* group : {"MaterialsFilter", "ShaderFilter"}) {
            OxAppSettings settings{QLatin1String(group)};
            settings.setBoolValue(QStringLiteral("SaveCustom"), false);
            settings.setBoolValue(QStringLiteral("SaveCurFrame"), true);
            settings.setBoolValue(QStringLiteral("SaveUVs"), false);
        }
    }
    void TearDown() override { oxScene->clear(); }

    // Saves with `filter` and runs the preset on the loader's prop.
    QString runPreset(OxPresetSaveFilter& filter, const QString& prop, const QString& names, const QString& defaults,
                      const QString& selected)
    {
        const QString path = m_dir.filePath(QStringLiteral("preset.kyb"));
        EXPECT_EQ(filter.getPreIOErrorString(), QString());
        EXPECT_EQ(filter.writeFile(path, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);
        const QString loader = m_dir.filePath(QStringLiteral("load.kya"));
        // The five-argument arg() replaces all marks in one pass, so a percent sign in the path or
        // a name is not taken for a mark. `names`, `defaults` and `selected` must already be
        // quoted, comma-separated script strings.
        writePresetFile(loader, QString::fromLatin1(kMaterialPresetLoader).arg(path, prop, names, defaults, selected));
        const ProcessResult result = oxtest::runHeadlessScript(loader, m_dir.filePath(QStringLiteral("appdata")));
        EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
        return result.output;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(MaterialPresetHeadlessTest, aMaterialsPresetRestoresClassAndValuesOfReplacedMaterials)
{
    OxNode* prop = addMaterialProp(QStringLiteral("Box"), {QStringLiteral("Body")});
    addPropMaterial(propShape(prop, 0), QStringLiteral("Skin"))->setDiffuseStrength(0.25f);
    addPropMaterial(propShape(prop, 0), QStringLiteral("Eyes"))->setDiffuseStrength(0.75f);
    oxScene->selectNode(prop);
    OxMaterialsFilter filter;
    // All three target materials start as plain OxMaterial, since none is listed as default, and
    // none is selected. Skin and Eyes match saved names and become OxDefaultMaterial with 0.25 and
    // 0.75; Other has no saved counterpart and stays plain, printed with "-" because it has no
    // getDiffuseStrength().
    EXPECT_EQ(runPreset(filter, QStringLiteral("Box"), QStringLiteral("\"Skin\", \"Eyes\", \"Other\""), QString(), QString())
                  .toStdString(),
              QStringLiteral("true true\n"
                             "OxDefaultMaterial Skin 0.25\n"
                             "OxDefaultMaterial Eyes 0.75\n"
                             "OxMaterial Other -\n")
                  .toStdString());
}

TEST_F(MaterialPresetHeadlessTest, aShaderPresetSetsTheSavedValuesOnTheSelectedSurfacesOfAnotherProp)
{
    OxNode* prop = addMaterialProp(QStringLiteral("Ball"), {QStringLiteral("Body")});
    OxDefaultMaterial* skin = addPropMaterial(propShape(prop, 0), QStringLiteral("Skin"));
    skin->setDiffuseStrength(0.25f);
    skin->select(true);
    OxShaderFilter filter;
    // The saved name Skin occurs nowhere on the target, so selection decides: A is unselected and
    // keeps 1; B takes 0.25; C, selected but plain, is turned into an OxDefaultMaterial and takes
    // 0.25 too.
    EXPECT_EQ(runPreset(filter, QStringLiteral("Cube"), QStringLiteral("\"A\", \"B\", \"C\""), QStringLiteral("\"A\", \"B\""),
                        QStringLiteral("\"B\", \"C\""))
                  .toStdString(),
              QStringLiteral("true true\n"
                             "OxDefaultMaterial A 1\n"
                             "OxDefaultMaterial B 0.25\n"
                             "OxDefaultMaterial C 0.25\n")
                  .toStdString());
}

TEST_F(MaterialPresetHeadlessTest, aSeamOfAnAlternateUVSetSurvivesTheMaterialsPreset)
{
    buildSampleScene(*oxScene, m_dir.path());
    OxNode* prop = oxScene->findNode(QStringLiteral("box"));
    addPropMaterial(propShape(prop, 0), QStringLiteral("Seamed"));
    OxGeometry* geometry = prop->getObject()->getCurrentShape()->getGeometry();
    const QString scene = m_dir.filePath(QStringLiteral("without.kys"));
    // The scene is saved before the UV set is added, so the copy the loader opens lacks Alt and
    // only the preset can bring it back.
    ASSERT_TRUE(oxScene->saveScene(scene));
    auto* alt = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("Alt"));
    for (const OxPnt2& point : {OxPnt2(0.5f, 0.0f), OxPnt2(1.0f, 0.25f), OxPnt2(0.0f, 1.0f)})
        alt->appendPnt2Value(point);
    // The first two arguments are the pair the loader later passes to getMapIndex(): (1, 0) must
    // give 2 and (1, 3) must give 0, indices into the three points just appended.
    alt->setDctIndex(1, 0, 2);
    alt->setDctIndex(1, 3, 0);
    geometry->addUVSet(alt);
    oxScene->setPrimarySelection(prop);
    // SetUp() switched this off for the other tests; here the UV sets are what is tested.
    OxAppSettings(QStringLiteral("MaterialsFilter")).setBoolValue(QStringLiteral("SaveUVs"), true);
    OxMaterialsFilter filter;
    const QString preset = m_dir.filePath(QStringLiteral("seam.kyb"));
    ASSERT_EQ(filter.getPreIOErrorString(), QString());
    ASSERT_EQ(filter.writeFile(preset, 0, OxFileIOSettings()), OxSaveFilter::WriteOk);

    const QString loader = m_dir.filePath(QStringLiteral("seam.kya"));
    writePresetFile(loader, QString::fromLatin1(kSeamLoader).arg(scene, preset));
    const ProcessResult result = oxtest::runHeadlessScript(loader, m_dir.filePath(QStringLiteral("appdata")));
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    // The loader starts at set 1, so the set at index 0 is not printed: the one line is Alt with
    // its 3 values and the two seam indices 2 and 0.
    EXPECT_EQ(result.output.toStdString(), "true true\nAlt 3 2 0\n");
}
