/*
 * Turns the parameter ports of a shader definition into script statements that create properties.
 * buildParameterLines collects the ports, lineBuilderFor picks a builder from port type and
 * property class, and the builder passes its value arguments to mappableStatement or
 * plainStatement, which put the shared pieces around them. The argument helpers return text with
 * its commas already placed, so each piece has to fit the one that follows it. The result depends
 * on the port and the prefix alone; no state is kept between calls.
 */
#include "shaderpropertylines.h"

#include "scriptliteral.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vdshaderdef.h"

#include <QList>
#include <QStringList>

namespace {

// Besides being written into statements, this text is what lineBuilderFor compares with to detect
// an unbound parameter. Bound variables come as quoted literals, so a variable that is itself
// named undefined still counts as bound.
const QString undefinedText = QStringLiteral("undefined");

// Values, range and group are read through this cast. An input port gives null, and the callers
// then fall back to undefined arguments or the default group.
const TShaderOutput* asParameterOutput(const TShaderInOutBase* port)
{
    return dynamic_cast<const TShaderOutput*>(port);
}

// The stored value text followed by ", ", or "undefined, " when there is none.
QString valueArgument(const TShaderInOutBase* port)
{
    const TShaderOutput* output = asParameterOutput(port);
    return output && !output->values.isEmpty() ? output->values + QStringLiteral(", ") : QStringLiteral("undefined, ");
}

// Joins with an underscore: prefix "Volume" and name "density" give Volume_density.
QString prefixedName(const QString& prefix, const TShaderInOutBase* port)
{
    return prefix.isEmpty() ? port->name : prefix + QLatin1Char('_') + port->name;
}

// The minimum, maximum and default of a Float or Int property, then the
// clamped flag: clamped only for a range of exactly two pieces.
QString rangeArguments(const TShaderInOutBase* port)
{
    QString text = QStringLiteral("undefined, undefined, undefined, ");
    bool clamped = false;
    if (const TShaderOutput* output = asParameterOutput(port)) {
        // Range "0..1" with value "1" gives "0, 1, 1, undefined, true". A one-sided range such as
        // "..5" leaves a single piece once empty parts are skipped, so both limits become
        // undefined and the clamped flag false.
        const QStringList pieces = output->range.split(QStringLiteral(".."), Qt::SkipEmptyParts);
        clamped = pieces.size() == 2;
        text = clamped ? pieces[0] + QStringLiteral(", ") + pieces[1] + QStringLiteral(", ")
                       : QStringLiteral("undefined, undefined, ");
        text += valueArgument(port);
    }
    return text + QStringLiteral("undefined, ") + (clamped ? QStringLiteral("true") : QStringLiteral("false"));
}

// Gives the item list, then the default value. Items are escaped one by one into a script array,
// so Off and On become [ "Off", "On" ]; without items a single undefined takes the array's place,
// which keeps the argument count the same. The default goes in as stored, without escaping.
QString enumArguments(const TShaderInOutBase* port)
{
    const TShaderOutput* output = asParameterOutput(port);
    if (!output)
        return QStringLiteral("undefined, undefined");
    QStringList items;
    TShaderOutput::getRangeItems(port, items);
    QStringList literals;
    for (const QString& item : qAsConst(items))
        literals << scriptStringLiteral(item);
    const QString itemArgument = literals.isEmpty()
                                     ? QStringLiteral("undefined, ")
                                     : QStringLiteral("[ ") + literals.join(QStringLiteral(", ")) + QStringLiteral(" ], ");
    return itemArgument + (output->values.isEmpty() ? undefinedText : output->values);
}

// Three arguments: the value, the range text as stored, and the open mode. Here the range is one
// script expression and is not split at "..".
QString fileArguments(const TShaderInOutBase* port)
{
    QString text = QStringLiteral("undefined, undefined, ");
    if (const TShaderOutput* output = asParameterOutput(port))
        text = valueArgument(port) +
               (output->range.isEmpty() ? QStringLiteral("undefined, ") : output->range + QStringLiteral(", "));
    return text + QStringLiteral("OxFileProperty.FileOpen");
}

// The pieces are filled in one pass, so a piece that holds "%1" stays as it is.
QString mappableStatement(const QString& function, const QString& prefix, const TShaderInOutBase* port, const QString& values)
{
    return QStringLiteral("%1%2( %3, %4, %5, %6, %7, %8 );%9")
        .arg(propertyLinePrefix(port), function, propertyGroupLiteral(prefix, port), propertyNameLiteral(prefix, port, false),
             propertyLabelLiteral(prefix, port), shaderVariableLiteral(port), values, mappingArguments(port),
             propertyLineTrailer(prefix, port));
}

// Has no mapping arguments, so the closing parenthesis comes right after `values`; that text must
// therefore end without a comma.
QString plainStatement(const QString& function, const QString& prefix, const TShaderInOutBase* port, const QString& values)
{
    return QStringLiteral("%1%2( %3, %4, %5, %6, %7 );%8")
        .arg(propertyLinePrefix(port), function, propertyGroupLiteral(prefix, port), propertyNameLiteral(prefix, port, false),
             propertyLabelLiteral(prefix, port), shaderVariableLiteral(port), values, propertyLineTrailer(prefix, port));
}

using LineBuilder = QString (*)(const QString&, const TShaderInOutBase*);

// Null for any class outside these four. lineBuilderFor relies on that twice: as its own result
// for Float ports and as a test for Color ports.
LineBuilder numericLineBuilder(qint32 propertyClass)
{
    switch (propertyClass) {
    case PropertyClass::Float:
        return floatPropertyLine;
    case PropertyClass::Bool:
        return boolPropertyLine;
    case PropertyClass::Enum:
        return enumPropertyLine;
    case PropertyClass::Int:
        return intPropertyLine;
    default:
        return nullptr;
    }
}

LineBuilder textLineBuilder(qint32 propertyClass)
{
    switch (propertyClass) {
    case PropertyClass::Image:
        return imagePropertyLine;
    case PropertyClass::String:
        return stringPropertyLine;
    case PropertyClass::File:
        return filePropertyLine;
    default:
        return nullptr;
    }
}

// The builder of the port's statement; null when its type and class give none.
LineBuilder lineBuilderFor(const TShaderInOutBase* port)
{
    switch (port->type) {
    case RslType::Float:
        return numericLineBuilder(port->propertyClass);
    case RslType::Color:
        if (port->propertyClass == PropertyClass::Color)
            return colorPropertyLine;
        if (!numericLineBuilder(port->propertyClass))
            return nullptr;
        // A Color port with a numeric class keeps that class's statement only while it is bound to
        // a shader variable. When shaderVariableLiteral gives undefined, a color property is
        // written instead.
        return shaderVariableLiteral(port) != undefinedText ? numericLineBuilder(port->propertyClass) : colorPropertyLine;
    case RslType::String:
    case RslType::Texture:
    case RslType::Environment:
        return textLineBuilder(port->propertyClass);
    default:
        return nullptr;
    }
}

} // namespace

