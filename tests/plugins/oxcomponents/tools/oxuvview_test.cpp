/*
 * Tests the view that draws UV layouts, from the mesh data up to the rendered pixels. The window
 * fixture opens the view through its action; its tests select nodes or materials in the shared
 * scene, let pending events settle, and then examine the sets held by the widget or a frame
 * rendered offscreen. The remaining tests work without a main window and build UV sets from small
 * meshes, to check which faces become facets and how the widget treats the sets it is given.
 * Expected pixel positions and facet counts follow from the UV grid of makePlaneMesh().
 */
#include "oxmeshface.h"
#include "oxuvview.h"

#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxeventcounter.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxmap.h"
#include "oxmenubutton.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxsubdmesh.h"
#include "oxtesthelpers.h"
#include "oxuvset.h"
#include "oxuvviewaction.h"
#include "oxuvwgt.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A plane of 2 x 2 quads whose UVs span (0.1, 0.1) to (0.9, 0.9); the left
// column uses material 0, the right column material 1.
OxPolyMesh* makePlaneMesh()
{
    auto* mesh = new OxPolyMesh;
    mesh->beginEdit(true);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    // Points and UV values are appended in step, i running fastest, so grid point (i, j) has index
    // j * 3 + i in both lists.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            mesh->addVertex(OxVec3(float(i), 0.0f, float(j)));
            uvs->appendPnt2Value(OxPnt2(0.1f + 0.4f * i, 0.1f + 0.4f * j));
        }
    }
    mesh->setUVList(uvs);
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            mesh->activateMaterial(i);
            // The corners go round the quad: for i = 1, j = 0 they are 1, 2, 5, 4.
            oxtest::addFace(*mesh, {j * 3 + i, j * 3 + i + 1, (j + 1) * 3 + i + 1, (j + 1) * 3 + i}, true);
        }
    }
    mesh->finishEdit();
    return mesh;
}

// Borrowed pointers to what addPlane() put into the scene; the struct deletes nothing.
struct Plane {
    OxNode* node;
    OxMaterial* left;
    OxMaterial* right;
};

Plane addPlane(const QString& name)
{
    auto* shape = new OxPolyShape(name);
    shape->setPolyMesh(makePlaneMesh());
    auto* left = new OxDefaultMaterial(QStringLiteral("Left"));
    auto* right = new OxDefaultMaterial(QStringLiteral("Right"));
    // The order matters: left becomes material 0 and right material 1, the numbers makePlaneMesh()
    // gave to the two columns.
    shape->addMaterial(left);
    shape->addMaterial(right);
    auto* object = new OxObject(name);
    object->addShape(shape);
    auto* node = new OxNode(name);
    node->setObject(object);
    oxScene->addNode(node);
    return {node, left, right};
}

class UVViewTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OxUVViewAction().executeAction();
        OxViewport* viewport = window->getViewportMgr()->getActiveViewport();
        ASSERT_NE(viewport, nullptr);
        view = qobject_cast<OxUVView*>(viewport->getView());
        ASSERT_NE(view, nullptr);
        // Counting starts here, so refreshes caused by opening the view may be included; a test
        // that compares counts has to reset the counter first.
        view->installEventFilter(&refreshes);
        settle();
    }

    // Where a UV point lands in the widget's frame buffer image.
    QPoint pixelOf(const QImage& image, double u, double v) const
    {
        // In a 200 x 100 image the unit square is 90 pixels wide, so u = 0 falls at x = 100 - 45 =
        // 55. For v = 0, y is 50 - 45 = 5 counted from the bottom, which is image row 100 - 1 - 5
        // = 94.
        const double side = 0.9 * qMin(image.width(), image.height());
        const double x = image.width() / 2.0 + (u - 0.5) * side;
        const double y = image.height() / 2.0 + (v - 0.5) * side;
        return QPoint(int(x), image.height() - 1 - int(y));
    }
    // True when a dark pixel lies within one pixel of the UV point.
    bool darkNear(const QImage& image, double u, double v) const
    {
        // The neighbourhood of 3 x 3 pixels absorbs the rounding in pixelOf(). Points beyond the
        // border are skipped, as QImage::pixel() needs a position inside the image.
        const QPoint centre = pixelOf(image, u, v);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.rect().contains(centre + QPoint(dx, dy)) && qGray(image.pixel(centre + QPoint(dx, dy))) < 128)
                    return true;
        return false;
    }
    // Renders a frame into an offscreen buffer of the widget's size, so that
    // the image never depends on what the window system kept of a frame.
    QImage grab() const
    {
        settle();
        // The view gets its room once the window system has sized the window
        // and the layout has run, which a busy machine may take a while to do.
        const QWidget* uvs = view->getUVWgt();
        // The size is polled because a frame from a widget not yet laid out would be too small for
        // the pixel checks.
        oxtest::waitUntil([uvs] { return uvs->width() > 50 && uvs->height() > 50; });
        return view->getUVWgt()->renderPixmap().toImage();
    }

    OxUVView* view = nullptr;
    OxEventCounter refreshes{OxUVView::RefreshEvent};
};

