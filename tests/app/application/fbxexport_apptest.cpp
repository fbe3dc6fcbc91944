// File > Export… of the sample library's studio lights and front camera as
// FBX, as a user does it in the window: the options page is answered with
// OK and assimp reads the cameras, lights, an imported prop and the sample
// figure's welded mesh back; Cancel writes nothing; the sample figure's
// morphs are set on the "Morphs" tab.
#include "modaldialoganswer.h"
#include "oxapplicationtest.h"

#include "fbxasciireader.h"
#include "fbxbinaryreader.h"
#include "fbxtreequery.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxcolladatools.h"
#include "oxfileiodlg.h"
#include "oxfloatproperty.h"
#include "oxlight.h"
#include "oxmaterial.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmorphtreeclicks.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace {

using Position = std::array<long long, 3>;

// A position on a 1e-4 grid, so that the file's numbers and the core's compare equal.
Position onGrid(double x, double y, double z)
{
    return {llround(x * 1e4), llround(y * 1e4), llround(z * 1e4)};
}

class FbxExportInTheWindow : public oxtest::ApplicationTest {
protected:
    void bringInTheStudio()
    {
        importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Light/sample/Studio.lt2"));
        importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Camera/sample/Front.cm2"));
        for (OxNode* node : oxScene->getNodeList()) {
            if (node->inherits("OxLight"))
                ++lights;
            if (node->inherits("OxBasicCamera"))
                ++cameras;
        }
    }
    void exportAnswering(const QString& path, int dialogResult)
    {
        OxQuestions::reset();
        OxQuestions::queueFile(path);
        OxQuestions::queueDialogResult(dialogResult);
        triggerMenu(QStringLiteral("File/Export..."));
    }
    static int count(const QString& info, const char* what)
    {
        const QRegularExpression line(QStringLiteral("%1:\\s+(\\d+)").arg(QLatin1String(what)));
        return line.match(info).captured(1).toInt();
    }
    // The figure's meshes as assimp reads them from `path` (it splits the one
    // FBX mesh by material); none when it reads no such node.
    std::vector<const aiMesh*> figureMeshesIn(const QString& path, const OxSkeleton* figure, unsigned flags = 0)
    {
        std::vector<const aiMesh*> meshes;
        const aiScene* scene = importer.ReadFile(path.toStdString(), flags);
        EXPECT_TRUE(scene) << importer.GetErrorString();
        const aiNode* node = scene ? scene->mRootNode->FindNode(figure->getLabel().toLatin1().constData()) : nullptr;
        for (unsigned m = 0; node && m < node->mNumMeshes; ++m)
            meshes.push_back(scene->mMeshes[node->mMeshes[m]]);
        return meshes;
    }
    int lights = 0;
    int cameras = 0;
    Assimp::Importer importer;
};

TEST_F(FbxExportInTheWindow, theStudioLightsAndTheCameraReachTheFile)
{
    bringInTheStudio();
    ASSERT_GT(lights, 0);
    ASSERT_GT(cameras, 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scene.fbx"));
    exportAnswering(path, QDialog::Accepted);
    screenshot(QStringLiteral("exported"));
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(path);
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Cameras"), cameras) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Lights"), lights) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains(QStringLiteral("Fbx_Root"))) << info.output.toStdString();
}

TEST_F(FbxExportInTheWindow, anImportedPropReachesTheFileWithItsFacesAndMaterials)
{
    importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Geometries/sample/blockman.obj"));
    OxNode* prop = oxScene->getNodeList().last();
    ASSERT_TRUE(prop->getObject() && prop->getObject()->getCurrentShape());
    const OxShape* shape = prop->getObject()->getCurrentShape();
    const auto* mesh = qobject_cast<const OxPolyMesh*>(shape->getGeometry());
    ASSERT_TRUE(mesh);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prop.fbx"));
    exportAnswering(path, QDialog::Accepted);
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(path);
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Faces"), mesh->getNumFacets()) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Materials"), shape->getNumMaterials()) << info.output.toStdString();
    for (int i = 0; i < shape->getNumMaterials(); ++i) {
        const QString name = QStringLiteral("'mat%1f(").arg(shape->getMaterial(i)->getName());
        EXPECT_TRUE(info.output.contains(name)) << name.toStdString() << info.output.toStdString();
    }
}

