// The sample figure of the examples, read by the staged Poser importer as a
// user reads it, exported in both profiles at rest and posed: a skin-aware
// reader of the written file places every vertex where the scene shows it,
// assimp reads the file and the figure's materials come back on import.
#include "colladaimportfixture.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oximportmgr.h"
#include "oxmaterial.h"
#include "oxoxacolladaoptionsframe.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxstagedplugin.h"
#include "oxvertexmesh.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

const QString kSampleFigure =
    QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Character/sample/Blockman.cr2");

// The largest distance from a point of `from` to its nearest point of `to`.
float farthestFromNearest(const std::vector<OxVec3>& from, const std::vector<OxVec3>& to)
{
    float farthest = 0.0f;
    for (const OxVec3& point : from) {
        float nearest = std::numeric_limits<float>::max();
        for (const OxVec3& other : to)
            nearest = std::min(nearest, (point - other).length());
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

class ColladaSampleFigureFilesTest : public ColladaImportFixture {
protected:
    static void SetUpTestSuite()
    {
        ColladaImportFixture::SetUpTestSuite();
        QString path;
        if (!s_poserLoaded)
            s_poserLoaded = oxtest::loadStagedPlugin(QStringLiteral("oxpz3importer.so"), &path) != nullptr;
    }
    void SetUp() override
    {
        ColladaImportFixture::SetUp();
        ASSERT_TRUE(s_poserLoaded) << "the staged Poser importer did not load";
        ASSERT_EQ(oxApp->getImportMgr()->importFile(kSampleFigure), 0U);
        ASSERT_EQ(oxScene->getNumSkeletons(), 1);
        figure = oxScene->getSkeleton(0);
    }

    // Every vertex of the figure as the scene shows it now, world space.
    std::vector<OxVec3> scenePositions() const
    {
        std::vector<OxVec3> positions;
        QList<OxNode*> bones;
        figure->getNodeChildren(bones, true);
        for (OxNode* node : qAsConst(bones)) {
            std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*node, oxScene->getTime()));
            for (int i = 0; mesh && i < mesh->getNumVertices(); ++i)
                positions.push_back(mesh->getVertex(i));
        }
        return positions;
    }

    // The positions a probe reading gives, over its entries under `key`: a skin-aware reader's of the file's
    // one skinned instance, or of assimp's meshes.
    static std::vector<OxVec3> readPositions(const OxColladaProbe& probe, const QString& file, const char* key)
    {
        const QJsonObject read = probe(file);
        EXPECT_TRUE(read.value("errors").toArray().isEmpty()) << QJsonDocument(read).toJson().left(2000).toStdString();
        std::vector<OxVec3> positions;
        for (const QJsonValue& entry : read.value(QLatin1String(key)).toArray()) {
            for (const QJsonValue& value : entry.toObject().value("positions").toArray()) {
                const QJsonArray xyz = value.toArray();
                positions.emplace_back(float(xyz.at(0).toDouble()), float(xyz.at(1).toDouble()), float(xyz.at(2).toDouble()));
            }
        }
        return positions;
    }

    // Exports as a user does: the options frame as it opens, with `profile`
    // chosen and "Bake scale" as `bakeScale` says, accepted.
    QString exportFigure(const QString& name, int profile, bool bakeScale = true)
    {
        const QString file = filePath(name);
        OxOXACOLLADAExporter exporter;
        std::unique_ptr<OxOXACOLLADAOptionsFrame> frame(qobject_cast<OxOXACOLLADAOptionsFrame*>(exporter.getOptionsFrame()));
        EXPECT_TRUE(frame);
        if (!frame)
            return file;
        const char* button = profile == OxOXACOLLADAExporter::OXACollada ? "OXACOLLADAOXAColladaProfileRadioButton"
                                                                         : "OXACOLLADAStandardColladaProfileRadioButton";
        auto* choice = frame->findChild<QRadioButton*>(QLatin1String(button));
        EXPECT_TRUE(choice);
        if (choice)
            choice->setChecked(true);
        if (auto* bake = frame->findChild<QCheckBox*>(QStringLiteral("OXACOLLADABakeScaleCheckBox")))
            bake->setChecked(bakeScale);
        frame->applyChanges();
        OxFileIOSettings options;
        frame->copySettingsTo(&options);
        EXPECT_EQ(options.getIntValue(QStringLiteral("ExportProfile"), -1), profile);
        EXPECT_EQ(exporter.write(file, &options), 0U);
        return file;
    }

    static bool s_poserLoaded;
    OxSkeleton* figure = nullptr;
};

