#pragma once

#include <QString>
#include <QtGlobal>

class TShaderBlock;

// What input and output ports of a block share: type, names, display texts,
// flags and the attributes of the property a parameter output becomes. The
// fields are set directly by the code that edits, loads or generates.
class TShaderInOutBase {
public:
    // A mapping mode of 3 is stored as 0 with the flag Mapped.
    TShaderInOutBase(TShaderBlock* owner, const QString& name, qint32 type, quint32 flags, qint32 mappingMode,
                     const QString& mapVariable);
    virtual ~TShaderInOutBase();
    TShaderInOutBase(const TShaderInOutBase&) = delete;
    TShaderInOutBase& operator=(const TShaderInOutBase&) = delete;

    QString getName() const { return name; }
    QString getVariable() const { return variable; }
    QString getDefaultValue() const { return defaultValue; }
    bool hasFlag(quint32 flag) const { return (flags & flag) != 0; }

    // Renames the port; a label the user never changed follows the name.
    void setName(const QString& newName);
    // Unknown names give type 0 and property class 0.
    void setTypeName(const QString& typeName);
    void setPropertyClassName(const QString& className);
    QString getPropertyClassName() const;
    // The type's name with, on request, its "uniform"/"varying" and
    // "output"/"inout" prefixes.
    QString getTypeDeclaration(bool withQualifiers, bool asParameter) const;

    QString generatedName;
    TShaderBlock* owner;
    QString label;
    qint32 propertyClass;
    qint32 mappingMode;
    QString mapVariable;
    qint32 type;
    QString variable;
    QString defaultValue;
    QString name;
    quint32 flags;
    const TShaderInOutBase* copySource = nullptr;
};

// A port's default value by its type: "0.0", "color( 0, 0, 0 )", "\"\""...;
// empty for types without one.
QString defaultValueOfType(qint32 type);

// The process-wide counter of generated variable names; code generation sets
// it back to 0 before each run.
extern qint32 variableCounter;
// "V" and the counter, which then counts on.
QString newVariableName();
