/*
 * Stores the per-vertex floats that weight maps share, and signals when setValues replaces them,
 * even with equal ones.
 */
#include "oxweightmapvalues.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxWeightMapValues::OxWeightMapValues(const QString& name, const QVector<float>& values) : OxStorable(name), m_values(values) {}

void OxWeightMapValues::setValues(const QVector<float>& values)
{
    m_values = values;
    emit valuesChanged();
}

void OxWeightMapValues::save(OxOutFile* file)
{
    OxStorable::save(file);
    file->startSection(SectionValues);
    file->writeFloats(m_values.constData(), m_values.size());
    file->endSection();
}

bool OxWeightMapValues::loadSection(OxInFile* file, short id)
{
    if (id != SectionValues)
        return OxStorable::loadSection(file, id);
    // Loading replaces the values without emitting valuesChanged.
    m_values = file->readFloats();
    return true;
}
