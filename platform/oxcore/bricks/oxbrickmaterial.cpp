/*
 * Brick networks stand in for a material's shaders, both in the scene and in editor copies. Copies
 * come from createNewUser or convertDefaultMaterial and carry a flag that keeps them out of
 * getSceneUsers; applyBricks takes an edited copy back to the scene once its bricks compile. At
 * render time the normal, bake and texture conversion calls all meet in setShader, which issues
 * the sets by their index.
 */
#include "oxbrickmaterial.h"

#include "oxapp.h"
#include "oxbakersettings.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxplugin.h"
#include "oxpolymesh.h"
#include "oxpropertyparam.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "oxshaderbrick.h"
#include "oxshape.h"
#include "oxtextureconvertorsettings.h"
#include "oxundostackhold.h"

#include <QMetaMethod>

namespace {
// Deeper than any network a user wires by hand; a network feeding itself ends here.
const int kMaxViewportColourDepth = 64;
const char* const kBuildSignature = "buildDefaultMaterial(OxBrickMaterial*,OxDefaultMaterial*)";

// The order must match SetIndex, since setShader and getViewportColor pick a set by its position:
// surface 0, displacement 1, interior 2.
QList<QSet<int>> materialSetTypes()
{
    return {{OxBrickSet::Surface}, {OxBrickSet::Displacement}, {OxBrickSet::Interior}};
}
} // namespace

OxBrickMaterial::OxBrickMaterial(const QString& name) : OxBrickUserElement(materialSetTypes(), name), m_uuid(QUuid::createUuid())
{
}

OxBrickMaterial* OxBrickMaterial::convertDefaultMaterial(OxDefaultMaterial* material)
{
    if (!material || !oxApp)
        return nullptr;
    for (int i = 0; i < oxApp->getNumPlugins(); ++i) {
        OxPlugin* plugin = oxApp->getPlugin(i);
        // indexOfMethod compares normalised text, so kBuildSignature has no spaces or argument
        // names; a plug-in without the method gives -1 and the search moves on.
        const int index = plugin->metaObject()->indexOfMethod(kBuildSignature);
        if (index < 0)
            continue;
        auto* converted = new OxBrickMaterial(material->getName());
        converted->setEditorCopy(true);
        int result = 0;
        if (plugin->metaObject()->method(index).invoke(plugin, Qt::DirectConnection, Q_RETURN_ARG(int, result),
                                                       Q_ARG(OxBrickMaterial*, converted), Q_ARG(OxDefaultMaterial*, material)))
            return converted;
        delete converted;
        return nullptr;
    }
    return nullptr;
}

IOxBrickUser* OxBrickMaterial::createNewUser()
{
    auto* material = new OxBrickMaterial(getTypeName());
    material->setEditorCopy(true);
    return material;
}

QList<IOxBrickUser*> OxBrickMaterial::getSceneUsers() const
{
    QList<IOxBrickUser*> users;
    for (int i = 0; i < getNumMaterials(); ++i) {
        auto* material = qobject_cast<OxBrickMaterial*>(getMaterial(i));
        // Editor copies and materials on no shape are passed over; the cast drops materials of
        // other classes.
        if (material && !material->isEditorCopy() && material->getNumShapes() > 0)
            users << material;
    }
    return users;
}

void OxBrickMaterial::applyBricks()
{
    // A network that fails to compile returns here, before the undo hold opens and before any
    // shape is touched.
    if (!compileBricks())
        return;
    OxUndoStackHold hold;
    OxDefaultBrickUser::applyBricks();
    // Once more after an undo took the applied material off again.
    if (isFromScene() && m_convertedFrom && m_convertedFrom->getNumShapes() > 0) {
        auto* applied = new OxBrickMaterial(getName());
        OxSettings attributes;
        getAttributes(&attributes);
        applied->setAttributes(&attributes);
        // The shapes are gathered first because replacing the material on one may change the list
        // the iterator walks.
        QList<OxShape*> shapes;
        for (QListIterator<OxShape*> it = m_convertedFrom->shapeListIterator(); it.hasNext();)
            shapes << it.next();
        for (OxShape* shape : qAsConst(shapes))
            shape->replaceMaterial(m_convertedFrom, applied);
    }
    hold.accept(tr("Apply %1").arg(getSceneKey()));
}

