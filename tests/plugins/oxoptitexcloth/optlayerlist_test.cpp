// Garment layering: the list's order by layer range, repacking, moving a
// garment, placing garments that a load or import brings, and the list's
// selection following the scene's.
#include "layeredgarments.h"
#include "oco.h"
#include "opanel.h"
#include "optclothnodedata.h"
#include "optlayeringwidget.h"
#include "optlayerlist.h"
#include "optlayerlistitem.h"
#include "oxapp.h"
#include "oximportmgr.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxskeletonproperty.h"
#include "oxtestfolder.h"
#include "paneledgarments.h"

#include <QCoreApplication>
#include <functional>

namespace {

using GarmentLayering = oxtest::ClothTest;

QList<OxNode*> order(OptLayerList& list)
{
    QList<OxNode*> nodes;
    list.getLayerOrder(nodes);
    return nodes;
}

// Labels with their layer ranges, top to bottom: "A:3-3 B:1-2".
QString layering(OptLayerList& list)
{
    // Goes through getLayerOrder, while rowLabels below reads the rows themselves; the two
    // together show that the layers and the display agree.
    QStringList rows;
    for (const OxNode* node : order(list))
        rows << QStringLiteral("%1:%2").arg(node->getLabel(), oxtest::layerRange(node));
    return rows.join(QLatin1Char(' '));
}

// Selects only the top (`top`) or bottom row, as a click does.
void pick(OptLayeringWidget& widget, bool top)
{
    // The list needs at least one row, since first() and last() have nothing to return on an empty
    // one.
    OptLayerList* list = widget.getLayerList();
    list->clearSelection();
    (top ? list->rows().first() : list->rows().last())->setSelected(true);
}

QStringList rowLabels(const OptLayerList& list)
{
    QStringList labels;
    for (const OptLayerListItem* row : list.rows())
        labels << row->text(0);
    return labels;
}

// Garments whose nodes arrive between the signals of a load or an import.
void arriveBetween(OptLayerList& list, const std::function<void()>& start, const std::function<void()>& end,
                   const QList<QPair<QString, QList<int>>>& garments, const QString& removed = QString())
{
    // Plays the order of events of a real load or import without a file: start signal, nodes, end
    // signal, then the event loop, where the deferred placing happens.
    start();
    for (const auto& garment : garments) {
        oxtest::Garment made = oxtest::makeLayeredGarment(garment.first, garment.second);
        list.nodeAdded(made.node); // node data exists only after the scene's nodeAdded
        // The garment goes only after the list has been told of it, so the list must forget a node
        // it has already noted.
        if (garment.first == removed)
            oxScene->deleteNode(made.node);
    }
    end();
    QCoreApplication::processEvents(); // the list places them once the garments are bound
}

TEST_F(GarmentLayering, orderRepackMovesAndArrivals)
{
    const auto load = [](OptLayerList& list, const QList<QPair<QString, QList<int>>>& garments,
                         const QString& removed = QString()) {
        arriveBetween(
            list, [] { emit oxScene->sceneLoadStarting(); }, [] { emit oxScene->sceneLoaded(); }, garments, removed);
    };
    const auto import = [](OptLayerList& list, const QList<QPair<QString, QList<int>>>& garments) {
        OxImportMgr* imports = oxApp->getImportMgr();
        arriveBetween(
            list, [imports] { emit imports->fileImportStarting(); }, [imports] { emit imports->fileImported(); }, garments);
    };
    // The garments in before exist when the widget is built and keep their layers until act
    // changes something, as the first case shows.
    const struct {
        const char* name;
        QList<QPair<QString, QList<int>>> before;
        std::function<void(OptLayeringWidget&)> act;
        const char* expected;
    } cases[] = {
        {"rows sort by lowest, then highest layer, highest at the top",
         {{"A", {1, 2}}, {"B", {3}}, {"C", {1}}},
         [](OptLayeringWidget&) {},
         "B:3-3 A:1-2 C:1-1"},
        {"repacking gives each garment its block with nine free layers",
         {{"A", {5, 6}}, {"B", {2}}, {"C", {1, 3}}},
         [](OptLayeringWidget& w) { w.repackLayerList(); },
         "A:23-24 B:13-13 C:1-3"},
        {"moving the bottom row up swaps it with the middle one",
         {{"A", {5, 6}}, {"B", {2}}, {"C", {1, 3}}},
         [](OptLayeringWidget& w) {
             // Sorted by lowest layer the garments are C, B, A from the bottom. C spans 1 to 3 and
             // keeps three layers although 2 is unused; nine stay free, B gets 13, nine more stay
             // free and A gets 23-24. With C moved up, B takes 1, C 11-13, and A ends at 23-24
             // again.
             w.repackLayerList();
             pick(w, false);
             w.upButtonClicked();
         },
         "A:23-24 C:11-13 B:1-1"},
        {"the top row cannot move up, the bottom row not down",
         {{"A", {3}}, {"B", {1}}},
         [](OptLayeringWidget& w) {
             // Neither click changes the order, yet the layers are repacked: B stays at 1, layers
             // 2 to 10 are free and A moves from 3 to 11.
             pick(w, true);
             w.upButtonClicked();
             pick(w, false);
             w.downButtonClicked();
         },
         "A:11-11 B:1-1"},
        {"moving the top row down",
         {{"A", {3}}, {"B", {1}}},
         [](OptLayeringWidget& w) {
             // The garments trade places and are repacked from the bottom, so A gets 1 and B gets
             // 1 + 1 + 9 = 11.
             pick(w, true);
             w.downButtonClicked();
         },
         "B:11-11 A:1-1"},
        {"loaded garments go ten above the highest layer",
         {{"A", {7}}},
         [load](OptLayeringWidget& w) {
             // The highest layer in use is 7, so the new garment starts at 7 + 10 = 17 and keeps
             // its width of two.
             load(*w.getLayerList(), {{"L", {1, 2}}});
         },
         "L:17-18 A:7-7"},
        {"into an empty scene loaded garments start at layer 1",
         {},
         [load](OptLayeringWidget& w) {
             // With nothing to go above, layers 3 to 5 shift down to 1 to 3.
             load(*w.getLayerList(), {{"L", {3, 5}}});
         },
         "L:1-3"},
        {"imported garments are placed like loaded ones",
         {{"A", {7}}},
         [import](OptLayeringWidget& w) {
             import(*w.getLayerList(), {{"I", { 1, 2 }}, { "J", { 4 } }});
         },
         "J:20-20 I:17-18 A:7-7"},
        {"a garment removed during a load gets no row",
         {},
         [load](OptLayeringWidget& w) {
             // M is deleted between the two signals, so L alone is placed.
             load(*w.getLayerList(), {{"L", {1}}, {"M", {2}}}, QStringLiteral("M"));
         },
         "L:1-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        oxScene->clear();
        for (const auto& garment : c.before)
            oxtest::makeLayeredGarment(garment.first, garment.second);
        // Built after the before garments, so it must find those in the scene by itself; later
        // ones reach it through nodeAdded and the signals.
        OptLayeringWidget widget;
        c.act(widget);
        EXPECT_EQ(layering(*widget.getLayerList()), QLatin1String(c.expected));
    }
}

TEST_F(GarmentLayering, theFigureColumnFollowsFitTo)
{
    oxtest::Garment garment = oxtest::makeLayeredGarment(QStringLiteral("Skirt"), {1});
    auto* fitTo = new OxSkeletonProperty(QStringLiteral("Fit to"));
    // The property is on the garment before the list is built, so the list can follow it from the
    // start.
    garment.node->addProperty(fitTo);
    auto* figure = new OxSkeleton;
    figure->setLabel(QStringLiteral("Anna"));
    oxScene->addNode(figure);
    OptLayerList list;
    // The figure is in the scene as well but is no garment, so it gets no row.
    ASSERT_EQ(list.rows().size(), 1);
    EXPECT_EQ(list.rows().first()->text(1), QString());
    // Nothing asks the list to refresh: the row has to notice the new value on its own.
    fitTo->setValue(figure);
    EXPECT_EQ(list.rows().first()->text(1), QStringLiteral("Anna"));
    EXPECT_EQ(list.rows().first()->type(), 1300);
}

TEST_F(GarmentLayering, rowClicksAndSceneSelectionsFollowEachOther)
{
    oxtest::Garment skirt = oxtest::makeLayeredGarment(QStringLiteral("Skirt"), {1});
    oxtest::Garment shirt = oxtest::makeLayeredGarment(QStringLiteral("Shirt"), {11});
    auto* figure = new OxSkeleton;
    oxScene->addNode(figure);
    OptLayerList list;
    // The highest layer is on top, so the last row is the skirt on layer 1, below the shirt on 11.
    list.rows().last()->setSelected(true);
    EXPECT_EQ(oxScene->getPrimarySelection(), skirt.node);
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 1);
    oxScene->setPrimarySelection(shirt.node);
    ASSERT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(static_cast<OptLayerListItem*>(list.selectedItems().first())->getNode(), shirt.node);
    // The figure has no row, so the list must drop its selection and not stay on the shirt.
    oxScene->setPrimarySelection(figure);
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST_F(GarmentLayering, aSavedSceneKeepsEveryGarmentsLayers)
{
    const OxTestFolder folder;
    const QString path = folder.filePath(QStringLiteral("layers.kys"));
    // One panel each: the grid's faces all belong to the first material.
    for (const auto& garment : {qMakePair(QStringLiteral("Shirt"), 1), qMakePair(QStringLiteral("Coat"), 12)})
        oxtest::makePaneledGarment(garment.first, {"Front"}).panels.first()->setRawSimLevel(garment.second);
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    // Empties the scene so that the garments found below can come from the file alone.
    oxScene->clear();
    OptLayerList list;
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    // Placing loaded garments waits for the event loop, so the layers are not final before this.
    QCoreApplication::processEvents();
    EXPECT_EQ(rowLabels(list), QStringList({"Coat", "Shirt"})) << "sorted as shown";
    // The lowest loaded layer is already 1, so placing the garments from layer 1 shifts nothing
    // and the coat keeps 12.
    EXPECT_EQ(layering(list), QStringLiteral("Coat:12-12 Shirt:1-1"));
}

} // namespace
