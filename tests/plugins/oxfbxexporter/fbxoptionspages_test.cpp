// The level-of-detail and UV-set tabs of the FBX options: what a user
// chooses on them, in the dialog a write shows, is what the file holds.
#include "luexportaliasfbx.h"
#include "luexportoptions.h"
#include "luoptionsdlg.h"
#include "modaldialoganswer.h"
#include "oxdefaultmaterial.h"
#include "oxfileiodlg.h"
#include "oxlevelsmesh.h"
#include "oxlodsettingsbuttongroup.h"
#include "oxlodsettingslistview.h"
#include "oxmainwindowtest.h"
#include "oxmrmmesh.h"
#include "oxnode.h"
#include "oxpolymesh.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsettingslistclicks.h"
#include "oxtesthelpers.h"
#include "oxuvsettingslistview.h"
#include "oxuvsettingslistviewgb.h"
#include "oxvertexmap.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <functional>

namespace {

using oxtest::MeshLevel;

class FbxOptionsPages : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        oxScene->clear();
        OxQuestions::reset();
        exporter.getExportOptions()->resetDefaults();
    }
    void TearDown() override
    {
        oxScene->clear();
        MainWindowTest::TearDown();
    }
    // Writes `path` with `choose` run on the shown dialog's frame before OK is clicked.
    bool exportChoosing(const QString& path, const std::function<void(LuOptionsDlg*)>& choose)
    {
        unsigned result = 1;
        const bool answered =
            oxtest::answerModalDialog([](QWidget* dialog) { return dialog->findChild<LuOptionsDlg*>() != nullptr; },
                                      [&](QWidget* dialog) {
                                          choose(dialog->findChild<LuOptionsDlg*>());
                                          static_cast<OxFileIODlg*>(dialog)->getAcceptButton()->click();
                                      },
                                      [&] { result = exporter.write(path, nullptr); });
        return answered && result == 0;
    }
    static const aiMesh* meshOf(const aiScene* scene, const char* name)
    {
        const aiNode* node = scene->mRootNode->FindNode(name);
        return node && node->mNumMeshes ? scene->mMeshes[node->mMeshes[0]] : nullptr;
    }

    LuExportAliasFbx exporter;
    QTemporaryDir folder;
    Assimp::Importer importer;
};

// Level "Low" of a multi-resolution prop and the second UV set of a card,
// chosen on their tabs: the file holds the level's three quads and the
// card's second set as "Model_UV"; the scene keeps the level it showed.
TEST_F(FbxOptionsPages, theChosenLevelAndUvSetAreWhatTheFileHolds)
{
    OxMRMMesh* levels = oxtest::makeBaseMediumLow();
    oxtest::addMeshProp(QStringLiteral("tower"), levels, {new OxDefaultMaterial(QStringLiteral("paint"))});
    OxPolyMesh* card = oxtest::makeUvSetsMesh(2, {QStringLiteral("first")});
    // The second set, a value per vertex, lies half a unit to the right of the first.
    auto* second = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("second"));
    for (int i = 0; i < card->getNumVertices(); ++i)
        second->appendPnt2Vec(OxVec3(0.5f + float(i % 2), float(i / 2) / 8.0f, 0));
    card->addUVSet(second);
    oxtest::addMeshProp(QStringLiteral("card"), card, {new OxDefaultMaterial(QStringLiteral("ink"))});

    const QString path = folder.filePath(QStringLiteral("chosen.fbx"));
    ASSERT_TRUE(exportChoosing(path, [](LuOptionsDlg* frame) {
        frame->getTabs()->setCurrentWidget(frame->getLodPage());
        OxLodSettingsListView* lods = frame->getLodPage()->getListView();
        ASSERT_EQ(lods->topLevelItemCount(), 1);
        EXPECT_EQ(oxtest::clickAndChoose(lods, lods->topLevelItem(0), OxLodSettingsListView::ExportColumn, 2),
                  QStringLiteral("Base / Medium / Low"));
        oxtest::saveArtefact(frame->grab().toImage(), QStringLiteral("fbxoptions-lod-chosen.png"));
        frame->getTabs()->setCurrentWidget(frame->getUvPage());
        OxUvSettingsListView* uvs = frame->getUvPage()->getListView();
        ASSERT_EQ(uvs->topLevelItemCount(), 1);
        EXPECT_EQ(oxtest::clickAndChoose(uvs, uvs->topLevelItem(0), OxUvSettingsListView::ExportColumn, 1),
                  QStringLiteral("first / second"));
        EXPECT_EQ(uvs->topLevelItem(0)->text(OxUvSettingsListView::ExportColumn), QStringLiteral("second  "));
        oxtest::saveArtefact(frame->grab().toImage(), QStringLiteral("fbxoptions-uv-chosen.png"));
    }));
    EXPECT_EQ(levels->getActiveFacetSetId(), 0);

    const aiScene* scene = importer.ReadFile(path.toStdString(), 0);
    ASSERT_TRUE(scene) << importer.GetErrorString();
    const aiMesh* tower = meshOf(scene, "tower");
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->mNumFaces, 3u);
    const aiMesh* written = meshOf(scene, "card");
    ASSERT_TRUE(written);
    ASSERT_TRUE(written->HasTextureCoords(0));
    EXPECT_STREQ(written->GetTextureCoordsName(0)->C_Str(), "Model_UV");
    float lowestU = 10;
    for (unsigned i = 0; i < written->mNumVertices; ++i)
        lowestU = std::min(lowestU, written->mTextureCoords[0][i].x);
    EXPECT_FLOAT_EQ(lowestU, 0.5f);
}

