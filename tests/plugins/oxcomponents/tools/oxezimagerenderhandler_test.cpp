/*
 * Renders thumbnails of a figure's morphs through the main window's viewport and checks both the
 * pictures and what they leave behind. The grid is asked with scheduleMakeImages and works from
 * the event loop, so a test has to pump events before it looks for images. Making a thumbnail
 * briefly changes a morph value, the camera and the undo state, which are shared with the rest of
 * the application; several tests therefore compare them before and after. Others check when
 * production must wait: during another edit, while the grid is hidden, or without a window.
 */
#include "oxezimagerenderhandler.h"

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxezicongridwgt.h"
#include "oxezpropertiescontrol.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxrenderdata.h"
#include "oxrenderhandler.h"
#include "oxscene.h"
#include "oxtestfigure.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The figure's morphs: "Flat" moves nothing, so its thumbnail shows the
// neutral figure; the others move the body (vertices 0-7) or the head (8-15).
// "Lean" stands at 0.8, so it is rendered as it is, not raised.
struct MorphCase {
    const char* name;
    // Start of a block of eight vertices; it has no effect when the delta is zero.
    int firstVertex;
    OxVec3 delta;
    // False when the morph already stands at a value of its own, in which case its picture is not
    // compared with the neutral one.
    bool raisedForThumbnail;
};
// The order counts: the tests take the first entry as the neutral picture and index 1 as "Wide",
// and SetUp gives the last its standing value.
const MorphCase kMorphs[] = {{"Flat", 0, OxVec3(), true},
                             {"Wide", 0, OxVec3(40.0f, 0.0f, 0.0f), true},
                             {"Tall", 8, OxVec3(0.0f, 60.0f, 0.0f), true},
                             {"Lean", 8, OxVec3(-30.0f, 0.0f, 0.0f), false}};

// Whether the viewport draws after the handler's beginFrame, which is when
// the thumbnail's morph is raised: the probe hides the node there and looks
// for it in the pixels.
class DrawOrderProbe : public OxRenderHandler {
public:
    DrawOrderProbe(OxNode* node, const QColor& background) : OxRenderHandler(QSize(64, 64), 0), node(node)
    {
        // The test passes the viewport's own background, so an empty frame holds that colour and
        // no stray one that could pass for the figure.
        setBackColor(background);
    }
    void beginFrame(int frame) override
    {
        // The base class begins its frame first; the node is hidden only then, so it can show up
        // in the pixels only if it was drawn before this call.
        OxRenderHandler::beginFrame(frame);
        node->setHidden(true, false);
    }
    void passData(const OxRenderData& data) override
    {
        QImage image(getSize(), QImage::Format_ARGB32);
        // A new QImage has undefined contents, so it is filled before it is read.
        image.fill(getBackColor());
        data.copyToImage(image);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                nodeDrawn = nodeDrawn || (qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 80);
    }
    // Shows the node again, since the same figure is needed for the thumbnails that follow.
    void finishFrame() override { node->setHidden(false, false); }

    OxNode* node;
    bool nodeDrawn = false;
};

