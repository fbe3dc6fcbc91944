/*
 * Checks the page that picks an export level for scene nodes whose meshes have several levels. A
 * test fills oxScene, calls showPage() to get the list built from it, and then clicks cells
 * through the list helpers, which queue a menu choice and return what the menu offered. Results
 * are read as row texts, as lodLevelChanged signals and as the settings the list hands over, which
 * records() turns into short strings. The first test calls showPage() again after filling the
 * scene, because its first list was built from an empty one.
 */
#include "oxbone.h"
#include "oxcamera.h"
#include "oxdefaultmaterial.h"
#include "oxlevelsmesh.h"
#include "oxlodsettingsbuttongroup.h"
#include "oxlodsettingslistview.h"
#include "oxlodsettingslistviewitem.h"
#include "oxmeshobject.h"
#include "oxmrmmesh.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsettingslistclicks.h"
#include "oxsettingspagetest.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxwarpen.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using oxtest::MeshLevel;

// The label is set to the object name so that row texts are predictable. Returning the node with
// its own type lets the call stand directly inside addNode() or be kept as a bone.
template <typename NodeClass> NodeClass* withMesh(NodeClass* node, OxPolyMesh* mesh)
{
    node->setLabel(node->objectName());
    node->setObject(oxtest::makeMeshObject(node->objectName(), node->objectName(), mesh, {new OxDefaultMaterial}));
    return node;
}

// Writes name:export/scene for each setting, so A:2/0 is node A exporting level 2 while the scene
// shows level 0. No settings give an empty string.
QString records(const OxTArray<OxLodSetting>& settings)
{
    QStringList texts;
    for (int i = 0; i < settings.getNum(); ++i)
        texts << QStringLiteral("%1:%2/%3")
                     .arg(settings[i].node->objectName())
                     .arg(settings[i].exportLevel)
                     .arg(settings[i].sceneLevel);
    return texts.join(QLatin1Char(' '));
}

class LodSettingsPage : public oxtest::SettingsPageTest<OxLodSettingsButtonGroup> {
protected:
    OxLodSettingsListView* showPage() { return SettingsPageTest::showPage(QStringLiteral("FbxExLodOptions")); }

    // The part before the bars holds the changed settings and the part after them the full list: "
    // || B:0/0 A:0/0" is two nodes with nothing changed.
    QString changedAndAll() const
    {
        OxTArray<OxLodSetting> changed, all;
        page->getListView()->getLodSettings(changed, true);
        page->getListView()->getLodSettings(all, false);
        return records(changed) + QStringLiteral(" || ") + records(all);
    }
};

} // namespace

// A figure is listed once with its first bone's levels; bones, cameras,
// deformers, plain meshes and a figure without bones are not listed; the
// newer of two nodes stands on top and is read back first.
TEST_F(LodSettingsPage, listsEachNodeWithLevelsOnceNewestOnTop)
{
    OxLodSettingsListView* empty = showPage();
    EXPECT_EQ(empty->topLevelItemCount(), 0);
    EXPECT_EQ(changedAndAll(), QStringLiteral(" || "));

    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    // The label differs from the object name on purpose: the row shows Figure 1, while the
    // settings read back name the node Figure.
    figure->setLabel(QStringLiteral("Figure 1"));
    OxMRMMesh* hipMesh = oxtest::makeBaseMediumLow();
    // The hip is put on level 1 and the thigh left on its base level, so Medium in the figure's
    // row can come from the first bone alone.
    hipMesh->setActiveFacetSet(1);
    auto* hip = withMesh(new OxBone(QStringLiteral("hip")), hipMesh);
    figure->addNodeChild(hip);
    hip->addNodeChild(withMesh(new OxBone(QStringLiteral("thigh")), oxtest::makeBaseMediumLow()));
    oxScene->addNode(figure);
    oxScene->addNode(withMesh(new OxNode(QStringLiteral("A")), oxtest::makeBaseMediumLow()));
    oxScene->addNode(withMesh(new OxNode(QStringLiteral("plain")), oxtest::makeUvSetsMesh(2, {QStringLiteral("uv")})));
    oxScene->addNode(new OxSkeleton(QStringLiteral("NoBones")));
    oxScene->addNode(withMesh(new OxCamera(QStringLiteral("camera")), oxtest::makeBaseMediumLow()));
    oxScene->addNode(withMesh(new OxWarpen(QStringLiteral("warp")), oxtest::makeBaseMediumLow()));
    oxScene->addNode(withMesh(new OxNode(QStringLiteral("B")), oxtest::makeLevelsMesh({MeshLevel{}})));

    OxLodSettingsListView* list = showPage();
    EXPECT_EQ(oxtest::listRows(*list), (QStringList{QStringLiteral("B  |Base  |Base  "), QStringLiteral("A  |Base  |Base  "),
                                                    QStringLiteral("Figure 1  |Medium  |Medium  ")}));
    // Figure reads 1/1: its export level starts at the level the scene shows, so it does not count
    // as changed although it is not 0.
    EXPECT_EQ(changedAndAll(), QStringLiteral(" || B:0/0 A:0/0 Figure:1/1"));
    EXPECT_EQ(static_cast<OxLodSettingsListViewItem*>(list->topLevelItem(2))->getMesh(), hipMesh);
    oxtest::saveArtefact(page->grab().toImage(), QStringLiteral("lodsettings-page.png"));
}

