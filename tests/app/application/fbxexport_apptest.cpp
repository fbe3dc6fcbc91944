// File > Export… of the sample library's studio lights and front camera as
// FBX, as a user does it in the window: the options page is answered with
// OK and assimp reads the cameras, lights, an imported prop and the sample
// figure's welded mesh back; Cancel writes nothing; the sample figure's
// morphs are set on the "Morphs" tab.
#include "modaldialoganswer.h"
#include "oxapplicationtest.h"

#include "fbxasciireader.h"
#include "fbxbinaryreader.h"
#include "fbxskinning.h"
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
#include "oxtesthelpers.h"

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using Position = std::array<long long, 3>;

// A position on a 1e-4 grid, so that the file's numbers and the core's compare equal.
Position onGrid(double x, double y, double z)
{
    // A coordinate turns into a whole number of ten-thousandths, so 0.12344 and 0.12341 both
    // become 1234 and count as one position. Rounding has edges, though: 0.12344 and 0.12346 give
    // 1234 and 1235 and count as two.
    return {llround(x * 1e4), llround(y * 1e4), llround(z * 1e4)};
}

// Each test gets a fresh instance, so the counters start at zero and the importer starts without a
// scene.
class FbxExportInTheWindow : public oxtest::ApplicationTest {
protected:
    // Counts over the whole scene after both imports, not just over the new nodes, because the
    // export writes the scene and the file's totals are compared with these. The counters are
    // added to and not reset, so call it once per test.
    void bringInTheStudio()
    {
        importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Light/sample/Studio.lt2"));
        importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Camera/sample/Front.cm2"));
        for (OxNode* node : oxScene->getNodeList()) {
            // inherits() goes by class name and also accepts subclasses, so every kind of light
            // counts here, and likewise every kind of camera below.
            if (node->inherits("OxLight"))
                ++lights;
            if (node->inherits("OxBasicCamera"))
                ++cameras;
        }
    }
    // The answers must be queued before the menu is triggered, because the command asks its
    // questions while triggerMenu runs. Their order is the order of the questions: first the file
    // name, then the options page.
    void exportAnswering(const QString& path, int dialogResult)
    {
        OxQuestions::reset();
        OxQuestions::queueFile(path);
        OxQuestions::queueDialogResult(dialogResult);
        triggerMenu(QStringLiteral("File/Export..."));
    }
    static int count(const QString& info, const char* what)
    {
        // Finds the first "what: number" in the text, so "Cameras:   2" gives 2. Without a match
        // the capture is empty and toInt() returns 0, so a missing line looks like a count of
        // zero. `what` goes into the pattern unescaped and should be a plain word.
        const QRegularExpression line(QStringLiteral("%1:\\s+(\\d+)").arg(QLatin1String(what)));
        return line.match(info).captured(1).toInt();
    }
    // The figure's meshes as assimp reads them from `path` (it splits the one
    // FBX mesh by material); none when it reads no such node.
    std::vector<const aiMesh*> figureMeshesIn(const QString& path, const OxSkeleton* figure, unsigned flags = 0)
    {
        std::vector<const aiMesh*> meshes;
        // The importer owns the scene, and a further ReadFile frees the previous one. The returned
        // mesh pointers therefore hold only until the next read or the end of the test.
        const aiScene* scene = importer.ReadFile(path.toStdString(), flags);
        // An EXPECT, because ASSERT_ can't be used in a function that returns a value. A failed
        // read goes on with a null node and ends in an empty list, which the callers assert
        // against.
        EXPECT_TRUE(scene) << importer.GetErrorString();
        const aiNode* node = scene ? scene->mRootNode->FindNode(figure->getLabel().toLatin1().constData()) : nullptr;
        // A node holds indices into the scene's mesh array, not the meshes themselves.
        for (unsigned m = 0; node && m < node->mNumMeshes; ++m)
            meshes.push_back(scene->mMeshes[node->mMeshes[m]]);
        return meshes;
    }
    // Expected totals, filled by bringInTheStudio().
    int lights = 0;
    int cameras = 0;
    // Lives as long as the test, so that the scenes and meshes it hands out outlast the helper
    // that read them.
    Assimp::Importer importer;
};

