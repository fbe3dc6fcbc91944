/*
 * Runs support scripts in the headless program and checks what they build. A test writes its
 * scripts to disk, starts the program on a small driver script and compares the printed lines with
 * expected ones, so the C++ side and the script side share nothing but files and output. A script
 * that is loaded by relative path has to lie under the appdata directory handed to the program,
 * and has to be there before the run. Drivers that inspect properties get the property dump put in
 * front of their code and call its describe function for a material or a light.
 */
#include "builtinlibrary.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"
#include "parameternetwork.h"
#include "scriptliteral.h"
#include "shaderbuilderpaths.h"
#include "supportscriptwriter.h"
#include "tparameterblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vdmaterialdef.h"
#include "vdshaderdef.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty array when the template cannot be opened. installHeadlessSupportScript asserts on
// that, so a missing file is not mistaken for a script that does nothing.
QByteArray headlessTemplateBytes(const char* file)
{
    QFile source(QStringLiteral(OXSHADERBUILDER_SCRIPTS_DIR "/%1").arg(QLatin1String(file)));
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

// Prints one line per property of `oMaterial`: name, class, label, group,
// hidden flag, the shader token and map token it is bound to and its value
// with its class's settings.
const char* const propertyDump = R"js(
// The busy cursor belongs to the interactive program.
this.setBusyCursor = this.setBusyCursor || function() {};
this.clearBusyCursor = this.clearBusyCursor || function() {};
function rounded( f ) { return Math.round( f * 1000 ) / 1000; }
function describe( oMaterial, oShader ) {
  for( var i = 0; i < oMaterial.getNumProperties(); i++ ){
    var p = oMaterial.getProperty( i );
    var s = [ p.getName(), p.className(), p.getLabel(), p.getPath(), p.isHidden() ? "hidden" : "shown",
              oShader.findTokenByProperty( p ) ];
    if( p.inherits( "OxNumericProperty" ) ){
      s.push( oShader.findMapTokenByProperty( p ) );
    }
    if( p.className() == "OxFloatProperty" ){
      s.push( rounded( p.getMin() ) + ".." + rounded( p.getMax() ), rounded( p.getValue() ), p.isClamped() ? "clamped" : "free",
              p.getDisplayAsPercent() ? "percent" : "plain", p.isMappable() ? "mappable" : "unmapped" );
    } else if( p.className() == "OxColorProperty" ){
      s.push( String( p.getColorValue() ), p.isMappable() ? "mappable" : "unmapped" );
    } else if( p.className() == "OxBoolProperty" ){
      s.push( p.getBoolValue() );
    } else if( p.className() == "OxEnumProperty" ){
      s.push( p.getNumItems(), p.getValue() );
    }
    print( s.join( "|" ) );
  }
}
)js";

} // namespace

