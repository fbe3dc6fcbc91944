#include "parameternetwork.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QFile>
#include <QScriptEngine>
#include <gtest/gtest.h>

namespace {

// Gives an empty string when the file cannot be opened; TemplateRun::run() reports that as a
// failure with the key. The file is read without text mode, so its line ends reach the engine as
// stored.
QString runTemplateText(const char* key)
{
    QFile file(QStringLiteral(OXSHADERBUILDER_SCRIPTS_DIR "/%1.kya").arg(QLatin1String(key)));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Stand-ins of the shader, its owner and the property classes that record
// what the scripts do: each property keeps the calls made on it, the shader
// and the owner log their bindings in `calls`.
const char* const scriptStandIns = R"js(
var calls = [];
function Recorder( sClass ) { this.sClass = sClass; this.log = []; this.name = ""; }
Recorder.prototype.className = function() { return this.sClass; };
Recorder.prototype.inherits = function( sClass ) { return this.sClass == sClass; };
Recorder.prototype.setName = function( sName ) { this.name = sName; };
Recorder.prototype.getName = function() { return this.name; };
[ "setLabel", "setPath", "setMinMax", "setIsClamped", "setDefaultValue", "setDisplayAsPercent", "setIsMappable", "setValue",
  "setBoolValue", "setColorValue", "addItem", "setFilter", "setType", "setMap", "setColorMap", "setMustHaveMap", "setHidden" ]
  .forEach( function( sName ) {
    Recorder.prototype[ sName ] = function() {
      this.log.push( sName + "(" + Array.prototype.slice.call( arguments ).join( "," ) + ")" );
};
} );
function propertyClass(sClass)
{
    var f = function()
    {
        Recorder.call(this, sClass);
    };
    f.prototype = Object.create(Recorder.prototype);
    return f;
}
var OxFloatProperty = propertyClass("OxFloatProperty"), OxIntProperty = propertyClass("OxIntProperty"),
    OxBoolProperty = propertyClass("OxBoolProperty"), OxColorProperty = propertyClass("OxColorProperty"),
    OxEnumProperty = propertyClass("OxEnumProperty"), OxImageProperty = propertyClass("OxImageProperty"),
    OxStringProperty = propertyClass("OxStringProperty"), OxFileProperty = propertyClass("OxFileProperty");
OxFileProperty.FileOpen = 0;
function Color(r, g, b)
{
    this.rgb = (r << 16) | (g << 8) | b;
}
Color.prototype.toString = function()
{
    return "rgb" + this.rgb;
};
var builtIn = {};
function builtInProperty(sClass, sName)
{
    var o = new Recorder(sClass);
    o.name = sName;
    builtIn[sName] = o;
    return o;
}
var owner = {properties : {}, findProperty : function(sName){return this.properties[sName] || builtIn[sName] || null;
}
, addProperty : function(o)
{
    this.properties[o.name] = o;
    calls.push("owner.addProperty " + o.name);
}
, getDiffuseProperty : function()
{
    return builtIn["Diffuse Color"] || builtInProperty("OxColorProperty", "Diffuse Color");
}
, getOpacityProperty : function()
{
    return builtIn["Opacity Strength"] || builtInProperty("OxFloatProperty", "Opacity Strength");
}
, getIntensityControl : function()
{
    return builtIn["Intensity"] || builtInProperty("OxFloatProperty", "Intensity");
}
, getColorControl : function()
{
    return builtIn["Color"] || builtInProperty("OxColorProperty", "Color");
}
}
;
var Shader = {getOwner : function(){return owner;
}
, addShaderProperty : function(o, s)
{
    owner.properties[o.name] = o;
    calls.push("addShaderProperty " + o.name + " " + s);
}
, addMappableProperty : function(o, s, m)
{
    owner.properties[o.name] = o;
    calls.push("addMappableProperty " + o.name + " " + s + " " + m);
}
, addMapProperty : function(o, m)
{
    calls.push("addMapProperty " + o.name + " " + m);
}
}
;
function logOf(sName)
{
    return owner.findProperty(sName).log.join(" ");
}
)js";

// Holds one engine, so the globals a script leaves behind, such as calls and owner, can still be
// queried through value() after run().
struct TemplateRun {
    QScriptEngine engine;

