/*
 * A form widget whose child widgets are public, so surrounding code can read the entered values
 * directly; it keeps no pointer to the parameter it showed.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class TShaderOutput;

// The shader side of a user parameter: how the shader declares it.
class ShaderAttributeGroupBox : public QWidget {
    Q_OBJECT
public:
    explicit ShaderAttributeGroupBox(QWidget* parent = nullptr);

    void clearFields();
    void loadFrom(const TShaderOutput* parameter, bool enableAll);

    // Declared before the layout because the constructor builds the layout on this group box and
    // members are initialized in declaration order.
    QGroupBox* m_shaderAttributesGroupBox;
    QGridLayout* m_shaderAttributesLayout;
    QLabel* m_shaderVariableTypeLabel;
    QComboBox* m_shaderTypeModifier;
    QComboBox* m_shaderType;
    QLabel* m_shaderVariableLabel;
    QLineEdit* m_shaderVariableName;
    QLabel* m_shaderDefaultValueLabel;
    QStackedWidget* m_shaderWidgetStack;
    QWidget* m_shaderDefaultValueSingle;
    QLineEdit* m_shaderDefaultValue;
    QCheckBox* m_shaderRenderTimeOnly;
    QCheckBox* m_shaderDeferredDeclaration;

signals:
    // Sent from classChanged() with the text of the chosen type, not its index.
    void shaderTypeChanged(QString typeText);

public slots:
    // The user chose a type.
    void classChanged(int which);
};