// Follows parameters from the network to script properties: the generated lines go into the
// parameters template, a definition script names that file, and a material made from the
// definition script is dumped.
TEST(SupportScriptHeadless, aGeneratedParametersScriptGivesTheMaterialItsBoundProperties)
{
    ParameterNetwork net;
    TShaderOutput* kd = net.addDiffuse(QStringLiteral("Base"));
    kd->flags |= PortFlag::Percent;
    net.feedRoot(kd);
    TShaderOutput* tint = net.add("Tint", RslType::Color, PropertyClass::Color, "Cs");
    tint->mappingMode = MappingMode::CanMap;
    tint->mapVariable = QStringLiteral("CsMap");
    net.add("See", RslType::Float, PropertyClass::Float, "Os")->mappingMode = MappingMode::CanMap;
    // The last output is the See parameter added just before, so nothing may be added in between.
    net.parameterBlock->outputs.last()->mapVariable = QStringLiteral("OsMap");
    TShaderOutput* mode = net.add("Mode", RslType::Float, PropertyClass::Enum, "mode");
    mode->range = QStringLiteral("a;b;c");
    // The value is an index and not an item name: the dump shows three items and the value 2.
    mode->values = QStringLiteral("2");
    TShaderOutput* flag = net.add("Flag", RslType::Float, PropertyClass::Bool, "flag");
    flag->values = QStringLiteral("true");
    flag->flags |= PortFlag::Hidden;
    // The lines are taken after the flags and values are set, since later changes would not be in
    // them.
    const QString lines = net.lines();

    QTemporaryDir dir;
    QByteArray params = headlessTemplateBytes("T_PARAM.kya");
    // The lines go in first, so a %NAME% inside them is replaced as well.
    params.replace("%PARAMETERS%", lines.toLatin1()).replace("%NAME%", "Run");
    oxtest::writeFileBytes(dir.filePath("params.kya"), params);
    oxtest::writeFileBytes(dir.filePath("def.kya"),
                           QStringLiteral("var oShader = new OxRSLShader;\nMaterial.addShader( oShader );\n"
                                          "oShader.setShaderType( OxRSLShader.Surface );\n"
                                          "oShader.setShaderFile( \"plastic\" );\n"
                                          "oShader.setDefinitionFile( \"%1\" );\n")
                               .arg(dir.filePath("params.kya"))
                               .toLatin1());
    // The dump is joined on as bytes after arg has filled the short script, so no percent sign in
    // it can be taken for a place marker.
    oxtest::writeFileBytes(dir.filePath("build.kya"),
                           QByteArray(propertyDump) + QStringLiteral("var m = new OxShaderMaterial( \"%1\" );\n"
                                                                     "describe( m, m.getShader( 0 ) );\n")
                                                          .arg(dir.filePath("def.kya"))
                                                          .toLatin1());
    // The program gets a data directory inside the temporary one, so files of the user or of
    // another test do not change the result.
    const oxtest::ProcessResult run =
        oxtest::runNuvora({QStringLiteral("--headless"), dir.filePath("build.kya")}, dir.filePath("appdata"));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    const QStringList printed = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The separator is part of the search, so Kd does not find a row that starts with KdMap. With
    // no match the string is empty and the comparison fails, showing the output.
    const auto line = [&](const QString& start) {
        for (const QString& candidate : printed)
            if (candidate.startsWith(start + QLatin1Char('|')))
                return candidate;
        return QString();
    };
    EXPECT_EQ(line("Kd"), QStringLiteral("Kd|OxFloatProperty|Diffuse|Base|shown|Kd|KdMap|0..1|0.5|clamped|percent|mappable"))
        << run.output.toStdString();
    // The gap after mode is the empty map token. It is still printed, since the dump adds that
    // column for a property that inherits OxNumericProperty, as the enumeration does.
    EXPECT_EQ(line("Mode"), QStringLiteral("Mode|OxEnumProperty|Mode|Shader Builder|shown|mode||3|2"))
        << run.output.toStdString() << run.error.toStdString() << lines.toStdString();
    EXPECT_EQ(line("Flag"), QStringLiteral("Flag|OxBoolProperty|Flag|Shader Builder|hidden|flag||true"));
    // The row is found by its label, and its name column stays unchecked. value(0) gives an empty
    // string when nothing matches, so the check fails without an index error. Both token columns
    // show CsMap here, while those of Kd show Kd and KdMap.
    const QString diffuse = printed.filter(QStringLiteral("|Tint|")).value(0);
    EXPECT_TRUE(diffuse.contains(QStringLiteral("|OxColorProperty|Tint|Shader Builder|shown|CsMap|CsMap|")) &&
                diffuse.endsWith(QStringLiteral("|mappable")))
        << run.output.toStdString();
    const QString opacity = printed.filter(QStringLiteral("|See|")).value(0);
    EXPECT_TRUE(opacity.contains(QStringLiteral("|OxFloatProperty|See|Shader Builder|shown|")) &&
                opacity.contains(QStringLiteral("|OsMap|OsMap|")))
        << run.output.toStdString();
}

