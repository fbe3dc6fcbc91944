// The prop meshes of LuExportAliasFbx: a node's gathered polygons as an FBX
// mesh with its UVs, material layer, pivot and rotation order, and the FBX
// materials and textures of its surfaces.
#include "luexportaliasfbx.h"

#include "luexportoptions.h"
#include "lusmatxrefitem.h"
#include "oxmeshgatherer.h"

#include "kfbxlayer.h"
#include "kfbxlayerelementmaterial.h"
#include "kfbxlayerelementuv.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxsurfacephong.h"
#include "kfbxtexture.h"
#include "oxdefaultmaterial.h"
#include "oximageproperty.h"
#include "oxmap.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyfaces.h"
#include "oxpolyshape.h"
#include "oxtexture.h"

#include <cmath>

namespace {

// Qt's redF and its siblings give 0 to 1, so a channel of 255 becomes 1.0. Alpha is not passed on.
KFbxVector4 colorOf(const QColor& color)
{
    return KFbxVector4(color.redF(), color.greenF(), color.blueF());
}

// The kit's rotation orders number YZX and YXZ the other way round.
int fbxRotationOrder(int order)
{
    // Only 2 and 3 change places. A number outside 0 to 5 falls back to 0.
    static const int map[] = {0, 1, 3, 2, 4, 5};
    return order >= 0 && order < 6 ? map[order] : 0;
}

// One FBX polygon per face; `uvIndex` renumbers the corners' UV indices when given.
void addFaces(KFbxMesh* mesh, const OxPolyMesh* geometry, const QVector<int>* uvIndex)
{
    // Passes each face's material index to beginPolygon, which is why the material layer is mapped
    // by polygon. With uvIndex given, a corner whose UV index lies outside the table gets -1;
    // without it the indices go out unchanged.
    forEachPolyFace(*geometry, [mesh, uvIndex](int material, int count, const int* vertices, const int* uvs) {
        mesh->beginPolygon(material, -1, -1, false);
        for (int c = 0; c < count; ++c)
            mesh->addPolygon(vertices[c], !uvIndex ? uvs[c] : uvIndex->value(uvs[c], -1));
        mesh->endPolygon();
    });
}

// The mapping lets each polygon corner pick its own UV through an index into the direct array, so
// a vertex can have different UVs in neighbouring faces.
KFbxLayerElementUV* newUvElement()
{
    auto* uvs = new KFbxLayerElementUV(QStringLiteral("Model_UV"));
    uvs->setMappingMode(KFbxLayerElement::eBY_POLYGON_VERTEX);
    uvs->setReferenceMode(KFbxLayerElement::eINDEX_TO_DIRECT);
    return uvs;
}

double sixDecimals(double value)
{
    // Cuts towards zero instead of rounding: 0.1234567 becomes 123456 and then 0.123456, and
    // -0.1234567 becomes -0.123456.
    return double(qint32(value * 1000000.0)) / 1000000.0;
}

} // namespace

// Writes an output only when a setting for the node differs from its counterpart, so the caller
// has to preset both; the callers here use -1. If several settings match, the last one wins.
void LuExportAliasFbx::getNodeExportChoices(const OxNode* node, int& lodLevel, int& uvSet) const
{
    for (int i = 0; i < lodSettings.getNum(); ++i) {
        const OxLodSetting& setting = lodSettings[i];
        if (setting.node == node && setting.exportLevel != setting.sceneLevel)
            lodLevel = setting.exportLevel;
    }
    for (int i = 0; i < uvSettings.getNum(); ++i) {
        const OxUvSetting& setting = uvSettings[i];
        if (setting.node == node && setting.exportUvSet != setting.third)
            uvSet = setting.exportUvSet;
    }
}

