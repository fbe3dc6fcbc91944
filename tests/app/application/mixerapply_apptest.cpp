// A figure's material through the shader mixer as a user reaches it: the
// chest selected in the viewport, its material opened through From Scene, a
// network applied with Apply and taken back with Edit > Undo; and a colour
// chosen in a brick's colour dialog, which shows as a dialog of the window.
#include "oxapplicationtest.h"

#include "ioxbrickuser.h"
#include "modaldialoganswer.h"
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxbrickfactory.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxcolorproperty.h"
#include "oxcolorpropertywgt.h"
#include "oxmainwindow.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxscene.h"
#include "oxscenefilemgr.h"
#include "oxshaderbrick.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxwidgetgroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Mean absolute difference of two pictures' channels, 0..255.
double meanDifference(const QImage& a, const QImage& b)
{
    // Unequal sizes or a null picture give 255, the largest mean the loop could reach. A render
    // that failed therefore counts as wholly different and fails an upper bound such as the one
    // checked after Undo, and the division below never sees an empty picture.
    if (a.size() != b.size() || a.isNull())
        return 255.0;
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    // The 3.0 stands for the three channels summed per pixel. In a 10 by 10 picture where one
    // pixel differs by 30 in red alone, the result is 30 / 300 = 0.1.
    return sum / (3.0 * a.width() * a.height());
}

// Mean of each channel over the pixels where the two pictures differ.
QColor meanWhereDifferent(const QImage& image, const QImage& other)
{
    // Both pictures must have the same size, since the loop runs over `image` and reads `other` at
    // the same coordinates. The colours summed come from `image`; `other` just decides which
    // pixels count.
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != other.pixel(x, y)) {
                r += qRed(image.pixel(x, y));
                g += qGreen(image.pixel(x, y));
                b += qBlue(image.pixel(x, y));
                ++count;
            }
    // Identical pictures give an invalid QColor rather than a division by zero, and the caller
    // tests isValid() to learn that nothing changed. Fractions are cut off: a red sum of 461 over
    // two pixels gives 230.
    return count ? QColor(int(r / count), int(g / count), int(b / count)) : QColor();
}

// Of the pixels showing the blue shirt in `plain`, the share that `other` shows otherwise.
double shirtChanged(const QImage& plain, const QImage& other)
{
    int shirt = 0, changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = plain.pixel(x, y), q = other.pixel(x, y);
            // A pixel is shirt when blue leads both red and green by at least 40. (60, 70, 115)
            // counts, as 115 reaches 100 and 110; (60, 80, 115) does not, as it falls short of
            // 120.
            if (qBlue(p) < qRed(p) + 40 || qBlue(p) < qGreen(p) + 40)
                continue;
            ++shirt;
            // The three channel differences are added before the test, so a shift of 10 in each
            // channel makes 30 and still counts as unchanged. This keeps slight shading
            // differences out of the share.
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 30)
                ++changed;
        }
    // With no blue pixel in `plain` the share is 0, so a caller asking for a minimum share fails
    // instead of dividing by zero.
    return shirt ? double(changed) / shirt : 0.0;
}

