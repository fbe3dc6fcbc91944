/*
 * Turns scene materials into document materials and remembers each pair in the exporter's shared
 * list, so that later requests get the same one back. A request first searches that list, then
 * creates the material, fills its common channels, records it and, for one profile setting, adds
 * the scene properties and class attributes. The default material takes the general channels first
 * and its ambient and reflection channels on top. Images go through the image export.
 */
#include "oxcolladamaterialexport.h"

#include "oxcolladaclassattributes.h"
#include "oxcolladaimageexport.h"
#include "oxcolladapropertyexport.h"
#include "oxcolladatext.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxoxacolladaexporterprivate.h"

namespace {

float channel(int value, float strength)
{
    return float(value) / 255.0f * strength;
}

// Other material types are asked for a float property by its name; without one the colour is
// written at full strength.
float diffuseStrength(OxMaterial* material)
{
    if (auto* standard = qobject_cast<OxDefaultMaterial*>(material))
        return standard->getDiffuseStrength();
    if (auto* strength = qobject_cast<OxFloatProperty*>(material->findProperty(QStringLiteral("Diffuse Strength"))))
        return strength->getValue();
    return 1.0f;
}

} // namespace

ICioMaterial* OxColladaMaterialExport::exportMaterial(OxMaterial* material)
{
    if (!d.document || !material)
        return nullptr;
    // Mesh export and material binding both ask for the same materials, so the search must come
    // before the creation or each call would add another one.
    if (ICioMaterial* exported = findExported(material))
        return exported;
    CioSmartPtr<ICioMaterial> target;
    if (d.document->CreateMaterial(OxColladaText::name(material->objectName()).constData(), target.Slot()) != CIO_OK || !target)
        return nullptr;
    if (material->inherits("OxDefaultMaterial")) {
        if (!exportDefaultMaterialChannels(material, target))
            return nullptr;
    } else {
        exportMaterialChannels(material, target);
    }
    OxColladaMaterial record;
    record.material = material;
    record.documentMaterial = target.Get();
    // Recorded only once the channels have been written, so a material that failed above is not
    // found by a later call.
    d.materials.add(record);
    if (d.options.profile == 0) {
        QListIterator<OxProperty*> properties(material->propertyList());
        OxColladaPropertyExport(d, OxColladaImageExport::imageFunction(d))
            .exportProperties(properties, target.Get(), material->getOpacityMap());
        OxColladaClassAttributes::writeClassAttributes(material, target.Get());
    }
    // The smart pointer gives up its reference on return; the pointer stays valid through the
    // document's ownership.
    return target.Get();
}

ICioMaterial* OxColladaMaterialExport::findExported(const OxMaterial* material) const
{
    OxTexture* colorMap = material->getColorMap();
    // Without a colour map there is nothing to share, so such materials are matched by identity
    // only.
    const bool merge = d.options.mergeMaterials && colorMap;
    for (int i = 0; i < d.materials.getNum(); ++i) {
        const OxColladaMaterial& entry = d.materials[i];
        if (entry.material == material)
            return entry.documentMaterial;
        // With combined alpha the diffuse image is made from both maps, so two materials sharing a
        // colour map but not an opacity map need separate document materials.
        if (merge && entry.material->getColorMap() == colorMap &&
            (!d.options.combineAlpha || entry.material->getOpacityMap() == material->getOpacityMap()))
            return entry.documentMaterial;
    }
    return nullptr;
}

void OxColladaMaterialExport::exportMaterialChannels(OxMaterial* material, ICioMaterial* target)
{
    OxColladaImageExport images(d);
    if (OxTexture* colorMap = material->getColorMap()) {
        if (ICioImage* image = images.exportImage(colorMap, material->getOpacityMap()))
            target->SetDiffuseTexture(image);
    } else {
        const float strength = diffuseStrength(material);
        const QColor color = material->getDiffuseColor();
        target->SetDiffuseColor(channel(color.red(), strength), channel(color.green(), strength),
                                channel(color.blue(), strength));
    }
    // The document stores transparency, the scene opacity: an opacity of 0.75 is written as 0.25.
    // The import applies the same inversion.
    target->SetTransparency(1.0f - material->getBaseOpacity());
    OxTexture* opacityMap = material->getOpacityMap();
    if (opacityMap && !d.options.combineAlpha) {
        // The map is its own alpha texture, so that an inverted copy can be asked for.
        if (ICioImage* image = images.exportImage(opacityMap, opacityMap))
            target->SetTransparencyTexture(image);
    }
}

bool OxColladaMaterialExport::exportDefaultMaterialChannels(OxMaterial* material, ICioMaterial* target)
{
    auto* standard = qobject_cast<OxDefaultMaterial*>(material);
    if (!standard || !target)
        return false;
    // The shared channels are written first; what follows adds only what the default material has
    // beyond them.
    exportMaterialChannels(material, target);
    OxColladaImageExport images(d);
    const QColor ambient = standard->getAmbientColor();
    const float ambientStrength = standard->getAmbientStrength();
    target->SetAmbientColor(channel(ambient.red(), ambientStrength), channel(ambient.green(), ambientStrength),
                            channel(ambient.blue(), ambientStrength));
    if (ICioImage* image = images.exportImage(standard->getAmbientMap(), nullptr))
        target->SetAmbientTexture(image);
    const QColor reflection = standard->getReflectionColor();
    // Reflection has no strength applied here, so the factor is 1.
    target->SetReflectiveColor(channel(reflection.red(), 1.0f), channel(reflection.green(), 1.0f),
                               channel(reflection.blue(), 1.0f));
    if (ICioImage* image = images.exportImage(standard->getReflectionMap(), nullptr))
        target->SetReflectiveTexture(image);
    return true;
}
