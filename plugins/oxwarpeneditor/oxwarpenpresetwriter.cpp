#include "oxwarpenpresetwriter.h"

#include "oxapp.h"
#include "oxcolorproperty.h"
#include "oxcontentmgr.h"
#include "oxelement.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxnumericproperty.h"
#include "oxpresetscriptwriter.h"
#include "oxtexture.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

namespace {

QString colour(const QColor& color)
{
    return QStringLiteral("new Color( %1, %2, %3 )").arg(color.red()).arg(color.green()).arg(color.blue());
}

QString real(double value)
{
    return QString::number(value, 'g', 6);
}

const char kTargetCode[] = R"(function WarpenTarget( figure ){
    this.m_figure = figure;
    this.m_conformers = new Array();
    this.m_node = undefined;
    this.m_component = undefined;
)";

const char kTargetMethods[] = R"(WarpenTarget.prototype.setTarget = function( figure ){
    this.m_figure = figure;
    for( var i = 0; i < Scene.getNumSkeletons(); i++ ){
        var skeleton = Scene.getSkeleton( i );
        if( skeleton.getFollowTarget() == figure )
            this.appendIfUnique( this.m_conformers, skeleton );
    }
}
WarpenTarget.prototype.setComponent = function( node ){
    this.m_component = node;
}
WarpenTarget.prototype.getConformerTarget = function( skeleton ){
    return skeleton.getFollowTarget();
}
WarpenTarget.prototype.appendIfUnique = function( array, element ){
    if( array.indexOf( element ) < 0 )
        array.push( element );
    return array;
}
WarpenTarget.prototype.findBone = function( boneName ){
    if( this.m_figure == undefined )
        return undefined;
    bone = this.m_figure.findNodeChild( boneName, true );
    return bone;
}
WarpenTarget.prototype.findConformerBone = function( figure, boneName ){
    return figure.findNodeChild( boneName, true );
}
WarpenTarget.prototype.addConformerTarget = function( warpen, name ){
    for( var i = 0; i < this.m_conformers.length; i++ ){
        var node = this.findConformerBone( this.m_conformers[i], name );
        if( node != undefined )
            warpen.applyToNode( node );
    }
}
)";

const char kCurrentFrameValue[] = R"(WarpenTarget.prototype.setPropertyValue = function( oProperty, aKeys ){
    oProperty.deleteAllKeys();
    if( typeof aKeys[1] == "number" )
        oProperty.setValue( aKeys[1] );
    else if( typeof aKeys[1] == "object" )
        oProperty.setColorValue( aKeys[1] );
}
)";

const char kAnimatedValue[] = R"(WarpenTarget.prototype.setPropertyValue = function( oProperty, aKeys ){
    oProperty.deleteAllKeys();
    for( var i = 0; i + 1 < aKeys.length; i += 2 ){
        if( typeof aKeys[i + 1] == "number" )
            oProperty.setValue( aKeys[i] + this.m_nStartTime, aKeys[i + 1] );
        else if( typeof aKeys[i + 1] == "object" )
            oProperty.setColorValue( aKeys[i] + this.m_nStartTime, aKeys[i + 1] );
    }
}
)";

const char kPropertyKeys[] = R"(WarpenTarget.prototype.setPropertyKeys = function( channelName, keys ){
    var property = this.m_component.findProperty( channelName );
    if( property != undefined )
        this.setPropertyValue( property, keys );
}
)";

// The image is named relative to the content folders, so that the preset
// maps it wherever those folders are on the machine that loads it.
const char kMappedPropertyKeys[] = R"(WarpenTarget.prototype.setMappedPropertyKeys = function( channelName, keys, imagePath ){
    var property = this.m_component.findProperty( channelName );
    if( property == undefined )
        return;
    this.setPropertyValue( property, keys );
    var path = App.getContentMgr().getAbsolutePath( imagePath, true );
    if( path != "" )
        property.setMap( App.getImageMgr().getImage( path ) );
}
)";

} // namespace

QString OxWarpenPresetWriter::quoted(const QString& text)
{
    return OxPresetScriptWriter::quoted(text);
}

void OxWarpenPresetWriter::writeTargetCode()
{
    m_script.addCode(QString::fromLatin1(kTargetCode));
    if (m_animated)
        m_script.addLine(QStringLiteral("this.m_nStartTime = Scene.getTime();"), 1);
    m_script.addLine(QStringLiteral("}"));
    m_script.addCode(QString::fromLatin1(kTargetMethods));
    m_script.addCode(QString::fromLatin1(m_animated ? kAnimatedValue : kCurrentFrameValue));
    m_script.addCode(QString::fromLatin1(kPropertyKeys));
    m_script.addCode(QString::fromLatin1(kMappedPropertyKeys));
}