TEST_F(UVViewTest, DrawsTheUVLayoutOfASelectedPlaneInsideTheFrame)
{
    EXPECT_EQ(view->getLabel(), QStringLiteral("UV View"));
    ASSERT_NE(view->getModeButton(), nullptr);
    EXPECT_EQ(view->getModeButton()->getItemText(0), QStringLiteral("View by Material"));
    EXPECT_EQ(view->getModeButton()->getItemText(1), QStringLiteral("View by Node"));

    const Plane plane = addPlane(QStringLiteral("Plane"));
    // The view starts out by material, where selecting a node is not what picks the facets, so the
    // mode is changed first.
    view->changeViewMode(OxUVView::ByNode);
    oxScene->selectNode(plane.node);
    const QImage image = grab();
    oxtest::saveArtefact(image, QStringLiteral("uvview-plane.png"));
    ASSERT_EQ(view->getUVWgt()->getUVSets().size(), 1);
    // Below this size the probes get too close to the lines. At 51 pixels the unit square takes
    // 45.9, and the gap of 0.05 used further down is about 2.3 pixels, more than the one pixel
    // darkNear() reaches.
    ASSERT_GT(image.width(), 50);
    ASSERT_GT(image.height(), 50);

    // The frame of the unit square and the plane's edges at 0.1, 0.5 and 0.9.
    for (double t : {0.2, 0.5, 0.8}) {
        EXPECT_TRUE(darkNear(image, 0.0, t) && darkNear(image, 1.0, t)) << "frame side at " << t;
        EXPECT_TRUE(darkNear(image, t, 0.0) && darkNear(image, t, 1.0)) << "frame side at " << t;
        for (double edge : {0.1, 0.5, 0.9}) {
            EXPECT_TRUE(darkNear(image, edge, t)) << "edge u=" << edge << " at v=" << t;
            EXPECT_TRUE(darkNear(image, t, edge)) << "edge v=" << edge << " at u=" << t;
        }
    }
    // Nothing but white inside the cells and outside the frame.
    EXPECT_FALSE(darkNear(image, 0.3, 0.3));
    // u = 0.05 lies halfway between the frame side at 0 and the plane's first edge at 0.1.
    EXPECT_FALSE(darkNear(image, 0.05, 0.5));
    const QPoint low = pixelOf(image, 0.0, 0.0);
    const QPoint high = pixelOf(image, 1.0, 1.0);
    // Image rows grow downwards, so the point with the higher v gives the top of the rectangle.
    // Two pixels are added on each side to leave room for the width of the frame line.
    const QRect frame = QRect(QPoint(low.x(), high.y()), QPoint(high.x(), low.y())).adjusted(-2, -2, 2, 2);
    int darkOutside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkOutside += !frame.contains(x, y) && qGray(image.pixel(x, y)) < 128;
    EXPECT_EQ(darkOutside, 0);
    // The frame fills 0.9 of the shorter side, centred.
    const int shorter = qMin(image.width(), image.height());
    EXPECT_NEAR(high.x() - low.x(), 0.9 * shorter, 2.0);
}

TEST_F(UVViewTest, WithNothingSelectedOnlyTheFrameIsDrawn)
{
    addPlane(QStringLiteral("Plane"));
    const QImage image = grab();
    oxtest::saveArtefact(image, QStringLiteral("uvview-empty.png"));
    EXPECT_TRUE(view->getUVWgt()->getUVSets().isEmpty());
    EXPECT_TRUE(darkNear(image, 0.0, 0.5));
    // The centre is where the plane's inner edges cross, so it would be dark if the unselected
    // plane were drawn.
    EXPECT_FALSE(darkNear(image, 0.5, 0.5));
}