// Fixture for driving the mixer through the main window. Helpers that return a pointer or a pair
// report failure as null, so a test must assert on the result before using it. The image size set
// here applies to each render of a test, which is what makes its pictures comparable pixel by
// pixel.
class MixerApplyInTheWindow : public oxtest::ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // Copied by value before the size is changed. TearDown assigns the copy back into the same
        // options object, so the small picture size does not carry over into tests that run later
        // in the process.
        saved = *oxApp->getRenderMgr()->getRenderOptions();
        oxApp->getRenderMgr()->getRenderOptions()->setImageSize(QSize(240, 300));
    }
    void TearDown() override
    {
        *oxApp->getRenderMgr()->getRenderOptions() = saved;
        // The base class is torn down last, mirroring SetUp, so the options are written back
        // before it ends its own work.
        ApplicationTest::TearDown();
    }

    // Selects the sample figure's chest with a click on it in the viewport.
    OxBone* selectChest()
    {
        OxSkeleton* figure = importSampleFigure();
        OxBone* chest = figure ? figure->findBone(QStringLiteral("chest")) : nullptr;
        if (!chest)
            return nullptr;
        // The centre of the bone's world-space box is projected into the viewport, so the click
        // follows the camera and the figure's pose instead of relying on fixed pixel coordinates.
        click(viewportPoint(chest->getWSBoundingBox().getCenter()));
        // The click may land on another bone or on nothing. The chest is returned only when it
        // really became the primary selection, so null covers a failed import, a missing bone and
        // a missed click alike.
        return oxScene->getPrimarySelection() == chest ? chest : nullptr;
    }
    // The material the chest wears, its shirt, as its shape carries it.
    static OxMaterial* chestMaterial(OxBone* chest)
    {
        // The shape is asked anew on each call, so the same call gives the plain material before
        // Apply, the brick material after it and the plain one again after Undo. Don't cache the
        // result across those steps.
        OxObject* object = chest->getObject();
        OxShape* shape = object && object->getNumShapes() ? object->getShape(0) : nullptr;
        // The lookup goes by name in the first shape, so it finds the applied material only
        // because Apply keeps the name. No object, no shape or no such name ends in -1 and a null
        // result.
        const int index = shape ? shape->findMaterialIndex(QStringLiteral("Shirt")) : -1;
        return index >= 0 ? shape->getMaterial(index) : nullptr;
    }

    // The mixer's main widget in the Shader Mixer pane. The mixer is a
    // plug-in of its own, reached here as the window offers it: by its
    // widgets, actions and slots.
    QWidget* mixer()
    {
        // The pane is shown before the search. The class is then matched by its name as a string,
        // because its type is not known to this test; inherits() accepts subclasses too.
        showPane(QStringLiteral("Shader Mixer[BETA]"));
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (widget->inherits("OxShaderMixerPaneMainWgt"))
                return widget;
        return nullptr;
    }
    // File > From Scene... of the mixer, the chooser answered with its first
    // kind (Material). The window opened on a copy of `material`, converted,
    // and that copy; nulls when none opened.
    static QPair<QWidget*, OxBrickMaterial*> openFromScene(QWidget* main, OxMaterial* material)
    {
        auto* fromScene = main->findChild<QAction*>(QStringLiteral("actionFromScene"));
        auto* tabs = main->findChild<QTabWidget*>(QStringLiteral("righttabs"));
        if (!fromScene || !tabs)
            return {};
        // The answer has to be queued before the action is triggered, since the chooser asks for
        // it during trigger().
        OxQuestions::queueDialogResult(QDialog::Accepted);
        fromScene->trigger();
        settle();
        // The copy is found in the global material list by two marks: it is an editor copy, and it
        // was converted from exactly this material object. Its tab is then matched by title, the
        // first one with the material's name. If either is missing, the pair holds two nulls.
        for (int i = 0; i < OxMaterial::getNumMaterials(); ++i)
            if (auto* copy = qobject_cast<OxBrickMaterial*>(OxMaterial::getMaterial(i));
                copy && copy->isEditorCopy() && copy->getConvertedFrom() == material)
                for (int t = 0; t < tabs->count(); ++t)
                    if (tabs->tabText(t) == material->getName())
                        return {tabs->widget(t), copy};
        return {};
    }
    static QGraphicsScene* canvasOf(QWidget* opened)
    {
        auto* view = opened->findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
        return view ? view->scene() : nullptr;
    }
    static OxShaderBrick* brickOf(OxBrickMaterial* user, const char* className)
    {
        // Returns the first brick of the class or of a subclass. When a material holds several of
        // a kind, the order of getBricks() decides which one a test gets.
        for (OxShaderBrick* brick : user->getBricks())
            if (brick->inherits(className))
                return brick;
        return nullptr;
    }
    // The canvas item of the parameter's port, or null.
    static QGraphicsItem* connectorOf(QGraphicsScene* canvas, OxShaderBrick* brick, const char* arg)
    {
        OxBrickParam* param = brick->findParameterByArg(QLatin1String(arg));
        for (QGraphicsItem* item : canvas->items()) {
            // QGraphicsItem is not a QObject. The dynamic_cast crosses over to the QObject side of
            // items that are both and gives null for plain items, which the next test skips.
            auto* object = dynamic_cast<QObject*>(item);
            OxBrickParam* shown = nullptr;
            // getParam is called by name through the meta-object, so the return type must be
            // spelled as the slot declares it. A failed call returns false and the item is passed
            // over.
            if (object && object->inherits("OxConnectorItem") &&
                QMetaObject::invokeMethod(object, "getParam", Q_RETURN_ARG(OxBrickParam*, shown)) && shown == param)
                return item;
        }
        return nullptr;
    }
    // A shift-click on the port, as the canvas connects two ports.
    static void shiftClick(QGraphicsScene* canvas, QGraphicsItem* connector)
    {
        // The event takes scene coordinates and goes straight to the scene, so the view's scroll
        // position and zoom have no influence on which port is hit.
        const QPointF at = connector->mapToScene(connector->boundingRect().center());
        for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent event(type);
            event.setScenePos(at);
            event.setButton(Qt::LeftButton);
            // As with a real mouse, the set of held buttons contains the left one during the press
            // and is empty on release, while button() names the left one both times.
            event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
            event.setModifiers(Qt::ShiftModifier);
            QApplication::sendEvent(canvas, &event);
        }
    }
    static void apply(QWidget* opened)
    {
        auto* button = opened->findChild<QPushButton*>(QStringLiteral("applyButton"));
        // A fatal assertion leaves only this helper, not the test that called it. The test goes on
        // with its next line, and the failure is still recorded.
        ASSERT_NE(button, nullptr);
        button->click();
        settle();
    }
    // Render > Render to Image… into a file of its own; the picture.
    QImage render(const QString& name)
    {
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        // Queued before the menu is triggered, because the file question comes up while the
        // command runs. Use a different `name` for each render of a test, or the later picture
        // overwrites the earlier file.
        OxQuestions::queueFile(path);
        triggerMenu(QStringLiteral("Render/Render to Image..."));
        settle();
        // RGB32 gives the pictures one common format for the comparisons. If no file was written,
        // the image is null and stays null through the conversion, which the callers check.
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    OxRenderOptions saved;
    // The directory is removed when the fixture is destroyed. Google Test builds a fresh fixture
    // for each test, so the `plain.png` of one test does not meet that of another.
    QTemporaryDir folder;
};