bool ColladaSampleFigureFilesTest::s_poserLoaded = false;

struct PoseCase {
    const char* label;
    int profile;
    // Degrees of the chest's bend; 0 leaves the figure as its file poses it.
    float chestBend;
    // The dialog's "Bake scale": the bones leave posed, or at rest.
    bool bakeScale;
};

const PoseCase kPoseCases[] = {
    {"standard at rest", OxOXACOLLADAExporter::GenericCollada, 0.0f, true},
    {"standard with the chest bent", OxOXACOLLADAExporter::GenericCollada, 30.0f, true},
    {"standard unbaked with the chest bent", OxOXACOLLADAExporter::GenericCollada, 30.0f, false},
    {"own profile at rest", OxOXACOLLADAExporter::OXACollada, 0.0f, true},
    {"own profile with the chest bent", OxOXACOLLADAExporter::OXACollada, 30.0f, true},
};

TEST_F(ColladaSampleFigureFilesTest, SkinnedFilePlacesEveryVertexWhereTheSceneShowsIt)
{
    for (const PoseCase& pose : kPoseCases) {
        SCOPED_TRACE(pose.label);
        figure->findBone(QStringLiteral("chest"))->getXRotControl()->setValue(pose.chestBend);
        const std::vector<OxVec3> scene = scenePositions();
        ASSERT_FALSE(scene.empty());
        float low = std::numeric_limits<float>::max(), high = -low;
        for (const OxVec3& point : scene) {
            low = std::min(low, point.y);
            high = std::max(high, point.y);
        }
        const float bound = 1e-4f * (high - low);
        const QString file = exportFigure(QStringLiteral("figure-%1.dae").arg(pose.profile), pose.profile, pose.bakeScale);
        std::vector<std::pair<const char*, std::vector<OxVec3>>> readings{
            {"our skin-aware reader", readPositions(OxColladaTools::skinnedPositions, file, "skins")}};
        // Face groups of the own profile sit where assimp refuses extras.
        if (pose.profile == OxOXACOLLADAExporter::GenericCollada) {
            readings.emplace_back("assimp", readPositions(OxColladaTools::assimpSkinnedPositions, file, "meshes"));
            // Blender takes the joints' nodes as its rest pose: it shows the figure posed when the meshes are.
            if (OxColladaTools::hasBlender() && pose.bakeScale)
                readings.emplace_back("Blender", readPositions(OxColladaTools::blenderSkinnedPositions, file, "meshes"));
        }
        for (const auto& reading : readings) {
            SCOPED_TRACE(reading.first);
            ASSERT_FALSE(reading.second.empty());
            EXPECT_LE(farthestFromNearest(scene, reading.second), bound) << "a vertex of the scene the file places nowhere";
            EXPECT_LE(farthestFromNearest(reading.second, scene), bound) << "a vertex of the file away from the scene's figure";
        }
    }
}

TEST_F(ColladaSampleFigureFilesTest, StandardProfileFigureIsReadByAssimpAndKeepsItsMaterials)
{
    const QString file = exportFigure(QStringLiteral("figure.dae"), OxOXACOLLADAExporter::GenericCollada);
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(file);
    EXPECT_TRUE(info.ok()) << info.output.toStdString();

    oxScene->clear();
    ASSERT_EQ(importFile(file), 0U);
    // The colours of the materials some face uses; no face without a material.
    QList<QColor> colours;
    for (OxNode* node : shapedNodes()) {
        auto* shape = qobject_cast<OxPolyShape*>(node->getObject()->getCurrentShape());
        ASSERT_TRUE(shape && shape->getPolyMesh());
        EXPECT_LE(shape->getPolyMesh()->getNumMaterialGroups(), shape->getNumMaterials());
        for (int i = 0; i < shape->getNumMaterials(); ++i) {
            if (shape->getPolyMesh()->usesMaterial(i))
                colours << shape->getMaterial(i)->getDiffuseColor();
        }
    }
    // The file's Skin, Shirt and Pants.
    for (const QColor& expected :
         {QColor::fromRgbF(0.9, 0.7, 0.55), QColor::fromRgbF(0.2, 0.4, 0.8), QColor::fromRgbF(0.25, 0.25, 0.3)}) {
        const bool found = std::any_of(colours.begin(), colours.end(), [&expected](const QColor& colour) {
            return std::abs(colour.red() - expected.red()) <= 1 && std::abs(colour.green() - expected.green()) <= 1 &&
                   std::abs(colour.blue() - expected.blue()) <= 1;
        });
        EXPECT_TRUE(found) << expected.name().toStdString();
    }
}

} // namespace
