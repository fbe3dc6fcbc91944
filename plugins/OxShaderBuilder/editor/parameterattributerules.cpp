/*
 * Keeps a parameter's property class and shader type compatible, and converts between storage
 * modifier texts and port flags. The two matching functions keep the present value when it fits
 * the other one and otherwise fall back to a default. Names are compared exactly, including case.
 */
#include "parameterattributerules.h"

#include "tshaderinoutbase.h"
#include "tshaderkeys.h"

#include <QStringList>

namespace {

// Built on the first call and shared by both matching functions. OxColorProperty is left out
// because its fallback type is color, not float.
const QStringList& valueClasses()
{
    static const QStringList classes{QStringLiteral("OxFloatProperty"), QStringLiteral("OxIntProperty"),
                                     QStringLiteral("OxEnumProperty"), QStringLiteral("OxBoolProperty")};
    return classes;
}

} // namespace

// For example, "OxIntProperty" keeps the type "color" but turns "point" into "float". "<None>" and
// unknown classes leave the type alone.
QString shaderTypeForClass(const QString& propertyClass, const QString& type)
{
    const bool numeric = type == QLatin1String("float") || type == QLatin1String("color");
    const bool textual =
        type == QLatin1String("texture") || type == QLatin1String("environment") || type == QLatin1String("string");
    if (valueClasses().contains(propertyClass))
        return numeric ? type : QStringLiteral("float");
    if (propertyClass == QLatin1String("OxColorProperty"))
        return numeric ? type : QStringLiteral("color");
    if (propertyClass == QLatin1String("OxStringProperty") || propertyClass == QLatin1String("OxFileProperty"))
        return textual ? type : QStringLiteral("string");
    if (propertyClass == QLatin1String("OxImageProperty"))
        return textual ? type : QStringLiteral("texture");
    return type;
}

// Not the inverse of shaderTypeForClass: "point" with "OxFloatProperty" is accepted here, while
// shaderTypeForClass would turn that "point" into "float".
QString propertyClassForType(const QString& type, const QString& propertyClass)
{
    const bool numericClass = valueClasses().contains(propertyClass) || propertyClass == QLatin1String("OxColorProperty") ||
                              propertyClass == QLatin1String("<None>");
    if (type == QLatin1String("float"))
        return numericClass ? propertyClass : QStringLiteral("OxFloatProperty");
    if (type == QLatin1String("color"))
        return numericClass ? propertyClass : QStringLiteral("OxColorProperty");
    if (type == QLatin1String("string")) {
        const bool textClass = propertyClass == QLatin1String("OxStringProperty") ||
                               propertyClass == QLatin1String("OxFileProperty") ||
                               propertyClass == QLatin1String("OxImageProperty") || propertyClass == QLatin1String("<None>");
        return textClass ? propertyClass : QStringLiteral("OxStringProperty");
    }
    // Even "<None>" is replaced here, unlike for the other types handled.
    if (type == QLatin1String("texture") || type == QLatin1String("environment"))
        return QStringLiteral("OxImageProperty");
    if (type == QLatin1String("point") || type == QLatin1String("vector") || type == QLatin1String("normal"))
        return numericClass ? propertyClass : QStringLiteral("<None>");
    return propertyClass;
}

QString storageModifierOf(quint32 flags)
{
    const quint32 outputVarying = PortFlag::OutputArgument | PortFlag::Varying;
    const quint32 outputUniform = PortFlag::OutputArgument | PortFlag::Uniform;
    // The pairs are tested before the single flags, which would match too and lose the "output"
    // part. Varying wins if Uniform is also set.
    if ((flags & outputVarying) == outputVarying)
        return QStringLiteral("output varying");
    if ((flags & outputUniform) == outputUniform)
        return QStringLiteral("output uniform");
    if (flags & PortFlag::Varying)
        return QStringLiteral("varying");
    if (flags & PortFlag::Uniform)
        return QStringLiteral("uniform");
    if (flags & PortFlag::OutputArgument)
        return QStringLiteral("output");
    return QStringLiteral("default");
}

// Reverses storageModifierOf for its six texts; "default" gives 0. The result holds storage flags
// only, so a caller has to preserve a port's other flags itself.
quint32 storageFlagsOf(const QString& modifier)
{
    quint32 flags = modifier.startsWith(QLatin1String("output")) ? quint32(PortFlag::OutputArgument) : 0u;
    if (modifier.endsWith(QLatin1String("varying")))
        flags |= PortFlag::Varying;
    else if (modifier.endsWith(QLatin1String("uniform")))
        flags |= PortFlag::Uniform;
    return flags;
}

// loadFrom uses this to decide whether name and class can be edited. `parameter` must not be null.
bool isLockedParameter(const TShaderInOutBase* parameter)
{
    return parameter->hasFlag(PortFlag::GlobalVariable | PortFlag::Fixed);
}
