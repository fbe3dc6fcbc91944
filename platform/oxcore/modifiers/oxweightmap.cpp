/*
 * Ties a strength property to reference-counted values that several maps may share, and reports a
 * change of either through weightsChanged. All changes of values, including those from loading and
 * detach, go through setWeightMapValues, which moves the signal connection along with the
 * reference.
 */
#include "oxweightmap.h"

#include "oxassertcast.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxreaderror.h"
#include "oxweightmapvalues.h"

OxWeightMap::OxWeightMap(const QString& name, OxWeightMapValues* values) : OxElement(name)
{
    m_strength = new OxFloatProperty(QStringLiteral("strength"), true, false, 1.0f);
    m_strength->setLabel(QStringLiteral("Strength"));
    addProperty(m_strength);
    connect(m_strength, &OxProperty::currentValueChanged, this, &OxWeightMap::weightsChanged);
    setWeightMapValues(values);
}

// Defined here, where OxWeightMapValues is a complete type; the header only declares it.
OxWeightMap::~OxWeightMap() = default;

void OxWeightMap::setWeightMapValues(OxWeightMapValues* values)
{
    if (values == m_values)
        return;
    // Shared values can outlive this map's use of them, so without this their later changes would
    // still be reported here.
    disconnect(m_valuesConnection);
    m_values.reset(values);
    if (values)
        m_valuesConnection = connect(values, &OxWeightMapValues::valuesChanged, this, &OxWeightMap::weightsChanged);
    emit weightsChanged();
}

OxTSharedPointer<OxWeightMap> OxWeightMap::copy() const
{
    OxTSharedPointer<OxWeightMap> map(new OxWeightMap(getName(), m_values.get()));
    map->setLabel(getLabel());
    // Only a single number is handed over; controllers on the strength aren't copied.
    map->getStrengthController()->setValue(float(m_strength->getRawValue()));
    return map;
}

void OxWeightMap::detach()
{
    if (!m_values)
        return;
    // The copy is made even when no other map shares the values. It must be complete before the
    // swap below, which drops this map's reference to the old values and may end their life.
    auto* own = new OxWeightMapValues(m_values->getName(), m_values->getValues());
    own->setFilename(m_values->getFilename());
    own->setOverrideStorablePath(m_values->getOverrideStorablePath());
    setWeightMapValues(own);
}

void OxWeightMap::save(OxOutFile* file)
{
    OxElement::save(file);
    file->writePointerSection(SectionMapValues, m_values.get(), 0);
}

bool OxWeightMap::loadSection(OxInFile* file, short id)
{
    if (id != SectionMapValues)
        return OxElement::loadSection(file, id);
    file->readPointer();
    return true;
}

void OxWeightMap::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionMapValues)
        setWeightMapValues(OxAssertCast<OxWeightMapValues>(object));
    else
        OxElement::setPointer(file, id, index, object);
}
