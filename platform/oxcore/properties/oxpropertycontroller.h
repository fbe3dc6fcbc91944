#pragma once

#include "oxbase.h"
#include "oxtime.h"

class OxProperty;

// Something that modifies a numeric property's value when it is evaluated
// (links to other properties). The controlled property owns it.
class OXCORE_EXPORT OxPropertyController : public OxBase {
    Q_OBJECT
public:
    explicit OxPropertyController(const QString& name = QString());

    Q_INVOKABLE OxProperty* getControlledProperty() const;
    // The property whose value this controller reads, if any.
    virtual OxProperty* getDriver() const { return nullptr; }
    virtual double apply(double value, OxTime time) const = 0;

Q_SIGNALS:
    // Emitted when the controller's result may have changed.
    void changed();
};
