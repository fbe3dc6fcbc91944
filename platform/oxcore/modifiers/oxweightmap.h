#pragma once

#include "oxelement.h"
#include "oxrefcounteditem.h"
#include "oxtsharedpointer.h"

class OxFloatProperty;
class OxWeightMapValues;

// A weight map of a joint parameter: per-vertex values, shared with other
// maps until detached, and a strength they are taken by.
class OXCORE_EXPORT OxWeightMap : public OxElement, public OxRefCountedItem {
    Q_OBJECT
public:
    explicit OxWeightMap(const QString& name = QString(), OxWeightMapValues* values = nullptr);
    ~OxWeightMap() override;

    Q_INVOKABLE OxWeightMapValues* getWeightMapValues() const { return m_values.get(); }
    // Holds a reference to `values` (null for none).
    Q_INVOKABLE void setWeightMapValues(OxWeightMapValues* values);
    // Default 1.
    Q_INVOKABLE OxFloatProperty* getStrengthController() const { return m_strength; }
    // A new map of the same name and strength sharing these values.
    OxTSharedPointer<OxWeightMap> copy() const;
    // Gives the map a copy of its values of its own.
    Q_INVOKABLE void detach();

    OX_SAVES_SECTIONS_AND_POINTERS

    enum WeightMapSection : short { SectionMapValues = 630 };

Q_SIGNALS:
    // The values or the strength changed.
    void weightsChanged();

private:
    OxFloatProperty* m_strength;
    OxTSharedPointer<OxWeightMapValues> m_values;
    QMetaObject::Connection m_valuesConnection;
};
