/*
 * Puts a shader definition's support script, a reset script or plain default materials onto the
 * surfaces of the scene. One walk over nodes, shapes and material slots serves the three cases:
 * with a definition or a reset it builds up a selection and then runs a single script on it,
 * otherwise it swaps materials in place and runs no script. A keeper object holds the selection
 * that was there before, across both the walk and the script.
 */
#include "shaderapplication.h"

#include "oxdefaultmaterial.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxshape.h"
#include "oxtsharedpointer.h"
#include "shaderapplysteps.h"
#include "vdshaderdef.h"

#include <QHash>
#include <QPointer>

namespace {

// The script name of the shader type a surface reset removes; empty when
// there is none.
QString surfaceResetType(int definitionType, int volumeKind)
{
    // A type without a case here gives the empty string, on which applySurfaceShader ends a reset
    // without running a script.
    switch (definitionType) {
    case VDShaderDef::Light:
        return QStringLiteral("OxRSLShader.LightArea");
    case VDShaderDef::Displacement:
        return QStringLiteral("OxRSLShader.Displacement");
    case VDShaderDef::Volume:
        return volumeShaderTypeName(volumeKind);
    default:
        return QString();
    }
}

// The node selection, the primary selection and, when asked, the surface
// selection as they were; put back on destruction, whatever the script did.
class SelectionKeeper {
public:
    // With `keepSurfaces` false the surface selection is neither recorded nor changed, here and in
    // the destructor.
    explicit SelectionKeeper(bool keepSurfaces) : keepSurfaces(keepSurfaces)
    {
        for (int i = 0; i < oxScene->getNumSelectedNodes(); ++i)
            nodes.append(oxScene->getSelectedNode(i));
        primary = oxScene->getPrimarySelection();
        // Cleared only after the recording above, which reads the live selection by index.
        oxScene->selectAllNodes(false);
        if (!keepSurfaces)
            return;
        for (int i = 0; i < OxMaterial::getNumMaterials(); ++i) {
            OxMaterial* material = OxMaterial::getMaterial(i);
            if (material->isSelected()) {
                surfaces.append(material);
                material->select(false);
            }
        }
    }
    ~SelectionKeeper()
    {
        // Drops what the walk and the script left selected, so that only the recorded nodes end up
        // selected. A node deleted meanwhile has become null in its QPointer and is passed over.
        oxScene->selectAllNodes(false);
        for (const QPointer<OxNode>& node : qAsConst(nodes))
            if (node)
                oxScene->selectNode(node);
        // Set after the nodes are selected again, so that the reselecting does not decide which
        // node is primary.
        oxScene->setPrimarySelection(primary);
        if (!keepSurfaces)
            return;
        for (int i = 0; i < OxMaterial::getNumMaterials(); ++i)
            OxMaterial::getMaterial(i)->select(false);
        for (const QPointer<OxMaterial>& material : qAsConst(surfaces))
            if (material)
                material->select(true);
    }
    // A copy would put the selection back a second time, at a moment of its own.
    SelectionKeeper(const SelectionKeeper&) = delete;
    SelectionKeeper& operator=(const SelectionKeeper&) = delete;

private:
    const bool keepSurfaces;
    QList<QPointer<OxNode>> nodes;
    QPointer<OxNode> primary;
    QList<QPointer<OxMaterial>> surfaces;
};

// A default material that takes over `material`'s settings, name and label.
OxMaterial* defaultMaterialFor(const OxMaterial* material)
{
    auto* replacement = new OxDefaultMaterial;
    replacement->copyFrom(material);
    replacement->setName(material->getName());
    replacement->setLabel(material->getName());
    return replacement;
}

} // namespace

void applySurfaceShader(const QList<OxMaterial*>* materials, VDShaderDef* definition, bool selectMaterials, int definitionType,
                        const TUserBlockList* userBlocks, int volumeKind, bool reset)
{
    OxScript script{QString()};
    if (definition) {
        const QString subFolder =
            definitionType == VDShaderDef::Volume ? volumeScriptSubFolder(QStringLiteral("/Surface"), volumeKind) : QString();
        // An empty sub-folder, like a script that fails to load, ends the call before any
        // selection or material is touched.
        if (definitionType == VDShaderDef::Volume && subFolder.isEmpty())
            return;
        if (!loadSupportScript(script, *definition, userBlocks, definition->getSupportScriptPath(subFolder), true, false))
            return;
    }

    // Declared before the walk and destroyed at the end of the function, so the old selection
    // returns after the script has run and also on the early return of the reset.
    const SelectionKeeper selection(selectMaterials);
    const bool selects = definition || reset;
    // Each handled material with its replacement (itself when selecting). The
    // replaced ones stay alive until the walk ends, so a shared one is met
    // again by its address and gets the same replacement in every shape.
    QHash<const OxMaterial*, OxMaterial*> replacementOf;
    QList<OxTSharedPointer<OxMaterial>> replaced;
    for (int n = 0; n < oxScene->getNumNodes(); ++n) {
        OxNode* node = oxScene->getNode(n);
        OxObject* object = node->getObject();
        for (int s = 0; object && s < object->getNumShapes(); ++s) {
            OxShape* shape = object->getShape(s);
            for (int m = 0; m < shape->getNumMaterials(); ++m) {
                OxMaterial* material = shape->getMaterial(m);
                // Empty slots are skipped; a null `materials` lets every material through.
                if (!material || (materials && !materials->contains(material)))
                    continue;
                OxMaterial* replacement = replacementOf.value(material);
                if (selects) {
                    // Every node that shows the surface takes part, the surface once.
                    oxScene->selectNode(node);
                    if (selectMaterials && !replacement)
                        material->select(true);
                    // Mapping the material to itself marks it as seen, so select(true) above is
                    // called for it once, however many shapes use it.
                    replacementOf.insert(material, material);
                } else if (replacement) {
                    if (replacement != material)
                        shape->replaceMaterial(material, replacement);
                } else {
                    // Held before the first shape lets go of it: if its memory were freed, a new
                    // material could get the same address and be taken for it in the hash.
                    replaced.append(OxTSharedPointer<OxMaterial>(material));
                    OxMaterial* fresh = defaultMaterialFor(material);
                    shape->replaceMaterial(material, fresh);
                    replacementOf.insert(material, fresh);
                    // Example: A sits in shapes 1 and 2. Shape 1 creates D and stores A to D and D
                    // to D; shape 2 finds D for A and reuses it. If D itself is met later in the
                    // walk, its own entry keeps it from being replaced again.
                    replacementOf.insert(fresh, fresh);
                }
            }
        }
    }

    if (reset) {
        const QString type = surfaceResetType(definitionType, volumeKind);
        if (type.isEmpty())
            return;
        script.setCode(resetTemplateCode("T_SURFACE_RESET", type));
    }
    // One run covers the whole selection, even when the walk matched nothing.
    if (selects)
        runShaderScript(script, false);
}
