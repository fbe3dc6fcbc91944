#pragma once

#include "oxnumericproperty.h"
#include "oxpropertycontroller.h"

#include <QPointer>

// A controller that combines the value it is given with the value of a driving
// property: t = driver value x scalar + addend, then by type the value gains t
// (DeltaAdd, Plus), loses t (Minus), is multiplied by t (Times), divided by t
// (DivideBy) or divides t (DivideInto). A division by zero leaves the value.
class OXCORE_EXPORT OxERCLink : public OxPropertyController {
    Q_OBJECT
public:
    enum ERCType { DeltaAdd = 0, DivideInto = 1, DivideBy = 2, Times = 3, Minus = 4, Plus = 5 };
    Q_ENUM(ERCType)

    explicit OxERCLink(int type = DeltaAdd, OxNumericProperty* property = nullptr, float scalar = 1.0f, float addend = 0.0f);
    OxERCLink(OxNumericProperty* property, float scalar, float addend);
    ~OxERCLink() override;

    Q_INVOKABLE int getType() const { return m_type; }
    Q_INVOKABLE void setType(int type);
    Q_INVOKABLE OxNumericProperty* getProperty() const { return m_driver; }
    // Refused (false) when the driver depends on the controlled property.
    Q_INVOKABLE bool setProperty(OxNumericProperty* property);
    Q_INVOKABLE float getScalar() const { return m_scalar; }
    Q_INVOKABLE void setScalar(float scalar);
    Q_INVOKABLE float getAddend() const { return m_addend; }
    Q_INVOKABLE void setAddend(float addend);
    Q_INVOKABLE bool isActive() const { return m_active; }
    Q_INVOKABLE void setActive(bool active);
    Q_INVOKABLE bool getAutoOverride() const { return m_autoOverride; }
    Q_INVOKABLE void setAutoOverride(bool autoOverride) { m_autoOverride = autoOverride; }

    OxProperty* getDriver() const override;
    double apply(double value, OxTime time) const override;

    OX_SAVES_SECTIONS_AND_POINTERS

    enum LinkSection : short { SectionLink = 50, SectionDriver = 51 };

private:
    int m_type;
    QPointer<OxNumericProperty> m_driver;
    float m_scalar;
    float m_addend;
    bool m_active = true;
    bool m_autoOverride = false;
    QMetaObject::Connection m_driverConnection;
};
