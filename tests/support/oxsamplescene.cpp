/*
 * Builds a small scene in code and writes any scene out as text, so that two scenes can be
 * compared line by line. buildSampleScene assembles the nodes with the help of the strip, morph
 * and image makers. dumpScene walks the scene's nodes and hands each part to the dump helpers,
 * which append to one text stream. saveSampleScene builds in a scene of its own and saves it to a
 * file, and loadSampleScene brings that file into the global oxScene. The dump names nodes and
 * files instead of printing pointers or folders, so equal scenes built in different places give
 * equal text.
 */
#include "oxsamplescene.h"

#include "oxbasiccamera.h"
#include "oxbone.h"
#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxelementdata.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oximagemgr.h"
#include "oxmap.h"
#include "oxmeshface.h"
#include "oxmeshobject.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmrmmesh.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxposerjoint.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxspotlight.h"
#include "oxsubdmesh.h"
#include "oxsubdshape.h"
#include "oxtexture.h"
#include "oxweld.h"

#include <QDir>
#include <QImage>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>

namespace oxtest {
namespace {

// A strip of quads along Y from 0 to `length`, two vertices wide, with UVs
// and two face groups.
OxPolyMesh* makeStrip(int rows, float length)
{
    // Row r owns vertices 2r (left) and 2r + 1 (right), so there are 2 * (rows + 1) vertices. Four
    // rows over a length of 2 give Y values 0, 0.5, 1, 1.5 and 2, and ten vertices. `rows` must
    // not be zero, since it divides the height.
    auto* mesh = new OxPolyMesh;
    mesh->setName(QStringLiteral("strip"));
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    for (int r = 0; r <= rows; ++r) {
        const float y = length * float(r) / float(rows);
        mesh->addVertex(OxVec3(-1, y, 0));
        mesh->addVertex(OxVec3(1, y, 0));
        // UV values are appended in the same order as the vertices, so value i belongs to vertex
        // i.
        uvs->appendPnt2Value(OxPnt2(0, float(r) / float(rows)));
        uvs->appendPnt2Value(OxPnt2(1, float(r) / float(rows)));
    }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    for (int r = 0; r < rows; ++r) {
        // The first half of the rows goes to "lower", the rest to "upper": with four rows, 0 and 1
        // are lower, 2 and 3 upper. The other group is switched off each time, so that only one of
        // the two is active when the face is added.
        mesh->activateFaceGroup(r < rows / 2 ? QStringLiteral("lower") : QStringLiteral("upper"));
        mesh->deactivateFaceGroup(r < rows / 2 ? QStringLiteral("upper") : QStringLiteral("lower"));
        mesh->activateMaterial(r % 2);
        // The corners run round the quad: row 0 gives 0, 1, 3, 2, which is bottom left, bottom
        // right, top right, top left. Listing them in plain index order would make a crossed quad.
        // The last row reaches vertex 2 * rows + 1, the last one made.
        oxtest::addFace(*mesh, {2 * r, 2 * r + 1, 2 * r + 3, 2 * r + 2}, true);
    }
    mesh->finishEdit();
    return mesh;
}

// Moves every third vertex, starting at 0, with a Z offset that grows with the index. For six
// vertices that gives two deltas, on 0 and 3, with Z offsets 0 and 0.3. `vertexCount` has to match
// the mesh that the morph is added to.
OxMorph* makeMorph(const QString& name, int vertexCount, float value)
{
    auto* deltas = new OxMorphDeltas(name, vertexCount);
    for (int v = 0; v < vertexCount; v += 3)
        deltas->addDelta(v, OxVec3(0.5f, 0.0f, float(v) * 0.1f));
    auto* morph = new OxMorph(deltas);
    morph->setName(name);
    morph->getValueChannel()->setValue(value);
    return morph;
}

// Writes a 4 by 4 image of a single colour and returns its path, ready for the image manager to
// load. The ARGB format keeps the alpha of colours such as 0x80FFFFFF, and the suffix of `name`
// selects the file format.
QString writeImage(const QString& folder, const QString& name, QRgb color)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = QDir(folder).filePath(name);
    image.save(path);
    return path;
}

} // namespace

