#include "oxmaterial.h"

#include "oxenumproperty.h"
#include "oxinfile.h"
#include "oxnumericproperty.h"
#include "oxoutfile.h"
#include "oxscene.h"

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
    oxAllMaterials().append(this);
}

OxMaterial::~OxMaterial()
{
    oxAllMaterials().removeOne(this);
    delete m_uvSet;
}

void OxMaterial::save(OxOutFile* file)
{
    // Only a set other than the first is stored: files without it stay as they were.
    if (m_uvSet->getValue() != 0)
        file->writeIntSection(SectionUVSet, m_uvSet->getValue());
    OxElement::save(file);
}

bool OxMaterial::loadSection(OxInFile* file, short id)
{
    if (id != SectionUVSet)
        return OxElement::loadSection(file, id);
    m_uvSet->setValue(file->readInt());
    return true;
}

void OxMaterial::copyFrom(const OxElement* other)
{
    OxElement::copyFrom(other);
    if (const auto* material = qobject_cast<const OxMaterial*>(other); material && material != this)
        m_uvSet->setValue(material->m_uvSet->getValue());
}

int OxMaterial::getNumMaterials()
{
    return oxAllMaterials().size();
}

OxMaterial* OxMaterial::getMaterial(int index)
{
    return oxAllMaterials().value(index);
}

void OxMaterial::select(bool selected)
{
    if (selected == m_selected)
        return;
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
    for (OxProperty* property : propertyList())
        if (auto* numeric = qobject_cast<OxNumericProperty*>(property); numeric && numeric->isMapped())
            if (!maps.contains(numeric->getMapValue()))
                maps.append(numeric->getMapValue());
}
