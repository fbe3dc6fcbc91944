/*
 * Puts a boolean face on an integer property: writes store 1 or 0, and reads treat any nonzero
 * value as true.
 */
#pragma once

#include "oxintproperty.h"

// An on/off property, stored as the integer 0 or 1.
class OXCORE_EXPORT OxBoolProperty : public OxIntProperty {
    Q_OBJECT
public:
    explicit OxBoolProperty(const QString& name = QString(), bool canAnimate = false, bool isUserProperty = false,
                            bool value = false);

    QString getWidgetClass() const override;
    Q_INVOKABLE bool getBoolValue() const { return getValue() != 0; }
    Q_INVOKABLE void setBoolValue(bool value) { setValue(value ? 1 : 0); }

protected:
    // A value part way between off and on has no meaning, so keys are not blended.
    bool interpolatesKeys() const override { return false; }
};
