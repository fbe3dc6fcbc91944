/*
 * Shows the property side and the shader side of one parameter next to each other and writes both
 * back into it. A class chosen on the left selects a fitting type on the right and the other way
 * round, with the busy flag stopping the second change from answering the first. The getters and
 * setters only reach into the two group boxes; nothing touches the parameter until
 * applyToParameter, which writes the texts, class and type first, then the mapping and last the
 * flags.
 */
#include "oxparameterattributesbox.h"

#include "oxstyle.h"
#include "parameterattributegroupbox.h"
#include "parameterattributerules.h"
#include "shaderattributegroupbox.h"
#include "tparameterblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

// A text that is not in the list leaves the selection as it was, so the setters built on this
// ignore unknown choices.
void selectText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

OxParameterAttributesBox::OxParameterAttributesBox(QWidget* parent)
    : QWidget(parent), m_property(new ParameterAttributeGroupBox), m_shader(new ShaderAttributeGroupBox),
      m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(OxStyle::customMetric(OxStyle::MarginMetric));
    m_layout->addWidget(m_property);
    m_layout->addWidget(m_shader);
    connect(m_property, &ParameterAttributeGroupBox::propertyClassChanged, this, &OxParameterAttributesBox::propertyClassChanged);
    connect(m_shader, &ShaderAttributeGroupBox::shaderTypeChanged, this, &OxParameterAttributesBox::shaderTypeChanged);
}

// The current type goes along with the class, so the rule can take it into account when choosing
// the type. Selecting that type may bring shaderTypeChanged, which returns at once while busy is
// set.
void OxParameterAttributesBox::propertyClassChanged(QString classText)
{
    if (busy)
        return;
    busy = true;
    selectText(m_shader->m_shaderType, shaderTypeForClass(classText, getShaderType()));
    busy = false;
}

// The mirror of propertyClassChanged, sharing its busy flag: whichever side the user changes first
// leads, and the other only follows.
void OxParameterAttributesBox::shaderTypeChanged(QString typeText)
{
    if (busy)
        return;
    busy = true;
    selectText(m_property->m_propertyClass, propertyClassForType(typeText, getPropertyClass()));
    busy = false;
}

QString OxParameterAttributesBox::getPropertyName() const
{
    return m_property->m_propertyName->text();
}

void OxParameterAttributesBox::setPropertyName(const QString& text)
{
    m_property->m_propertyName->setText(text);
}

QString OxParameterAttributesBox::getPropertyLabel() const
{
    return m_property->m_propertyLabel->text();
}

void OxParameterAttributesBox::setPropertyLabel(const QString& text)
{
    m_property->m_propertyLabel->setText(text);
}

QString OxParameterAttributesBox::getPropertyClass() const
{
    return m_property->m_propertyClass->currentText();
}

void OxParameterAttributesBox::setPropertyClass(const QString& text)
{
    selectText(m_property->m_propertyClass, text);
}

QString OxParameterAttributesBox::getPropertyGroup() const
{
    return m_property->m_propertyGroup->text();
}

QString OxParameterAttributesBox::getPropertyRange() const
{
    return m_property->m_propertyValueRange->text();
}

QString OxParameterAttributesBox::getPropertyValue() const
{
    return m_property->m_propertyValueSingle->text();
}

QString OxParameterAttributesBox::getMapChoice() const
{
    return m_property->m_propertyMapChoices->currentText();
}

void OxParameterAttributesBox::setMapChoice(const QString& text)
{
    selectText(m_property->m_propertyMapChoices, text);
}

QString OxParameterAttributesBox::getStorageModifier() const
{
    return m_shader->m_shaderTypeModifier->currentText();
}

QString OxParameterAttributesBox::getShaderType() const
{
    return m_shader->m_shaderType->currentText();
}

QString OxParameterAttributesBox::getVariableName() const
{
    return m_shader->m_shaderVariableName->text();
}