TEST(SupportScriptHeadless, scriptsSeeTheApplicationVersionNameScriptSearchAndRenderPriority)
{
    QTemporaryDir dir;
    oxtest::writeFileBytes(dir.filePath("support/ShaderBuilder/found.kya"), "// found\n");
    // Both %1 markers get the absolute path of the file written above, which has to come back
    // unchanged. The relative path has to be found at a position above 0, which means that
    // something was put in front of it, although this test writes no x.kya.
    oxtest::writeFileBytes(
        dir.filePath("surface.kya"),
        QStringLiteral("print( oxApp.version, oxApp.version >= 50331695, oxApp.appName );\n"
                       "print( oxApp.getAbsoluteScriptPath( \"%1\" ) == \"%1\" );\n"
                       "print( oxApp.getAbsoluteScriptPath( \"support/ShaderBuilder/x.kya\" ).indexOf( "
                       "\"support/ShaderBuilder/x.kya\" ) > 0 );\n"
                       "print( oxApp.getRenderMgr().RENDER_PRIORITY_HIGHEST > 0, oxApp.getHelpMgr() != null );\n"
                       "print( typeof oxApp.getRenderMgr().getActiveRenderer );\n")
            .arg(dir.filePath("support/ShaderBuilder/found.kya"))
            .toLatin1());
    const oxtest::ProcessResult run =
        oxtest::runNuvora({QStringLiteral("--headless"), dir.filePath("surface.kya")}, dir.filePath("appdata"));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    // The whole output is compared, final line break included. print puts a blank between its
    // arguments, so the first line holds the version, the result of comparing it and the name.
    EXPECT_EQ(run.output, QStringLiteral("50331695 true Nuvora\ntrue\ntrue\ntrue true\nfunction\n"));
}

