/*
 * Builds the state that input and output ports share and turns types and property classes into
 * names and back. The constructor derives the label, property class and default value from the
 * name and type, but later changes to the type do not update them. Generated variable names come
 * from one counter shared by the whole process.
 */
#include "tshaderinoutbase.h"

#include "tshaderkeys.h"
#include "tshaderoutput.h"

qint32 variableCounter = 0;

namespace {

// Normals, points and vectors fall to the default and get no property class, though they do have a
// default value.
qint32 propertyClassOfType(qint32 type)
{
    switch (type) {
    case RslType::Float:
        return PropertyClass::Float;
    case RslType::Color:
        return PropertyClass::Color;
    case RslType::String:
        return PropertyClass::String;
    case RslType::Texture:
    case RslType::Environment:
        return PropertyClass::Image;
    default:
        return PropertyClass::None;
    }
}

} // namespace

// Strings and textures get a text of two quote characters, an empty literal in shader code, which
// differs from the empty QString of types without a default.
QString defaultValueOfType(qint32 type)
{
    switch (type) {
    case RslType::Float:
        return QStringLiteral("0.0");
    case RslType::Color:
    case RslType::Normal:
    case RslType::Point:
    case RslType::Vector:
        return QStringLiteral("%1( 0, 0, 0 )").arg(QLatin1String(rslTypeName(type)));
    case RslType::String:
    case RslType::Texture:
    case RslType::Environment:
        return QStringLiteral("\"\"");
    default:
        return QString();
    }
}

TShaderInOutBase::TShaderInOutBase(TShaderBlock* owner, const QString& name, qint32 type, quint32 flags, qint32 mappingMode,
                                   const QString& mapVariable)
    : owner(owner), label(name), propertyClass(propertyClassOfType(type)), mappingMode(mappingMode), mapVariable(mapVariable),
      type(type), defaultValue(defaultValueOfType(type)), name(name), flags(flags)
{
    // The parameter hides the member of the same name, so this-> is needed to change the stored
    // mode.
    if (mappingMode == MappingMode::Mapped) {
        this->mappingMode = MappingMode::None;
        this->flags |= PortFlag::Mapped;
    }
    // The combined mask matches when either flag is set.
    if (hasFlag(PortFlag::GlobalVariable | PortFlag::MacroVariable))
        variable = name;
}

TShaderInOutBase::~TShaderInOutBase() = default;

void TShaderInOutBase::setName(const QString& newName)
{
    // The label must be compared before the name changes, or it would never match the old name.
    if (label == name)
        label = newName;
    name = newName;
}

void TShaderInOutBase::setTypeName(const QString& typeName)
{
    type = RslType::None;
    for (qint32 id = 1; id < RslType::Count; ++id)
        if (typeName == QLatin1String(rslTypeName(id)))
            type = id;
}

void TShaderInOutBase::setPropertyClassName(const QString& className)
{
    propertyClass = PropertyClass::None;
    for (qint32 id = 1; id < PropertyClass::Count; ++id)
        if (className == QLatin1String(propertyClassName(id)))
            propertyClass = id;
}

QString TShaderInOutBase::getPropertyClassName() const
{
    return QLatin1String(propertyClassName(propertyClass));
}

// Each prefix goes in front of the last, so a varying color output gives "output varying color".
// Uniform wins if both flags are set. As a parameter, an output gets "output" only with the
// OutputArgument flag.
QString TShaderInOutBase::getTypeDeclaration(bool withQualifiers, bool asParameter) const
{
    QString declaration = QLatin1String(rslTypeName(type));
    if (!withQualifiers)
        return declaration;
    if (hasFlag(PortFlag::Uniform))
        declaration.prepend(QLatin1String("uniform "));
    else if (hasFlag(PortFlag::Varying))
        declaration.prepend(QLatin1String("varying "));
    const bool isOutput = dynamic_cast<const TShaderOutput*>(this) != nullptr;
    if (!asParameter && isOutput)
        declaration.prepend(QLatin1String("output "));
    else if (hasFlag(PortFlag::OutputArgument))
        declaration.prepend(isOutput ? QLatin1String("output ") : QLatin1String("inout "));
    return declaration;
}

// After a reset the names run V0, V1, V2, so they are unique only until the next reset.
QString newVariableName()
{
    return QStringLiteral("V%1").arg(variableCounter++);
}