TEST_F(UVViewTest, ByMaterialShowsOnlyTheSelectedMaterialsFacets)
{
    const Plane plane = addPlane(QStringLiteral("Plane"));
    EXPECT_EQ(view->getViewMode(), OxUVView::ByMaterial);
    plane.right->select(true);
    const QImage image = grab();
    oxtest::saveArtefact(image, QStringLiteral("uvview-material.png"));
    ASSERT_EQ(view->getUVWgt()->getUVSets().size(), 1);
    const OxUVSet* set = view->getUVWgt()->getUVSets().first();
    EXPECT_TRUE(set->isMaterialShown(1));
    EXPECT_FALSE(set->isMaterialShown(0));
    // u = 0.9 bounds the right column alone and u = 0.1 the left alone. The edge at 0.5 belongs to
    // both columns and could not tell them apart.
    EXPECT_TRUE(darkNear(image, 0.9, 0.3));
    EXPECT_FALSE(darkNear(image, 0.1, 0.3)) << "the left material's outer edge is not drawn";
}

TEST_F(UVViewTest, RefreshesAreDeferredCoalescedAndHeldBackDuringALoad)
{
    const Plane plane = addPlane(QStringLiteral("Plane"));
    const Plane other = addPlane(QStringLiteral("Other"));
    view->changeViewMode(OxUVView::ByNode);
    settle();
    // Drops the refreshes counted since SetUp(), including the one for the mode change.
    refreshes.count = 0;

    oxScene->selectNode(plane.node);
    oxScene->selectNode(other.node);
    oxScene->selectNode(plane.node, false);
    // Three selection changes have been made, but the refresh is an event and cannot arrive before
    // the event loop runs in settle().
    EXPECT_EQ(refreshes.count, 0);
    settle();
    EXPECT_EQ(refreshes.count, 1);
    // The three changes leave just the node "Other" selected, and so one set.
    EXPECT_EQ(view->getUVWgt()->getUVSets().size(), 1);

    emit oxScene->sceneLoadStarting();
    oxScene->selectNode(plane.node);
    settle();
    // The selection made during the load is remembered but not yet drawn; sceneLoaded triggers the
    // single refresh that catches up.
    EXPECT_EQ(refreshes.count, 1);
    emit oxScene->sceneLoaded();
    settle();
    EXPECT_EQ(refreshes.count, 2);
    // Selecting adds to the selection here: "Other" is still selected from before the load.
    EXPECT_EQ(view->getUVWgt()->getUVSets().size(), 2);

    view->hide();
    oxScene->selectNode(other.node, false);
    settle();
    // A hidden view does not refresh, although the selection has changed.
    EXPECT_EQ(refreshes.count, 2);
}

TEST_F(UVViewTest, RemovedNodesAndClearedScenesLeaveNoListeners)
{
    const Plane plane = addPlane(QStringLiteral("Plane"));
    plane.left->select(true);
    settle();
    view->changeViewMode(OxUVView::ByNode);
    oxScene->selectNode(plane.node);
    settle();
    // The settle() before this line lets the view take up the node, and the one after it runs the
    // deferred refresh with the node gone. Without them the steps could merge into one refresh and
    // the removal would go untested.
    oxScene->deleteNode(plane.node);
    settle();
    view->changeViewMode(OxUVView::ByMaterial);
    settle();
    oxScene->clear();
    settle();
    EXPECT_TRUE(view->getUVWgt()->getUVSets().isEmpty());
}

TEST(UVSetTest, BuildsFacetsOfTrianglesAndQuadsOnly)
{
    auto* mesh = new OxPolyMesh;
    mesh->beginEdit(true);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int i = 0; i < 5; ++i) {
        mesh->addVertex(OxVec3(float(i), 0.0f, 0.0f));
        uvs->appendPnt2Value(OxPnt2(0.2f * i, 0.5f));
    }
    mesh->setUVList(uvs);
    for (int count : {3, 4, 5}) {
        // The triangle gets material 0, the quad 1 and the pentagon 2, so a material number tells
        // which face a facet came from.
        mesh->activateMaterial(count - 3);
        mesh->startFace();
        for (int corner = 0; corner < count; ++corner)
            mesh->addFaceEdge(corner, corner);
        mesh->finishFace();
    }
    mesh->finishEdit();
    // Declared before the UV set, and so destroyed after it: the mesh outlives the set built from
    // it.
    OxTSharedPointer<OxPolyMesh> hold(mesh);

    OxUVSet set(mesh);
    // All five UV values are kept, though the pentagon, the one face to use the last of them,
    // gives no facet.
    EXPECT_EQ(set.getVertices().size(), 5u);
    ASSERT_EQ(set.getFacets().size(), 2u);
    EXPECT_EQ(set.getFacets()[0].count, 3);
    EXPECT_EQ(set.getFacets()[1].count, 4);
    EXPECT_EQ(set.getFacets()[1].material, 1);
    EXPECT_TRUE(set.isMaterialShown(0) && set.isMaterialShown(1));
    EXPECT_FALSE(set.isMaterialShown(2)) << "the pentagon's material has no facet";
    // A negative material number has to be tolerated; the calls that follow must still work.
    set.setMaterialShown(-1, true);
    set.setMaterialShown(0, false);
    EXPECT_FALSE(set.isMaterialShown(0));

    // A subdivision mesh gives one four-cornered facet per patch.
    std::unique_ptr<OxSubDMesh> subd(OxSubDMesh::fromPolyMesh(*mesh));
    // Ownership moves from the unique_ptr to the shared pointer, so the mesh is deleted once.
    OxTSharedPointer<OxSubDMesh> holdSubd(subd.release());
    OxUVSet patches(holdSubd.get());
    EXPECT_EQ(patches.getFacets().size(), size_t(holdSubd->getPatches().size()));
    for (const OxUVSet::Facet& facet : patches.getFacets())
        EXPECT_EQ(facet.count, 4);
}