TEST_F(FbxExportInTheWindow, theStudioLightsAndTheCameraReachTheFile)
{
    bringInTheStudio();
    // count() gives 0 for a line it doesn't find, so with an empty scene the comparisons below
    // would pass without proving anything.
    ASSERT_GT(lights, 0);
    ASSERT_GT(cameras, 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scene.fbx"));
    exportAnswering(path, QDialog::Accepted);
    screenshot(QStringLiteral("exported"));
    // When no file came out, the questions asked during the export are printed, since an error box
    // among them tells the reason.
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    // Nothing left in the queue means that both the file chooser and the options page really came
    // up.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(path);
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Cameras"), cameras) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Lights"), lights) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains(QStringLiteral("Fbx_Root"))) << info.output.toStdString();

    // Each light keeps its brightness: readers take the intensity in percent.
    const aiScene* scene = importer.ReadFile(path.toStdString(), 0);
    ASSERT_TRUE(scene) << importer.GetErrorString();
    int compared = 0;
    // Lights are paired by label and the colour read back must be colour times intensity: a red of
    // 0.5 at intensity 0.8 has to come back as 0.4. An intensity written as a plain fraction
    // instead of a percentage would come out a hundred times too small.
    for (const OxNode* node : oxScene->getNodeList()) {
        const auto* light = qobject_cast<const OxLight*>(node);
        for (unsigned i = 0; light && i < scene->mNumLights; ++i) {
            if (QString::fromUtf8(scene->mLights[i]->mName.C_Str()) != light->getLabel())
                continue;
            const QColor color = light->getDiffuseColor();
            const aiColor3D read = scene->mLights[i]->mColorDiffuse;
            const double intensity = light->getIntensity();
            EXPECT_NEAR(read.r, color.redF() * intensity, 1e-4) << light->getLabel().toStdString();
            EXPECT_NEAR(read.g, color.greenF() * intensity, 1e-4) << light->getLabel().toStdString();
            EXPECT_NEAR(read.b, color.blueF() * intensity, 1e-4) << light->getLabel().toStdString();
            ++compared;
        }
    }
    // Catches a light whose label isn't in the file, which the loop would pass over silently. It
    // also relies on unique labels: two lights sharing one would be compared crosswise and give
    // four comparisons instead of two.
    EXPECT_EQ(compared, lights);
}

TEST_F(FbxExportInTheWindow, anImportedPropReachesTheFileWithItsFacesAndMaterials)
{
    importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Geometries/sample/blockman.obj"));
    // Takes the imported prop to be the newest node, at the end of the scene's list.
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
    // The face count can equal getNumFacets() only if polygons are counted as the file holds them;
    // a quad split into triangles would count twice.
    const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(path);
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Faces"), mesh->getNumFacets()) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Materials"), shape->getNumMaterials()) << info.output.toStdString();
    for (int i = 0; i < shape->getNumMaterials(); ++i) {
        // The opening quote and the "f(" pin both ends of the name: a material "skin" is looked
        // for as 'matskinf( and isn't satisfied by one called "skin2".
        const QString name = QStringLiteral("'mat%1f(").arg(shape->getMaterial(i)->getName());
        EXPECT_TRUE(info.output.contains(name)) << name.toStdString() << info.output.toStdString();
    }
}