namespace {

// Puts the template `file`, with its markers replaced as `markers` says, into
// the support scripts the program under `appData` finds.
void installHeadlessSupportScript(const QString& appData, const QString& name, const char* file,
                                  const QList<QPair<QByteArray, QByteArray>>& markers = {})
{
    QByteArray bytes = headlessTemplateBytes(file);
    ASSERT_FALSE(bytes.isEmpty()) << file;
    // Markers are replaced in list order over the whole text, so a later one also acts on what an
    // earlier one put in. A marker the template lacks changes nothing, which lets one list serve
    // several templates.
    for (const auto& marker : markers)
        bytes.replace(marker.first, marker.second);
    // The name is relative to the ShaderBuilder folder and may climb out of it: ../../Mine.kya
    // ends up as scripts/Mine.kya.
    oxtest::writeFileBytes(QDir(appData).filePath(QStringLiteral("scripts/support/ShaderBuilder/") + name), bytes);
}

// The run uses the appdata directory under dir, so scripts have to be installed there beforehand.
// The code follows the dump and may call describe.
oxtest::ProcessResult runHeadlessScript(const QTemporaryDir& dir, const QByteArray& code)
{
    oxtest::writeFileBytes(dir.filePath("run.kya"), QByteArray(propertyDump) + code);
    return oxtest::runNuvora({QStringLiteral("--headless"), dir.filePath("run.kya")}, dir.filePath("appdata"));
}

// Skipping empty parts drops the piece after the last line break, so the number of entries is the
// number of printed lines that are not empty.
QStringList printedLines(const oxtest::ProcessResult& run)
{
    return run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(SupportScriptHeadless, theDefaultDefinitionGivesTheDefaultMaterialItsSixteenProperties)
{
    QTemporaryDir dir;
    const QString appData = dir.filePath("appdata");
    for (const char* name : {"oxdefaultDef.kya", "oxdefaultSurf.kya", "oxdefaultAttribs.kya"})
        installHeadlessSupportScript(appData, QLatin1String(name), name);
    const oxtest::ProcessResult run =
        runHeadlessScript(dir, "var m = new OxShaderMaterial( \"support/ShaderBuilder/oxdefaultDef.kya\" );\n"
                               "var s = m.getShader( 0 );\n"
                               "print( [ m.getMaterialName(), m.getNumShaders(), s.getShaderFile(), s.getShaderType(),\n"
                               "         s.isActiveInShadowPass(), m.getNumProperties() ].join( \"|\" ) );\n"
                               "describe( m, s );\n");
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    const QStringList printed = printedLines(run);
    // One summary line and sixteen property rows make 17. The assertion also guards the access to
    // the first line below.
    ASSERT_EQ(printed.size(), 17) << run.output.toStdString() << run.error.toStdString();
    EXPECT_EQ(printed.at(0), QStringLiteral("Shader Builder Default|1|oxplastic|1|false|16"));
    // Name, class, label, group, shown, shader token, map token and values,
    // row for row as the default parameters script builds them.
    const QStringList expected = {
        "Diffuse Color|OxColorProperty|Color|Diffuse|shown|DiffuseColorMap|DiffuseColorMap|#b4b4b4|mappable",
        "Opacity Strength|OxFloatProperty|Strength|Opacity|shown|OpacityValueMap|OpacityValueMap|0..1|1|clamped|percent|mappable",
        "Diffuse Strength|OxFloatProperty|Strength|Diffuse|shown|DiffuseStrength|DiffuseValueMap|0..1|1|clamped|percent|mappable",
        "Glossiness|OxFloatProperty|Glossiness|Specular|shown|GlossinessValueMap|GlossinessValueMap|0..1|0.98|clamped|percent|"
        "mappable",
        "Glossiness Linear Adjustment|OxBoolProperty|Glossiness Linear Adjustment|Specular|shown|||false",
        "Specular Color|OxColorProperty|Color|Specular|shown|SpecularColor|SpecularColorMap|",
        "Specular "
        "Strength|OxFloatProperty|Strength|Specular|shown|SpecularStrength|SpecularValueMap|0..1|1|clamped|percent|mappable",
        "Multiply Specular Through Opacity|OxBoolProperty|Multiply Specular Through "
        "Opacity|Specular|shown|SpecularThroughOpacity||true",
        "Ambient Color|OxColorProperty|Color|Ambient|shown|AmbientColor|AmbientColorMap|",
        "Ambient Strength|OxFloatProperty|Strength|Ambient|shown|AmbientStrength|AmbientValueMap|0..1|1|clamped|percent|mappable",
        "Reflection Color|OxColorProperty|Color|Reflection|shown|ReflectionColor|ReflectionColorMap|",
        "Reflection "
        "Strength|OxFloatProperty|Strength|Reflection|shown|ReflectionStrength|ReflectionValueMap|0..1|0|clamped|percent|"
        "mappable",
        "Refraction Color|OxColorProperty|Color|Refraction|shown|RefractionColor|RefractionColorMap|",
        "Refraction "
        "Strength|OxFloatProperty|Strength|Refraction|shown|RefractionStrength|RefractionValueMap|0..1|0|clamped|percent|"
        "mappable",
        "Index of Refraction|OxFloatProperty|Index of Refraction|Refraction|shown|eta||0..3|0|clamped|plain|unmapped",
        "Accept Shadows|OxBoolProperty|Accept Shadows|Shadow|shown|||true"};
    // The summary line is left out. Rows are looked up by name, so the order in which the script
    // creates the properties is not checked.
    QStringList sorted = printed.mid(1);
    for (const QString& row : expected) {
        const QString name = row.section(QLatin1Char('|'), 0, 0);
        // Anchored at the start and closed by the separator, the pattern for Glossiness does not
        // match the row of Glossiness Linear Adjustment. Escaping keeps special characters in a
        // name from acting as pattern signs.
        const QString line =
            sorted.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(name) + "\\|")).value(0);
        // An expected row that ends in a separator leaves the rest open: for Specular Color the
        // tokens are checked, but the colour and whether it can be mapped are not. Other rows must
        // match the whole line.
        EXPECT_TRUE(row.endsWith(QLatin1Char('|')) ? line.startsWith(row) : line == row) << line.toStdString() << "\n"
                                                                                         << row.toStdString();
    }
}