void OxWarpenPresetWriter::writeCreationBlock(const OxWarpen& warpen, int indent)
{
    for (const char* line : {"base = new OxWarpenBase;", "zone = new OxWarpenZone;", "warpen = new OxWarpen;",
                             "warpen.setBase( base );", "warpen.setZone( zone );", "base.addNodeChild( warpen );",
                             "Scene.addNode( base );", "Scene.addNode( warpen );", "Scene.addNode( zone );"})
        m_script.addLine(QLatin1String(line), indent);
    const OxElement* parts[] = {&warpen, warpen.getBase(), warpen.getZone()};
    const char* variables[] = {"warpen", "base", "zone"};
    for (const char* call : {"setName", "setLabel"})
        for (int i = 0; i < 3; ++i) {
            const QString text = !parts[i]                                         ? QString()
                                 : QLatin1String(call) == QLatin1String("setName") ? parts[i]->getName()
                                                                                   : parts[i]->getLabel();
            m_script.addLine(QStringLiteral("%1.%2( %3 );").arg(QLatin1String(variables[i]), QLatin1String(call), quoted(text)),
                             indent);
        }
}

void OxWarpenPresetWriter::writeComponent(const char* variable, const OxElement& element, int indent)
{
    m_script.addLine(QStringLiteral("target.setComponent( %1 );").arg(QLatin1String(variable)), indent);
    for (int i = 0; i < element.getNumProperties(); ++i)
        writePropertyLine(*element.getProperty(i), indent);
}

void OxWarpenPresetWriter::writeComponentBlock(const OxWarpen& warpen, int indent)
{
    if (warpen.getBase())
        writeComponent("base", *warpen.getBase(), indent);
    writeComponent("warpen", warpen, indent);
    const OxWarpenZone* zone = warpen.getZone();
    if (!zone)
        return;
    writeComponent("zone", *zone, indent);
    const OxNaturalSpline& spline = zone->getSpline();
    for (int i = 0; i < spline.getNumPoints(); ++i)
        m_script.addLine(
            QStringLiteral("zone.getSpline().insertPoint( %1, %2 );").arg(real(spline.getX(i)), real(spline.getY(i))), indent);
}

void OxWarpenPresetWriter::writePropertyLine(const OxProperty& property, int indent)
{
    const auto* numeric = qobject_cast<const OxNumericProperty*>(&property);
    if (!numeric)
        return;
    if (const OxTexture* map = numeric->getMapValue()) {
        m_script.addLine(
            QStringLiteral("target.setMappedPropertyKeys( %1, [%2],").arg(quoted(property.getName()), keyList(property)), indent);
        const QString path = oxApp->getContentMgr()->getRelativePath(map->getFilename(), true);
        m_script.addLine(QStringLiteral("%1 );").arg(quoted(path)), indent + 1);
        return;
    }
    m_script.addLine(QStringLiteral("target.setPropertyKeys( %1, [%2] );").arg(quoted(property.getName()), keyList(property)),
                     indent);
}

QString OxWarpenPresetWriter::keyList(const OxProperty& property)
{
    const auto* numeric = qobject_cast<const OxNumericProperty*>(&property);
    if (!numeric)
        return QString();
    const auto* colourProperty = qobject_cast<const OxColorProperty*>(&property);
    const auto* floatProperty = qobject_cast<const OxFloatProperty*>(&property);
    const auto* intProperty = qobject_cast<const OxIntProperty*>(&property);
    // Without keys the value stands for itself: a value set without a key
    // (a moved deformer) must come back as it was, not as the default.
    if (numeric->getNumKeys() == 0) {
        if (floatProperty)
            return QStringLiteral("0, %1").arg(real(floatProperty->getValue()));
        if (colourProperty)
            return QStringLiteral("0, %1").arg(colour(colourProperty->getColorValue()));
        if (intProperty)
            return QStringLiteral("0, %1").arg(intProperty->getValue());
        return QString();
    }
    QStringList pairs;
    for (int i = 0; i < numeric->getNumKeys(); ++i) {
        const QString time = QString::number(numeric->getKeyTime(i));
        if (floatProperty)
            pairs << QStringLiteral("%1, %2").arg(time, real(floatProperty->getKeyValue(i)));
        else if (colourProperty)
            pairs << QStringLiteral("%1, %2").arg(time, colour(colourProperty->getColorValue()));
        else if (intProperty)
            pairs << QStringLiteral("%1, %2").arg(time).arg(intProperty->getKeyValue(i));
        else
            pairs << QString();
    }
    return pairs.join(QStringLiteral(", "));
}
