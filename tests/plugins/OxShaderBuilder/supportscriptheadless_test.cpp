#include "oxtesthelpers.h"
#include "shaderpropertylines.h"
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vdshaderdef.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray headlessTemplateBytes(const char* file)
{
    QFile source(QStringLiteral(OXSHADERBUILDER_SCRIPTS_DIR "/%1").arg(QLatin1String(file)));
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

void writeHeadlessFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Prints one line per property of `oMaterial`: name, class, label, group,
// hidden flag, the shader token and map token it is bound to and its value
// with its class's settings.
const char* const propertyDump = R"js(
function describe( oMaterial, oShader ) {
  for( var i = 0; i < oMaterial.getNumProperties(); i++ ){
    var p = oMaterial.getProperty( i );
    var s = [ p.name, p.className(), p.getLabel(), p.getPath(), p.isHidden() ? "hidden" : "shown",
              oShader.findTokenByProperty( p ) ];
    if( p.inherits( "OxNumericProperty" ) ){
      s.push( oShader.findMapTokenByProperty( p ) );
    }
    if( p.className() == "OxFloatProperty" ){
      s.push( p.getMin() + ".." + p.getMax(), p.getValue(), p.isClamped() ? "clamped" : "free",
              p.getDisplayAsPercent() ? "percent" : "plain", p.isMappable() ? "mappable" : "unmapped" );
    } else if( p.className() == "OxColorProperty" ){
      s.push( p.getColorValue().name, p.isMappable() ? "mappable" : "unmapped" );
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

TEST(SupportScriptHeadless, aGeneratedParametersScriptGivesTheMaterialItsBoundProperties)
{
    VDShaderDef definition(QStringLiteral("Run"), QStringLiteral("Run"), QString(), VDShaderDef::Surface);
    auto* parameters = new TParameterBlock(0, 0, BlockKind::Variable, QString());
    auto* root = new TRootBlock(QString(), QString(), 400, 0, RootKind::Surface);
    definition.blocks = {parameters, root};
    const auto add = [&](const char* name, qint32 type, qint32 propertyClass, const char* variable) {
        TShaderOutput* output = parameters->addOutput(MappingMode::None, name, type, 0, QString());
        output->propertyClass = propertyClass;
        output->variable = variable;
        return output;
    };
    TShaderOutput* kd = add("Kd", RslType::Float, PropertyClass::Float, "Kd");
    kd->label = QStringLiteral("Diffuse");
    kd->group = QStringLiteral("Base");
    kd->range = QStringLiteral("0..1");
    kd->values = QStringLiteral("0.5");
    kd->mappingMode = MappingMode::CanMap;
    kd->mapVariable = QStringLiteral("KdMap");
    kd->flags |= PortFlag::Percent;
    TShaderOutput* tint = add("Tint", RslType::Color, PropertyClass::Color, "Cs");
    tint->mappingMode = MappingMode::CanMap;
    tint->mapVariable = QStringLiteral("CsMap");
    add("See", RslType::Float, PropertyClass::Float, "Os")->mappingMode = MappingMode::CanMap;
    parameters->outputs.last()->mapVariable = QStringLiteral("OsMap");
    TShaderOutput* mode = add("Mode", RslType::Float, PropertyClass::Enum, "mode");
    mode->range = QStringLiteral("a;b;c");
    mode->values = QStringLiteral("2");
    TShaderOutput* flag = add("Flag", RslType::Float, PropertyClass::Bool, "flag");
    flag->values = QStringLiteral("true");
    flag->flags |= PortFlag::Hidden;
    kd->connectInput(root->addInput(QStringLiteral("in"), RslType::Float, 0));
    const QString lines = buildParameterLines(definition, 0, QString());

    QTemporaryDir dir;
    QByteArray params = headlessTemplateBytes("T_PARAM.kya");
    params.replace("%PARAMETERS%", lines.toLatin1()).replace("%NAME%", "Run");
    writeHeadlessFile(dir.filePath("params.kya"), params);
    writeHeadlessFile(dir.filePath("def.kya"), QStringLiteral("var oShader = new OxRSLShader;\nMaterial.addShader( oShader );\n"
                                                              "oShader.setShaderType( OxRSLShader.Surface );\n"
                                                              "oShader.setShaderFile( \"plastic\" );\n"
                                                              "oShader.setDefinitionFile( \"%1\" );\n")
                                                   .arg(dir.filePath("params.kya"))
                                                   .toLatin1());
    writeHeadlessFile(dir.filePath("build.kya"),
                      QByteArray(propertyDump) + QStringLiteral("var m = new OxShaderMaterial( \"%1\" );\n"
                                                                "describe( m, m.getShader( 0 ) );\n")
                                                     .arg(dir.filePath("def.kya"))
                                                     .toLatin1());
    const oxtest::ProcessResult run =
        oxtest::runNuvora({QStringLiteral("--headless"), dir.filePath("build.kya")}, dir.filePath("appdata"));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    const QStringList printed = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto line = [&](const QString& start) {
        for (const QString& candidate : printed)
            if (candidate.startsWith(start + QLatin1Char('|')))
                return candidate;
        return QString();
    };
    EXPECT_EQ(line("Kd"), QStringLiteral("Kd|OxFloatProperty|Diffuse|Base|shown|Kd|KdMap|0..1|0.5|clamped|percent|mappable"))
        << run.output.toStdString();
    EXPECT_EQ(line("Mode"), QStringLiteral("Mode|OxEnumProperty|Mode|Shader Builder|shown|mode|3|2"));
    EXPECT_EQ(line("Flag"), QStringLiteral("Flag|OxBoolProperty|Flag|Shader Builder|hidden|flag|true"));
    const QString diffuse = printed.filter(QStringLiteral("|Tint|")).value(0);
    EXPECT_TRUE(diffuse.contains(QStringLiteral("|OxColorProperty|Tint|Shader Builder|shown|")) &&
                diffuse.endsWith(QStringLiteral("|CsMap|#ffffff|mappable")))
        << run.output.toStdString();
    const QString opacity = printed.filter(QStringLiteral("|See|")).value(0);
    EXPECT_TRUE(opacity.contains(QStringLiteral("|OxFloatProperty|See|Shader Builder|shown|")) &&
                opacity.contains(QStringLiteral("|OsMap|")))
        << run.output.toStdString();
}

TEST(SupportScriptHeadless, theDefaultDefinitionGivesTheDefaultMaterialItsSixteenProperties)
{
    QTemporaryDir dir;
    const QString support = dir.filePath("appdata/scripts/support/ShaderBuilder/");
    for (const char* file : {"oxdefaultDef.kya", "oxdefaultSurf.kya", "oxdefaultAttribs.kya"})
        writeHeadlessFile(support + QLatin1String(file), headlessTemplateBytes(file));
    writeHeadlessFile(dir.filePath("build.kya"),
                      QByteArray(propertyDump) +
                          QStringLiteral("var m = new OxShaderMaterial( \"%1\" );\n"
                                         "print( m.getMaterialName(), m.getNumShaders(), m.getShader( 0 ).getShaderFile() );\n"
                                         "describe( m, m.getShader( 0 ) );\n")
                              .arg(support + "oxdefaultDef.kya")
                              .toLatin1());
    const oxtest::ProcessResult run =
        oxtest::runNuvora({QStringLiteral("--headless"), dir.filePath("build.kya")}, dir.filePath("appdata"));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    const QStringList printed = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed[0], QStringLiteral("Shader Builder Default 1 oxplastic"));
    const QStringList expectedStarts = {
        "|OxColorProperty|Color|Diffuse|shown|Cs|DiffuseColorMap|#b4b4b4|mappable",
        "Diffuse Strength|OxFloatProperty|Strength|Diffuse|shown|DiffuseStrength|DiffuseValueMap|0..1|1|clamped|percent|mappable",
        "|OxFloatProperty|Strength|Opacity|shown|Os|OpacityValueMap|0..1|1|clamped|percent|mappable",
        "Glossiness|OxFloatProperty|Glossiness|Specular|shown|||0..1|0.98|clamped|percent|mappable",
        "Glossiness Linear Adjustment|OxBoolProperty|Glossiness Linear Adjustment|Specular|shown||false",
        "Specular Color|OxColorProperty|Color|Specular|shown|SpecularColor|SpecularColorMap|#ffffff|mappable",
        "Specular "
        "Strength|OxFloatProperty|Strength|Specular|shown|SpecularStrength|SpecularValueMap|0..1|1|clamped|percent|mappable",
        "Multiply Specular Through Opacity|OxBoolProperty|Multiply Specular Through "
        "Opacity|Specular|shown|SpecularThroughOpacity|true",
        "Ambient Color|OxColorProperty|Color|Ambient|shown|AmbientColor|AmbientColorMap|#000000|mappable",
        "Ambient Strength|OxFloatProperty|Strength|Ambient|shown|AmbientStrength|AmbientValueMap|0..1|1|clamped|percent|mappable",
        "Reflection Color|OxColorProperty|Color|Reflection|shown|ReflectionColor|ReflectionColorMap|#000000|mappable",
        "Reflection "
        "Strength|OxFloatProperty|Strength|Reflection|shown|ReflectionStrength|ReflectionValueMap|0..1|0|clamped|percent|"
        "mappable",
        "Refraction Color|OxColorProperty|Color|Refraction|shown|RefractionColor|RefractionColorMap|#000000|mappable",
        "Refraction "
        "Strength|OxFloatProperty|Strength|Refraction|shown|RefractionStrength|RefractionValueMap|0..1|0|clamped|percent|"
        "mappable",
        "Index of Refraction|OxFloatProperty|Index of Refraction|Refraction|shown|eta||0..3|0|clamped|plain|unmapped",
        "Accept Shadows|OxBoolProperty|Accept Shadows|Shadow|shown||true",
    };
    for (const QString& expected : expectedStarts) {
        bool found = false;
        for (const QString& candidate : printed)
            found = found || candidate.startsWith(expected) || (expected.startsWith('|') && candidate.contains(expected));
        EXPECT_TRUE(found) << expected.toStdString() << "\n" << run.output.toStdString();
    }
}