TEST(SupportScriptHeadless, aLightParametersScriptGivesTheLightTheHiddenLightType)
{
    QTemporaryDir dir;
    const QString appData = dir.filePath("appdata");
    // No parameters are given, so the light type property comes from the template itself. The 2
    // put in for the combo marker has to come back as its value.
    installHeadlessSupportScript(appData, QStringLiteral("RayParams.kya"), "T_LIGHT_PARAM.kya",
                                 {{"%NAME%", "Ray"}, {"%PARAMETERS%", ""}, {"%COMBO_LIGHT_TYPE%", "2"}});
    oxtest::writeFileBytes(QDir(appData).filePath("scripts/support/ShaderBuilder/RayDef.kya"),
                           "var oShader = new OxRSLShader;\nLight.addShader( oShader );\n"
                           "oShader.setShaderType( OxRSLShader.Light );\n"
                           "oShader.setDefinitionFile( \"support/ShaderBuilder/RayParams.kya\" );\n");
    const oxtest::ProcessResult run =
        runHeadlessScript(dir, "var l = new OxShaderLight( \"support/ShaderBuilder/RayDef.kya\", OxShaderLight.SpotLight );\n"
                               "describe( l, l.getShader( 0 ) );\n");
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    // Both token columns are empty, as the property is bound to no shader parameter; five items
    // and the value 2 follow. Comparing with a list of one entry also makes sure the property
    // exists just once.
    EXPECT_EQ(printedLines(run).filter(QRegularExpression("^LVType\\|")),
              QStringList{QStringLiteral("LVType|OxEnumProperty|LVType|Lumivane|hidden|||5|2")})
        << run.output.toStdString() << run.error.toStdString();
}

TEST(SupportScriptHeadless, theSurfacePresetRebuildsTheSelectedMaterialAndTheResetTakesItsShaderOff)
{
    QTemporaryDir dir;
    const QString appData = dir.filePath("appdata");
    // One list serves five templates. %TYPE% takes a script constant and %TYPE1% a number; the
    // closing percent sign keeps the first from matching inside the second.
    const QList<QPair<QByteArray, QByteArray>> mine = {{"%NAME%", "Mine"},
                                                       {"%DIR%", "Mine"},
                                                       {"%SHADER%", "Mine"},
                                                       {"%PASSES%", ""},
                                                       {"%SUBSHADERS%", ""},
                                                       {"%PARAMETERS%", ""},
                                                       {"%TYPE%", "OxRSLShader.Surface"},
                                                       {"%TYPE1%", "1"}};
    installHeadlessSupportScript(appData, QStringLiteral("MineDef.kya"), "T_SURFACE_DEF.kya", mine);
    installHeadlessSupportScript(appData, QStringLiteral("MineParams.kya"), "T_PARAM.kya", mine);
    installHeadlessSupportScript(appData, QStringLiteral("MineAttribs.kya"), "T_SURFACE_ATTR.kya", mine);
    // The preset and the reset go two levels up into scripts, from where the driver runs them by
    // full path.
    installHeadlessSupportScript(appData, QStringLiteral("../../Mine.kya"), "T_SURFACE.kya", mine);
    installHeadlessSupportScript(appData, QStringLiteral("../../Reset.kya"), "T_SURFACE_RESET.kya", mine);
    // The shape gets two materials and Skin alone is selected, so Eyes shows whether the scripts
    // touch more than the selection. The preset puts a new material in Skin's place, which the
    // driver selects again before the reset. runScript prints the error of a script that fails,
    // and that line then spoils the compared output.
    const oxtest::ProcessResult run = runHeadlessScript(
        dir, QStringLiteral("function materials( oShape ) {\n"
                            "  var a = [];\n"
                            "  for( var i = 0; i < oShape.getNumMaterials(); i++ ){\n"
                            "    var m = oShape.getMaterial( i );\n"
                            "    a.push( [ m.getName(), m.className(), m.className() == \"OxShaderMaterial\" ?\n"
                            "              m.getMaterialName() + \" \" + m.getNumShaders() : \"-\" ].join( \" \" ) );\n"
                            "  }\n"
                            "  print( a.join( \"|\" ) );\n"
                            "}\n"
                            "function runScript( sFile ) {\n"
                            "  var oRun = new OxScript;\n"
                            "  if( !oRun.loadFromFile( sFile ) || !oRun.execute() ) print( \"failed \" + oRun.getError() );\n"
                            "}\n"
                            "var n = new OxNode; n.setName( \"Box\" );\n"
                            "n.setObject( new OxObject );\n"
                            "var sh = new OxShape; n.getObject().addShape( sh );\n"
                            "var skin = new OxDefaultMaterial; skin.setName( \"Skin\" ); sh.addMaterial( skin );\n"
                            "var eyes = new OxDefaultMaterial; eyes.setName( \"Eyes\" ); sh.addMaterial( eyes );\n"
                            "Scene.addNode( n ); Scene.selectNode( n ); skin.select( true );\n"
                            "runScript( \"%1\" );\n"
                            "materials( sh );\n"
                            "sh.getMaterial( 0 ).select( true );\n"
                            "runScript( \"%2\" );\n"
                            "materials( sh );\n")
                 .arg(QDir(appData).filePath("scripts/Mine.kya"), QDir(appData).filePath("scripts/Reset.kya"))
                 .toUtf8());
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    QFile log(dir.filePath("appdata/log.txt"));
    log.open(QIODevice::ReadOnly);
    // After the preset Skin has the material name Mine and one shader, after the reset the same
    // name and none: the shader goes, the material stays. The dash marks a material that is not a
    // shader material.
    EXPECT_EQ(printedLines(run), (QStringList{QStringLiteral("Skin OxShaderMaterial Mine 1|Eyes OxDefaultMaterial -"),
                                              QStringLiteral("Skin OxShaderMaterial Mine 0|Eyes OxDefaultMaterial -")}))
        << run.output.toStdString() << run.error.toStdString() << log.readAll().toStdString();
}