// Keeps morphs, controls and kMorphs in the same order, so one index names the same morph in all
// three.
class ThumbnailTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        figure = oxtest::addTestFigure(QStringLiteral("Figure"));
        OxObject* object = figure->getObject();
        for (const MorphCase& morphCase : kMorphs) {
            auto* deltas = new OxMorphDeltas(QLatin1String(morphCase.name), 16);
            // "Flat" gets no deltas at all, so its thumbnail can serve as the neutral picture.
            if (morphCase.delta != OxVec3())
                for (int v = morphCase.firstVertex; v < morphCase.firstVertex + 8; v += 2)
                    deltas->addDelta(v, morphCase.delta);
            auto* morph = new OxMorph(deltas);
            morph->setName(QLatin1String(morphCase.name));
            morph->getValueChannel()->setLabel(QLatin1String(morphCase.name));
            object->addModifier(morph);
            morphs << morph->getValueChannel();
        }
        // Sets "Lean" to 0.8, so its lean is part of each thumbnail, the neutral one included.
        morphs.last()->setValue(0.8f);
        // Comes after the value change, so the counts in the tests begin at zero.
        oxUndoStack->clear();
        grid = std::make_unique<OxEzIconGridWgt>(nullptr, nullptr);
        QVector<OxProperty*> properties;
        for (OxFloatProperty* morph : qAsConst(morphs))
            properties << morph;
        grid->addProperties(properties);
        grid->resize(grid->sizeHint());
        // A hidden grid makes no images, so it has to be shown before production can run.
        grid->show();
    }
    void TearDown() override
    {
        // The controls point at the figure's morphs, so the grid goes before the base class takes
        // the scene down.
        grid.reset();
        MainWindowTest::TearDown();
    }

    // Runs the event loop until production stops (bounded, never timed).
    void runProduction()
    {
        for (int tick = 0; tick < 200 && !allHaveImages(); ++tick)
            QCoreApplication::processEvents();
        // The last image can appear before the work around it is finished; the extra passes let
        // whatever is still queued run. Reaching the limit of 200 is no failure here, so callers
        // check allHaveImages themselves.
        for (int tick = 0; tick < 5; ++tick)
            QCoreApplication::processEvents();
    }
    Ox3DViewport* viewport() const { return window->getViewportMgr()->getActiveViewport()->get3DViewport(); }
    // True for a grid without controls, so it says something only once the grid is filled.
    bool allHaveImages() const
    {
        for (const OxEzPropertiesControl* control : grid->getControls())
            if (!control->hasImage())
                return false;
        return true;
    }
    QVector<double> values() const
    {
        QVector<double> result;
        // Raw values are compared, so a morph has to be put back exactly.
        for (const OxFloatProperty* morph : morphs)
            result << morph->getRawValue();
        return result;
    }

    OxNode* figure = nullptr;
    QList<OxFloatProperty*> morphs;
    std::unique_ptr<OxEzIconGridWgt> grid;
};

TEST_F(ThumbnailTest, MakingThumbnailsLeavesTheSceneTheCameraAndTheUndoStackAsTheyWere)
{
    // Stops the test where the hardware cannot render, since no image would come.
    ASSERT_TRUE(viewport()->canRenderHardware());
    const QVector<double> before = values();
    const int undoCount = oxUndoStack->count();
    const int undoIndex = oxUndoStack->index();
    const QMatrix4x4 view = viewport()->getCamera().getViewMatrix();

    grid->scheduleMakeImages();
    runProduction();
    ASSERT_TRUE(allHaveImages());
    for (const OxEzPropertiesControl* control : grid->getControls())
        EXPECT_EQ(control->getImage().size(), control->getImageSize());

    EXPECT_EQ(values(), before);
    EXPECT_EQ(oxUndoStack->count(), undoCount);
    EXPECT_EQ(oxUndoStack->index(), undoIndex);
    // No undo step may be left open by the renders.
    EXPECT_FALSE(oxUndoStack->canPushItems());
    EXPECT_EQ(viewport()->getCamera().getViewMatrix(), view) << "the framing for the renders is undone";
}