// Without a choice the file holds what the scene shows: the active level
// and the first UV set.
TEST_F(FbxOptionsPages, anUntouchedDialogWritesTheScenesLevelAndUvSet)
{
    OxMRMMesh* levels = oxtest::makeBaseMediumLow();
    levels->setActiveFacetSet(1);
    oxtest::addMeshProp(QStringLiteral("tower"), levels, {new OxDefaultMaterial(QStringLiteral("paint"))});
    oxtest::addMeshProp(QStringLiteral("card"), oxtest::makeUvSetsMesh(2, {QStringLiteral("first"), QStringLiteral("second")}),
                        {new OxDefaultMaterial(QStringLiteral("ink"))});
    const QString path = folder.filePath(QStringLiteral("untouched.fbx"));
    ASSERT_TRUE(exportChoosing(path, [](LuOptionsDlg*) {}));
    const aiScene* scene = importer.ReadFile(path.toStdString(), 0);
    ASSERT_TRUE(scene) << importer.GetErrorString();
    ASSERT_TRUE(meshOf(scene, "tower"));
    EXPECT_EQ(meshOf(scene, "tower")->mNumFaces, 2u);
    ASSERT_TRUE(meshOf(scene, "card"));
    EXPECT_FLOAT_EQ(meshOf(scene, "card")->mTextureCoords[0][0].x, 0.0f);
}

// In the dialog the UV tab follows the levels tab: a level chosen for a
// node resets that node's UV row and offers the sets of the new level.
TEST_F(FbxOptionsPages, aLevelChosenOnItsTabResetsTheNodesUvRow)
{
    OxMRMMesh* levels = oxtest::makeLevelsMesh(
        {MeshLevel{QString(), {QStringLiteral("a"), QStringLiteral("b")}},
         MeshLevel{QStringLiteral("Low"), {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}}});
    oxtest::addMeshProp(QStringLiteral("tower"), levels, {new OxDefaultMaterial(QStringLiteral("paint"))});
    LuOptionsDlg frame;
    frame.show();
    OxUvSettingsListView* uvs = frame.getUvPage()->getListView();
    OxLodSettingsListView* lods = frame.getLodPage()->getListView();
    frame.getTabs()->setCurrentWidget(frame.getUvPage());
    ASSERT_EQ(uvs->topLevelItemCount(), 1);
    EXPECT_EQ(oxtest::clickAndChoose(uvs, uvs->topLevelItem(0), OxUvSettingsListView::ExportColumn, 1), QStringLiteral("a / b"));
    OxTArray<OxUvSetting> records;
    frame.getUvSettings(records, true);
    ASSERT_EQ(records.getNum(), 1);
    EXPECT_EQ(records[0].exportUvSet, 1);

    frame.getTabs()->setCurrentWidget(frame.getLodPage());
    EXPECT_EQ(oxtest::clickAndChoose(lods, lods->topLevelItem(0), OxLodSettingsListView::ExportColumn, 1),
              QStringLiteral("Base / Low"));
    frame.getUvSettings(records, true);
    EXPECT_EQ(records.getNum(), 0);
    frame.getTabs()->setCurrentWidget(frame.getUvPage());
    EXPECT_EQ(oxtest::clickAndChoose(uvs, uvs->topLevelItem(0), OxUvSettingsListView::ExportColumn, 2),
              QStringLiteral("x / y / z"));
    OxTArray<OxLodSetting> lodRecords;
    frame.getLodSettings(lodRecords, true);
    ASSERT_EQ(lodRecords.getNum(), 1);
    EXPECT_EQ(lodRecords[0].exportLevel, 1);
    EXPECT_EQ(lodRecords[0].sceneLevel, 0);
}

} // namespace
