#pragma once

#include "oxnumericproperty.h"

#include <cmath>

// An integer property; base of the boolean, enumeration and colour kinds.
class OXCORE_EXPORT OxIntProperty : public OxNumericProperty {
    Q_OBJECT
public:
    explicit OxIntProperty(const QString& name = QString(), bool canAnimate = false, bool isUserProperty = false, int value = 0);

    QString getWidgetClass() const override;

    Q_INVOKABLE int getValue() const { return toInt(getDoubleValue()); }
    int getValue(OxTime time) const { return toInt(getDoubleValue(time)); }
    Q_INVOKABLE int getRawValue() const { return toInt(getRawDoubleValue()); }
    Q_INVOKABLE void setValue(int value) { setDoubleValue(value); }
    // Places a key at `time`.
    Q_INVOKABLE void setValue(OxTime time, int value, int interpolation = OxPropertyKey::Linear)
    {
        setDoubleValue(time, value, interpolation);
    }
    // The value the property would take when set to `value`.
    Q_INVOKABLE int adjustValue(int value) const { return toInt(constrain(value)); }
    Q_INVOKABLE int getMin() const { return toInt(getMinDouble()); }
    Q_INVOKABLE int getMax() const { return toInt(getMaxDouble()); }
    bool getMinMax(int& min, int& max) const;
    Q_INVOKABLE void setMinMax(int min, int max) { setMinMaxDouble(min, max); }
    Q_INVOKABLE int getDefaultValue() const { return toInt(getDefaultDoubleValue()); }
    Q_INVOKABLE void setDefaultValue(int value) { setDefaultDoubleValue(value); }
    Q_INVOKABLE int getKeyValue(int index) const { return toInt(getKeyDoubleValue(index)); }

protected:
    double restrict(double value) const override { return std::round(value); }

private:
    // A stored value may be any double a file held: it reads saturated to the
    // int range, and NaN as 0.
    static int toInt(double value);
};
