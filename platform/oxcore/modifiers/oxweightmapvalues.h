#pragma once

#include "oxstorable.h"

#include <QVector>

// The values of a weight map, one per vertex of the mesh it was painted on,
// shared by the weight maps that use them.
class OXCORE_EXPORT OxWeightMapValues : public OxStorable {
    Q_OBJECT
public:
    explicit OxWeightMapValues(const QString& name = QString(), const QVector<float>& values = QVector<float>());

    Q_INVOKABLE int getNumValues() const { return m_values.size(); }
    // The value of `vertex`, 0 for a vertex the map does not have.
    Q_INVOKABLE float getValue(int vertex) const { return m_values.value(vertex); }
    const QVector<float>& getValues() const { return m_values; }
    void setValues(const QVector<float>& values);

    OX_SAVES_SECTIONS

    enum ValuesSection : short { SectionValues = 620 };

Q_SIGNALS:
    void valuesChanged();

private:
    QVector<float> m_values;
};