    void run(const char* key, const QString& parameterLines, const QString& comboLightType = QStringLiteral("1"))
    {
        QString text = runTemplateText(key);
        ASSERT_FALSE(text.isEmpty()) << key;
        // The parameter lines go in first, so a marker inside them would be filled by the two
        // later replacements.
        text.replace(QStringLiteral("%PARAMETERS%"), parameterLines)
            .replace(QStringLiteral("%COMBO_LIGHT_TYPE%"), comboLightType)
            .replace(QStringLiteral("%NAME%"), QStringLiteral("Sample"));
        engine.evaluate(QLatin1String(scriptStandIns));
        engine.evaluate(text);
        ASSERT_FALSE(engine.hasUncaughtException()) << key << ": " << engine.uncaughtException().toString().toStdString()
                                                    << " line " << engine.uncaughtExceptionLineNumber();
    }
    // Results are compared as text, so a script boolean reads as "true". An expression that throws
    // yields the text of its exception, which then appears in the failed comparison.
    QString value(const QString& expression) { return engine.evaluate(expression).toString(); }
};

} // namespace

TEST(SupportScriptRun, theSurfaceParametersScriptBindsEachPropertyAsItsLineSays)
{
    ParameterNetwork net;
    net.feedRoot(net.addDiffuse(QStringLiteral("Base")));
    // The variable name decides which property is used: Cs ends up on the owner's Diffuse Color
    // and Os on its Opacity Strength, while Tint and See survive only as labels.
    TShaderOutput* tint = net.add(QStringLiteral("Tint"), RslType::Color, PropertyClass::Color, QStringLiteral("Cs"));
    tint->values = QStringLiteral("new Color( 1, 2, 3 )");
    tint->mappingMode = MappingMode::CanMap;
    tint->mapVariable = QStringLiteral("CsMap");
    TShaderOutput* opacity = net.add(QStringLiteral("See"), RslType::Float, PropertyClass::Float, QStringLiteral("Os"));
    opacity->values = QStringLiteral("1");
    TShaderOutput* mode = net.add(QStringLiteral("Mode"), RslType::Float, PropertyClass::Enum, QStringLiteral("mode"));
    mode->range = QStringLiteral("a;b");
    mode->values = QStringLiteral("1");
    mode->flags |= PortFlag::Hidden;
    net.add(QStringLiteral("Late"), RslType::Float, PropertyClass::Bool, QStringLiteral("late"))->flags |= PortFlag::RenderTime;

    TemplateRun run;
    run.run("T_PARAM", net.lines());
    // Bindings follow the order in which the parameters were added. Kd is bound together with its
    // map variable, while for Cs only the map is bound. Mode is bound to its shader variable, but
    // Late, flagged RenderTime, is merely added to the owner.
    EXPECT_EQ(run.value("calls.join( '|' )"), QStringLiteral("addMappableProperty Kd Kd KdMap|addMapProperty Diffuse Color CsMap|"
                                                             "owner.addProperty Opacity Strength|addShaderProperty Mode mode|"
                                                             "owner.addProperty Late"));
    EXPECT_EQ(run.value("logOf( 'Kd' )"), QStringLiteral("setLabel(Diffuse) setPath(Base) setMinMax(0,1) setIsClamped(true) "
                                                         "setDefaultValue(0.5) setDisplayAsPercent(false) setIsMappable(true) "
                                                         "setValue(0.5) setMustHaveMap(false)"));
    // The color 1, 2, 3 packs to 1 * 65536 + 2 * 256 + 3 = 66051. The plain number shows that the
    // script passes the packed value: a Color object would be logged as rgb66051. No value setter
    // is logged, so the current color of the existing property is left as it was.
    EXPECT_EQ(run.value("logOf( 'Diffuse Color' )"),
              QStringLiteral("setLabel(Tint) setPath(Shader Builder) setIsMappable(true) setDefaultValue(66051)"));
    // This parameter has no range, so there is no setMinMax call and clamping is turned off,
    // unlike Kd with its 0 to 1.
    EXPECT_EQ(run.value("logOf( 'Opacity Strength' )"),
              QStringLiteral("setLabel(See) setPath(Shader Builder) setIsClamped(false) setDefaultValue(1) "
                             "setDisplayAsPercent(false) setIsMappable(false) setValue(1)"));
    // The range "a;b" is split at the semicolon and its items are numbered from 0, so the value 1
    // selects b. The Hidden flag adds the closing setHidden call.
    EXPECT_EQ(run.value("logOf( 'Mode' )"),
              QStringLiteral("setLabel(Mode) setPath(Shader Builder) addItem(a,0) addItem(b,1) setValue(1) setHidden(true)"));
    EXPECT_EQ(run.value("owner.findProperty( 'Kd' ).className()"), QStringLiteral("OxFloatProperty"));
    EXPECT_EQ(run.value("owner.findProperty( 'Late' ).className()"), QStringLiteral("OxBoolProperty"));
}