TEST_F(ThumbnailTest, EachMorphIsShownAtFullStrengthInItsThumbnail)
{
    // Checks first what the thumbnails rely on: if the viewport drew before beginFrame, a morph
    // raised there would come too late to be seen.
    DrawOrderProbe probe(figure, viewport()->getBackground());
    ASSERT_TRUE(viewport()->renderHardware(&probe));
    ASSERT_FALSE(probe.nodeDrawn) << "the hardware render must let the handler begin its frame before drawing";
    ASSERT_EQ(grid->getControls().size(), int(std::size(kMorphs)));
    // The viewport shows the figure as it stands before production starts.
    viewport()->updateGL();
    settle();

    grid->scheduleMakeImages();
    runProduction();
    ASSERT_TRUE(allHaveImages());

    const QList<OxEzPropertiesControl*>& controls = grid->getControls();
    // "Flat" comes first, so this is the figure with nothing raised.
    const QImage neutral = controls.first()->getImage();
    EXPECT_EQ(neutral.size(), controls.first()->getImageSize());
    QImage sheet(neutral.width() * controls.size(), neutral.height(), QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (int i = 0; i < controls.size(); ++i) {
        const QImage image = controls.at(i)->getImage();
        painter.drawImage(i * neutral.width(), 0, image);
        // Compares "Wide" and "Tall" only: "Flat" is the reference itself, and "Lean" is not
        // raised.
        if (kMorphs[i].raisedForThumbnail && i > 0) {
            EXPECT_NE(image, neutral) << "thumbnail of " << kMorphs[i].name;
        }
    }
    // The painter must let go of the sheet before it is saved.
    painter.end();
    oxtest::saveArtefact(sheet, QStringLiteral("shape-thumbnails.png"));
}

TEST_F(ThumbnailTest, ProductionWaitsWhileAnotherEditHoldsTheUndoStack)
{
    {
        // The inner block keeps this edit open while events run, and ends it before production is
        // awaited.
        OxUndoStackHold edit;
        grid->scheduleMakeImages();
        for (int tick = 0; tick < 20; ++tick)
            QCoreApplication::processEvents();
        for (const OxEzPropertiesControl* control : grid->getControls())
            EXPECT_FALSE(control->hasImage());
        edit.cancel();
    }
    // No second request is made: the one from inside the edit must have been kept and carried out
    // now.
    runProduction();
    EXPECT_TRUE(allHaveImages());
}

TEST_F(ThumbnailTest, AHiddenGridRendersNothingUntilShown)
{
    grid->hide();
    grid->scheduleMakeImages();
    for (int tick = 0; tick < 20; ++tick)
        QCoreApplication::processEvents();
    EXPECT_FALSE(grid->getControls().first()->hasImage());
    // Showing the grid has to be enough to start the request made while it was hidden.
    grid->show();
    runProduction();
    EXPECT_TRUE(allHaveImages());
}

// The thumbnails show the figure as it is: a change of a shown value makes
// them again once the changes pause; their own renders and previews do not.
TEST_F(ThumbnailTest, ThumbnailsAreMadeAgainAfterAValueChanges)
{
    grid->scheduleMakeImages();
    runProduction();
    ASSERT_TRUE(allHaveImages());
    EXPECT_FALSE(grid->isRefreshPending()) << "making thumbnails changes values only for a moment";
    OxEzPropertiesControl* flat = grid->getControls().first();
    const QImage before = flat->getImage();

    // A preview sets the value and takes it back, which must not count as a change to the figure.
    flat->startPreview();
    flat->cancelPreview();
    EXPECT_FALSE(grid->isRefreshPending()) << "a preview is no change of the figure";

    {
        OxUndoStackHold edit;
        // Made within an undo hold and accepted, like an edit by a user, which gives the single
        // undo step counted at the end.
        morphs.at(1)->setValue(0.9f); // "Wide" widens the body in every thumbnail
        edit.accept(QStringLiteral("Wide"));
    }
    EXPECT_TRUE(grid->isRefreshPending());
    // Outlasts the pause after the last change by 50 ms. runProduction would not do here: it stops
    // as soon as each control has an image, and the old ones may already satisfy that.
    QTest::qWait(OxEzIconGridWgt::kRefreshDelay + 50);
    for (int tick = 0; tick < 20; ++tick)
        QCoreApplication::processEvents();
    EXPECT_FALSE(grid->isRefreshPending());
    EXPECT_NE(flat->getImage(), before) << "the neutral thumbnail shows the widened body";
    // The new render raises this morph too, and must put it back to 0.9 and not to zero.
    EXPECT_FLOAT_EQ(morphs.at(1)->getValue(), 0.9f);
    EXPECT_EQ(oxUndoStack->count(), 1);
}

TEST_F(ThumbnailTest, WithoutAMainWindowEachControlIsReportedAndSkipped)
{
    // Takes away the window whose viewport does the rendering, while the grid, which has no
    // parent, stays.
    oxApp->destroyInterface();
    oxtest::WarningCatcher catcher;
    grid->scheduleMakeImages();
    for (int tick = 0; tick < 20; ++tick)
        QCoreApplication::processEvents();
    // Filters in two steps so that the line number between the file name and the message may
    // change freely.
    const QStringList warnings =
        catcher.warnings()
            .filter(QStringLiteral("oxezimagerenderhandler.cpp("))
            .filter(QStringLiteral("): Interface unavailable in OxEzPropertiesPage::makeImageTimeout(), cannot generate image."));
    // One warning for each control shows that production goes on to the next after a failure
    // instead of stopping or trying again.
    EXPECT_EQ(warnings.size(), grid->getControls().size());
    EXPECT_FALSE(grid->getControls().first()->hasImage());
}

} // namespace
