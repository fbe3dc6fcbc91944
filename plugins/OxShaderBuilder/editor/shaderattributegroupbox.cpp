/*
 * Builds the form for a user parameter's storage modifier, type, variable, default value and two
 * flags, and fills it from a parameter output. The constructor sets up the widgets and their
 * choices; loadFrom() then shows a parameter and clearFields() puts back neutral values. Data
 * flows one way here: nothing is written back to the parameter, so edits live only in the widgets.
 * A type picked by the user leaves as shaderTypeChanged(), while a type set by code raises no such
 * signal.
 */
#include "shaderattributegroupbox.h"

#include "editorforms.h"
#include "parameterattributerules.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

using editorforms::named;

// Labels and fields are created without a parent; the layouts and the stack adopt them below, so a
// new widget must be added to one of these to be deleted with the form.
ShaderAttributeGroupBox::ShaderAttributeGroupBox(QWidget* parent)
    : QWidget(parent), m_shaderAttributesGroupBox(named(new QGroupBox, "m_shaderAttributesGroupBox")),
      m_shaderAttributesLayout(named(new QGridLayout(m_shaderAttributesGroupBox), "m_shaderAttributesLayout")),
      m_shaderVariableTypeLabel(named(new QLabel, "m_shaderVariableTypeLabel")),
      m_shaderTypeModifier(named(new QComboBox, "m_shaderTypeModifier")), m_shaderType(named(new QComboBox, "m_shaderType")),
      m_shaderVariableLabel(named(new QLabel, "m_shaderVariableLabel")),
      m_shaderVariableName(named(new QLineEdit, "m_shaderVariableName")),
      m_shaderDefaultValueLabel(named(new QLabel, "m_shaderDefaultValueLabel")),
      m_shaderWidgetStack(named(new QStackedWidget, "m_shaderWidgetStack")),
      m_shaderDefaultValueSingle(named(new QWidget, "m_shaderDefaultValueSingle")),
      m_shaderDefaultValue(named(new QLineEdit, "m_shaderDefaultValue")),
      m_shaderRenderTimeOnly(named(new QCheckBox, "m_shaderRenderTimeOnly")),
      m_shaderDeferredDeclaration(named(new QCheckBox, "m_shaderDeferredDeclaration"))
{
    editorforms::fillWithGroup(this, m_shaderAttributesGroupBox, m_shaderAttributesLayout);

    m_shaderAttributesGroupBox->setTitle(tr("Shader Attributes :"));
    m_shaderVariableTypeLabel->setText(tr("Type:"));
    // These texts double as lookup keys: loadFrom() searches them for the answer of
    // storageModifierOf(), so rewording or translating one here alone would leave its parameters
    // without a selection.
    m_shaderTypeModifier->addItems({QStringLiteral("default"), QStringLiteral("varying"), QStringLiteral("uniform"),
                                    QStringLiteral("output"), QStringLiteral("output varying"),
                                    QStringLiteral("output uniform")});
    // Bare type names, matched against getTypeDeclaration(false, false); a type missing from the
    // list gives index -1 and an empty choice.
    m_shaderType->addItems({QStringLiteral("float"), QStringLiteral("string"), QStringLiteral("point"), QStringLiteral("vector"),
                            QStringLiteral("normal"), QStringLiteral("color"), QStringLiteral("environment"),
                            QStringLiteral("texture")});
    m_shaderVariableLabel->setText(tr("Variable:"));
    // The validator restrains typing only: setText() in loadFrom() shows a stored name whatever
    // its characters. It belongs to the line edit and is deleted with it.
    m_shaderVariableName->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[A-Za-z0-9_]+$"), Qt::CaseSensitive), m_shaderVariableName));
    m_shaderDefaultValueLabel->setText(tr("Default:"));
    m_shaderRenderTimeOnly->setText(tr("RenderTime Script"));
    m_shaderDeferredDeclaration->setText(tr("Deferred Declaration"));
    auto* page = new QVBoxLayout(m_shaderDefaultValueSingle);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_shaderDefaultValue);
    m_shaderWidgetStack->addWidget(m_shaderDefaultValueSingle);

    m_shaderAttributesLayout->addWidget(m_shaderVariableTypeLabel, 0, 0);
    m_shaderAttributesLayout->addWidget(m_shaderTypeModifier, 0, 1);
    m_shaderAttributesLayout->addWidget(m_shaderType, 0, 2);
    m_shaderAttributesLayout->addWidget(m_shaderVariableLabel, 1, 0);
    m_shaderAttributesLayout->addWidget(m_shaderVariableName, 1, 1, 1, 2);
    m_shaderAttributesLayout->addWidget(m_shaderDefaultValueLabel, 2, 0);
    m_shaderAttributesLayout->addWidget(m_shaderWidgetStack, 2, 1, 1, 2);
    m_shaderAttributesLayout->addWidget(m_shaderRenderTimeOnly, 3, 1, 1, 2);
    m_shaderAttributesLayout->addWidget(m_shaderDeferredDeclaration, 4, 1, 1, 2);

    m_shaderTypeModifier->setWhatsThis(tr("The type modifier of the shader parameter."));
    m_shaderType->setWhatsThis(tr("The type of the shader parameter."));
    m_shaderVariableName->setWhatsThis(tr("The name of the variable for the shader parameter."));
    m_shaderDefaultValue->setWhatsThis(tr("The default value of the shader parameter. This value must be compatible with the "
                                          "chosen shader parameter type."));
    m_shaderRenderTimeOnly->setWhatsThis(tr("Indicates whether the value of the associated property is passed directly to "
                                            "the shader parameter or is intended to be processed by a RenderTime script."));
    m_shaderDeferredDeclaration->setWhatsThis(
        tr("Indicates whether the shader parameter is explicitly declared or declared by a RenderTime script."));

    // activated() fires for the user's choice, even of the type already shown, but not for
    // setCurrentIndex(), so loading or clearing the form sends no shaderTypeChanged(). QOverload
    // picks the int form of a signal that also exists with a QString.
    connect(m_shaderType, QOverload<int>::of(&QComboBox::activated), this, &ShaderAttributeGroupBox::classChanged);
}