TEST_F(FbxExportInTheWindow, aCancelledOptionsPageWritesNothing)
{
    bringInTheStudio();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cancelled.fbx"));
    // Remembers where the log ends now, so that mid(logged) below shows only what this export adds
    // and not a message from an earlier test.
    const int logged = oxtest::readLog().size();
    exportAnswering(path, QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(path));
    // A cancel, not a failure.
    EXPECT_FALSE(oxtest::readLog().mid(logged).contains(QStringLiteral("Cannot export")))
        << oxtest::readLog().mid(logged).toStdString();
    // Without this the test would also pass if the command gave up before it ever showed the
    // options page.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

// An export into a folder that is not there writes nothing and names the
// folder in a box, as the window shows it.
TEST_F(FbxExportInTheWindow, anExportIntoAMissingFolderSaysWhyInABox)
{
    bringInTheStudio();
    QTemporaryDir folder;
    // "gone" is never created inside the temporary folder, so the parent of the target file
    // doesn't exist.
    const QString path = folder.filePath(QStringLiteral("gone/scene.fbx"));
    // Queued by hand and not through exportAnswering(), which triggers the menu before a third
    // answer could be added. The Ok at the end closes the error box.
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxQuestions::queueButton(QMessageBox::Ok);
    triggerMenu(QStringLiteral("File/Export..."));
    // last() below needs a non-empty list.
    ASSERT_FALSE(OxQuestions::askedQuestions().isEmpty());
    EXPECT_EQ(OxQuestions::askedQuestions().last(),
              QStringLiteral("Exporter Error: The file \"%1\" cannot be written: the folder %2 does not exist")
                  .arg(path, folder.filePath(QStringLiteral("gone"))));
    // All three answers were used, so the box came up after the options page had been accepted.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

// The points of `from` that lie farther than `tolerance` from every point of `to`.
int unmatched(const std::vector<FbxSkinning::Point>& from, const std::vector<FbxSkinning::Point>& to, double tolerance)
{
    std::map<Position, std::vector<FbxSkinning::Point>> cells;
    const auto cell = [tolerance](const FbxSkinning::Point& p) {
        return Position{llround(p[0] / tolerance), llround(p[1] / tolerance), llround(p[2] / tolerance)};
    };
    for (const FbxSkinning::Point& p : to)
        cells[cell(p)].push_back(p);
    int missing = 0;
    for (const FbxSkinning::Point& p : from) {
        const Position c = cell(p);
        bool found = false;
        // Two points closer than the tolerance can still fall into adjacent cubes. With a
        // tolerance of 0.01, x = 0.014 lies in cube 1 and x = 0.016 in cube 2, though they are
        // only 0.002 apart; looking one cube to each side finds the pair.
        for (long long dx = -1; dx <= 1 && !found; ++dx)
            for (long long dy = -1; dy <= 1 && !found; ++dy)
                for (long long dz = -1; dz <= 1 && !found; ++dz) {
                    const auto near = cells.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (near == cells.end())
                        continue;
                    // Sharing or adjoining a cube isn't enough, since its corners reach beyond the
                    // tolerance; the real distance decides.
                    for (const FbxSkinning::Point& q : near->second)
                        found = found || std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]) <= tolerance;
                }
        missing += found ? 0 : 1;
    }
    return missing;
}

