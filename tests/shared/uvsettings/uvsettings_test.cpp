/*
 * Runs the UV settings page on small scenes and reads back what its list shows, offers and hands
 * over. A test first puts props or a figure into the global scene and then calls showPage(), which
 * fills the list from it. Menu picks are answered through the questions seam. Results are read as
 * row texts with listRows() and as setting records with records(). The last test adds a
 * level-of-detail page on the same scene and links the two lists, so that a level picked there
 * reaches the UV rows.
 */
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxenumproperty.h"
#include "oxlevelsmesh.h"
#include "oxlodsettingsbuttongroup.h"
#include "oxlodsettingslistview.h"
#include "oxmeshobject.h"
#include "oxmrmmesh.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsettingslistclicks.h"
#include "oxsettingspagetest.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxuvsettingslistview.h"
#include "oxuvsettingslistviewgb.h"
#include "oxuvsettingslistviewitem.h"

#include <gtest/gtest.h>

namespace {

using oxtest::MeshLevel;

// The names carry their index, so a text such as "set3" in a row tells which set it stands for.
QStringList uvSetNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("set%1").arg(i);
    return names;
}

// Materials laid out on the given UV sets, one each.
QList<OxMaterial*> materialsOn(std::initializer_list<int> uvSets)
{
    QList<OxMaterial*> materials;
    for (int set : uvSets) {
        auto* material = new OxDefaultMaterial(QStringLiteral("on%1").arg(set));
        material->getUVSetControl()->setValue(set);
        materials << material;
    }
    return materials;
}

// Adds the mesh to the scene and then puts the materials on the node's current shape. The page
// counts UV sets over these materials, so this has to come before showPage().
OxNode* addProp(const QString& name, OxPolyMesh* mesh, const QList<OxMaterial*>& materials = {})
{
    OxNode* node = oxtest::addMeshProp(name, mesh, {});
    for (OxMaterial* material : materials)
        node->getObject()->getCurrentShape()->addMaterial(material);
    return node;
}

// Writes each record as "node:export set/third", in the order the list gives them. With all rows
// asked for, third is the set the materials use most; with changedOnly it reads -1.
QString records(const OxUvSettingsListView* list, bool changedOnly)
{
    OxTArray<OxUvSetting> settings;
    list->getUvSettings(settings, changedOnly);
    QStringList texts;
    for (int i = 0; i < settings.getNum(); ++i)
        texts
            << QStringLiteral("%1:%2/%3").arg(settings[i].node->objectName()).arg(settings[i].exportUvSet).arg(settings[i].third);
    return texts.join(QLatin1Char(' '));
}

class UvSettingsPage : public oxtest::SettingsPageTest<OxUvSettingsListViewGB> {
protected:
    void TearDown() override
    {
        // The level page goes before the base class drops the UV page and clears the scene, so
        // neither page outlives the nodes its rows were filled from.
        lodPage.reset();
        SettingsPageTest::TearDown();
    }
    OxUvSettingsListView* showPage() { return SettingsPageTest::showPage(QStringLiteral("FbxExUvOptions")); }

    std::unique_ptr<OxLodSettingsButtonGroup> lodPage;
};

} // namespace

