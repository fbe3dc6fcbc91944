/*
 * Collects materials from the current shapes of bones, comparing them by name alone, so the first
 * of a name is kept and a different material of the same name is dropped. Adding the same bones
 * again changes nothing while their shapes stay the same.
 */
#include "lufigmatlist.h"

#include "oxbone.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxshape.h"

namespace {

QString nameOf(const OxMaterial* material)
{
    // Missing materials share one name, so a null slot is listed at most once.
    return material ? material->objectName() : QString();
}

} // namespace

OxMaterial* LuFigMatList::findByName(const QString& name) const
{
    for (OxMaterial* material : materials)
        if (nameOf(material) == name)
            return material;
    return nullptr;
}

void LuFigMatList::addMaterial(OxMaterial* material)
{
    for (const OxMaterial* listed : qAsConst(materials))
        if (nameOf(listed) == nameOf(material))
            return;
    materials.append(material);
}

void LuFigMatList::addBoneMaterials(const QList<OxBone*>& bones)
{
    for (const OxBone* bone : bones) {
        const OxObject* object = bone->getObject();
        const OxShape* shape = object ? object->getCurrentShape() : nullptr;
        if (!shape)
            continue;
        for (int i = 0; i < shape->getNumMaterials(); ++i)
            addMaterial(shape->getMaterial(i));
    }
}

void LuFigMatList::getNames(QStringList& names) const
{
    for (const OxMaterial* material : materials)
        names.append(nameOf(material));
}