TEST(SupportScriptHeadless, aDefinitionScriptOfANameWithQuotesSetsExactlyThatMaterialName)
{
    // The definition script is written from the template T_SURFACE_DEF, so the templates are
    // loaded first.
    loadScriptTemplates();
    // The name holds a quote, a backslash, a blank and a letter outside ASCII. Without escaping,
    // the quote would end the string in the written script and the backslash would start an
    // escape.
    const QString name = QStringLiteral("Q\"u\\o \u00e9");
    VDShaderDef top(QString(), QString(), QString(), VDShaderDef::TopCategory);
    top.categoryType = VDShaderDef::Surface;
    auto* folder = new VDShaderDef(QStringLiteral("Mine"), QStringLiteral("Mine"), QStringLiteral("/library/Mine"),
                                   VDShaderDef::CategoryFolder);
    VDShaderDef::addChild(&top, folder);
    auto* definition = new VDMaterialDef(name, name, QString());
    VDShaderDef::addChild(folder, definition);
    definition->createDefaultBlocks();
    ASSERT_TRUE(writeDefinitionScript(*definition, QStringLiteral("/shaders/plastic.sdl"), "T_SURFACE_DEF", QString(),
                                      {{QStringLiteral("%SUBSHADERS%"), QStringLiteral("\n")}}));
    QTemporaryDir dir;
    // The name is part of the file name too, so path and name both go through scriptStringLiteral.
    // The names are compared inside the script, which prints just true, so the result does not
    // depend on how the output encodes the accented letter.
    const oxtest::ProcessResult run =
        runHeadlessScript(dir, QStringLiteral("var m = new OxShaderMaterial( %1 );\n"
                                              "print( m.getMaterialName() == %2, m.getNumShaders() );\n")
                                   .arg(scriptStringLiteral(getSupportScriptsPath() + QStringLiteral("/Surface/Mine/") + name +
                                                            QStringLiteral("Def.kya")),
                                        scriptStringLiteral(name))
                                   .toUtf8());
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    EXPECT_EQ(run.output, QStringLiteral("true 1\n")) << run.error.toStdString();
}
