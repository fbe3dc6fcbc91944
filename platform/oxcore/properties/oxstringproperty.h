/*
 * Declares a property holding a text and a default text, built on the undo, saving and settings
 * hooks of OxProperty. It is constructed as not animatable, and its undo state is the plain text.
 */
#pragma once

#include "oxproperty.h"

// A text property.
class OXCORE_EXPORT OxStringProperty : public OxProperty {
    Q_OBJECT
public:
    explicit OxStringProperty(const QString& name = QString(), bool isUserProperty = false);

    QString getWidgetClass() const override;
    Q_INVOKABLE QString getValue() const { return m_value; }
    Q_INVOKABLE QString getStringValue() const { return m_value; }
    Q_INVOKABLE void setValue(const QString& value);
    Q_INVOKABLE QString getDefaultValue() const { return m_default; }
    // Changes neither the current value nor the undo history, and emits no signal.
    Q_INVOKABLE void setDefaultValue(const QString& value) { m_default = value; }

    void getAttributes(OxPropertySettings* settings) const override;
    void setAttributes(const OxPropertySettings* settings) override;
    // Covers the value only; the default is not restored by undo or copied by copyValueFrom.
    QVariant getUndoState() const override { return m_value; }
    void setUndoState(const QVariant& state) override;
    OX_SAVES_SECTIONS

    enum StringSection : short { SectionString = 40 };

private:
    QString m_value;
    QString m_default;
};