// Null means there is nothing to export: no node, object or geometry, a gathered mesh of another
// kind, or one with two vertices or fewer. The new node is returned without being attached to a
// parent.
KFbxNode* LuExportAliasFbx::convertNodeMesh(OxNode* node)
{
    OxObject* object = node ? node->getObject() : nullptr;
    OxShape* current = object ? object->getCurrentShape() : nullptr;
    if (!current || !current->getGeometry())
        return nullptr;
    int lodLevel = -1;
    int uvSet = -1;
    // The choices have to reach the gatherer before gatherNode, which builds the mesh from them.
    getNodeExportChoices(node, lodLevel, uvSet);
    OxMeshGatherer gatherer;
    gatherer.setSkipInvisible(options->getSkipInvisibleGeom());
    gatherer.setLevel(lodLevel);
    gatherer.setUVSet(uvSet);
    gatherer.gatherNode(node);
    OxVertexMesh* gathered = gatherer.getGeometry();
    if (!gathered || !gathered->inherits(QStringLiteral("OxPolyMesh")) || gathered->getNumVertices() <= 2)
        return nullptr;
    auto* geometry = static_cast<OxPolyMesh*>(gathered);
    // Turned in place before the control points are made, because exportMorphShapes receives this
    // same geometry later and has to see the same axes.
    if (layoutIsLightWave())
        for (int i = 0; i < geometry->getNumVertices(); ++i) {
            const OxVec3 v = geometry->getVertex(i);
            geometry->getVerticesPtr()[i] = OxVec3(-v.z, -v.x, v.y);
        }

    KFbxMesh* mesh = createMeshWithPoints(QString(), QString(), geometry);
    KFbxLayer* layer = mesh->getLayer(0);
    const OxMap* uvMap = geometry->getUVs();
    // All UV values are written in their own order here, so the faces can keep their original
    // indices and addFaces gets no renumbering table.
    if (uvMap && uvMap->getNumValues() > 0 && uvMap->getPnt2ArrayPtr()) {
        KFbxLayerElementUV* uvs = newUvElement();
        for (int j = 0; j < uvMap->getNumValues(); ++j) {
            const OxPnt2 uv = uvMap->getPnt2Value(j);
            uvs->getDirectArray().add(KFbxVector2(uv.x, uv.y));
        }
        layer->setUVs(uvs);
    }
    addFaces(mesh, geometry, nullptr);

    KFbxNode* fbxNode = KFbxNode::create(sdkManager, QString::fromLatin1(node->getLabel().toLatin1()));
    fbxNode->setNodeAttribute(mesh);
    fbxNode->setShadingMode(KFbxNode::eTEXTURE_SHADING);
    fbxNode->setTransformationInheritType(KFbxNode::eINHERIT_RSrs);
    OxPolyShape* shape = gatherer.getShape();
    // Materials are added in the shape's order, since the polygons refer to them by index.
    for (int i = 0; i < shape->getNumMaterials(); ++i)
        addSurface(fbxNode, shape->getMaterial(i));

    const int order = fbxRotationOrder(int(node->getRotationOrder().getOrder()));
    fbxNode->setRotationActive(true);
    fbxNode->setPivotState(KFbxNode::eSOURCE_SET, KFbxNode::ePIVOT_STATE_ACTIVE);
    // The rotation pivot is the node's origin. In the LightWave layout it takes the same turn as
    // the vertices: an origin of (1, 2, 3) gives the pivot (-3, -1, 2).
    const OxVec3 o = node->getOrigin();
    if (layoutIsLightWave()) {
        fbxNode->setRotationOrder(KFbxNode::eSOURCE_SET, 0);
        fbxNode->setTransformationInheritType(KFbxNode::eINHERIT_RSrs);
        fbxNode->setRotationPivot(KFbxNode::eSOURCE_SET, KFbxVector4(-o.z, -o.x, o.y, 1));
    } else {
        fbxNode->setRotationOrder(KFbxNode::eSOURCE_SET, order);
        fbxNode->setRotationPivot(KFbxNode::eSOURCE_SET, KFbxVector4(o.x, o.y, o.z, 1));
    }
    mesh->computeVertexNormals(true);
    exportMorphShapes(fbxNode, object, geometry);
    setDefaultTransform(fbxNode, node);
    if (options->exportAnimations()) {
        animateBone(fbxNode, node);
        animateMorphs(fbxNode, node);
    }
    return fbxNode;
}

// Shared by props and figures. It guarantees a layer 0 with a material element, on which both
// callers rely when they set UVs, and copies the vertices one to one, so vertex indices stay valid
// as control point indices.
KFbxMesh* LuExportAliasFbx::createMeshWithPoints(const QString& name, const QString& materialElement,
                                                 const OxVertexMesh* geometry)
{
    KFbxMesh* mesh = KFbxMesh::create(sdkManager, name);
    if (mesh->getLayerCount() == 0)
        mesh->createLayer();
    auto* materials = new KFbxLayerElementMaterial(materialElement);
    materials->setMappingMode(KFbxLayerElement::eBY_POLYGON);
    materials->setReferenceMode(KFbxLayerElement::eINDEX_TO_DIRECT);
    mesh->getLayer(0)->setMaterials(materials);
    mesh->initControlPoints(geometry->getNumVertices());
    for (int i = 0; i < geometry->getNumVertices(); ++i) {
        const OxVec3 v = geometry->getVertex(i);
        mesh->setControlPointAt(KFbxVector4(v.x, v.y, v.z, 1), i);
    }
    return mesh;
}

