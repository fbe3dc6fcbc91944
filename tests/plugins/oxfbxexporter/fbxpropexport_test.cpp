/*
 * Builds small scenes of quad rows, exports them in each FBX layout and checks what other readers
 * find in the file. The parameter picks file format and binary or text form, which SetUp() puts
 * into the exporter's options. exportAndRead() queues an accepted dialog, writes the file and
 * loads it with Assimp; one test asks Blender instead. The nodes of the common scene each export a
 * different number of quads, so a count identifies its node and, for the multi-resolution prop,
 * its level.
 */
#include "blenderimport.h"
#include "fbxexportfixture.h"
#include "fbxoutsidereaders.h"

#include "oxboolproperty.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmrmmesh.h"
#include "oxmrmshape.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsubdmesh.h"
#include "oxsubdshape.h"
#include "oxtexture.h"

#include <QDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>

namespace {

// A row of `quads` unit quads (two vertices per column) with one UV per vertex.
OxPolyMesh* quadRow(OxPolyMesh* mesh, int quads)
{
    // Vertices and UVs are appended in step, so one index serves both: column i holds 2*i at the
    // bottom and 2*i+1 at the top. Three quads give eight vertices, with u running 0, 1/3, 2/3, 1.
    // The mesh must come in empty, since indices count from 0, and quads must be at least 1, since
    // u is divided by it.
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    for (int i = 0; i <= quads; ++i)
        for (int j = 0; j < 2; ++j) {
            mesh->addVertex(OxVec3(float(i), float(j), 0));
            uvs->appendPnt2Value(OxPnt2(float(i) / float(quads), float(j)));
        }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    for (int i = 0; i < quads; ++i) {
        mesh->startFace();
        // Goes round the quad counterclockwise as seen from +z: for i = 1 the corners are 2, 4, 5,
        // 3. The second argument of addFaceEdge() is the UV index.
        for (int v : {2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1})
            mesh->addFaceEdge(v, v);
        mesh->finishFace();
    }
    mesh->finishEdit();
    return mesh;
}

// The scene of the prop export, written by write() with the dialog's OK queued.
class FbxPropExport : public ::testing::TestWithParam<FbxLayout> {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(images.filePath(QStringLiteral("wood.png")));
        picture.save(images.filePath(QStringLiteral("skin.png")));
        LuExportOptions& options = *exporter.getExportOptions();
        // Must come before the two lines below, or the reset would undo the layout under test.
        options.resetDefaults();
        options.setFileFormat(GetParam().fileFormat);
        options.setFileBinary(GetParam().binary);
    }
    void TearDown() override { oxScene->clear(); }
    // Wires material, shape, object and node together and puts the node into the scene, below a
    // parent if one is given. A caller that needs a special node class passes its own node, which
    // is then named here like the others.
    OxNode* add(const QString& name, OxShape* shape, OxMaterial* material, OxNode* parent = nullptr, OxNode* node = nullptr)
    {
        shape->addMaterial(material);
        auto* object = new OxObject(name);
        object->addShape(shape);
        if (!node)
            node = new OxNode(name);
        node->setName(name);
        node->setLabel(name);
        node->setObject(object);
        oxScene->addNode(node);
        if (parent)
            parent->addNodeChild(node);
        return node;
    }
    OxMaterial* textured(const QString& name, const QString& image)
    {
        auto* material = new OxDefaultMaterial(name);
        material->setColorMap(new OxTexture(images.filePath(image)));
        return material;
    }
    OxPolyShape* polyShape(const QString& name, int quads)
    {
        auto* shape = new OxPolyShape(name);
        shape->setPolyMesh(quadRow(new OxPolyMesh, quads));
        return shape;
    }
    // Two textured props (one below the other), a subdivision prop, a hidden
    // prop and a multi-resolution prop shown at its level 2; its mesh.
    OxMRMMesh* buildScene()
    {
        OxNode* cube =
            add(QStringLiteral("Cube"), polyShape(QStringLiteral("Cube"), 3), textured(QStringLiteral("Wood"), "wood.png"));
        // An origin with three different coordinates lets the pivot check tell which axis went
        // where.
        cube->setOrigin(OxVec3(1, 2, 3));
        add(QStringLiteral("Ball"), polyShape(QStringLiteral("Ball"), 2), textured(QStringLiteral("Skin"), "skin.png"), cube);
        auto* cage = new OxSubDShape(QStringLiteral("Cage"));
        OxPolyMesh source;
        cage->setGeometry(OxSubDMesh::fromPolyMesh(*quadRow(&source, 4)));
        add(QStringLiteral("Cage"), cage, new OxDefaultMaterial(QStringLiteral("Clay")));
        // Its five quads reach the file only when invisible geometry is not skipped.
        OxNode* hidden =
            add(QStringLiteral("Ghost"), polyShape(QStringLiteral("Ghost"), 5), new OxDefaultMaterial(QStringLiteral("Mist")));
        hidden->getVisibilityControl()->setBoolValue(false);

        OxPolyMesh base;
        OxMRMMesh* levels = OxMRMMesh::fromPolyMesh(*quadRow(&base, 6));
        // The base of six quads is facet set 0; this adds L3 as set 1 and L1 as set 2. Both reuse
        // the base's fourteen vertices, L3 the first eight and L1 the first four. Activating set 2
        // at the end therefore shows a single quad.
        for (int quads : {3, 1}) {
            levels->createFacetSet(QStringLiteral("L%1").arg(quads));
            levels->beginEdit(true);
            for (int i = 0; i < quads; ++i) {
                levels->startFace();
                // The set has no UVs of its own.
                for (int v : {2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1})
                    levels->addFaceEdge(v);
                levels->finishFace();
            }
            levels->finishEdit();
        }
        auto* mrm = new OxMRMShape(QStringLiteral("Levels"));
        mrm->setMRMMesh(levels);
        add(QStringLiteral("Levels"), mrm, new OxDefaultMaterial(QStringLiteral("Stone")));
        // The level the scene shows; a level chosen in the dialog is the options pages' concern.
        levels->setActiveFacetSet(2);
        // Handed back so that a test can check that the write leaves the active level alone.
        return levels;
    }
    // Writes to the same path each time, so a second call replaces the first file. The returned
    // scene belongs to the importer and lasts only until its next ReadFile() or FreeScene().
    const aiScene* exportAndRead(bool skipInvisible)
    {
        exporter.getExportOptions()->setSkipInvisibleGeom(skipInvisible);
        const QString path = folder.filePath(QStringLiteral("props.fbx"));
        // Queued before write(), which asks its dialog for an answer while it runs.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        EXPECT_EQ(exporter.write(path, nullptr), 0u);
        const aiScene* scene = importer.ReadFile(path.toStdString(), 0);
        EXPECT_TRUE(scene) << importer.GetErrorString();
        return scene;
    }
    // Adds up all meshes of the node, because Assimp splits a mesh by material. A node that is not
    // there counts 0, so a skipped prop and an empty one look the same.
    static unsigned faces(const aiScene* scene, const char* name)
    {
        const aiNode* node = scene->mRootNode->FindNode(name);
        unsigned count = 0;
        for (unsigned i = 0; node && i < node->mNumMeshes; ++i)
            count += scene->mMeshes[node->mMeshes[i]]->mNumFaces;
        return count;
    }
    static const aiMesh* firstMesh(const aiScene* scene, const char* name)
    {
        const aiNode* node = scene->mRootNode->FindNode(name);
        return node && node->mNumMeshes ? scene->mMeshes[node->mMeshes[0]] : nullptr;
    }
    // The node's own name or the first one assimp made for its pivots.
    static const aiNode* find(const aiNode* node, const QByteArray& prefix)
    {
        // Tests the node itself before its children, depth first, so the match nearest the top of
        // a branch wins. Matching by prefix accepts the longer names Assimp gives its helper
        // nodes.
        if (QByteArray(node->mName.C_Str()).startsWith(prefix))
            return node;
        for (unsigned i = 0; i < node->mNumChildren; ++i)
            if (const aiNode* found = find(node->mChildren[i], prefix))
                return found;
        return nullptr;
    }