// assimp's skin applied with its take at time 0: every bone's node posed by
// the first key of its channel, each vertex moved by its bones' matrices.
std::vector<FbxSkinning::Point> assimpSkinned(const aiScene* scene, const std::vector<const aiMesh*>& meshes)
{
    // Local matrices of the animated nodes by name. It stays empty when the file has no animation,
    // and the nodes then keep their own transformations.
    std::map<std::string, aiMatrix4x4> posed;
    if (scene->mNumAnimations > 0)
        for (unsigned c = 0; c < scene->mAnimations[0]->mNumChannels; ++c) {
            const aiNodeAnim* channel = scene->mAnimations[0]->mChannels[c];
            const aiNode* node = scene->mRootNode->FindNode(channel->mNodeName);
            aiVector3D scaling, position;
            aiQuaternion rotation;
            // The node's own parts serve as defaults, so a channel without, say, scaling keys
            // keeps the node's scaling. Every channel has to name a node of the tree.
            node->mTransformation.Decompose(scaling, rotation, position);
            if (channel->mNumPositionKeys > 0)
                position = channel->mPositionKeys[0].mValue;
            if (channel->mNumRotationKeys > 0)
                rotation = channel->mRotationKeys[0].mValue;
            if (channel->mNumScalingKeys > 0)
                scaling = channel->mScalingKeys[0].mValue;
            posed[channel->mNodeName.C_Str()] = aiMatrix4x4(scaling, rotation, position);
        }
    // Walks from the node up to the root and multiplies each parent on the left, so a shin under a
    // thigh under a root gives root * thigh * shin. A node with a channel uses its posed matrix,
    // the others their stored one.
    const auto global = [&posed](const aiNode* node) {
        aiMatrix4x4 m;
        for (; node; node = node->mParent) {
            const auto found = posed.find(node->mName.C_Str());
            m = (found != posed.end() ? found->second : node->mTransformation) * m;
        }
        return m;
    };
    std::vector<FbxSkinning::Point> skinned;
    for (const aiMesh* mesh : meshes) {
        // Starts at zero because the bones' shares are summed up. A vertex no bone weighs stays at
        // the origin, where the comparison with the scene is likely to show it.
        std::vector<aiVector3D> moved(mesh->mNumVertices, aiVector3D(0, 0, 0));
        for (unsigned b = 0; b < mesh->mNumBones; ++b) {
            const aiBone* bone = mesh->mBones[b];
            // The offset matrix takes a vertex from the mesh into the bone's own space, and the
            // bone's posed global matrix takes it from there to its place in the scene.
            const aiMatrix4x4 m = global(scene->mRootNode->FindNode(bone->mName)) * bone->mOffsetMatrix;
            // Weighted sum over the bones: if one bone with weight 0.75 moves a vertex to x = 4
            // and another with 0.25 moves it to x = 8, it ends at 3 + 2 = 5. The weights of a
            // vertex must sum to one, or it is drawn towards the origin.
            for (unsigned w = 0; w < bone->mNumWeights; ++w)
                moved[bone->mWeights[w].mVertexId] +=
                    bone->mWeights[w].mWeight * (m * mesh->mVertices[bone->mWeights[w].mVertexId]);
        }
        for (const aiVector3D& v : moved)
            skinned.push_back({v.x, v.y, v.z});
    }
    return skinned;
}

