#include "oxcharacterfilter.h"

#include "oxbone.h"
#include "oxmaterial.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <algorithm>

OxCharacterFilter::OxCharacterFilter() : OxPresetSaveFilter(QStringLiteral("Character Preset...")) {}

QString OxCharacterFilter::getPreIOErrorString()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (!node)
        return tr("Please select an item in the scene");
    if (qobject_cast<OxBone*>(node)) {
        node = node->getSkeleton();
        if (!node)
            return tr("Please select an item in the scene");
        // Only a selected bone is checked for morphs, not a selected figure.
        if (!figureHasMorphs(static_cast<OxSkeleton*>(node)))
            return tr("No morphs to be saved. Please select an item with morphs to be saved before attempting to save a "
                      "Character Preset.");
    }
    m_collectedMaterials.clear();
    collectMaterials(node, m_collectedMaterials);
    if (m_collectedMaterials.isEmpty())
        return tr("No materials to be saved. Please select an item with materials to be saved before attempting to "
                  "save a Character Preset.");
    return QString();
}

void OxCharacterFilter::collectMaterials(OxNode* node, MaterialList& materials)
{
    collectNodeMaterials(node, materials);
    if (auto* figure = qobject_cast<OxSkeleton*>(node)) {
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        for (OxBone* bone : bones)
            collectNodeMaterials(bone, materials);
    }
}

void OxCharacterFilter::collectNodeMaterials(OxNode* node, MaterialList& materials)
{
    OxObject* object = node->getObject();
    for (int i = 0; object && i < object->getNumShapes(); ++i) {
        OxShape* shape = object->getShape(i);
        for (int m = 0; m < shape->getNumMaterials(); ++m) {
            OxMaterial* material = shape->getMaterial(m);
            // Compared as raw pointers: a temporary shared pointer would drop a reference.
            const bool held = std::any_of(materials.begin(), materials.end(),
                                          [material](const OxTSharedPointer<OxMaterial>& item) { return item == material; });
            if (material && !held)
                materials.append(material);
        }
    }
}

bool OxCharacterFilter::figureHasMorphs(OxSkeleton* figure)
{
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : bones) {
        OxObject* object = bone->getObject();
        for (int i = 0; object && i < object->getNumModifiers(); ++i) {
            if (qobject_cast<OxMorph*>(object->getModifier(i)))
                return true;
        }
    }
    return false;
}
