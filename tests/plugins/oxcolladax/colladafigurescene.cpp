/*
 * Builds a small skeleton with one-triangle bones and puts it into the global oxScene for tests to
 * work on. The constructor makes hip and chest through addBone, hangs the optional morph on the
 * chest's object and hands the figure to the scene last, when it is complete. The struct keeps
 * plain pointers to the parts and deletes nothing itself.
 */
#include "colladafigurescene.h"

#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerjoint.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtsharedpointer.h"

#include <gtest/gtest.h>

namespace {

// The legs are one unit long and the face looks along +Z: triangleAt(0, 1) has the corners (0, 1,
// 0), (1, 1, 0) and (0, 2, 0).
OxPolyMesh* triangleAt(float x, float y)
{
    auto* mesh = new OxPolyMesh;
    for (const OxVec3& v : {OxVec3(x, y, 0), OxVec3(x + 1, y, 0), OxVec3(x, y + 1, 0)})
        mesh->addVertex(v);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int i = 0; i < 3; ++i)
        uvs->appendPnt2Value(OxPnt2(float(i), 0));
    mesh->setUVList(uvs);
    mesh->setNormalArray(1);
    mesh->getNormalsPtr()[0] = OxVec3(0, 0, 1);
    // Vertices, UVs and the single normal are in place by now, so the indices given to addFaceEdge
    // name existing entries.
    mesh->beginEdit();
    mesh->activateMaterial(0);
    mesh->startFace();
    for (int corner = 0; corner < 3; ++corner)
        mesh->addFaceEdge(corner, corner, 0);
    EXPECT_TRUE(mesh->finishFace());
    mesh->finishEdit();
    return mesh;
}

// One material shared by every bone, kept for the whole test run.
OxMaterial* skinMaterial()
{
    static const OxTSharedPointer<OxDefaultMaterial> material(new OxDefaultMaterial(QStringLiteral("skin")));
    return material.get();
}

} // namespace

ColladaFigureScene::ColladaFigureScene(bool withMorph, const QString& name)
{
    figure = new OxSkeleton(name);
    hip = addBone(figure, QStringLiteral("hip"), 0.0f);
    chest = addBone(hip, QStringLiteral("chest"), 1.0f);
    chest->setOrigin(OxVec3(0, 1, 0));
    if (withMorph) {
        auto* morph = new OxMorph(new OxMorphDeltas(QStringLiteral("Breathe"), 3));
        morph->setName(QStringLiteral("Breathe"));
        // The size 3 matches the triangle's vertices; index 2 is its upper corner, which the morph
        // moves half a unit along Z.
        morph->getDeltas()->addDelta(2, OxVec3(0, 0, 0.5f));
        chest->getObject()->addModifier(morph);
    }
    oxScene->addNode(figure);
}

OxBone* ColladaFigureScene::addBone(OxNode* parent, const QString& name, float y, float x)
{
    auto* bone = new OxBone(name);
    if (parent)
        parent->addNodeChild(bone);
    auto* object = new OxObject(name + QStringLiteral("Object"));
    auto* shape = new OxPolyShape(name + QStringLiteral("Shape"));
    shape->setGeometry(triangleAt(x, y));
    shape->addMaterial(skinMaterial());
    object->addShape(shape);
    bone->setObject(object);
    return bone;
}

// The bone must already have an object, as addBone gives it, because the joint is added there as a
// modifier.
OxPoserTwistParam* ColladaFigureScene::addTwist(OxBone* bone, OxNode* driver)
{
    auto* joint = new OxPoserJoint(QStringLiteral("joint"));
    auto* twist = new OxPoserTwistParam(driver->getXRotControl(), OxPoserJointParam::XAxis);
    twist->setObjectName(QStringLiteral("twist"));
    joint->addJointParam(twist);
    bone->getObject()->addModifier(joint);
    return twist;
}
