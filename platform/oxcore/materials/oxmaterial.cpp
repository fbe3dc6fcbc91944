/*
 * Provides what materials have in common: a global list of live ones, a UV set choice, smoothing,
 * selection, and saving and loading of these settings. Constructor and destructor keep the list in
 * step, without the list owning anything. Setters ignore unchanged values and then notify,
 * smoothing through the shapes that use the material. Colour, opacity and map getters return
 * neutral defaults for subclasses to override.
 */
#include "oxmaterial.h"

#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxnumericproperty.h"
#include "oxoutfile.h"
#include "oxreaderror.h"
#include "oxscene.h"
#include "oxshape.h"

#include <cmath>

namespace {
QList<OxMaterial*>& oxAllMaterials()
{
    // Never destroyed: a material that a static of another file holds (the
    // preset filters' last choices) is deleted after this file's statics.
    static auto* materials = new QList<OxMaterial*>;
    return *materials;
}

// How many UV sets a material can be laid out on.
constexpr int kUVSetChoices = 8;
} // namespace

OxMaterial::OxMaterial(const QString& name) : OxElement(name), m_uvSet(new OxEnumProperty(QStringLiteral("UV Set")))
{
    for (int set = 0; set < kUVSetChoices; ++set)
        m_uvSet->addItem(QStringLiteral("UV Set %1").arg(set));
    connect(m_uvSet, &OxProperty::currentValueChanged, this, &OxMaterial::uvsChanged);
    oxAllMaterials().append(this);
}

OxMaterial::~OxMaterial()
{
    oxAllMaterials().removeOne(this);
    delete m_uvSet;
}

void OxMaterial::setSmoothing(bool on)
{
    if (on == m_smoothing)
        return;
    m_smoothing = on;
    announceSmoothing();
}

void OxMaterial::setSmoothingAngle(float degrees)
{
    // Infinity and NaN are refused. NaN never equals the current angle, so the comparison alone
    // would let it through.
    if (degrees == m_smoothingAngle || !std::isfinite(degrees))
        return;
    m_smoothingAngle = degrees;
    announceSmoothing();
}

void OxMaterial::announceSmoothing()
{
    for (OxShape* shape : qAsConst(m_shapes))
        emit shape->smoothingChanged();
}

void OxMaterial::save(OxOutFile* file)
{
    // Only what differs from the defaults is stored: files without it stay as they were.
    if (m_uvSet->getValue() != 0)
        file->writeIntSection(SectionUVSet, m_uvSet->getValue());
    // Both values are written if either differs, in the order loadSection() reads them: the flag,
    // then the angle.
    if (!m_smoothing || m_smoothingAngle != kDefaultSmoothingAngle) {
        file->startSection(SectionSmoothing);
        file->writeBool(m_smoothing);
        file->writeFloat(m_smoothingAngle);
        file->endSection();
    }
    OxElement::save(file);
}

bool OxMaterial::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionUVSet:
        m_uvSet->setValue(file->readInt());
        return true;
    case SectionSmoothing: {
        m_smoothing = file->readBool();
        const float angle = file->readFloat();
        if (!std::isfinite(angle))
            throw OxReadError(QStringLiteral("The smoothing angle of %1 is not a number").arg(getName()));
        m_smoothingAngle = angle;
        return true;
    }
    default:
        return OxElement::loadSection(file, id);
    }
}

void OxMaterial::copyFrom(const OxElement* other)
{
    OxElement::copyFrom(other);
    // The base part is copied for any element, the rest only from another material. Going through
    // the setters tells the shapes about the new smoothing.
    if (const auto* material = qobject_cast<const OxMaterial*>(other); material && material != this) {
        m_uvSet->setValue(material->m_uvSet->getValue());
        setSmoothing(material->m_smoothing);
        setSmoothingAngle(material->m_smoothingAngle);
    }
}

int OxMaterial::getNumMaterials()
{
    return oxAllMaterials().size();
}

OxMaterial* OxMaterial::getMaterial(int index)
{
    // Gives null for an index outside the list. Indices after a deleted material move down by one.
    return oxAllMaterials().value(index);
}

void OxMaterial::select(bool selected)
{
    if (selected == m_selected)
        return;
    // Stored before the signals go out, so a handler sees the new state, and one that selects
    // again with the same value stops at the check above.
    m_selected = selected;
    emit selectionStateChanged(this, selected);
    if (oxScene)
        emit oxScene->materialSelectionChanged();
}

QColor OxMaterial::getDiffuseColor() const
{
    return Qt::white;
}

float OxMaterial::getBaseOpacity() const
{
    return 1.0f;
}

OxTexture* OxMaterial::getColorMap() const
{
    return nullptr;
}

OxTexture* OxMaterial::getOpacityMap() const
{
    return nullptr;
}

void OxMaterial::getAllMaps(QList<OxTexture*>& maps) const
{
    // Appends to the caller's list without clearing it. A texture used by two properties, or
    // already in the list, appears once, so one list can collect the maps of several materials.
    for (OxProperty* property : propertyList())
        if (auto* numeric = qobject_cast<OxNumericProperty*>(property); numeric && numeric->isMapped())
            if (!maps.contains(numeric->getMapValue()))
                maps.append(numeric->getMapValue());
}
