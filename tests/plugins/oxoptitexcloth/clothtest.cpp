/*
 * Builds small garments for the cloth tests, each one both a node in the open scene and a model in
 * the engine's scene graph, and gives the tests a fixture that empties the scene around them.
 * makeGarment lets buildGrid fill the scene mesh and then copies those vertices into the engine
 * model, so a vertex has the same number on both sides. addStitch and addSquareButton add engine
 * shapes to such a model and count on the numbers and place of the 3 × 3 grid. The open scene, the
 * undo stack and the engine's scene graph are global, and the fixture clears the first two itself.
 */
#include "clothtest.h"

#include "cclothmodel.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "linkedplugin.h"
#include "oco.h"
#include "ocomodifier.h"
#include "optclothengine.h"
#include "optclothmesh.h"
#include "optclothsettings.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "oxappsettings.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxscenefileseal.h"
#include "oxundostack.h"

#include <QFile>
#include <QtEndian>

namespace oxtest {

namespace {

constexpr int kSide = 3;

} // namespace

// Vertex (x, z) gets number z * kSide + x, so x = 1, z = 2 is vertex 7. The UV points are appended
// in the same order, which is why one number can serve as both vertex and UV index in addFaceEdge.
void buildGrid(OptClothMesh& mesh, float depth)
{
    mesh.setVertexArray(kSide * kSide);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) {
            mesh.setVertex(z * kSide + x, OxVec3(float(x), 0, depth * float(z)));
            // Dividing by kSide - 1 makes the UVs span the whole unit square: 0, 0.5 and 1 along
            // each side.
            uvs->appendPnt2Value(OxPnt2(float(x) / (kSide - 1), float(z) / (kSide - 1)));
        }
    mesh.addUVSet(uvs);
    mesh.beginEdit(true);
    for (int z = 0; z + 1 < kSide; ++z)
        for (int x = 0; x + 1 < kSide; ++x) {
            mesh.startFace();
            // The corners go round the quad: the first face is 0, 1, 4, 3. Row order (0, 1, 3, 4)
            // would make its outline cross itself.
            for (int corner : {z * kSide + x, z * kSide + x + 1, (z + 1) * kSide + x + 1, (z + 1) * kSide + x})
                mesh.addFaceEdge(corner, corner);
            mesh.finishFace();
        }
    mesh.finishEdit();
}

Garment makeGarment(const QString& name)
{
    Garment garment;
    garment.node = new OCO;
    garment.node->setName(name);
    auto* object = new OxObject(name);
    garment.node->setObject(object);
    garment.shape = new OptClothShape;
    garment.shape->setName(name);
    garment.mesh = garment.shape->getClothMesh();
    buildGrid(*garment.mesh);
    object->addShape(garment.shape);
    garment.modifier = new OCOModifier;
    object->addModifier(garment.modifier);
    oxScene->addNode(garment.node);

    auto* engineShape = new CShape(&clothSceneGraph());
    engineShape->SetName(name.toStdString());
    garment.model = engineShape->CreateModel();
    // The engine takes a flat list of x, y, z, so the nine vertices become 27 floats, in vertex
    // order.
    std::vector<float> positions;
    for (const OxVec3& v : garment.mesh->getVertices())
        positions.insert(positions.end(), {v.x, v.y, v.z});
    garment.model->SetPositions(std::move(positions));
    garment.model->SetParticles(kSide * kSide);
    clothSceneGraph().AddShape(engineShape);
    clothSceneGraph().RegisterModel(garment.model);
    garment.data = new OptClothSimulationData;
    garment.data->setModel(garment.model);
    garment.shape->addDataItem(garment.data);
    // This comes after SetPositions, so the array handed to the modifier is the filled one.
    garment.modifier->setEngineVertices(garment.model->VertexArray(), garment.model->VertexCount());
    return garment;
}

void clearClothSettings()
{
    OxAppSettings settings(OptClothSettings::Group);
    for (const QString& key :
         {OptClothSettings::DrapeEffectKey, OptClothSettings::DrapeModeKey, OptClothSettings::AllSelectableKey,
          OptClothSettings::TimeStepKey, OptClothSettings::IterationsKey, OptClothSettings::AnimSubFramesKey,
          OptClothSettings::IsSequentialDrapeKey, OptClothSettings::IsConcurrentDrapeKey, OptClothSettings::GravityKey})
        settings.removeValue(key);
}

CShape* addStitch(CClothModel& model, const QString& name)
{
    auto* stitch = new CShape(model.Graph());
    stitch->CreateMesh(CMesh3d::KindStitch);
    stitch->SetName(name.toStdString());
    // Three points for each side: the row z = 0, then the row z = 2. The middle row, 3 to 5, takes
    // no part.
    for (uint32_t v : {0u, 1u, 2u, 6u, 7u, 8u})
        stitch->Mesh()->StitchPoints().Append(v);
    model.AddStitch(stitch);
    return stitch;
}

CShape* addSquareButton(CClothModel& model, const QString& name, float size)
{
    auto* button = new CShape(model.Graph());
    button->CreateMesh(CMesh3d::KindStitch);
    button->SetName(name.toStdString());
    const float zero[3] = {0, 0, 0};
    button->SetButtonValues(size, 0.25f, 0, zero, zero);
    button->CompleteButtonSetup();
    // The corners are fixed numbers that fit the grid of depth 1: a square from 0.5 to 1.5 in X
    // and Z about (1, 1), raised 0.1 above the cloth.
    CMesh3d& mesh = *button->Mesh();
    // Two triangles of their own corners: C and A come twice.
    mesh.SetPositions(
        {0.5f, 0.1f, 0.5f, 1.5f, 0.1f, 0.5f, 1.5f, 0.1f, 1.5f, 1.5f, 0.1f, 1.5f, 0.5f, 0.1f, 1.5f, 0.5f, 0.1f, 0.5f});
    std::vector<float> normals(6 * 3, 0.0f);
    for (int v = 0; v < 6; ++v)
        normals[size_t(3 * v + 1)] = 1;
    mesh.SetNormals(normals);
    mesh.SetUVPoints({0, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0});
    mesh.SetFaces({0, 1, 2, 3, 4, 5}, 2, {0, 1, 2, 3, 4, 5});
    model.AddStitch(button);
    return button;
}

void writeRenamedClassFile(const QString& path, const QByteArray& from, const QByteArray& to, const QString& outPath)
{
    // Equal lengths keep every later byte of the file at its offset and let the length stored
    // before the name stand.
    ASSERT_EQ(from.size(), to.size());
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    // The name is searched together with its length as four little-endian bytes, so the same
    // letters inside a longer stored name don't match.
    QByteArray length(4, 0);
    qToLittleEndian<quint32>(quint32(from.size()), length.data());
    // A failed ASSERT leaves only this function; the calling test runs on unless it checks for a
    // fatal failure.
    ASSERT_TRUE(bytes.contains(length + from));
    bytes.replace(length + from, length + to);
    QFile out(outPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(resealedSceneFile(bytes));
}

void ClothTest::SetUp()
{
    // Clearing before the test as well as after it keeps the test independent of whatever ran
    // earlier. Stored settings are not touched here; a test that needs first-start values calls
    // clearClothSettings.
    registerLinkedPlugin();
    oxScene->clear();
    oxUndoStack->clear();
}

void ClothTest::TearDown()
{
    oxScene->clear();
    oxUndoStack->clear();
}

} // namespace oxtest