// Only the "Export" column opens the menu of every level; an unattended run
// or a menu left without a choice changes nothing.
TEST_F(LodSettingsPage, onlyTheExportColumnOffersTheLevels)
{
    oxScene->addNode(withMesh(new OxNode(QStringLiteral("A")), oxtest::makeBaseMediumLow()));
    OxLodSettingsListView* list = showPage();
    QTreeWidgetItem* row = list->topLevelItem(0);
    // A choice of -1 leaves the menu without choosing; an empty asked text means that no menu
    // opened.
    struct Case {
        int column;
        int choice;
        const char* asked;
        const char* exported;
    };
    // Columns 0 and 1 also get choice 1 queued, so a menu opened there by mistake would turn the
    // export text to Medium.
    const Case cases[] = {{0, 1, "", "Base  "},
                          {1, 1, "", "Base  "},
                          {2, -1, "Base / Medium / Low", "Base  "},
                          {2, 2, "Base / Medium / Low", "Low  "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(oxtest::clickAndChoose(list, row, c.column, c.choice), QLatin1String(c.asked));
        EXPECT_EQ(row->text(2), QLatin1String(c.exported));
    }
    // The last case left the row at Low, which this click must not alter. clickAndChoose() resets
    // the questions before it returns, so the single unexpected question counted below comes from
    // this click.
    OxQuestions::setUnattended(true);
    oxtest::clickListColumn(list, row, 2);
    OxQuestions::setUnattended(false);
    EXPECT_EQ(row->text(2), QStringLiteral("Low  "));
    EXPECT_EQ(OxQuestions::unexpectedQuestions().size(), 1);
}

// Each choice in turn on a node shown at level 0: what the row shows, what
// is announced and what the page hands over.
TEST_F(LodSettingsPage, choicesAreAnnouncedAndReadBackWhenTheyChangeTheLevel)
{
    oxScene->addNode(withMesh(new OxNode(QStringLiteral("A")), oxtest::makeBaseMediumLow()));
    oxScene->addNode(withMesh(new OxNode(QStringLiteral("B")), oxtest::makeBaseMediumLow()));
    OxLodSettingsListView* list = showPage();
    QSignalSpy announced(list, &OxLodSettingsListView::lodLevelChanged);
    // The newer node B is on top, which puts A in row 1.
    QTreeWidgetItem* rowA = list->topLevelItem(1);
    struct Case {
        const char* what;
        int choice;
        int announcedLevel; // -1: nothing announced
        const char* exported;
        const char* readBack;
    };
    // The order matters, as each case starts from the level the one before left. Choosing 2 twice
    // is announced once, because the second time the level stays the same. Going back to 0 is
    // announced, yet drops A from the changed part, since changed is judged against the scene's
    // level and not the last choice.
    const Case cases[] = {
        {"the level shown", 0, -1, "Base  ", " || B:0/0 A:0/0"},
        {"another level", 2, 2, "Low  ", "A:2/0 || B:0/0 A:2/0"},
        {"the same again", 2, -1, "Low  ", "A:2/0 || B:0/0 A:2/0"},
        {"back to the scene's", 0, 0, "Base  ", " || B:0/0 A:0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        announced.clear();
        oxtest::clickAndChoose(list, rowA, 2, c.choice);
        // This has to be fatal: first() below needs an entry in the spy.
        ASSERT_EQ(announced.size(), c.announcedLevel < 0 ? 0 : 1);
        if (c.announcedLevel >= 0) {
            EXPECT_EQ(announced.first().value(0).value<OxNode*>(), oxScene->findNode(QStringLiteral("A")));
            EXPECT_EQ(announced.first().value(1).toInt(), c.announcedLevel);
        }
        EXPECT_EQ(rowA->text(2), QLatin1String(c.exported));
        EXPECT_EQ(changedAndAll(), QLatin1String(c.readBack));
    }
    // A level the mesh does not have is refused.
    announced.clear();
    // selectLodLevel() acts on the current item. It is called directly because the menu offers no
    // such entry: the mesh has levels 0 to 2, so 3 is the first one out of range.
    list->setCurrentItem(rowA);
    list->selectLodLevel(3);
    EXPECT_EQ(announced.size(), 0);
    EXPECT_EQ(rowA->text(2), QStringLiteral("Base  "));
}