TEST(SupportScriptRun, aPropertyOfAnotherClassIsReplacedAndOneOfTheSameClassReused)
{
    ParameterNetwork net;
    net.feedRoot(net.add(QStringLiteral("Kd"), RslType::Float, PropertyClass::Float, QStringLiteral("Kd")));
    net.add(QStringLiteral("Flag"), RslType::Float, PropertyClass::Bool, QStringLiteral("flag"));
    TemplateRun run;
    run.engine.evaluate(QLatin1String(scriptStandIns));
    // Kd already exists with the class its parameter asks for, whereas Flag exists as an integer
    // property although its parameter is a Bool.
    run.engine.evaluate(QStringLiteral("var kept = new OxFloatProperty; kept.setName( 'Kd' ); owner.properties.Kd = kept;"
                                       "var other = new OxIntProperty; other.setName( 'Flag' ); owner.properties.Flag = other;"));
    QString text = runTemplateText("T_IMAGER_PARAM").replace(QStringLiteral("%PARAMETERS%"), net.lines());
    run.engine.evaluate(text);
    ASSERT_FALSE(run.engine.hasUncaughtException()) << run.engine.uncaughtException().toString().toStdString();
    // Strict equality compares object identity, so a new property with the same name and class
    // would fail here.
    EXPECT_EQ(run.value("owner.findProperty( 'Kd' ) === kept"), QStringLiteral("true"));
    EXPECT_EQ(run.value("owner.findProperty( 'Flag' ).className()"), QStringLiteral("OxBoolProperty"));
}

TEST(SupportScriptRun, theLightParametersScriptsAddTheHiddenLightTypeAndUseTheLightControls)
{
    for (const char* key : {"T_LIGHT_PARAM", "T_LIGHT_AREA_PARAM"}) {
        SCOPED_TRACE(key);
        // With no parameters, what remains in the log is the script's own work, and both light
        // templates must give the same result.
        ParameterNetwork empty;
        TemplateRun withoutParameters;
        // 5 lies outside the item numbers 0 to 4, so finding it in setValue and setDefaultValue
        // shows that it came from the marker and not from the item list.
        withoutParameters.run(key, empty.lines(), QStringLiteral("5"));
        EXPECT_EQ(withoutParameters.value("calls.join( '|' )"), QStringLiteral("owner.addProperty LVType"));
        EXPECT_EQ(
            withoutParameters.value("logOf( 'LVType' )"),
            QStringLiteral("setLabel(LVType) setPath(Lumivane) addItem(Undefined,0) addItem(PointLight,1) addItem(SpotLight,2) "
                           "addItem(AmbientLight,3) addItem(DistantLight,4) setValue(5) setDefaultValue(5) setHidden(true)"));
    }
    ParameterNetwork net;
    // Intensity and lightcolor are variables that the script maps to the light's existing
    // controls, so Power and Hue do not turn up as property names.
    net.feedRoot(net.add(QStringLiteral("Power"), RslType::Float, PropertyClass::Float, QStringLiteral("Intensity")));
    TShaderOutput* color = net.add(QStringLiteral("Hue"), RslType::Color, PropertyClass::Color, QStringLiteral("lightcolor"));
    color->mappingMode = MappingMode::MustMap;
    color->mapVariable = QStringLiteral("HueMap");
    TemplateRun light;
    light.run("T_LIGHT_PARAM", net.lines());
    // The hidden type property comes before the parameters. The color has to be mapped, so only
    // its map variable is bound and lightcolor itself gets no binding.
    EXPECT_EQ(light.value("calls.join( '|' )"),
              QStringLiteral("owner.addProperty LVType|addShaderProperty Intensity Intensity|addMapProperty Color HueMap"));
}