    QTemporaryDir images;
    QTemporaryDir folder;
    LuExportAliasFbx exporter;
    Assimp::Importer importer;
};

TEST_P(FbxPropExport, assimpReadsHierarchyCountsMaterialsAndTextures)
{
    OxMRMMesh* levels = buildScene();
    const aiScene* scene = exportAndRead(true);
    ASSERT_TRUE(scene);
    const aiNode* ball = scene->mRootNode->FindNode("Ball");
    ASSERT_TRUE(ball);
    // Looks for Ball below Cube rather than anywhere in the file, which is what proves the
    // parenting.
    EXPECT_TRUE(find(scene->mRootNode->FindNode("Cube") ? scene->mRootNode->FindNode("Cube") : scene->mRootNode, "Ball"));
    EXPECT_EQ(faces(scene, "Cube"), 3u);
    EXPECT_EQ(faces(scene, "Ball"), 2u);
    EXPECT_EQ(faces(scene, "Cage"), 4u);
    // One quad means the active level was written; the base would give 6 and the middle level 3.
    EXPECT_EQ(faces(scene, "Levels"), 1u);
    EXPECT_EQ(faces(scene, "Ghost"), 0u);
    EXPECT_EQ(levels->getActiveFacetSetId(), 2);
    const aiMesh* cubeMesh = firstMesh(scene, "Cube");
    ASSERT_TRUE(cubeMesh);
    EXPECT_TRUE(cubeMesh->HasTextureCoords(0));
    const bool standard = GetParam().fileFormat == 0;
    const aiMaterial* wood = scene->mMaterials[cubeMesh->mMaterialIndex];
    // The standard format puts "mat" before the material's name; the other format writes the name
    // without it.
    EXPECT_STREQ(wood->GetName().C_Str(), standard ? "matWoodf(0)" : "Woodf(0)");
    aiString texture;
    ASSERT_EQ(wood->GetTexture(aiTextureType_DIFFUSE, 0, &texture), aiReturn_SUCCESS);
    // Only the end is compared, as the folder in front of it is a temporary one.
    EXPECT_TRUE(QByteArray(texture.C_Str()).endsWith("wood.png")) << texture.C_Str();
    if (!standard) {
        const aiNode* pivot = find(scene->mRootNode, "Cube_$AssimpFbx$_RotationPivot");
        ASSERT_TRUE(pivot);
        // In this format the axes change: a point (x, y, z) comes out as (-z, -x, y), so Cube's
        // origin (1, 2, 3) reads as (-3, -1, 2). The members a4, b4 and c4 are the translation
        // column of the matrix.
        EXPECT_NEAR(pivot->mTransformation.a4, -3, 1e-4);
        EXPECT_NEAR(pivot->mTransformation.b4, -1, 1e-4);
        EXPECT_NEAR(pivot->mTransformation.c4, 2, 1e-4);
    }

    // Ends the first scene, so pointers taken from it, such as cubeMesh and wood, must not be used
    // from here on.
    importer.FreeScene();
    const aiScene* shown = exportAndRead(false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(faces(shown, "Ghost"), 5u);
}

TEST_P(FbxPropExport, aClothNodeGoesOutDraped)
{
    OxPolyShape* shape = polyShape(QStringLiteral("Drape"), 2);
    OxNode* cloth = add(QStringLiteral("Drape"), shape, new OxDefaultMaterial(QStringLiteral("Silk")), nullptr, new OCO);
    // Two quads have three columns of two vertices, hence six deltas. At value 1 the morph moves
    // each vertex down by the full 10, taking y from 0..1 to -10..-9.
    auto* deltas = new OxMorphDeltas(QStringLiteral("fall"), 6);
    for (int v = 0; v < 6; ++v)
        deltas->addDelta(v, OxVec3(0, -10, 0));
    auto* fall = new OxMorph(deltas);
    fall->setName(QStringLiteral("fall"));
    fall->getValueChannel()->setValue(1);
    cloth->getObject()->addModifier(fall);
    const aiScene* scene = exportAndRead(true);
    ASSERT_TRUE(scene);
    const aiMesh* mesh = firstMesh(scene, "Drape");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->mNumFaces, 2u);
    // Starts far above any vertex. Up is y in the standard format and z in the other, so the loop
    // picks the coordinate by format; a cloth written without its morph would give 0 instead of
    // -10.
    float lowest = 1e9f;
    for (unsigned i = 0; i < mesh->mNumVertices; ++i)
        lowest = std::min(lowest, GetParam().fileFormat == 0 ? mesh->mVertices[i].y : mesh->mVertices[i].z);
    EXPECT_NEAR(lowest, -10, 1e-4);
}