// The order of the parts matters: the prop's link needs the thigh's rotation control, and the
// selection at the end names nodes that were added before it. Changing a value here changes the
// dump of the sample scene too.
void buildSampleScene(OxScene& scene, const QString& imageFolder)
{
    OxImageMgr* images = OxImageMgr::instance();
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    skin->setDiffuseColor(QColor(255, 127, 0));
    skin->setSpecularStrength(0.25f);
    skin->setColorMap(images->getImage(writeImage(imageFolder, QStringLiteral("skin.png"), 0xFFFF8000)));
    skin->setBumpMap(images->getImage(writeImage(imageFolder, QStringLiteral("bump.png"), 0xFF808080)));
    auto* paint = new OxDefaultMaterial(QStringLiteral("Paint"));
    paint->setOpacityMap(images->getImage(writeImage(imageFolder, QStringLiteral("alpha.png"), 0x80FFFFFF)));
    paint->setIndexOfRefraction(1.33f);

    auto* figure = new OxSkeleton(QStringLiteral("Figure 1"));
    figure->setLabel(QStringLiteral("Andy"));
    figure->addDataItem(new OxSourceFileData(QStringLiteral("/content/andy.kyf")));
    auto* hip = new OxBone(QStringLiteral("hip"));
    auto* thigh = new OxBone(QStringLiteral("thigh"));
    figure->addNodeChild(hip);
    hip->addNodeChild(thigh);
    hip->setEndPoint(OxVec3(0, 2, 0));
    // The thigh starts where the hip ends, at Y 2.
    thigh->setOrigin(OxVec3(0, 2, 0));
    thigh->setEndPoint(OxVec3(0, 4, 0));
    thigh->setRotationOrder(OxRotationOrder(OxRotationOrder::ZXY));
    OxQuat tilt;
    tilt.setValue(OxVec3(0, 1, 0), 0.1f);
    thigh->setOrientation(tilt);
    hip->setObject(makeMeshObject(QStringLiteral("object"), QStringLiteral("shape"), makeStrip(4, 2.0f), {skin}));
    OxPolyMesh* legMesh = makeStrip(6, 4.0f);
    // The strip is built from Y 0 to 4 and moved up by 2, so it spans 2 to 6 and begins at the
    // thigh's origin, where the hip's strip stops.
    legMesh->translate(OxVec3(0, 2, 0));
    thigh->setObject(makeMeshObject(QStringLiteral("object"), QStringLiteral("shape"), legMesh, {skin}));
    auto* joint = new OxPoserJoint(QStringLiteral("joint"));
    // Both joint parameters are driven by the thigh's own rotation controls, the bend by Z and the
    // twist by Y, so turning the bone is what moves them.
    auto* bend = new OxPoserBendParam(thigh->getZRotControl(), OxPoserJointParam::ZAxis);
    bend->setName(QStringLiteral("bend"));
    bend->setAngles(150.0f, 100.0f, 100.0f, 150.0f);
    bend->setPosLeftBulge(0.25f);
    auto* twist = new OxPoserTwistParam(thigh->getYRotControl(), OxPoserJointParam::YAxis);
    twist->setName(QStringLiteral("twist"));
    twist->setStart(0.5f);
    twist->setEnd(1.5f);
    twist->setApplyBlend(true);
    joint->addJointParam(bend);
    joint->addJointParam(twist);
    // The count is read from the leg mesh itself, 14 for six rows, so the morph keeps fitting if
    // the strip's row count is changed.
    thigh->getObject()->addModifier(makeMorph(QStringLiteral("Bulk"), legMesh->getNumVertices(), 0.5f));
    thigh->getObject()->addModifier(joint);
    thigh->getZRotControl()->setValue(0, 0.0f);
    // The keys lie at 0, 1 and 2 seconds with the values 0, 45 and 30, which fills the animation
    // range set at the end of this function.
    thigh->getZRotControl()->setValue(OX_TICKS_PER_SECOND, 45.0f, 2);
    thigh->getZRotControl()->setValue(2 * OX_TICKS_PER_SECOND, 30.0f, 1);
    figure->addWeld(new OxWeld(thigh, hip));
    auto* chains = new OxPoserIKChains;
    auto* chain = new OxPoserIKChain(QStringLiteral("leg"));
    chain->addLink(hip, 1.0f);
    chain->addLink(thigh, 0.5f);
    // The goal is a bone that is also a link of the chain.
    chain->setGoal(thigh);
    chains->addChain(chain);
    figure->addDataItem(chains);
    scene.addNode(figure);

    auto* prop = new OxNode(QStringLiteral("box"));
    prop->setObject(makeMeshObject(QStringLiteral("object"), QStringLiteral("shape"), makeStrip(2, 1.0f), {paint}));
    // The second row of the prop's strip carries material index 1, so the shape needs a second
    // material after `paint`.
    prop->getObject()->getCurrentShape()->addMaterial(skin);
    OxSubDShape::convertToSubD(prop, 2);
    // Six is the vertex count of the two-row strip, 2 * (2 + 1). It has to change together with
    // the row count passed to makeStrip above.
    prop->getObject()->addModifier(makeMorph(QStringLiteral("Dent"), 6, -0.25f));
    prop->getXPosControl()->setValue(10.0f);
    prop->getYRotControl()->setValue(OX_TICKS_PER_SECOND / 2, 90.0f, 3, 0.5f, -0.25f, 0.1f);
    prop->getYRotControl()->setValue(OX_TICKS_PER_SECOND, 180.0f, 0);
    // The prop's height follows the thigh's bend through a link.
    prop->getYPosControl()->insertController(new OxERCLink(OxERCLink::DeltaAdd, thigh->getZRotControl(), 0.1f, 2.0f));
    prop->setHidden(true);
    scene.addNode(prop);

    auto* light = new OxSpotLight(QStringLiteral("Spot"));
    light->setDiffuseColor(QColor(10, 20, 30));
    light->setIntensity(0.75f);
    light->setShadowType(OxLight::ShadowMap);
    light->getSpreadAngleControl()->setValue(33.0f);
    light->getZPosControl()->setValue(20.0f);
    scene.addNode(light);

    auto* camera = new OxBasicCamera(OxCamera::Perspective, QStringLiteral("Main Camera"), QStringLiteral("Main"));
    camera->getFocalLengthChannel()->setValue(85.0f);
    camera->setFocalDistance(250.0f);
    camera->setHeadlight(true);
    camera->getZPosControl()->setValue(300.0f);
    scene.addNode(camera);

    scene.setTimeStep(OX_TICKS_PER_SECOND / 24);
    scene.setAnimRange(OxTimeRange(0, 2 * OX_TICKS_PER_SECOND));
    // The play range, from half a second to one second, lies inside the animation range of 0 to 2
    // seconds. The current time, a third of a second, is in the animation range but before the
    // play range, so the three settings can be told apart in a dump.
    scene.setPlayRange(OxTimeRange(OX_TICKS_PER_SECOND / 2, OX_TICKS_PER_SECOND));
    scene.setTime(OX_TICKS_PER_SECOND / 3);
    scene.selectNode(prop);
    scene.setPrimarySelection(thigh);
}