TEST_F(FbxExportInTheWindow, aCancelledOptionsPageWritesNothing)
{
    bringInTheStudio();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cancelled.fbx"));
    exportAnswering(path, QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

// The figure as the core shows it at frame 0 (its sample pose bends a forearm).
TEST_F(FbxExportInTheWindow, theSampleFigureGoesOutAsOneMeshWithOneVertexPerRestPosition)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_TRUE(figure);
    std::set<Position> rest;
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (const OxBone* bone : qAsConst(bones))
        if (const OxVertexMesh* deformed = bone->getDeformedGeometry())
            for (const OxVec3& v : deformed->getVertices())
                rest.insert(onGrid(v.x, v.y, v.z));
    ASSERT_FALSE(rest.empty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.fbx"));
    exportAnswering(path, QDialog::Accepted);
    screenshot(QStringLiteral("figure-exported"));
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();

    const std::vector<const aiMesh*> meshes = figureMeshesIn(path, figure, aiProcess_JoinIdenticalVertices);
    ASSERT_FALSE(meshes.empty());
    std::set<Position> read;
    for (const aiMesh* mesh : meshes) {
        for (unsigned i = 0; i < mesh->mNumVertices; ++i)
            read.insert(onGrid(mesh->mVertices[i].x, mesh->mVertices[i].y, mesh->mVertices[i].z));
    }
    EXPECT_EQ(read, rest);

    // The file holds one control point per distinct rest position.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const FbxRecord document = FbxBinaryReader::isBinary(bytes) ? FbxBinaryReader::read(bytes) : FbxAsciiReader::read(bytes);
    const FbxTreeQuery query(document);
    const QVector<const FbxRecord*> geometries = query.objects("Geometry");
    ASSERT_EQ(geometries.size(), 1);
    EXPECT_EQ(FbxTreeQuery::childNumbers(*geometries[0], "Vertices").size(), 3 * rest.size());
}

// Posed at frame 10, the figure goes out skinned: every bone weighs some of
// the mesh, every vertex is weighted, and the pose is the bones' animation.
TEST_F(FbxExportInTheWindow, thePosedSampleFigureGoesOutSkinnedWithItsBoneAnimation)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_TRUE(figure);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    OxBone* forearm = figure->findBone(QStringLiteral("lForeArm"));
    ASSERT_TRUE(forearm);
    const OxTime frame10 = 10 * 160;
    forearm->getZRotControl()->setValue(0, forearm->getZRotControl()->getValue(0));
    forearm->getZRotControl()->setValue(frame10, 60.0f);
    oxScene->setTime(frame10);
    settle();
    screenshot(QStringLiteral("posed"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("posed.fbx"));
    exportAnswering(path, QDialog::Accepted);
    // Later tests of the same process start at frame 0.
    oxScene->setTime(0);
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();

    const std::vector<const aiMesh*> meshes = figureMeshesIn(path, figure);
    ASSERT_FALSE(meshes.empty());
    const aiScene* scene = importer.GetScene();
    QSet<QByteArray> weighingBones;
    for (const aiMesh* mesh : meshes) {
        ASSERT_TRUE(mesh->HasBones());
        std::vector<float> sums(mesh->mNumVertices, 0.0f);
        for (unsigned b = 0; b < mesh->mNumBones; ++b) {
            weighingBones.insert(QByteArray(mesh->mBones[b]->mName.C_Str()));
            for (unsigned w = 0; w < mesh->mBones[b]->mNumWeights; ++w)
                sums[mesh->mBones[b]->mWeights[w].mVertexId] += mesh->mBones[b]->mWeights[w].mWeight;
        }
        for (unsigned v = 0; v < mesh->mNumVertices; ++v)
            EXPECT_GT(sums[v], 0.0f) << v;
    }
    for (const OxBone* bone : qAsConst(bones)) {
        EXPECT_TRUE(weighingBones.contains(bone->objectName().toLatin1())) << bone->objectName().toStdString();
        EXPECT_TRUE(scene->mRootNode->FindNode(bone->objectName().toLatin1().constData())) << bone->objectName().toStdString();
    }
    ASSERT_GE(scene->mNumAnimations, 1u);
    const aiAnimation* animation = scene->mAnimations[0];
    const aiNodeAnim* keys = nullptr;
    for (unsigned i = 0; i < animation->mNumChannels; ++i)
        if (QByteArray(animation->mChannels[i]->mNodeName.C_Str()).startsWith("lForeArm"))
            keys = animation->mChannels[i];
    ASSERT_TRUE(keys);
    EXPECT_GE(keys->mNumRotationKeys, 2u);
}

// The sample figure with two morphs of the test's own, exported through
// File > Export... with the "Morphs" tab answered as a user does: every
// morph ignored through the options button, then one set to "Export" and
// one to "Bake" in their editors, and OK. assimp finds the exported one as
// the mesh's one morph target.
TEST_F(FbxExportInTheWindow, theMorphsTabIsAnsweredAsAUserDoes)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    const auto withObject = std::find_if(bones.begin(), bones.end(), [](OxBone* bone) { return bone->getObject(); });
    ASSERT_NE(withObject, bones.end());
    const struct {
        const char* label;
        int vertex;
    } added[] = {{"TestLift", 0}, {"TestPuff", 1}};
    for (const auto& each : added) {
        auto* deltas = new OxMorphDeltas(QLatin1String(each.label));
        deltas->addDelta(each.vertex, OxVec3(0, 0.1f, 0));
        auto* morph = new OxMorph(deltas);
        morph->setName(QLatin1String(each.label));
        morph->setLabel(QLatin1String(each.label));
        morph->getValueChannel()->setValue(1.0f);
        (*withObject)->getObject()->addModifier(morph);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.fbx"));
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    const bool answered = oxtest::answerModalDialog(
        [](QWidget* dialog) { return dialog->windowTitle() == QLatin1String("Fbx Export Options"); },
        [&](QWidget* dialog) {
            dialog->findChild<QTabWidget*>()->setCurrentIndex(3);
            auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("OXACOLLADAMorphTreeWidget"));
            ASSERT_NE(tree, nullptr);
            dialog->findChild<QPushButton*>(QStringLiteral("OXACOLLADAAdvMorphOptionsBtn"))->click();
            auto* menu = dialog->findChild<QMenu*>(QStringLiteral("OXACOLLADAColladaMorphsOptionsPageMenu"));
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String("Ignore all checked items"))
                    action->trigger();
            menu->close();
            QTreeWidgetItem* figureRow = tree->topLevelItem(0);
            ASSERT_NE(figureRow, nullptr);
            tree->expandItem(figureRow);
            for (const auto& choice : {std::make_pair("TestLift", "Export"), std::make_pair("TestPuff", "Bake")}) {
                QTreeWidgetItem* row = oxtest::morphTreeRow(tree, {figureRow->text(0), QLatin1String(choice.first)});
                ASSERT_TRUE(oxtest::chooseMorphMethod(tree, row, QLatin1String(choice.second))) << choice.first;
                EXPECT_EQ(row->text(1), QLatin1String(choice.second));
            }
            screenshot(QStringLiteral("morphs"));
            static_cast<OxFileIODlg*>(dialog)->getAcceptButton()->click();
        },
        [this] { triggerMenu(QStringLiteral("File/Export...")); });
    ASSERT_TRUE(answered);
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    const std::vector<const aiMesh*> meshes = figureMeshesIn(path, figure);
    ASSERT_FALSE(meshes.empty());
    // assimp gives each of the mesh's parts by material the morph targets that touch it.
    std::set<std::string> targets;
    for (const aiMesh* mesh : meshes) {
        for (unsigned a = 0; a < mesh->mNumAnimMeshes; ++a)
            targets.insert(mesh->mAnimMeshes[a]->mName.C_Str());
    }
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_NE(targets.begin()->find("TestLift"), std::string::npos) << *targets.begin();
}

} // namespace