QString buildParameterLines(VDShaderDef& definition, qint32 rootKind, const QString& prefix)
{
    QList<TShaderInOutBase*> ports;
    definition.collectDefinitionParameters(ports, rootKind);
    QString text;
    for (const TShaderInOutBase* port : qAsConst(ports)) {
        // Ports flagged Mapped get no statement of their own; a map's name reaches the script
        // through mapVariable in mappingArguments.
        if (port->hasFlag(PortFlag::Mapped))
            continue;
        // A port whose type and class have no builder is passed over silently, so a new property
        // class also needs a case in the builder choice above.
        if (const LineBuilder builder = lineBuilderFor(port))
            text += builder(prefix, port);
    }
    return text;
}

QString floatPropertyLine(const QString& prefix, const TShaderInOutBase* port)
{
    // rangeArguments ends at the clamped flag without a comma, hence the comma at the front here.
    // Range "0..1", value "1" and no Percent flag give "0, 1, 1, undefined, true, false".
    const QString percent = port->hasFlag(PortFlag::Percent) ? QStringLiteral(", true") : QStringLiteral(", false");
    return mappableStatement(QStringLiteral("addFloatProperty"), prefix, port, rangeArguments(port) + percent);
}

QString intPropertyLine(const QString& prefix, const TShaderInOutBase* port)
{
    return mappableStatement(QStringLiteral("addIntProperty"), prefix, port, rangeArguments(port));
}

QString enumPropertyLine(const QString& prefix, const TShaderInOutBase* port)
{
    return plainStatement(QStringLiteral("addEnumProperty"), prefix, port, enumArguments(port));
}

QString boolPropertyLine(const QString& prefix, const TShaderInOutBase* port)
{
    // valueArgument ends in a comma and a space, so one more argument has to follow it.
    return plainStatement(QStringLiteral("addBoolProperty"), prefix, port, valueArgument(port) + undefinedText);
}

QString colorPropertyLine(const QString& prefix, const TShaderInOutBase* port)
{
    return mappableStatement(QStringLiteral("addColorProperty"), prefix, port, valueArgument(port) + undefinedText);
}

QString imagePropertyLine(const QString& prefix, const TShaderInOutBase* port)
{
    return plainStatement(QStringLiteral("addImageProperty"), prefix, port, undefinedText);
}