void ShaderAttributeGroupBox::classChanged(int)
{
    emit shaderTypeChanged(m_shaderType->currentText());
}

void ShaderAttributeGroupBox::clearFields()
{
    // Only values are reset; the enabled states stay as the last loadFrom() left them.
    m_shaderVariableName->clear();
    m_shaderDefaultValue->clear();
    m_shaderTypeModifier->setCurrentIndex(m_shaderTypeModifier->findText(QStringLiteral("default")));
    m_shaderType->setCurrentIndex(m_shaderType->findText(QStringLiteral("float")));
    m_shaderRenderTimeOnly->setChecked(false);
    m_shaderDeferredDeclaration->setChecked(false);
}

void ShaderAttributeGroupBox::loadFrom(const TShaderOutput* parameter, bool enableAll)
{
    m_shaderVariableName->setText(parameter->variable);
    m_shaderDefaultValue->setText(parameter->defaultValue);
    // findText() compares whole texts and heeds case, so "output varying" is not taken for
    // "output" or "varying".
    m_shaderTypeModifier->setCurrentIndex(m_shaderTypeModifier->findText(storageModifierOf(parameter->flags)));
    m_shaderType->setCurrentIndex(m_shaderType->findText(parameter->getTypeDeclaration(false, false)));
    m_shaderDeferredDeclaration->setChecked(parameter->hasFlag(PortFlag::Deferred));
    m_shaderRenderTimeOnly->setChecked(parameter->hasFlag(PortFlag::RenderTime));
    // A locked parameter has its type, modifier and variable fields disabled unless enableAll is
    // set; the enabled state of the default value and both check boxes is not touched here.
    const bool enabled = enableAll || !isLockedParameter(parameter);
    m_shaderType->setEnabled(enabled);
    m_shaderTypeModifier->setEnabled(enabled);
    m_shaderVariableName->setEnabled(enabled);
}