// The sample figure posed at the current frame (its own pose bends a
// forearm, the test keys a forearm and a shin at frame 0) goes out as one
// welded mesh whose skin, applied with the take at that frame, leaves every
// vertex where the scene shows it: by our skinning reader and by assimp.
TEST_F(FbxExportInTheWindow, theSkinnedSampleFigureAtTheCurrentFrameIsThePosedMesh)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_TRUE(figure);
    // The letter picks both the axis and the angle: the forearm gets 30 on Z, the shin 40 on X.
    for (const auto& key : {std::make_pair("lForeArm", 'Z'), std::make_pair("lShin", 'X')}) {
        OxBone* bone = figure->findBone(QLatin1String(key.first));
        ASSERT_TRUE(bone) << key.first;
        (key.second == 'Z' ? bone->getZRotControl() : bone->getXRotControl())->setValue(0, key.second == 'Z' ? 30.0f : 40.0f);
    }
    // The deformed vertices are read right after this, so the new keys must have taken effect by
    // then.
    settle();
    screenshot(QStringLiteral("posed"));
    // `posed` keeps every vertex of every bone's mesh, seams included, while `distinct` merges
    // equal positions. A vertex where forearm and hand meet is twice in the first and once in the
    // second, which is how welding is checked below.
    std::vector<FbxSkinning::Point> posed;
    std::set<Position> distinct;
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    double low = 1e30, high = -1e30;
    for (const OxBone* bone : qAsConst(bones))
        if (const OxVertexMesh* deformed = bone->getDeformedGeometry())
            for (const OxVec3& v : deformed->getVertices()) {
                posed.push_back({v.x, v.y, v.z});
                distinct.insert(onGrid(v.x, v.y, v.z));
                low = std::min(low, double(v.y));
                high = std::max(high, double(v.y));
            }
    ASSERT_FALSE(posed.empty());
    // Scaled to the figure's height, so the test doesn't depend on the scene's units: a figure 2
    // units tall may be off by 0.0002. The check for an empty list comes first, because low and
    // high would otherwise still hold their start values.
    const double tolerance = 1e-4 * (high - low);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.fbx"));
    exportAnswering(path, QDialog::Accepted);
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The options page is accepted as it stands, so the test reads whichever of the two FBX
    // encodings it produced.
    const FbxRecord document = FbxBinaryReader::isBinary(bytes) ? FbxBinaryReader::read(bytes) : FbxAsciiReader::read(bytes);
    const FbxSkinning skinning(document);
    // One control point per distinct posed position: the bones' meshes are welded.
    EXPECT_EQ(skinning.restPoints(figure->getLabel()).size(), distinct.size());
    const std::vector<FbxSkinning::Point> skinned = skinning.skinnedPoints(figure->getLabel(), 0);
    ASSERT_FALSE(skinned.empty());
    // This direction finds exported vertices that lie where the scene has none, the next one finds
    // scene vertices that the export lost.
    EXPECT_EQ(unmatched(skinned, posed, tolerance), 0);
    EXPECT_EQ(unmatched(posed, skinned, tolerance), 0);

    // Must be set before the file is read. By default assimp splits an FBX node with pivots into a
    // chain of helper nodes; assimpSkinned() looks for bones and channels under single nodes.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    const std::vector<const aiMesh*> meshes = figureMeshesIn(path, figure);
    ASSERT_FALSE(meshes.empty());
    // GetScene() is the scene figureMeshesIn() has just read, the one its mesh pointers belong to.
    const std::vector<FbxSkinning::Point> read = assimpSkinned(importer.GetScene(), meshes);
    EXPECT_EQ(unmatched(read, posed, tolerance), 0);
    EXPECT_EQ(unmatched(posed, read, tolerance), 0);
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
    // A frame is 160 time units long here, so frame 10 is time 1600.
    const OxTime frame10 = 10 * 160;
    // Keys the angle the forearm already has at time 0, so that the 60 at frame 10 makes a second
    // key and a real movement. The check for at least two rotation keys at the end rests on this.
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
    // Collected over all parts of the mesh, as a bone may have weights in the part of one material
    // only.
    QSet<QByteArray> weighingBones;
    for (const aiMesh* mesh : meshes) {
        ASSERT_TRUE(mesh->HasBones());
        // Adds up the weights each vertex gets from all bones. The test asks only that the sum is
        // above zero, not that it is one.
        std::vector<float> sums(mesh->mNumVertices, 0.0f);
        for (unsigned b = 0; b < mesh->mNumBones; ++b) {
            weighingBones.insert(QByteArray(mesh->mBones[b]->mName.C_Str()));
            for (unsigned w = 0; w < mesh->mBones[b]->mNumWeights; ++w)
                sums[mesh->mBones[b]->mWeights[w].mVertexId] += mesh->mBones[b]->mWeights[w].mWeight;
        }
        for (unsigned v = 0; v < mesh->mNumVertices; ++v)
            EXPECT_GT(sums[v], 0.0f) << v;
    }
    // Each bone must turn up twice: as an influence on the mesh and as a node of the tree, since
    // the animation moves the node.
    for (const OxBone* bone : qAsConst(bones)) {
        EXPECT_TRUE(weighingBones.contains(bone->objectName().toLatin1())) << bone->objectName().toStdString();
        EXPECT_TRUE(scene->mRootNode->FindNode(bone->objectName().toLatin1().constData())) << bone->objectName().toStdString();
    }
    ASSERT_GE(scene->mNumAnimations, 1u);
    const aiAnimation* animation = scene->mAnimations[0];
    const aiNodeAnim* keys = nullptr;
    // Compares the start of the name, because assimp keeps FBX pivots by default and then adds
    // suffixes to the names of the nodes it splits. If several channels fit, the last one is used.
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
    // A morph is a modifier of an object, so it needs a bone that has one; the first such bone
    // will do.
    const auto withObject = std::find_if(bones.begin(), bones.end(), [](OxBone* bone) { return bone->getObject(); });
    ASSERT_NE(withObject, bones.end());
    // Each morph moves a vertex of its own, so neither is empty and they don't overlap.
    const struct {
        const char* label;
        int vertex;
    } added[] = {{"TestLift", 0}, {"TestPuff", 1}};
    for (const auto& each : added) {
        auto* deltas = new OxMorphDeltas(QLatin1String(each.label));
        // A lift of 0.1 on a single vertex is enough to make the morph show in the file.
        deltas->addDelta(each.vertex, OxVec3(0, 0.1f, 0));
        auto* morph = new OxMorph(deltas);
        morph->setName(QLatin1String(each.label));
        morph->setLabel(QLatin1String(each.label));
        morph->getValueChannel()->setValue(1.0f);
        (*withObject)->getObject()->addModifier(morph);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.fbx"));
    // Only the file name is queued. The options page is worked through with real clicks below, so
    // no dialog result is prepared for it.
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    // The first function recognises the dialog, the second operates it and the third opens it. The
    // menu command stays inside the modal dialog until the second function presses the accept
    // button.
    const bool answered = oxtest::answerModalDialog(
        [](QWidget* dialog) { return dialog->windowTitle() == QLatin1String("Fbx Export Options"); },
        [&](QWidget* dialog) {
            // Pages are chosen by position, and the morph tree sits on the fourth. The index has
            // to follow if the order of the tabs changes.
            dialog->findChild<QTabWidget*>()->setCurrentIndex(3);
            auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("OXACOLLADAMorphTreeWidget"));
            ASSERT_NE(tree, nullptr);
            // The click opens the options menu, which is then looked up as a child of the dialog.
            dialog->findChild<QPushButton*>(QStringLiteral("OXACOLLADAAdvMorphOptionsBtn"))->click();
            auto* menu = dialog->findChild<QMenu*>(QStringLiteral("OXACOLLADAColladaMorphsOptionsPageMenu"));
            ASSERT_NE(menu, nullptr);
            // Ignoring everything first keeps the figure's other morphs out of the file, so that
            // exactly one target can be expected at the end.
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String("Ignore all checked items"))
                    action->trigger();
            // Triggering an action from code doesn't close the popup as a mouse click would, and
            // an open popup would catch the clicks that follow.
            menu->close();
            QTreeWidgetItem* figureRow = tree->topLevelItem(0);
            ASSERT_NE(figureRow, nullptr);
            // The morph rows lie below the figure's row and can be clicked only once it is
            // expanded.
            tree->expandItem(figureRow);
            for (const auto& choice : {std::make_pair("TestLift", "Export"), std::make_pair("TestPuff", "Bake")}) {
                QTreeWidgetItem* row = oxtest::morphTreeRow(tree, {figureRow->text(0), QLatin1String(choice.first)});
                ASSERT_TRUE(oxtest::chooseMorphMethod(tree, row, QLatin1String(choice.second))) << choice.first;
                // Column 1 shows the chosen method, so this confirms that the editor's choice
                // reached the row.
                EXPECT_EQ(row->text(1), QLatin1String(choice.second));
            }
            screenshot(QStringLiteral("morphs"));
            // Ends the modal dialog, after which the export runs and triggerMenu returns.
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
    // One target in all: the baked morph and the ignored ones must not appear as targets.
    ASSERT_EQ(targets.size(), 1u);
    // Looks for the label inside the name, which leaves room for anything written around it.
    EXPECT_NE(targets.begin()->find("TestLift"), std::string::npos) << *targets.begin();
}

} // namespace