// The figure's counterpart to convertNodeMesh: it takes a finished shape and sets neither pivot,
// transform nor animation. Null comes back for a missing shape, another kind of geometry or two
// vertices or fewer, and convertFigure then stops.
KFbxNode* LuExportAliasFbx::convertShapeMesh(OxShape* shape)
{
    OxVertexMesh* vertices = shape ? shape->getGeometry() : nullptr;
    if (!vertices || !vertices->inherits(QStringLiteral("OxPolyMesh")) || vertices->getNumVertices() <= 2)
        return nullptr;
    const auto* geometry = static_cast<const OxPolyMesh*>(vertices);
    KFbxMesh* mesh = createMeshWithPoints(QStringLiteral("Mesh"), QStringLiteral("Model_Mat"), geometry);
    // Only the UV values some corner uses go out, renumbered in their order;
    // a corner whose UV index lies outside the map gets none.
    const OxMap* uvMap = geometry->getUVs();
    // Without a map or its array the count is 0. Both tables are then empty and every corner gets
    // the UV index -1.
    const int count = uvMap && uvMap->getPnt2ArrayPtr() ? uvMap->getNumValues() : 0;
    QVector<bool> used(count, false);
    forEachPolyFace(*geometry, [&used](int, int corners, const int*, const int* uvs) {
        for (int c = 0; c < corners; ++c)
            if (uvs[c] >= 0 && uvs[c] < used.size())
                used[uvs[c]] = true;
    });
    // uvIndex leads from old to new index and kept from new to old. If corners use 0, 2 and 4 of
    // five values, uvIndex is 0, -1, 1, -1, 2 and kept is 0, 2, 4.
    QVector<int> uvIndex(count, -1);
    QVector<int> kept;
    for (int j = 0; j < count; ++j)
        if (used[j]) {
            uvIndex[j] = kept.size();
            kept.append(j);
        }
    if (!kept.isEmpty()) {
        KFbxLayerElementUV* uvs = newUvElement();
        // Written in the order of kept, which is what makes the new indices in uvIndex point at
        // the right values.
        for (int j : qAsConst(kept)) {
            const OxPnt2 uv = uvMap->getPnt2Value(j);
            uvs->getDirectArray().add(KFbxVector2(sixDecimals(uv.x), sixDecimals(uv.y)));
        }
        mesh->getLayer(0)->setUVs(uvs);
    }
    addFaces(mesh, geometry, &uvIndex);
    KFbxNode* fbxNode = KFbxNode::create(sdkManager, shape->getName());
    fbxNode->setNodeAttribute(mesh);
    fbxNode->setShadingMode(KFbxNode::eTEXTURE_SHADING);
    mesh->computeVertexNormals(true);
    for (int i = 0; i < shape->getNumMaterials(); ++i)
        addSurface(fbxNode, shape->getMaterial(i));
    return fbxNode;
}

// Adds one FBX material to the node, records it in materialXref for the image copies and connects
// its maps.
void LuExportAliasFbx::addSurface(KFbxNode* fbxNode, OxMaterial* material)
{
    // Counted before the null test, so an empty material slot raises the number too.
    ++materialCount;
    if (!material)
        return;
    // The node number keeps materials of the same name on different nodes apart: "Skin" at
    // nodeCount 3 becomes "Skinf(3)".
    const QString base = material->getName() + QStringLiteral("f(%1)").arg(nodeCount);
    KFbxSurfacePhong* surface = createMaterial(material, base);
    fbxNode->addMaterial(surface);
    materialXref.push_back(std::make_unique<LuS_MatXrefItem>(material, base));
    QString textureBase = base;
    // Only texture names lose their spaces. The material and its entry in materialXref keep the
    // base as built.
    if (layoutIsLightWave())
        textureBase.remove(QLatin1Char(' '));
    // A map that is null or a slot the surface lacks is dropped in connectTexture, so the calls
    // below need no tests of their own.
    const auto texture = [&](OxTexture* map, const char* slot, const char* suffix) {
        connectTexture(map, surface->findProperty(QLatin1String(slot)),
                       QStringLiteral("tex") + textureBase + QLatin1String(suffix));
    };
    texture(material->getColorMap(), "DiffuseColor", "Diff");
    texture(material->getOpacityMap(), "TransparentColor", "Trans");
    // The base material offers only the colour and opacity maps used above; the remaining slots
    // need the default material's own getters.
    if (auto* standard = qobject_cast<OxDefaultMaterial*>(material)) {
        texture(standard->getDiffuseValueMap(), "DiffuseFactor", "DiffFactor");
        texture(standard->getAmbientMap(), "AmbientColor", "Amb");
        texture(standard->getAmbientValueMap(), "AmbientFactor", "AmbFactor");
        texture(standard->getSpecularMap(), "SpecularColor", "Spec");
        texture(standard->getSpecularValueMap(), "SpecularFactor", "SpecFactor");
        texture(standard->getGlossinessValueMap(), "ShininessExponent", "Shine");
        texture(standard->getBumpMap(), "Bump", "Bump");
        texture(standard->getNormalValueMapControl()->getValue(), "NormalMap", "Norm");
        texture(standard->getReflectionMap(), "ReflectionColor", "Refl");
        texture(standard->getReflectionValueMap(), "ReflectionFactor", "ReflFactor");
        texture(standard->getDisplacementMap(), "DisplacementColor", "Disp");
    }
}

