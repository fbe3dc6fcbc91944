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
    EXPECT_EQ(line("Mode"), QStringLiteral("Mode|OxEnumProperty|Mode|Shader Builder|shown|mode||3|2"))
        << run.output.toStdString() << run.error.toStdString() << lines.toStdString();
    EXPECT_EQ(line("Flag"), QStringLiteral("Flag|OxBoolProperty|Flag|Shader Builder|hidden|flag||true"));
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
    writeHeadlessFile(dir.filePath("support/ShaderBuilder/found.kya"), "// found\n");
    writeHeadlessFile(dir.filePath("surface.kya"),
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
    EXPECT_EQ(run.output, QStringLiteral("50331695 true Nuvora\ntrue\ntrue\ntrue true\nfunction\n"));
}
