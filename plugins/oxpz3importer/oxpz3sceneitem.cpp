/*
 * Keeps the materials of one scene item in a list that holds each only once, so that body parts
 * naming the same material get the same object. The constructor fills the list from the node and,
 * for a figure, its bones; lookups by name then search it, and sharedMaterial adds what is
 * missing. Conversion swaps a material both in the shapes and in the list, and records the pair in
 * replacedMaterials so that later shapes and bones reuse the same replacement.
 */
#include "oxpz3sceneitem.h"

#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxobject.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QList>

OxPz3SceneItem::OxPz3SceneItem(OxNode* itemNode, bool figure, bool place)
    : node(itemNode), isFigure(figure), placeAfterRead(place)
{
    collectMaterials(node);
    if (auto* skeleton = qobject_cast<OxSkeleton*>(node)) {
        QList<OxBone*> bones;
        skeleton->getAllBones(bones);
        for (OxBone* bone : bones)
            collectMaterials(bone);
    }
}

void OxPz3SceneItem::collectMaterials(OxNode* from)
{
    // A null node or one without an object adds nothing.
    OxObject* object = from ? from->getObject() : nullptr;
    if (!object)
        return;
    for (int s = 0; s < object->getNumShapes(); ++s) {
        OxShape* shape = object->getShape(s);
        for (int m = 0; m < shape->getNumMaterials(); ++m)
            addMaterial(MaterialPtr(shape->getMaterial(m)));
    }
}

void OxPz3SceneItem::addMaterial(const MaterialPtr& material)
{
    if (material && !materials.contains(material))
        materials.append(material);
}

OxPz3SceneItem::MaterialPtr OxPz3SceneItem::findMaterialByName(const QString& materialName) const
{
    for (const MaterialPtr& material : materials) {
        if (material->objectName() == materialName)
            return material;
    }
    // The second search is for another name, so the recursion ends after one step.
    if (materialName == QLatin1String("Preview"))
        return findMaterialByName(QStringLiteral("default"));
    return MaterialPtr();
}

OxPz3SceneItem::MaterialPtr OxPz3SceneItem::sharedMaterial(const QString& materialName)
{
    MaterialPtr material = findMaterialByName(materialName);
    if (!material) {
        material = MaterialPtr(new OxDefaultMaterial(materialName));
        materials.append(material);
    }
    return material;
}

OxPz3SceneItem::MaterialPtr OxPz3SceneItem::convertToDefaultMaterial(OxNode* target, OxMaterial* old)
{
    if (!target || !old)
        return MaterialPtr();
    const QString materialName = old->objectName();
    if (auto* skeleton = qobject_cast<OxSkeleton*>(target)) {
        QList<OxBone*> bones;
        skeleton->getAllBones(bones);
        // The bones share this item's replacement map, so the first shape reached makes the copy
        // and the others reuse it.
        for (OxBone* bone : bones)
            convertToDefaultMaterial(bone, old);
    } else {
        OxObject* object = target->getObject();
        if (!object)
            return MaterialPtr();
        // Hold the old material: replacing it in the last shape may release it.
        const MaterialPtr keepOld(old);
        for (int s = 0; s < object->getNumShapes(); ++s) {
            OxMaterial* replacement = replacedMaterials.value(old);
            if (!replacement) {
                auto* fresh = new OxDefaultMaterial(materialName);
                fresh->setLabel(old->getLabel());
                fresh->copyFrom(old);
                replacement = fresh;
                replacedMaterials.insert(old, fresh);
                // The old material leaves the list before its namesake enters, so the lookup by
                // name at the end does not return the old one.
                materials.removeAll(keepOld);
                addMaterial(MaterialPtr(fresh));
            }
            object->getShape(s)->replaceMaterial(old, replacement);
        }
    }
    return findMaterialByName(materialName);
}