// Sets the values of a surface but no textures, which addSurface connects afterwards. A null
// material gives null.
KFbxSurfacePhong* LuExportAliasFbx::createMaterial(OxMaterial* material, const QString& name)
{
    if (!material)
        return nullptr;
    KFbxSurfacePhong* surface = KFbxSurfacePhong::create(sdkManager, layoutIsLightWave() ? name : QStringLiteral("mat") + name);
    const auto set = [surface](const char* property, const auto& value) {
        surface->findProperty(QLatin1String(property)).set(value);
    };
    // Every property first gets a neutral value, so a material that is no OxDefaultMaterial still
    // leaves a complete surface. Later lines overwrite earlier ones, so the order counts.
    // Transparency is the complement of opacity: a base opacity of 0.75 gives a TransparencyFactor
    // of 0.25.
    const KFbxVector4 black(0, 0, 0);
    set("Emissive", black);
    set("EmissiveFactor", 1.0);
    set("Ambient", black);
    set("AmbientFactor", 1.0);
    set("Diffuse", black);
    set("DiffuseFactor", 1.0);
    set("TransparentColor", black);
    set("TransparencyFactor", 0.0);
    set("Specular", black);
    set("SpecularFactor", 1.0);
    set("ShininessExponent", 0.0);
    set("Reflection", black);
    set("ReflectionFactor", 0.0);
    set("Diffuse", colorOf(material->getDiffuseColor()));
    set("TransparencyFactor", 1.0 - double(material->getBaseOpacity()));
    // Replaces the neutral values with the material's own. The bump factor is the height of the
    // bump range times its strength: from -0.1 to 0.1 at strength 0.5 it is 0.1. Taking the
    // absolute value keeps the range positive when minimum and maximum are swapped.
    if (material->inherits(QStringLiteral("OxDefaultMaterial"))) {
        const auto* standard = static_cast<const OxDefaultMaterial*>(material);
        set("Ambient", colorOf(standard->getAmbientColor()));
        set("AmbientFactor", double(standard->getAmbientStrength()));
        set("DiffuseFactor", double(standard->getDiffuseStrength()));
        set("TransparentColor", KFbxVector4(1, 1, 1));
        set("Specular", colorOf(standard->getSpecularColor()));
        set("SpecularFactor", double(standard->getSpecularStrength()));
        set("ShininessExponent", double(standard->getGlossinessStrength()));
        set("Reflection", colorOf(standard->getReflectionColor()));
        set("ReflectionFactor", double(standard->getReflectionStrength()));
        set("BumpFactor", double(std::fabs(standard->getBumpMax() - standard->getBumpMin()) * standard->getBumpStrength()));
    }
    return surface;
}

// Creates a plain UV-mapped texture with no offset, unit scale and no rotation. The path is stored
// as given, so the caller has to redirect it beforehand.
KFbxTexture* LuExportAliasFbx::createTexture(const QString& name, const QString& path)
{
    KFbxTexture* texture = KFbxTexture::create(sdkManager, name);
    texture->setFileName(QString::fromLatin1(path.toLatin1()));
    texture->setTextureUse(KFbxTexture::eSTANDARD);
    texture->setMappingType(KFbxTexture::eUV);
    texture->setMaterialUse(KFbxTexture::eMODEL_MATERIAL);
    texture->setSwapUV(false);
    texture->setTranslation(0, 0);
    texture->setScale(1, 1);
    texture->setRotation(0, 0, 0);
    return texture;
}

void LuExportAliasFbx::connectTexture(OxTexture* texture, KFbxProperty property, const QString& name)
{
    // Tested first so that no texture object is created for an empty slot or an unknown property.
    if (!texture || !property.isValid())
        return;
    QString file = texture->getFilename();
    // Rewrites the path in place when images are copied, so the texture names the copy beside the
    // export and not its source.
    mapCopiedImagePath(file);
    property.connectSrcObject(createTexture(QString::fromLatin1(name.toLatin1()), file));
}
