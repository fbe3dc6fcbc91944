#include "oxmaterial.h"

#include "oxnumericproperty.h"
#include "oxscene.h"

namespace {
QList<OxMaterial*>& oxAllMaterials()
{
    // Never destroyed: a material that a static of another file holds (the
    // preset filters' last choices) is deleted after this file's statics.
    static auto* materials = new QList<OxMaterial*>;
    return *materials;
}
} // namespace

OxMaterial::OxMaterial(const QString& name) : OxElement(name)
{
    oxAllMaterials().append(this);
}

OxMaterial::~OxMaterial()
{
    oxAllMaterials().removeOne(this);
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
    emit selectionStateChanged(selected);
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
