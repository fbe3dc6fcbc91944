#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class TShaderOutput;

// The property side of a user parameter: how the material shows it.
class ParameterAttributeGroupBox : public QWidget {
    Q_OBJECT
public:
    explicit ParameterAttributeGroupBox(QWidget* parent = nullptr);

    void clearFields();
    // Locked fields (flags GlobalVariable or Fixed) stay disabled unless `enableAll`.
    void loadFrom(const TShaderOutput* parameter, bool enableAll);
    // "<None>" and the variables of the outputs that may serve as the map of `current`.
    void fillMapChoices(const TShaderOutput* current, const QList<TShaderOutput*>& outputs);

    QGroupBox* m_propertyAttributesGroup;
    QGridLayout* m_propertyAttributesLayout;
    QLabel* m_nameLabel;
    QLineEdit* m_propertyName;
    QLabel* m_propertyLabelLabel;
    QLineEdit* m_propertyLabel;
    QLabel* m_propertyClassLabel;
    QComboBox* m_propertyClass;
    QLabel* m_propertyGroupLabel;
    QLineEdit* m_propertyGroup;
    QLabel* m_propertyRangeLabel;
    QLineEdit* m_propertyValueRange;
    QLabel* m_propertyValueLabel;
    QStackedWidget* m_propertyValueStack;
    QLineEdit* m_propertyValueSingle;
    QGroupBox* m_propertyMappableGroup;
    QGridLayout* m_propertyMappableGroupLayout;
    QLabel* m_propertyMapChoicesLabel;
    QComboBox* m_propertyMapChoices;
    QCheckBox* m_propertyMustMap;
    QCheckBox* m_propertyHidden;
    QCheckBox* m_propertyDisplayPercentage;

signals:
    void propertyClassChanged(QString newClassText);

public slots:
    // Enables the fields that the class uses.
    void propertyClassCurrentIndexChanged(QString text);
};
