#include "oxbakeroptions.h"

void OxBakerOptions::resetOptions()
{
    clearBakeMaterials();
    currentMaterial = 0;
    materialName.clear();
    renderImageFileName.clear();
    bakerFileName.clear();
    normalMapBakerFileName.clear();
    autoBakeMode = false;
}

void OxBakerOptions::addBakeMaterialName(const QString& name)
{
    materialNames.append(name);
    materialCount = materialNames.size();
}

void OxBakerOptions::removeBakeMaterialName(const QString& name)
{
    materialNames.removeOne(name);
    materialCount = materialNames.size();
}

void OxBakerOptions::clearBakeMaterials()
{
    materialNames.clear();
    materialCount = 0;
}

void OxBakerOptions::setCurBakeMaterial(int index)
{
    currentMaterial = index;
    materialName = materialNames.value(index);
}