QString stringPropertyLine(const QString& prefix, const TShaderInOutBase* port)
{
    // The value is the last argument here, so valueArgument with its trailing comma would not fit.
    const TShaderOutput* output = asParameterOutput(port);
    return plainStatement(QStringLiteral("addStringProperty"), prefix, port,
                          output && !output->values.isEmpty() ? output->values : undefinedText);
}

QString filePropertyLine(const QString& prefix, const TShaderInOutBase* port)
{
    return plainStatement(QStringLiteral("addFileProperty"), prefix, port, fileArguments(port));
}

// A hidden property is kept in oProperty because propertyLineTrailer then calls setHidden on that
// variable. Both test the same flag and must change together.
QString propertyLinePrefix(const TShaderInOutBase* port)
{
    return port->hasFlag(PortFlag::Hidden) ? QStringLiteral("\tvar oProperty = ") : QStringLiteral("\t");
}

// Prefix and group are joined with a bar: "Volume" and "Light" give "Volume|Light". The default
// group is used without the prefix.
QString propertyGroupLiteral(const QString& prefix, const TShaderInOutBase* port)
{
    const TShaderOutput* output = asParameterOutput(port);
    if (!output || output->group.isEmpty())
        return QStringLiteral("\"Shader Builder\"");
    return scriptStringLiteral(prefix.isEmpty() ? output->group : prefix + QLatin1Char('|') + output->group);
}

// The name is escaped before the closing quote is cut off, so a suffix appended later must need no
// escaping and must bring its own quote.
QString propertyNameLiteral(const QString& prefix, const TShaderInOutBase* port, bool open)
{
    QString literal = scriptStringLiteral(prefixedName(prefix, port));
    if (open)
        literal.chop(1);
    return literal;
}

// An empty label falls back to the prefixed name, while a label that is set is used without the
// prefix.
QString propertyLabelLiteral(const QString& prefix, const TShaderInOutBase* port)
{
    return port->label.isEmpty() ? propertyNameLiteral(prefix, port, false) : scriptStringLiteral(port->label);
}

// RenderTime ports are unbound outright. A Deferred output is unbound when nothing is connected to
// it or when it feeds only render-time blocks, and a Deferred input when no output is connected to
// it. Every other port gives its variable as a quoted literal.
QString shaderVariableLiteral(const TShaderInOutBase* port)
{
    if (port->hasFlag(PortFlag::RenderTime))
        return undefinedText;
    if (port->hasFlag(PortFlag::Deferred)) {
        if (const TShaderOutput* output = asParameterOutput(port)) {
            if (output->connectedInputs.isEmpty() || output->feedsOnlyRenderTimeBlocks())
                return undefinedText;
        } else if (const auto* input = dynamic_cast<const TShaderInput*>(port); input && !input->connectedOutput) {
            return undefinedText;
        }
    }
    return scriptStringLiteral(port->variable);
}

// Four arguments: can map, must map, the map's name and a closing undefined. CanMap with map
// "DiffuseValueMap" gives true, false, "DiffuseValueMap", undefined; a port that takes no map gets
// the four fixed values.
QString mappingArguments(const TShaderInOutBase* port)
{
    if (port->mappingMode != MappingMode::CanMap && port->mappingMode != MappingMode::MustMap)
        return QStringLiteral("false, false, undefined, undefined");
    const QString mustMap = port->mappingMode == MappingMode::MustMap ? QStringLiteral("true, ") : QStringLiteral("false, ");
    const QString mapToken = port->mapVariable.isEmpty() ? QStringLiteral("undefined, ")
                                                         : scriptStringLiteral(port->mapVariable) + QStringLiteral(", ");
    return QStringLiteral("true, ") + mustMap + mapToken + undefinedText;
}

// Text placed after the statement's closing semicolon. It ends the line, so the statement formats
// carry no line feed themselves.
QString propertyLineTrailer(const QString& prefix, const TShaderInOutBase* port)
{
    QString trailer;
    if (port->hasFlag(PortFlag::Hidden))
        trailer += QStringLiteral("\n\toProperty.setHidden( true );");
    if (port->type == RslType::Environment) {
        // An environment port gets a second, hidden float property with default 1. For a port
        // named "env" its name and label are both "env___envlatl"; the open literal lets the
        // format add that suffix and the closing quote.
        const QString openName = propertyNameLiteral(prefix, port, true);
        trailer +=
            QStringLiteral("\n\tvar oProperty_env = addFloatProperty( %1, %2___envlatl\", %3___envlatl\", undefined, undefined, "
                           "undefined, 1, false, false, false, false, undefined, undefined );\n")
                .arg(propertyGroupLiteral(prefix, port), openName, openName) +
            QStringLiteral("\toProperty_env.setHidden( true );");
    }
    return trailer + QLatin1Char('\n');
}
