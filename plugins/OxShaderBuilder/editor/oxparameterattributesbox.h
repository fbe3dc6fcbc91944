#pragma once

#include <QWidget>

class ParameterAttributeGroupBox;
class QHBoxLayout;
class ShaderAttributeGroupBox;
class TParameterBlock;
class TShaderOutput;

// The fields of one user parameter: the property side on the left, the
// shader side on the right, the property class and the type kept fitting
// each other.
class OxParameterAttributesBox : public QWidget {
    Q_OBJECT
public:
    explicit OxParameterAttributesBox(QWidget* parent = nullptr);

    ParameterAttributeGroupBox* propertyBox() const { return m_property; }
    ShaderAttributeGroupBox* shaderBox() const { return m_shader; }
    TParameterBlock* parameterBlock() const { return m_block; }
    void setParameterBlock(TParameterBlock* block) { m_block = block; }

    QString getPropertyName() const;
    void setPropertyName(const QString& text);
    QString getPropertyLabel() const;
    void setPropertyLabel(const QString& text);
    QString getPropertyClass() const;
    void setPropertyClass(const QString& text);
    QString getPropertyGroup() const;
    QString getPropertyRange() const;
    QString getPropertyValue() const;
    QString getMapChoice() const;
    void setMapChoice(const QString& text);
    QString getStorageModifier() const;
    QString getShaderType() const;
    QString getVariableName() const;
    void setVariableName(const QString& text);
    QString getDefaultValue() const;
    void setDefaultValue(const QString& text);

    // Writes every field into `parameter`, an output of `block`.
    void applyToParameter(TShaderOutput* parameter, TParameterBlock* block);

public slots:
    // Fits the type to the class the user chose.
    void propertyClassChanged(QString classText);
    // Fits the class to the type the user chose.
    void shaderTypeChanged(QString typeText);

private:
    void applyMapping(TShaderOutput* parameter, TParameterBlock* block);
    void applyStorageAndFlags(TShaderOutput* parameter);

    ParameterAttributeGroupBox* m_property;
    ShaderAttributeGroupBox* m_shader;
    TParameterBlock* m_block = nullptr;
    // Set while one side is changed for the other, so that the change is not answered.
    bool busy = false;
    QHBoxLayout* m_layout;
};