TEST_P(FbxPropExport, blenderReadsTheSameCountsAndNames)
{
    if (!GetParam().binary)
        GTEST_SKIP() << "Blender reads binary FBX files only";
    if (!FbxOutsideReaders::hasBlender())
        GTEST_SKIP() << "blender is not installed (Debian's blender package); this check needs it";
    buildScene();
    exporter.getExportOptions()->setSkipInvisibleGeom(true);
    // Writes directly instead of through exportAndRead(), since Assimp has no part in this check.
    const QString path = folder.filePath(QStringLiteral("props.fbx"));
    OxQuestions::queueDialogResult(QDialog::Accepted);
    ASSERT_EQ(exporter.write(path, nullptr), 0u);
    const BlenderImport probe(path);
    ASSERT_TRUE(probe.printed());
    EXPECT_TRUE(probe.errors().isEmpty()) << probe.line();
    // The same naming rule as in the Assimp test, so the table below can hold the names without
    // the prefix.
    const QString prefix = GetParam().fileFormat == 0 ? QStringLiteral("mat") : QString();
    const struct {
        const char* name;
        int polygons;
        const char* material;
    } expected[] = {{"Cube", 3, "Woodf(0)"}, {"Ball", 2, "Skinf(0)"}, {"Cage", 4, "Clayf(1)"}, {"Levels", 1, "Stonef(3)"}};
    for (const auto& e : expected) {
        QJsonObject found;
        // Goes through all reported objects by name, as their order is not relied on. If none
        // matches, the object stays empty and the ASSERT below prints Blender's output.
        for (const QJsonValue& entry : probe.objects())
            if (entry.toObject().value(QStringLiteral("name")).toString() == QLatin1String(e.name))
                found = entry.toObject();
        ASSERT_FALSE(found.isEmpty()) << e.name << " " << probe.line();
        EXPECT_EQ(found.value(QStringLiteral("polygons")).toInt(), e.polygons) << e.name;
        EXPECT_EQ(found.value(QStringLiteral("materials")).toArray().first().toString(), prefix + QLatin1String(e.material))
            << e.name << " " << probe.line();
    }
}

// Runs each test above once per layout, with fbxLayoutName supplying the suffix of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Layouts, FbxPropExport, ::testing::ValuesIn(allFbxLayouts()), fbxLayoutName);

} // namespace