// The plain render comes first and serves as the reference for both later pictures: the spotted
// one must differ from it, and the one after Undo must match it. The original material pointer is
// kept throughout, because Undo has to restore that very object.
TEST_F(MixerApplyInTheWindow, SpotsAppliedToTheChestsMaterialShowInTheRenderAndUndoBringsThePlainOneBack)
{
    OxBone* chest = selectChest();
    ASSERT_NE(chest, nullptr) << "a click on the chest selects it";
    OxMaterial* plainMaterial = chestMaterial(chest);
    ASSERT_NE(plainMaterial, nullptr);
    const QImage plain = render(QStringLiteral("plain"));
    ASSERT_FALSE(plain.isNull()) << oxtest::readLog().right(2000).toStdString();

    QWidget* main = mixer();
    ASSERT_NE(main, nullptr) << "the Shader Mixer pane";
    const auto [opened, user] = openFromScene(main, plainMaterial);
    ASSERT_TRUE(opened && user) << "From Scene opens the chest's material";
    OxShaderBrick* surface = brickOf(user, "OxSimpleSurfaceBrick");
    ASSERT_NE(surface, nullptr);

    // A Spots brick from the catalogue, wired to the surface's colour on the canvas.
    QGraphicsScene* canvas = canvasOf(opened);
    ASSERT_NE(canvas, nullptr);
    const int before = user->getBricks().size();
    // The factory travels by value as an argument of a slot called by name, so its type is
    // registered with Qt's meta-type system before the call.
    OxBrickFactory::registerMetaType();
    ASSERT_TRUE(QMetaObject::invokeMethod(
        canvas, "addBrick", Q_ARG(OxBrickFactory, OxBrickFactory(oxApp->findClassFactory(QStringLiteral("OxSpotsBrick"))))));
    settle();
    // A true result from invokeMethod says just that the slot was found and called. The count
    // shows that the material really took the brick.
    ASSERT_EQ(user->getBricks().size(), before + 1);
    OxShaderBrick* spots = brickOf(user, "OxSpotsBrick");
    ASSERT_NE(spots, nullptr);
    QGraphicsItem* spotsOut = connectorOf(canvas, spots, "spots");
    QGraphicsItem* colourIn = connectorOf(canvas, surface, "c_in");
    ASSERT_TRUE(spotsOut && colourIn) << "both ports show connectors";
    // Two shift-clicks make one connection: the output port first, then the input it feeds.
    shiftClick(canvas, spotsOut);
    shiftClick(canvas, colourIn);
    settle();
    OxBrickParam* colour = surface->findParameterByArg(QStringLiteral("c_in"));
    ASSERT_EQ(colour->getNumConnections(), 1);
    // The wiring is checked in the brick model rather than by a line on the canvas: the colour
    // input has one connection, and the brick at its far end is the new Spots brick.
    ASSERT_EQ(colour->getConnection(0).getParam()->getOwnerBrick(), spots);
    screenshot(QStringLiteral("wired"));

    apply(opened);
    OxMaterial* applied = chestMaterial(chest);
    ASSERT_TRUE(qobject_cast<OxBrickMaterial*>(applied)) << "Apply puts a brick material on the chest";
    EXPECT_EQ(applied->getName(), plainMaterial->getName());
    // The caption is checked exactly because it is also part of the menu text: further down it is
    // appended to "Edit/Undo " to find the menu entry.
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Apply %1").arg(plainMaterial->getName()));
    const QImage spotted = render(QStringLiteral("spotted"));
    ASSERT_FALSE(spotted.isNull());
    // At 240 by 300 there are 216,000 channel values, so the differences must add up to more than
    // 216,000. The next check ties the change to the shirt: over a fifth of its blue pixels must
    // have changed.
    EXPECT_GT(meanDifference(plain, spotted), 1.0) << "the render shows the spots";
    EXPECT_GT(shirtChanged(plain, spotted), 0.2) << "on the shirt the chest wears";
    oxtest::saveArtefact(spotted, QStringLiteral("MixerApplyInTheWindow.spotted-render.png"));

    triggerMenu(QStringLiteral("Edit/Undo ") + oxUndoStack->getUndoCaption());
    settle();
    // This compares pointers, so an equal copy of the material would not pass.
    EXPECT_EQ(chestMaterial(chest), plainMaterial) << "Undo puts the plain material back";
    const QImage undone = render(QStringLiteral("undone"));
    // Slight noise is tolerated: 0.05 over 216,000 values allows a total difference just under
    // 10,800. A render that failed yields 255 and fails here.
    EXPECT_LT(meanDifference(plain, undone), 0.05) << "the render after Undo is the plain one";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

TEST_F(MixerApplyInTheWindow, AColourChosenInABricksColourDialogReachesTheRender)
{
    OxBone* chest = selectChest();
    ASSERT_NE(chest, nullptr);
    OxMaterial* plainMaterial = chestMaterial(chest);
    ASSERT_NE(plainMaterial, nullptr);
    const QImage plain = render(QStringLiteral("plain"));
    ASSERT_FALSE(plain.isNull());
    QWidget* main = mixer();
    ASSERT_NE(main, nullptr);
    const auto [opened, user] = openFromScene(main, plainMaterial);
    ASSERT_TRUE(opened && user);
    OxColorPropertyWgt* row = nullptr;
    // Brick widgets sit in the canvas inside proxy items, so the row is searched among the
    // children of each embedded widget. The loops don't stop at a hit; with several matching rows
    // the last one found is used.
    for (QGraphicsItem* item : canvasOf(opened)->items())
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item); proxy && proxy->widget())
            for (OxColorPropertyWgt* candidate : proxy->widget()->findChildren<OxColorPropertyWgt*>())
                if (candidate->getFirstProperty() &&
                    candidate->getFirstProperty()->getName().contains(QLatin1String("Diffuse Color")))
                    row = candidate;
    ASSERT_NE(row, nullptr) << "the material brick has a diffuse colour row";
    // Its parameter's group opens with a click on the group's bar.
    for (QWidget* above = row->parentWidget(); above; above = above->parentWidget())
        if (auto* group = qobject_cast<OxWidgetGroup*>(above); group && group->isCollapsed())
            if (auto* bar = qobject_cast<QAbstractButton*>(group->getBar()))
                bar->click();
    settle();
    // isVisible() is true only when the ancestors are shown as well, so this confirms that the
    // collapsed groups opened before the swatch is clicked.
    ASSERT_TRUE(row->getSwatch()->isVisible());

    // The dialog shows as the user meets it; the test picks red in it and presses OK.
    const QColor red(230, 20, 20);
    // Asking for both the chooser and a button box tells this dialog from others, and ensures that
    // neither lookup in pickRed returns null.
    const auto isColourDialog = [](QWidget* dialog) {
        return dialog->findChild<QColorDialog*>() && dialog->findChild<QDialogButtonBox*>();
    };
    // Runs while the modal dialog is open. The captures by reference hold because the locals
    // outlive the answerModalDialog call. A fatal assertion in here leaves just the lambda.
    const auto pickRed = [&](QWidget* dialog) {
        auto* chooser = dialog->findChild<QColorDialog*>();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        EXPECT_EQ(dialog->parentWidget(), static_cast<QWidget*>(window)) << "a dialog of the main window";
        EXPECT_TRUE(dialog->isWindow());
        // Qt embeds a dialog in the graphics scene when its parent widget lives in a proxy. A null
        // proxy here shows that it opened as a real window.
        EXPECT_EQ(dialog->graphicsProxyWidget(), nullptr) << "not drawn inside the brick canvas";
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        const QRect screen = dialog->screen()->availableGeometry();
        // Two points stand for the whole: the top left corner of the frame and the centre of OK,
        // both within the area the desktop leaves free for windows.
        EXPECT_TRUE(screen.contains(dialog->frameGeometry().topLeft()) && screen.contains(ok->mapToGlobal(ok->rect().center())))
            << "the whole dialog, OK included, is on the screen";
        oxtest::saveArtefact(dialog->grab().toImage(), QStringLiteral("MixerApplyInTheWindow.colour-dialog.png"));
        // The colour is set before OK is clicked, since the click accepts the dialog with whatever
        // colour it holds then.
        chooser->setCurrentColor(red);
        ok->click();
    };
    // The click is handed over as a function because it opens a modal dialog and does not return
    // until that is closed; the answer has to be arranged first.
    const bool answered = oxtest::answerModalDialog(isColourDialog, pickRed, [&] { row->getSwatch()->click(); });
    ASSERT_TRUE(answered) << "no colour dialog";
    auto* diffuse = qobject_cast<OxColorProperty*>(row->getFirstProperty());
    ASSERT_NE(diffuse, nullptr);
    EXPECT_EQ(diffuse->getColorValue().rgb(), red.rgb());

    apply(opened);
    ASSERT_TRUE(qobject_cast<OxBrickMaterial*>(chestMaterial(chest)));
    EXPECT_EQ(chestMaterial(chest)->getViewportColor().rgb(), red.rgb());
    const QImage shown(screenshot(QStringLiteral("applied")));
    // The viewport point is mapped to window coordinates because the screenshot is read as a
    // picture of the window.
    const QColor chestShown = shown.pixelColor(viewport()->mapTo(window, viewportPoint(chest->getWSBoundingBox().getCenter())));
    // Shading alters brightness, so the lead of red over the other channels is tested instead of
    // the exact colour. At half brightness (230, 20, 20) becomes (115, 10, 10) and still leads by
    // 105.
    EXPECT_GT(chestShown.red(), chestShown.green() + 40) << "the viewport shows the chest red";
    EXPECT_GT(chestShown.red(), chestShown.blue() + 40);
    const QImage reddened = render(QStringLiteral("red"));
    ASSERT_FALSE(reddened.isNull());
    // The order of the arguments matters: the averaged colours come from the new render, and the
    // plain one only marks where it changed.
    const QColor changed = meanWhereDifferent(reddened, plain);
    ASSERT_TRUE(changed.isValid()) << "the render changed";
    EXPECT_GT(changed.red(), changed.green() + 40) << "where the render changed it is red";
    EXPECT_GT(changed.red(), changed.blue() + 40);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