namespace {

// Turns a property's state into text. Lists are handled by recursion, so a list holding 1 and a
// list of 2 and 3 becomes "[1,[2,3]]". A value that QVariant cannot convert to a string comes out
// empty.
QString text(const QVariant& value)
{
    if (value.type() == QVariant::List) {
        QStringList parts;
        for (const QVariant& item : value.toList())
            parts << text(item);
        return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // Pointers are tested before the plain string conversion, which could not show what they refer
    // to. A node is given by its name, and an empty pointer prints "null".
    if (value.canConvert<QPointer<OxNode>>())
        return value.value<QPointer<OxNode>>() ? value.value<QPointer<OxNode>>()->getName() : QStringLiteral("null");
    if (value.canConvert<OxTSharedPointer<OxTexture>>()) {
        // Only the file name is kept, so scenes whose images lie in different folders still
        // compare equal.
        OxTexture* texture = value.value<OxTSharedPointer<OxTexture>>().get();
        return texture ? QFileInfo(texture->getFilename()).fileName() : QStringLiteral("null");
    }
    return value.toString();
}

// Numbers are written with up to six significant digits, which hides float rounding: 0.1f prints
// as 0.1. Two values that differ only beyond those digits therefore look the same.
QString vec(const OxVec3& v)
{
    return QStringLiteral("(%1 %2 %3)").arg(double(v.x)).arg(double(v.y)).arg(double(v.z));
}

// One property's line; `marker` tells public ('.') from private (':') ones.
void dumpProperty(QTextStream& out, const OxProperty* property, const QString& indent, QChar marker)
{
    // The value is taken from getUndoState, which gives every property class one common form that
    // text() can print.
    out << indent << "  " << marker << property->getName() << " " << property->className() << " \"" << property->getLabel()
        << "\" " << property->getPath() << " flags " << property->getFlags() << " = " << text(property->getUndoState());
    if (auto* numeric = qobject_cast<const OxNumericProperty*>(property)) {
        out << " limits " << numeric->getMinDouble() << ".." << numeric->getMaxDouble() << " default "
            << numeric->getDefaultDoubleValue() << " clamped " << numeric->isClamped() << " percent "
            << numeric->getDisplayAsPercent() << " value " << numeric->getDoubleValue();
        // The map is read only when the property says it has one, because its file name is fetched
        // through the pointer.
        if (numeric->isMapped())
            out << " map " << QFileInfo(numeric->getMapValue()->getFilename()).fileName();
        if (numeric->getLinkProperty())
            out << " linked " << numeric->getLinkProperty()->getName();
    }
    if (auto* choice = qobject_cast<const OxEnumProperty*>(property))
        for (int i = 0; i < choice->getNumItems(); ++i)
            out << " |" << choice->getItem(i);
    // Only ERC links are written out; a controller of another class is passed over. The driving
    // property is given as owner name, dot, property name, or "none" when the link has no
    // property.
    for (int c = 0; c < property->getNumControllers(); ++c) {
        if (auto* link = qobject_cast<OxERCLink*>(property->getController(c)))
            out << " link(" << link->getType() << " " << link->getScalar() << " " << link->getAddend() << " "
                << (link->getProperty()
                        ? link->getProperty()->getOwner()->getName() + QLatin1Char('.') + link->getProperty()->getName()
                        : QStringLiteral("none"))
                << ")";
    }
    out << "\n";
}

// Writes a heading line, then the public properties, the private ones and the data items, in the
// order the element holds them, so a changed order shows up as a difference. It serves nodes,
// objects, shapes, materials, modifiers and joint parameters alike; `indent` shows the nesting.
void dumpElement(QTextStream& out, const OxElement& element, const QString& indent)
{
    out << indent << element.className() << " " << element.getName() << " \"" << element.getLabel() << "\"\n";
    for (const OxProperty* property : element.propertyList())
        dumpProperty(out, property, indent, QLatin1Char('.'));
    for (const OxProperty* property : element.privatePropertyList())
        dumpProperty(out, property, indent, QLatin1Char(':'));
    for (int i = 0; i < element.getNumDataItems(); ++i) {
        OxElementData* item = element.getDataItem(i);
        out << indent << "  data " << item->className() << " " << item->getName();
        // Each item prints its class and name; the two classes tested here add their contents to
        // the same line.
        if (auto* source = qobject_cast<OxSourceFileData*>(item))
            out << " " << source->getPath() << (source->isGeometryChanged() ? " changed" : "");
        if (auto* chains = qobject_cast<OxPoserIKChains*>(item))
            for (int c = 0; c < chains->getNumChains(); ++c) {
                OxPoserIKChain* chain = chains->getChain(c);
                // For the sample figure this part reads "chain leg goal thigh", followed by each
                // link's name and weight as in "hip*1". A chain without a goal prints "-".
                out << " chain " << chain->getName() << " goal " << (chain->getGoal() ? chain->getGoal()->getName() : "-");
                for (int l = 0; l < chain->getNumLinks(); ++l)
                    out << " " << chain->getLink(l)->getName() << "*" << chain->getLinkWeight(l);
            }
        out << "\n";
    }
}

// Appends to the current line and reads every value as a 2D point, so the UV sets are expected to
// be Pnt2 maps like the one makeStrip creates.
void dumpUVSets(QTextStream& out, const OxGeometry* mesh)
{
    for (int s = 0; s < mesh->getNumUVSets(); ++s) {
        const OxMap* uvs = mesh->getUVSet(s);
        out << " uvs " << uvs->getLabel();
        for (int i = 0; i < uvs->getNumValues(); ++i)
            out << " " << uvs->getPnt2Value(i).x << "," << uvs->getPnt2Value(i).y;
    }
}

// Works for any facet type with `vertex` and `uv` sequences and a `material`, which lets triangles
// and quads share it. A quad with corners and UVs 0, 1, 3, 2 and material 0 prints as "[0 1 3 2 uv
// 0 1 3 2 m0]".
template <class Facet> void dumpFacet(QTextStream& out, const Facet& facet)
{
    out << " [";
    for (int v : facet.vertex)
        out << v << " ";
    out << "uv";
    for (int uv : facet.uv)
        out << " " << uv;
    out << " m" << facet.material << "]";
}

void dumpFacets(QTextStream& out, const OxPolyMesh* poly)
{
    out << " tris";
    for (int t = 0; t < poly->getNumTris(); ++t)
        dumpFacet(out, poly->getTrisPtr()[t]);
    out << " quads";
    for (int q = 0; q < poly->getNumQuads(); ++q)
        dumpFacet(out, poly->getQuadsPtr()[q]);
    out << " polys";
    for (int p = 0; p < poly->getNumPolys(); ++p) {
        // A polygon holds no corners itself, only a range in the mesh's shared vertex and UV
        // arrays. With first 4 and count 5 it uses entries 4 to 8 of both, printed as vertex/UV
        // pairs.
        const OxPolygon& polygon = poly->getPolysPtr()[p];
        out << " [";
        for (int c = polygon.first; c < polygon.first + polygon.count; ++c)
            out << poly->getPolyVerticesPtr()[c] << "/" << poly->getPolyUVsPtr()[c] << " ";
        out << "m" << polygon.material << "]";
    }
    // Groups are given by name and by their numbers of triangles, quads and polygons, so a group
    // of two quads ends in "0/2/0". The facets in them are not listed.
    for (int g = 0; g < poly->getNumFaceGroups(); ++g)
        out << " group " << poly->getFaceGroup(g)->getName() << ":" << poly->getFaceGroup(g)->getNumTris() << "/"
            << poly->getFaceGroup(g)->getNumQuads() << "/" << poly->getFaceGroup(g)->getNumPolys();
}

// Every level of a multi-resolution mesh, read from a copy so that the
// scene's mesh is not switched.
void dumpFacetSets(QTextStream& out, const OxMRMMesh* mesh, const QString& indent)
{
    out << indent << "levels active " << mesh->getActiveFacetSetId() << "\n";
    for (int i = 0; i < mesh->getNumFacetSets(); ++i) {
        // Each level gets a new copy, deleted at the end of the turn. The cast relies on clone()
        // returning an object of the mesh's own class.
        std::unique_ptr<OxMRMMesh> level(static_cast<OxMRMMesh*>(mesh->clone()));
        // This has to come before the two dump calls, which read the UV sets and facets of the
        // active level.
        level->setActiveFacetSet(i);
        out << indent << "level " << level->getFacetSetName(i);
        dumpUVSets(out, level.get());
        dumpFacets(out, level.get());
        out << "\n";
    }
}

// The class tests add to each other instead of excluding each other: a multi-resolution mesh is
// also an OxPolyMesh, so its active facets are printed on the mesh's own line before its levels
// follow.
void dumpMesh(QTextStream& out, const OxVertexMesh* mesh, const QString& indent)
{
    if (!mesh) {
        out << indent << "no mesh\n";
        return;
    }
    out << indent << mesh->className() << " " << mesh->getName() << " vertices";
    for (const OxVec3& v : mesh->getVertices())
        out << " " << vec(v);
    dumpUVSets(out, mesh);
    if (const auto* subd = qobject_cast<const OxSubDMesh*>(mesh))
        out << " level " << subd->getSubdivisionLevel();
    if (const auto* poly = qobject_cast<const OxPolyMesh*>(mesh))
        dumpFacets(out, poly);
    // The mesh's line must end here, because dumpFacetSets writes whole lines of its own.
    out << "\n";
    if (const auto* mrm = qobject_cast<const OxMRMMesh*>(mesh))
        dumpFacetSets(out, mrm, indent);
}

} // namespace

// The stream writes into `result`, so the order of the calls below is the order of the text.
// Nodes, shapes, materials and modifiers are printed as the scene lists them, which makes their
// order part of the comparison.
QString dumpScene(const OxScene& scene)
{
    QString result;
    QTextStream out(&result);
    out << "time " << scene.getTime() << " step " << scene.getTimeStep() << " anim " << scene.getAnimRange().start << ".."
        << scene.getAnimRange().end << " play " << scene.getPlayRange().start << ".." << scene.getPlayRange().end << "\n";
    for (OxNode* node : scene.getNodeList()) {
        dumpElement(out, *node, QString());
        out << "  parent " << (node->getNodeParent() ? node->getNodeParent()->getName() : QStringLiteral("-")) << " children";
        for (int c = 0; c < node->getNumNodeChildren(); ++c)
            out << " " << node->getNodeChild(c)->getName();
        const OxQuat q = node->getOrientation();
        out << "\n  origin " << vec(node->getOrigin()) << " end " << vec(node->getEndPoint()) << " orient " << q.x << " " << q.y
            << " " << q.z << " " << q.w << " order " << int(node->getRotationOrder().getOrder()) << " hidden " << node->isHidden()
            << " render " << node->isVisibleInRender() << "\n";
        if (auto* skeleton = qobject_cast<OxSkeleton*>(node))
            for (int w = 0; w < skeleton->getNumWelds(); ++w)
                out << "  weld " << skeleton->getWeld(w)->getWeldBone()->getName() << " -> "
                    << skeleton->getWeld(w)->getTargetBone()->getName() << "\n";
        if (auto* camera = qobject_cast<OxCamera*>(node))
            out << "  camera type " << camera->getType() << "\n";
        OxObject* object = node->getObject();
        // A node without an object has nothing more to print, and the code below uses the object
        // without further checks.
        if (!object)
            continue;
        dumpElement(out, *object, QStringLiteral("  "));
        for (int s = 0; s < object->getNumShapes(); ++s) {
            OxShape* shape = object->getShape(s);
            dumpElement(out, *shape, QStringLiteral("    "));
            dumpMesh(out, shape->getGeometry(), QStringLiteral("      "));
            for (int m = 0; m < shape->getNumMaterials(); ++m)
                dumpElement(out, *shape->getMaterial(m), QStringLiteral("      "));
        }
        for (int m = 0; m < object->getNumModifiers(); ++m) {
            OxModifier* modifier = object->getModifier(m);
            dumpElement(out, *modifier, QStringLiteral("    "));
            if (auto* morph = qobject_cast<OxMorph*>(modifier)) {
                out << "      deltas " << morph->getDeltas()->getVertCount();
                // Each delta is its vertex index followed directly by its offset, for example
                // "3(0.5 0 0.3)" for the second delta of a morph from makeMorph.
                for (int d = 0; d < morph->getDeltas()->getNumDeltas(); ++d)
                    out << " " << morph->getDeltas()->getDeltaIndex(d) << vec(morph->getDeltas()->getDeltaVec(d));
                out << "\n";
            }
            if (auto* joint = qobject_cast<OxPoserJoint*>(modifier))
                for (int p = 0; p < joint->getNumParams(); ++p) {
                    // A parameter first gets a line with the settings of its class, then its
                    // properties through dumpElement, one step further in.
                    OxPoserJointParam* param = joint->getParam(p);
                    out << "      param " << param->className() << " " << param->getName() << " axis " << param->getAxis()
                        << " driver " << (param->getDriver() ? param->getDriver()->getName() : QStringLiteral("-"));
                    if (auto* bend = qobject_cast<OxPoserBendParam*>(param))
                        out << " angles " << bend->getStaticA() << " " << bend->getDynamicB() << " " << bend->getDynamicC() << " "
                            << bend->getStaticD() << " bulge " << bend->getPosLeftBulge() << " apply " << bend->applyAngles();
                    if (auto* twist = qobject_cast<OxPoserTwistParam*>(param))
                        out << " zone " << twist->getStart() << ".." << twist->getEnd() << " " << twist->applyBlend();
                    out << "\n";
                    dumpElement(out, *param, QStringLiteral("        "));
                }
        }
    }
    out << "selection";
    for (int i = 0; i < scene.getNumSelectedNodes(); ++i)
        out << " " << scene.getSelectedNode(i)->getName();
    // The primary selection is reported apart from the list of selected nodes, with "-" when there
    // is none.
    out << " primary " << (scene.getPrimarySelection() ? scene.getPrimarySelection()->getName() : QStringLiteral("-")) << "\n";
    return result;
}

// The path is handed back through a parameter because gtest's ASSERT macros need a function that
// returns void. The scene is a local that ends with the call, so the saved file is what carries
// its contents on.
void saveSampleScene(const QString& folder, QString& path)
{
    OxScene sample;
    buildSampleScene(sample, folder);
    path = QDir(folder).filePath(QStringLiteral("sample.kys"));
    ASSERT_TRUE(sample.saveScene(path));
}

void loadSampleScene(const QString& folder)
{
    oxScene->clear();
    QString path;
    // A fatal failure inside a helper only ends that helper. This wrapper ends the function as
    // well, so a file that was not saved is never loaded.
    ASSERT_NO_FATAL_FAILURE(saveSampleScene(folder, path));
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok);
}

} // namespace oxtest