QList<OxDefaultMaterial*> OxBrickMaterial::getSelectedDefaultMaterials()
{
    QList<OxDefaultMaterial*> materials;
    if (!oxScene)
        return materials;
    for (int n = 0; n < oxScene->getNumNodes(); ++n) {
        OxNode* node = oxScene->getNode(n);
        const bool nodeSelected = oxScene->isNodeSelected(node);
        OxObject* object = node->getObject();
        for (int s = 0; object && s < object->getNumShapes(); ++s) {
            OxShape* shape = object->getShape(s);
            for (int m = 0; m < shape->getNumMaterials(); ++m) {
                auto* material = qobject_cast<OxDefaultMaterial*>(shape->getMaterial(m));
                // A shape lists every material of its file; a node shows those its facets use.
                const auto* mesh = dynamic_cast<const OxPolyMesh*>(shape->getGeometry());
                // With two materials on a mesh whose facets use only the first, selecting the node
                // shows just that one; the second is listed only if it is selected itself.
                // Geometry that is no OxPolyMesh counts as using all its materials.
                const bool shown = nodeSelected && (!mesh || mesh->usesMaterial(m));
                if (material && (shown || material->isSelected()) && !materials.contains(material))
                    materials << material;
            }
        }
    }
    return materials;
}

QColor OxBrickMaterial::getViewportColor() const
{
    OxBrickSet* set = getBrickSet(SurfaceSet);
    OxShaderBrick* brick = set ? set->getRoot() : nullptr;
    for (int depth = 0; brick && depth < kMaxViewportColourDepth; ++depth) {
        OxShaderBrick* upstream = nullptr;
        for (int i = 0; i < brick->getNumParameters(); ++i) {
            const OxBrickParam* param = brick->getParameter(i);
            if (!param->isInput() || param->getType() != OxBrickParam::Color)
                continue;
            // An unlinked colour input with a value wins even when a linked one stands before it,
            // so the first link is only remembered here and followed once the whole brick has been
            // searched.
            if (param->getNumConnections() > 0) {
                if (!upstream)
                    upstream = param->getConnectedParam(0)->getOwnerBrick();
                continue;
            }
            const auto* valued = qobject_cast<const OxPropertyParam*>(param);
            if (const auto* colour = valued ? qobject_cast<const OxColorProperty*>(valued->getParamProperty(0)) : nullptr)
                return colour->getColorValue();
        }
        // Without a linked colour input this is null, which ends the walk and leaves the base
        // class's colour.
        brick = upstream;
    }
    return OxMaterial::getViewportColor();
}

void OxBrickMaterial::setShader(const OxRenderSettings& settings)
{
    // Only the surface has a fallback; the other two sets are optional, so their results are
    // ignored.
    if (!issueBrickSet(settings, SurfaceSet))
        OxMaterial::setShader(settings);
    issueBrickSet(settings, DisplacementSet);
    issueBrickSet(settings, InteriorSet);
}

void OxBrickMaterial::setBakeShader(const OxBakerSettings& settings)
{
    // The settings keep their own class through the call, and OxBrickSet::setShader tells a bake
    // pass by casting them to OxBakerSettings.
    setShader(settings);
}

void OxBrickMaterial::setTextureConvertShader(const OxTextureConvertorSettings& settings)
{
    setShader(settings);
}

void OxBrickMaterial::save(OxOutFile* file)
{
    OxBrickUserElement::save(file);
    file->writeStringSection(SectionUuid, m_uuid.toString());
}

bool OxBrickMaterial::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionUuid:
        // The stored identifier replaces the random one the constructor made, so a material keeps
        // its identity across save and load.
        m_uuid = QUuid(file->readString());
        return true;
    default:
        return OxBrickUserElement::loadSection(file, id);
    }
}

void OxBrickMaterial::setNeedsTangentSpaceParams(bool needs)
{
    for (int i = 0; i < getNumBrickSets(); ++i)
        getBrickSet(i)->setNeedsTangentSpace(needs);
}

bool OxBrickMaterial::getNeedsTangentSpaceParams() const
{
    for (int i = 0; i < getNumBrickSets(); ++i)
        if (getBrickSet(i)->getNeedsTangentSpace())
            return true;
    return false;
}