// Nodes with two UV sets or more are listed, newest on top, each starting at
// the set its materials use most (the lowest of equals, 0 without materials).
TEST_F(UvSettingsPage, listsNodesWithSeveralUvSetsAtTheirMostUsedSet)
{
    struct Case {
        const char* name;
        int uvSets;
        std::initializer_list<int> materials;
        int expected; // -1: not listed
    };
    // "tied" uses sets 1 and 2 twice each and 0 once, so the lower of the two leaders, 1, wins.
    // "third" has 3 twice against one 0, and "first" has 0 twice against one 1. "single" has one
    // UV set and gets no row.
    const Case cases[] = {
        {"single", 1, {0}, -1},     {"tied", 3, {1, 1, 2, 2, 0}, 1}, {"bare", 2, {}, 0},
        {"third", 4, {3, 0, 3}, 3}, {"first", 2, {0, 1, 0}, 0},
    };
    for (const Case& c : cases)
        addProp(QLatin1String(c.name), oxtest::makeUvSetsMesh(2, uvSetNames(c.uvSets)), materialsOn(c.materials));
    OxUvSettingsListView* list = showPage();
    QStringList expectedRows;
    QStringList expectedAll;
    for (const Case& c : cases) {
        if (c.expected < 0)
            continue;
        // The cells pad their text with two trailing spaces, and a fresh row shows the same set in
        // the scene and export columns.
        const QString set = QStringLiteral("set%1  ").arg(c.expected);
        // Prepended because the newest node is on top, which makes the expected rows run against
        // the order of the cases.
        expectedRows.prepend(QLatin1String(c.name) + QStringLiteral("  |") + set + QLatin1Char('|') + set);
        expectedAll.prepend(QStringLiteral("%1:%2/%2").arg(QLatin1String(c.name)).arg(c.expected));
    }
    EXPECT_EQ(oxtest::listRows(*list), expectedRows);
    EXPECT_EQ(records(list, false), expectedAll.join(QLatin1Char(' ')));
    // Handed over: every row not at set 0, chosen or not.
    EXPECT_EQ(records(list, true), QStringLiteral("third:3/-1 tied:1/-1"));
    oxtest::saveArtefact(page->grab().toImage(), QStringLiteral("uvsettings-page.png"));

    // Choosing set 0 for "third" takes it out of the records.
    EXPECT_EQ(oxtest::clickAndChoose(list, list->topLevelItem(1), 2, 0), QStringLiteral("set0 / set1 / set2 / set3"));
    // The rows from the top are first, third, bare, tied, so the item 1 clicked above is "third".
    // At set 0 it drops out like "first" and "bare".
    EXPECT_EQ(records(list, true), QStringLiteral("tied:1/-1"));
}

// A figure is listed with the first bone geometry that has two UV sets; its
// materials are those of all its bones.
TEST_F(UvSettingsPage, aFigureStandsForItsFirstBoneWithSeveralSets)
{
    // The bones hang in a chain below the figure: one without geometry, one with a single UV set,
    // then the twin. The search has to pass the first two and go down to the third, and the three
    // bones get no rows of their own.
    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    figure->setLabel(QStringLiteral("Figure 1"));
    auto* bare = new OxBone(QStringLiteral("bare"));
    auto* single = new OxBone(QStringLiteral("single"));
    single->setObject(oxtest::makeMeshObject(QStringLiteral("single"), QStringLiteral("single"),
                                             oxtest::makeUvSetsMesh(1, uvSetNames(1)), {materialsOn({2}).first()}));
    auto* twin = new OxBone(QStringLiteral("twin"));
    // The materials of both bones are on set 2, which is "eyes" in this mesh.
    OxPolyMesh* twinMesh = oxtest::makeUvSetsMesh(1, {QStringLiteral("body"), QStringLiteral("face"), QStringLiteral("eyes")});
    twin->setObject(oxtest::makeMeshObject(QStringLiteral("twin"), QStringLiteral("twin"), twinMesh, {materialsOn({2}).first()}));
    figure->addNodeChild(bare);
    bare->addNodeChild(single);
    single->addNodeChild(twin);
    oxScene->addNode(figure);
    OxUvSettingsListView* list = showPage();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    auto* row = static_cast<OxUvSettingsListViewItem*>(list->topLevelItem(0));
    EXPECT_EQ(row->getNode(), figure);
    // The row keeps the figure as its node but the twin's mesh as its geometry, so the sets on
    // offer are those of the mesh and the label is that of the figure.
    EXPECT_EQ(row->getGeometry(), twinMesh);
    EXPECT_EQ(oxtest::listRows(*list), QStringList(QStringLiteral("Figure 1  |eyes  |eyes  ")));
}

// Unnamed sets are offered by their number and shown as empty texts; only
// the "Export" column opens the menu.
TEST_F(UvSettingsPage, unnamedSetsAndTheColumnsThatOpenTheMenu)
{
    addProp(QStringLiteral("prop"), oxtest::makeUvSetsMesh(2, {QString(), QStringLiteral("detail"), QString()}));
    OxUvSettingsListView* list = showPage();
    QTreeWidgetItem* row = list->topLevelItem(0);
    EXPECT_EQ(row->text(1), QStringLiteral("  "));
    // An empty question means no menu opened. The choice of 1 passed here must have no effect,
    // which the unchanged export text confirms after both clicks.
    EXPECT_EQ(oxtest::clickAndChoose(list, row, 0, 1), QString());
    EXPECT_EQ(oxtest::clickAndChoose(list, row, 1, 1), QString());
    EXPECT_EQ(row->text(2), QStringLiteral("  "));
    EXPECT_EQ(oxtest::clickAndChoose(list, row, 2, 1), QStringLiteral("0: unnamed / detail / 2: unnamed"));
    EXPECT_EQ(row->text(2), QStringLiteral("detail  "));
    // The pick changes the export column alone; this one still shows the scene's own set, whose
    // name is empty.
    EXPECT_EQ(row->text(1), QStringLiteral("  "));
}

