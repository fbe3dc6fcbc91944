#pragma once

#include "oxproperty.h"
#include "oxpropertykey.h"

#include <QPointer>
#include <functional>
#include <optional>

class OxTexture;

// A property with a numeric value: limits, default, sensitivity, animation
// keys in scene time, an optional texture map and an optional link to a
// master property whose value it then takes. Its value at a time is the keyed
// (or static) raw value passed through the controllers, then clamped.
class OXCORE_EXPORT OxNumericProperty : public OxProperty {
    Q_OBJECT
public:
    explicit OxNumericProperty(const QString& name = QString(), bool canAnimate = false, bool isUserProperty = false);
    ~OxNumericProperty() override;

    bool isNumeric() const override { return true; }

    // Value with controllers and clamping, at the scene's current time or `time`.
    Q_INVOKABLE double getDoubleValue() const;
    double getDoubleValue(OxTime time) const;
    // Value before controllers and links.
    double getRawDoubleValue() const;
    double getRawDoubleValue(OxTime time) const;
    // Sets the static value, or the key at the current time when the property
    // has keys.
    Q_INVOKABLE void setDoubleValue(double value);
    // Places a key.
    void setDoubleValue(OxTime time, double value, int interpolation = OxPropertyKey::Linear, float tension = 0,
                        float continuity = 0, float bias = 0);
    // The value the property would take when set to `value`.
    double constrain(double value) const;

    double getDefaultDoubleValue() const { return m_default; }
    void setDefaultDoubleValue(double value) { m_default = value; }
    double getMinDouble() const { return m_min; }
    double getMaxDouble() const { return m_max; }
    void setMinMaxDouble(double min, double max);
    Q_INVOKABLE bool isClamped() const { return m_clamped; }
    // Undoable inside an undo hold.
    Q_INVOKABLE void setIsClamped(bool clamped);
    Q_INVOKABLE float getSensitivity() const { return m_sensitivity; }
    Q_INVOKABLE void setSensitivity(float sensitivity) { m_sensitivity = sensitivity; }
    Q_INVOKABLE bool getDisplayAsPercent() const { return m_displayAsPercent; }
    // The axis a channel of a transform stands for: 1 X, 2 Y, 3 Z, 0 none.
    enum XYZInterest { NoInterest = 0, XInterest = 1, YInterest = 2, ZInterest = 3 };
    Q_INVOKABLE int getXYZInterest() const { return m_xyzInterest; }
    void setXYZInterest(int interest) { m_xyzInterest = interest; }
    Q_INVOKABLE void setDisplayAsPercent(bool percent);
    // An angle, in degrees; set by the owner that makes the property (not stored).
    Q_INVOKABLE bool getDisplayAsDegrees() const { return m_displayAsDegrees; }
    void setDisplayAsDegrees(bool degrees) { m_displayAsDegrees = degrees; }

    // Keys, kept sorted by time.
    bool hasKeys() const override { return !m_keys.isEmpty(); }
    int getNumKeys() const override { return m_keys.size(); }
    Q_INVOKABLE OxTime getKeyTime(int index) const { return m_keys.value(index).time; }
    double getKeyDoubleValue(int index) const { return m_keys.value(index).value; }
    int getKeyInterpolationType(int index, float* tension = nullptr, float* continuity = nullptr, float* bias = nullptr) const;
    const OxPropertyKeyList& getKeys() const { return m_keys; }
    Q_INVOKABLE bool isKey(OxTime time) const;
    OxTimeRange getKeyRange() const;
    // Deletes the keys with indices first..last, inclusive.
    Q_INVOKABLE void deleteKeys(int first, int last);
    // Deletes the keys within a time range.
    void deleteKeys(const OxTimeRange& range);
    Q_INVOKABLE void deleteAllKeys();
    // Multiplies every key value by `factor`.
    Q_INVOKABLE void scaleKeys(double factor);

    // The memorized value (before controllers) that restoring puts back;
    // the default value until memorize() is called.
    Q_INVOKABLE void memorize() { m_memorized = getRawDoubleValue(); }
    Q_INVOKABLE bool hasMemorizedValue() const { return m_memorized.has_value(); }
    double getMemorizedDoubleValue() const { return m_memorized.value_or(m_default); }

    // Texture map.
    Q_INVOKABLE bool isMappable() const { return m_mappable; }
    Q_INVOKABLE void setIsMappable(bool mappable) { m_mappable = mappable; }
    Q_INVOKABLE bool getMustHaveMap() const { return m_mustHaveMap; }
    Q_INVOKABLE void setMustHaveMap(bool must) { m_mustHaveMap = must; }
    Q_INVOKABLE bool isMapped() const { return m_map != nullptr; }
    Q_INVOKABLE OxTexture* getMapValue() const { return m_map; }
    // Holds a reference to the texture; null removes the map.
    Q_INVOKABLE void setMap(OxTexture* texture);

    // Property link: a linked property takes its master's value. A link that
    // would close a cycle is refused.
    Q_INVOKABLE bool linkTo(OxNumericProperty* master);
    Q_INVOKABLE void unlink() { linkTo(nullptr); }
    Q_INVOKABLE OxNumericProperty* getLinkProperty() const { return m_link; }
    Q_INVOKABLE bool isLinked() const { return m_link != nullptr; }
    Q_INVOKABLE bool isMaster() const { return m_slaveCount > 0; }
    bool dependsOn(const OxProperty* other) const override;

    QVariant getUndoState() const override;
    void setUndoState(const QVariant& state) override;
    void copyValueFrom(const OxProperty* other) override;
    // Adds the value (as text, so that no digit is lost) and the map's file.
    void getAttributes(OxPropertySettings* settings) const override;
    void setAttributes(const OxPropertySettings* settings) override;

    OX_SAVES_SECTIONS_AND_POINTERS

    enum NumericSection : short {
        SectionValue = 20,
        SectionLimits = 21,
        SectionNumericFlags = 22,
        SectionKeys = 23,
        SectionMap = 24,
        SectionLink = 25
    };

Q_SIGNALS:
    void minMaxChanged();
    void clampedChanged(bool clamped);
    void displayAsPercentChanged();
    void mapChanged();

protected:
    // Rounding or other restriction of the kind (ints round).
    virtual double restrict(double value) const { return value; }
    // Blend between two key values; colours blend per channel.
    virtual double blend(double a, double b, double t) const { return a + (b - a) * t; }
    virtual bool interpolatesKeys() const { return true; }

private:
    void assignMap(OxTexture* texture);
    double keyedValue(OxTime time) const;
    int findKeyIndex(OxTime time) const;

    double m_value = 0.0;
    double m_default = 0.0;
    std::optional<double> m_memorized;
    double m_min = -1e10;
    double m_max = 1e10;
    float m_sensitivity = 1.0f;
    bool m_clamped = false;
    bool m_displayAsPercent = false;
    bool m_displayAsDegrees = false;
    int m_xyzInterest = NoInterest;
    bool m_mappable = false;
    bool m_mustHaveMap = false;
    OxPropertyKeyList m_keys;
    OxTexture* m_map = nullptr;
    QPointer<OxNumericProperty> m_link;
    int m_slaveCount = 0;
    QMetaObject::Connection m_linkConnection;
};