// File > New takes the figure and its materials away: the mixer's tab of the
// shirt goes with them, and the tabs left are clicked, applied and undone
// without reaching anything of the old scene.
TEST_F(MixerApplyInTheWindow, FileNewClosesTheTabsOfTheOldScenesMaterials)
{
    OxBone* chest = selectChest();
    ASSERT_NE(chest, nullptr);
    OxMaterial* shirt = chestMaterial(chest);
    ASSERT_NE(shirt, nullptr);
    // The name is copied now, because the material goes away with the old scene and must not be
    // asked afterwards.
    const QString shirtName = shirt->getName();
    QWidget* main = mixer();
    ASSERT_NE(main, nullptr);
    const auto [opened, user] = openFromScene(main, shirt);
    ASSERT_TRUE(opened && user) << "From Scene opens the shirt";
    auto* tabs = main->findChild<QTabWidget*>(QStringLiteral("righttabs"));
    ASSERT_NE(tabs, nullptr);
    // A QPointer turns null by itself when the widget is destroyed, whereas `opened` would keep
    // the stale address. After File > New, only this one may be examined.
    const QPointer<QWidget> shirtTab = opened;

    // The answer is queued only when the scene is modified and New will ask. Without a question to
    // take it, it would remain in the queue and could answer a later one.
    if (window->getSceneFileMgr()->isModified())
        OxQuestions::queueButton(QMessageBox::Discard);
    triggerMenu(QStringLiteral("File/New"));
    settle();
    ASSERT_EQ(oxScene->getNumSkeletons(), 0) << "New empties the scene";
    // Widgets given to deleteLater() are deleted when their DeferredDelete event is delivered, so
    // these events are sent by hand before the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shirtTab.isNull()) << "the shirt's window is gone";
    QStringList left;
    for (int i = 0; i < tabs->count(); ++i)
        left << tabs->tabText(i);
    EXPECT_FALSE(left.contains(shirtName)) << left.join(QLatin1Char(',')).toStdString();
    ASSERT_GT(tabs->count(), 0) << "the mixer's own start-up material stays";

    // The count is read anew in each round, so the loop stays within range if a click or Apply
    // changes the number of tabs.
    for (int i = 0; i < tabs->count(); ++i) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(i).center());
        settle();
        apply(tabs->widget(i));
        // Apply may leave nothing to undo, so the action is looked up with the current caption and
        // triggered only when it exists and is enabled.
        if (QAction* undo = menuAction(QStringLiteral("Edit/Undo ") + oxUndoStack->getUndoCaption()); undo && undo->isEnabled())
            triggerMenu(QStringLiteral("Edit/Undo ") + oxUndoStack->getUndoCaption());
        settle();
    }
    screenshot(QStringLiteral("after-new"));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
