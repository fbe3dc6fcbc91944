/*
 * Names the materials of exported geometry by symbol and ties those symbols to document materials
 * on each instance. Registration stores a table from material name to symbol under the geometry's
 * key in the exporter's shared data. The binders look the table up under the same key, so
 * registration has to come first for its symbols to be used. Document materials come from the
 * material export, which hands back one it has already made.
 */
#include "oxcolladamaterialbinding.h"

#include "oxcolladamaterialexport.h"
#include "oxcolladatext.h"
#include "oxmaterial.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxshape.h"

namespace {

// The table is keyed by address, so the geometry is converted to the same base type for each
// lookup; a null geometry gives a null key.
const ICioUnknown* identity(ICioGeometry* geometry)
{
    return geometry ? static_cast<const ICioUnknown*>(geometry) : nullptr;
}

} // namespace

bool OxColladaMaterialBinding::registerShapeMaterials(OxShape* shape, ICioGeometryAccumulator* accumulator,
                                                      ICioUnknown* geometryKey)
{
    if (!shape || !accumulator)
        return false;
    QHash<QString, QString> names;
    names.reserve(shape->getNumMaterials());
    OxColladaMaterialExport materials(d);
    for (int i = 0; i < shape->getNumMaterials(); ++i) {
        OxMaterial* material = shape->getMaterial(i);
        ICioMaterial* documentMaterial = material ? materials.exportMaterial(material) : nullptr;
        // A slot without a document material gets no symbol, but the registration still succeeds.
        if (!documentMaterial)
            continue;
        const char* symbol = documentMaterial->GetId();
        accumulator->FindOrAddMaterial(symbol);
        names.insert(material->getName(), OxColladaText::fromName(symbol));
    }
    d.materialSymbols.insert(geometryKey, names);
    return true;
}

bool OxColladaMaterialBinding::bindMaterials(OxShape* shape, const ICioUnknown* geometryKey, const Bind& bind)
{
    // An unknown key gives an empty table, and each material then falls back to its document id as
    // symbol.
    const QHash<QString, QString> names = d.materialSymbols.value(geometryKey);
    OxColladaMaterialExport materials(d);
    for (int i = 0; i < shape->getNumMaterials(); ++i) {
        OxMaterial* material = shape->getMaterial(i);
        ICioMaterial* documentMaterial = materials.exportMaterial(material);
        if (!documentMaterial)
            return false;
        const QString symbol = names.value(material->getName(), OxColladaText::fromName(documentMaterial->GetId()));
        // The first refusal ends the loop; bindings made before it stay on the instance.
        if (bind(documentMaterial, OxColladaText::name(symbol).constData()) != CIO_OK)
            return false;
    }
    return true;
}

bool OxColladaMaterialBinding::bindGeometryInstanceMaterials(OxShape* shape, ICioGeometryInstance* instance)
{
    if (!shape || !instance)
        return false;
    return bindMaterials(shape, identity(instance->GetGeometry()), [instance](ICioMaterial* material, const char* symbol) {
        return instance->AddMaterialBinding(material, symbol);
    });
}

bool OxColladaMaterialBinding::bindMorphInstanceMaterials(OxShape* shape, ICioMorphInstance* instance)
{
    if (!shape || !instance)
        return false;
    ICioMorph* morph = instance->GetMorph();
    return bindMaterials(
        shape, identity(morph ? morph->GetBase() : nullptr),
        [instance](ICioMaterial* material, const char* symbol) { return instance->BindMaterial(material, symbol); });
}

// The accumulator is its own key here, so recorded symbols are found only if the shape was
// registered under the accumulator's pointer.
bool OxColladaMaterialBinding::bindAccumulatorMaterials(OxShape* shape, ICioBoneAccumulator* accumulator)
{
    if (!shape || !accumulator)
        return false;
    // The accumulator's answer is not reported.
    return bindMaterials(shape, static_cast<const ICioUnknown*>(accumulator),
                         [accumulator](ICioMaterial* material, const char* symbol) {
                             accumulator->AddMaterial(material, symbol);
                             return static_cast<unsigned long>(CIO_OK);
                         });
}
