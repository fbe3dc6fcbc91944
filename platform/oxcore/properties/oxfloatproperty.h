/*
 * Gives a float interface to the numeric property underneath, which stores, interpolates and
 * limits in double. Setters widen to double and getters narrow on the way out, so nothing is
 * stored here.
 */
#pragma once

#include "oxnumericproperty.h"

// A floating-point property (rotation channels hold degrees).
class OXCORE_EXPORT OxFloatProperty : public OxNumericProperty {
    Q_OBJECT
public:
    explicit OxFloatProperty(const QString& name = QString(), bool canAnimate = false, bool isUserProperty = false,
                             float value = 0.0f);

    QString getWidgetClass() const override;

    Q_INVOKABLE float getValue() const { return float(getDoubleValue()); }
    float getValue(OxTime time) const { return float(getDoubleValue(time)); }
    // Raw values come from the property's own value or keys, before a link, controllers or limits
    // take part.
    Q_INVOKABLE double getRawValue() const { return getRawDoubleValue(); }
    double getRawValue(OxTime time) const { return getRawDoubleValue(time); }
    // On an animatable property that already has keys this sets a key at the scene's current time.
    Q_INVOKABLE void setValue(float value) { setDoubleValue(value); }
    // Places a key at `time` (scripts call it with a time and a value).
    Q_INVOKABLE void setValue(OxTime time, float value, int interpolation = OxPropertyKey::Linear, float tension = 0,
                              float continuity = 0, float bias = 0)
    {
        setDoubleValue(time, value, interpolation, tension, continuity, bias);
    }
    Q_INVOKABLE void setKey(int time, float value, int interpolation = OxPropertyKey::Linear)
    {
        setDoubleValue(time, value, interpolation);
    }
    // Gives what setValue would store, without storing it.
    Q_INVOKABLE float adjustValue(float value) const { return float(constrain(value)); }

    Q_INVOKABLE float getMin() const { return float(getMinDouble()); }
    Q_INVOKABLE float getMax() const { return float(getMaxDouble()); }
    // Fills the limits; returns whether they are enforced.
    bool getMinMax(float& min, float& max) const;
    // Pushes the maximum up when needed: with limits 0 to 10, setMin(12) gives 12 to 12. Passing
    // 12 and 10 on would have them swapped into 10 to 12.
    Q_INVOKABLE void setMin(float min) { setMinMaxDouble(min, qMax(double(min), getMaxDouble())); }
    // The mirror of setMin: with limits 0 to 10, setMax(-3) gives -3 to -3.
    Q_INVOKABLE void setMax(float max) { setMinMaxDouble(qMin(double(max), getMinDouble()), max); }
    Q_INVOKABLE void setMinMax(float min, float max) { setMinMaxDouble(min, max); }
    Q_INVOKABLE float getDefaultValue() const { return float(getDefaultDoubleValue()); }
    Q_INVOKABLE void setDefaultValue(float value) { setDefaultDoubleValue(value); }
    Q_INVOKABLE float getKeyValue(int index) const { return float(getKeyDoubleValue(index)); }
};