void OxParameterAttributesBox::setVariableName(const QString& text)
{
    m_shader->m_shaderVariableName->setText(text);
}

QString OxParameterAttributesBox::getDefaultValue() const
{
    return m_shader->m_shaderDefaultValue->text();
}

void OxParameterAttributesBox::setDefaultValue(const QString& text)
{
    m_shader->m_shaderDefaultValue->setText(text);
}

// The order matters: the old variable is kept before anything is overwritten, the label can fall
// back on the name just set, and the type must be in place before applyStorageAndFlags looks at
// it.
void OxParameterAttributesBox::applyToParameter(TShaderOutput* parameter, TParameterBlock* block)
{
    const QString oldVariable = parameter->variable;
    const QString name = getPropertyName();
    parameter->name = name.isEmpty() ? oldVariable : name;
    parameter->setPropertyClassName(getPropertyClass());
    parameter->range = getPropertyRange();
    const QString label = getPropertyLabel();
    // The name is already settled here, so with an empty label and the name "Roughness" the label
    // becomes "Roughness" too.
    parameter->label = label.isEmpty() ? parameter->name : label;
    parameter->group = getPropertyGroup();
    parameter->values = getPropertyValue();
    parameter->setTypeName(getShaderType());
    const QString variable = getVariableName();
    // Parameters mapped by this one name it by its variable.
    if (parameter->hasFlag(PortFlag::Mapped) && variable != oldVariable && block)
        block->renameMapVariable(oldVariable, variable);
    // Set only after the rename above, which needs the old and the new variable; the rename is
    // skipped when the variable stays the same or no block is given.
    parameter->variable = variable;
    parameter->defaultValue = getDefaultValue();
    applyMapping(parameter, block);
    applyStorageAndFlags(parameter);
}

// Without a block there is nothing to map to, and the parameter's mapping stays untouched. With
// the mappable group unchecked the mapping is cleared, and the map choice and the must-map box are
// not read.
void OxParameterAttributesBox::applyMapping(TShaderOutput* parameter, TParameterBlock* block)
{
    if (!block)
        return;
    if (!m_property->m_propertyMappableGroup->isChecked()) {
        block->clearMapVariable(parameter);
        return;
    }
    const QString choice = getMapChoice();
    block->setMapVariable(parameter, choice == QLatin1String("<None>") ? QString() : choice);
    // The mode is read after setMapVariable has run; a parameter whose mode is None then stays
    // unmapped, and the check box only decides between MustMap and CanMap for the others.
    if (parameter->mappingMode != MappingMode::None)
        parameter->mappingMode = m_property->m_propertyMustMap->isChecked() ? MappingMode::MustMap : MappingMode::CanMap;
}

void OxParameterAttributesBox::applyStorageAndFlags(TShaderOutput* parameter)
{
    const quint32 cleared = PortFlag::OutputArgument | PortFlag::Uniform | PortFlag::Varying | PortFlag::Hidden |
                            PortFlag::Percent | PortFlag::RenderTime | PortFlag::Deferred | 0x20000u;
    // Bits outside the mask keep their value, while those inside are rebuilt from the storage
    // choice and the check boxes, so an unchecked box removes its flag.
    quint32 flags = (parameter->flags & ~cleared) | storageFlagsOf(getStorageModifier());
    if (m_shader->m_shaderDeferredDeclaration->isChecked())
        flags |= PortFlag::Deferred;
    if (m_shader->m_shaderRenderTimeOnly->isChecked())
        flags |= PortFlag::RenderTime;
    if (m_property->m_propertyHidden->isChecked())
        flags |= PortFlag::Hidden;
    // Percent is given to a float only, judged by the type applyToParameter has just set; for
    // another type the checked box has no effect.
    if (m_property->m_propertyDisplayPercentage->isChecked() && parameter->type == RslType::Float)
        flags |= PortFlag::Percent;
    parameter->flags = flags;
}