TEST(UVSetTest, UnusableUVDataGivesNoFacets)
{
    // Integer maps and empty maps show nothing; a facet naming a UV value the
    // map lacks is left out rather than read past the map's end.
    struct Case {
        const char* what;
        int type;
        int values;
        size_t facets;
    };
    // The first face of the plane uses values 0, 1, 4, 3 and the second 1, 2, 5, 4. A map of five
    // values ends at index 4, so the first face alone is complete and the short map gives one
    // facet.
    const Case cases[] = {
        {"integer map", OxMap::IntMap, 9, 0}, {"empty map", OxMap::Pnt2Map, 0, 0}, {"short map", OxMap::Pnt2Map, 5, 1}};
    for (const Case& c : cases) {
        OxTSharedPointer<OxPolyMesh> mesh(makePlaneMesh());
        auto* uvs = new OxMap(c.type);
        uvs->setNumValues(c.values);
        mesh->setUVList(uvs);
        OxUVSet set(mesh.get());
        EXPECT_EQ(set.getFacets().size(), c.facets) << c.what;
        OxUVWgt wgt;
        // The widget gets a set of its own because the local one is destroyed at the end of the
        // loop pass. Nothing is checked after this: showing, welding and unwelding just have to
        // get through with few facets or none.
        wgt.setUV(new OxUVSet(mesh.get()));
        wgt.show();
        wgt.doWeld();
        wgt.doUnweld();
    }
}

TEST(UVWgtTest, SettingTheSameSetsAgainKeepsThem)
{
    OxTSharedPointer<OxPolyMesh> mesh(makePlaneMesh());
    OxUVWgt wgt;
    auto* set = new OxUVSet(mesh.get());
    wgt.setUV(set);
    // Passes a copy of the list, so the argument keeps its pointers even if the widget changes its
    // own list during the call. Deleting the old sets before taking the new ones would leave the
    // widget with a dangling pointer.
    wgt.setUVList(QList<OxUVSet*>(wgt.getUVSets()));
    ASSERT_EQ(wgt.getUVSets().size(), 1);
    EXPECT_EQ(wgt.getUVSets().first()->getFacets().size(), 4u);
    // Null empties the list instead of being stored as an entry.
    wgt.setUV(static_cast<OxUVSet*>(nullptr));
    EXPECT_TRUE(wgt.getUVSets().isEmpty());
}

TEST(UVWgtTest, SelectionModeChangesAreAnnouncedOnce)
{
    OxUVWgt wgt;
    int announced = 0;
    QObject::connect(&wgt, &OxUVWgt::selectionModeChanged, [&announced] { ++announced; });
    // This is the mode a new widget already has, so setting it must announce nothing.
    wgt.setSelectionMode(OxUVWgt::SelectFacets);
    EXPECT_EQ(announced, 0);
    wgt.setSelectionMode(OxUVWgt::SelectionMode(1));
    wgt.setSelectionMode(OxUVWgt::SelectionMode(1));
    EXPECT_EQ(announced, 1);
}

TEST(UVViewActionTest, DoesNothingWithoutAMainWindow)
{
    // The silence below means something only while there is no main window to act on.
    ASSERT_EQ(oxApp->getInterface(), nullptr);
    oxtest::WarningCatcher catcher;
    OxUVViewAction action;
    EXPECT_EQ(action.text(), QStringLiteral("UV View"));
    EXPECT_EQ(action.getDescription(), QStringLiteral("Show UV View"));
    EXPECT_EQ(action.getActionGroup(), QStringLiteral("View Selection"));
    action.executeAction();
    EXPECT_TRUE(catcher.warnings().isEmpty());
}

} // namespace