// Each row: the current item of the owner's "Illumination" and the tokens the light's attributes script sets.
TEST(SupportScriptRun, theLightAttributesScriptTurnsIlluminationIntoTokens)
{
    // The tokens name what is switched off: "Diffuse Only" sets __nonspecular to 1 and leaves
    // __nondiffuse at 0, and "Off" sets both.
    const QList<QPair<QString, QString>> rows = {
        {"On", "__nonspecular=0 __nondiffuse=0"},
        {"Diffuse Only", "__nonspecular=1 __nondiffuse=0"},
        {"Specular Only", "__nonspecular=0 __nondiffuse=1"},
        {"Off", "__nonspecular=1 __nondiffuse=1"},
    };
    for (const auto& row : rows) {
        // A new engine for each row keeps tokens and attribs from carrying over.
        QScriptEngine engine;
        // The %1 inside the text receives the row's item. A lookup of any property other than
        // Illumination returns null, so the script has to cope with missing ones.
        engine.evaluate(QStringLiteral(R"js(
var tokens = [], attribs = [];
var node = { getName: function() { return "lamp"; } };
var App = { getRenderMgr: function() { return { getActiveRenderer: function() { return { getCurrentNode: function() { return node; } }; } }; } };
var OxLight = { None: 0, ShadowMap: 1, Raytraced: 2 };
var owner = { getName: function() { return "Lamp"; },
  findProperty: function( s ) { return s == "Illumination" ? { inherits: function( c ) { return c == "OxEnumProperty"; },
                                                               getStringValue: function() { return "%1"; } } : null; },
  getShadowType: function() { return OxLight.Raytraced; }, getShadowMapPath: function() { return ""; } };
var Shader = { getOwner: function() { return owner; },
  setIntegerToken: function( t, v ) { tokens.push( t + "=" + v ); },
  setStringToken: function( t, v ) { tokens.push( t + "=" + v ); },
  setStringAttrib: function( a, t, v ) { attribs.push( a + "/" + t + "=" + v ); } };
)js")
                            .arg(row.first));
        engine.evaluate(runTemplateText("T_LIGHT_ATTR").replace(QStringLiteral("%COMBO_LIGHT_TYPE%"), QStringLiteral("2")));
        ASSERT_FALSE(engine.hasUncaughtException()) << engine.uncaughtException().toString().toStdString();
        // The trailing shadowmap token is the same in each row, since it follows from the
        // Raytraced shadow type and not from the illumination.
        EXPECT_EQ(engine.evaluate("tokens.join( ' ' )").toString(), row.second + QStringLiteral(" shadowmap=raytrace"))
            << row.first.toStdString();
        // The node is called lamp and the owner Lamp, so swapping the two names in the script
        // would be noticed.
        EXPECT_EQ(engine.evaluate("attribs.join( ' ' )").toString(),
                  QStringLiteral("user/string node=lamp identifier/name=Lamp"));
    }
}