// A level chosen on the level-of-detail page resets that node's row to the
// most-used set and offers the new level's sets; other rows keep their choice.
TEST_F(UvSettingsPage, aLevelChangeResetsOnlyThatNodesRow)
{
    // The levels differ in the number and names of their sets, so the menu text shows which level
    // a row is using.
    OxMRMMesh* levels = oxtest::makeLevelsMesh(
        {MeshLevel{QString(), {QStringLiteral("a"), QStringLiteral("b")}},
         MeshLevel{QStringLiteral("Low"), {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}}});
    OxNode* shifting = addProp(QStringLiteral("shifting"), levels, materialsOn({1}));
    addProp(QStringLiteral("steady"), oxtest::makeUvSetsMesh(2, uvSetNames(2)), materialsOn({1}));
    // Has two levels but one UV set in each, so it appears on the level page and not here.
    // "steady" is the reverse: two UV sets and no levels.
    addProp(QStringLiteral("lodOnly"), oxtest::makeLevelsMesh({MeshLevel{QString(), {QStringLiteral("a")}},
                                                               MeshLevel{QStringLiteral("Low"), {QStringLiteral("a")}}}));
    OxUvSettingsListView* list = showPage();
    lodPage = std::make_unique<OxLodSettingsButtonGroup>(nullptr, QStringLiteral("FbxExLodOptions"));
    OxLodSettingsListView* lodList = lodPage->getListView();
    lodList->fillFromScene();
    lodPage->resize(480, 260);
    lodPage->show();
    list->connectLodList(lodList);
    // A null list must leave the link made just before in place: the level picked further down
    // still has to reach the shifting row.
    list->connectLodList(nullptr);

    // Rows: steady, shifting; level rows: lodOnly, shifting.
    auto* steadyRow = static_cast<OxUvSettingsListViewItem*>(list->topLevelItem(0));
    auto* shiftingRow = static_cast<OxUvSettingsListViewItem*>(list->topLevelItem(1));
    ASSERT_EQ(shiftingRow->getNode(), shifting);
    oxtest::clickAndChoose(list, steadyRow, 2, 0);
    oxtest::clickAndChoose(list, shiftingRow, 2, 0);
    // Both rows are now at 0 while their materials use 1, so a reset to the most-used set can be
    // told from a kept choice.
    EXPECT_EQ(records(list, false), QStringLiteral("steady:0/1 shifting:0/1"));

    EXPECT_EQ(oxtest::clickAndChoose(lodList, lodList->topLevelItem(1), 2, 1), QStringLiteral("Base / Low"));
    // The row has moved to the second level and dropped the chosen 0 for 1, which is "y" there.
    // "steady" keeps its 0.
    EXPECT_EQ(shiftingRow->getFacetSet(), 1);
    EXPECT_EQ(records(list, false), QStringLiteral("steady:0/1 shifting:1/1"));
    EXPECT_EQ(shiftingRow->text(2), QStringLiteral("y  "));
    // Set 2 exists in the Low level alone, so this pick also shows that the menu was built from
    // the new level.
    EXPECT_EQ(oxtest::clickAndChoose(list, shiftingRow, 2, 2), QStringLiteral("x / y / z"));
    EXPECT_EQ(shiftingRow->text(2), QStringLiteral("z  "));

    // The level of a node without a row here changes nothing.
    oxtest::clickAndChoose(lodList, lodList->topLevelItem(0), 2, 1);
    // The level clicked was that of "lodOnly". The shifting row keeps its 2, where a reset of
    // every row would have put it back to 1.
    EXPECT_EQ(records(list, false), QStringLiteral("steady:0/1 shifting:2/1"));
}
