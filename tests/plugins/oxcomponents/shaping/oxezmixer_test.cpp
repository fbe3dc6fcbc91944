/*
 * Drives a shape mixer from its data objects up to its page widget: three morph controls sit at
 * known places, and the driver's position is turned into morph values. MixerOnFigure moves the
 * driver by mouse events on its handle or directly through setPosition(), and checks values, undo
 * steps and a save and load. WrongClassInFile writes scene files through subclasses whose save()
 * names wrong or repeated objects, then checks which mixers survive loading. The tests share the
 * global oxScene and oxUndoStack, and look objects up again after a reload. The Q_OBJECT
 * subclasses need the .moc include at the end.
 */
#include "oxezmixer.h"

#include "ezmixertest.h"
#include "oxezmixercontrol.h"
#include "oxezmixercontrolwgt.h"
#include "oxezmixerdriver.h"
#include "oxezmixerdriverwgt.h"
#include "oxezmixers.h"
#include "oxezmixerwgt.h"
#include "oxfloatproperty.h"
#include "oxguid.h"
#include "oxmodifier.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxplugin.h"
#include "oxscene.h"
#include "oxtclassfactory.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Presses on `widget` at `local` and moves the cursor so that the widget
// would follow by `offset`; the mixer widgets follow the global position.
void pressAt(QWidget* widget, const QPoint& local)
{
    QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// The offset counts from the press, not from the previous move, so successive calls do not add up:
// an offset of (0, 0) brings the widget back to where it was pressed.
void moveBy(QWidget* widget, const QPoint& pressGlobal, const QPoint& offset)
{
    const QPoint global = pressGlobal + offset;
    // The local position is worked out afresh from the global one, because the widget may have
    // moved under the cursor since the press.
    QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The local point is arbitrary, since the tests judge the result by the moves before it. The
// button state is already empty, as Qt reports it for the release of the last button.
void releaseAt(QWidget* widget)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(1, 1), widget->mapToGlobal(QPoint(1, 1)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A mixer page on the test figure with its three morphs added in order, at
// the first three default places (105, 42), (168, 127) and (105, 212).
class MixerOnFigure : public oxtest::EzMixerTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the figure and the morph names used below come
        // from it.
        EzMixerTest::SetUp();
        mixers = new OxEzMixers;
        figure->addDataItem(mixers);
        mixer = new OxEzMixer;
        mixers->addMixer(mixer);
        page = std::make_unique<OxEzMixerWgt>(nullptr, mixer);
        // The size fixes the numbers in the tests: the middle of 210 x 254 is (105, 127), where
        // the driver starts, and the edges limit how far it can be dragged.
        page->resize(210, 254);
        // Control i belongs to morphNames[i], an order the tests rely on when they compare
        // controls with values(). The hues 0, 100 and 200 give the three thumbnails different
        // colours.
        for (int m = 0; m < morphNames.size(); ++m)
            page->addProperty(morphValue(figure, morphNames[m]), thumbnail(QColor::fromHsv(m * 100, 200, 200)));
    }
    void TearDown() override
    {
        // The page was built on a mixer that hangs on the figure, so it is destroyed before the
        // base fixture takes its turn.
        page.reset();
        EzMixerTest::TearDown();
    }
    // A wide source image; the mixer keeps its middle square.
    static QImage thumbnail(const QColor& colour)
    {
        QImage image(120, 60, QImage::Format_ARGB32);
        image.fill(Qt::black);
        // Columns 30 to 89 form the 60 x 60 middle square, and the outer columns stay black. Blue
        // rises with x + y, from 30 to 148, so the picture is not one flat colour and a shifted or
        // altered copy would differ.
        for (int y = 0; y < 60; ++y)
            for (int x = 30; x < 90; ++x)
                image.setPixelColor(x, y, QColor(colour.red(), colour.green(), (x + y) % 256));
        return image;
    }
    // Reads the morphs from the figure in the order of morphNames, so index i matches control i.
    // It needs the three morphs to exist.
    QVector<float> values() const
    {
        QVector<float> result;
        for (const QString& name : morphNames)
            result.append(morphValue(figure, name)->getValue());
        return result;
    }

    OxEzMixers* mixers = nullptr;
    OxEzMixer* mixer = nullptr;
    std::unique_ptr<OxEzMixerWgt> page;
};

// The 60 x 60 middle of the source is scaled to 85 x 85. Column 1 of the result would be black if
// the whole 120 pixel width had been squeezed in. Adding controls neither changes a morph nor
// leaves an undo step.
TEST_F(MixerOnFigure, AddingPlacesControlsWithSquareThumbnails)
{
    ASSERT_EQ(mixer->getNumControls(), 3);
    const QPoint places[] = {{105, 42}, {168, 127}, {105, 212}};
    for (int i = 0; i < 3; ++i) {
        const OxEzMixerControl* control = mixer->getControl(i);
        EXPECT_EQ(control->getPosition(), places[i]);
        EXPECT_EQ(control->getScale(), 1.0f);
        EXPECT_EQ(control->getImage().size(), QSize(85, 85));
        EXPECT_EQ(control->getMixer(), mixer);
        EXPECT_EQ(control->getProperty(), morphValue(figure, morphNames[i]));
    }
    // The middle square of the source holds no black border.
    EXPECT_NE(mixer->getControl(0)->getImage().pixelColor(1, 42), QColor(Qt::black));
    EXPECT_EQ(values(), QVector<float>({0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(oxUndoStack->count(), 0);
}

TEST_F(MixerOnFigure, DraggingTheDriverBlendsTheMorphsInOneUndoStep)
{
    OxEzMixerDriverWgt* handle = page->getDriverWgt();
    page->show();
    // The global positions used below depend on where the window is, so the test waits until it is
    // on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    const QPoint start = handle->centre();
    ASSERT_EQ(start, QPoint(105, 127));
    // The handle is 30 x 30, so (15, 15) is its middle and the cursor offset equals the offset of
    // the driver's centre.
    const QPoint pressGlobal = handle->mapToGlobal(QPoint(15, 15));
    pressAt(handle, QPoint(15, 15));
    // Onto the first control, then halfway between the first and the third.
    moveBy(handle, pressGlobal, QPoint(105, 42) - start);
    QVector<float> onFirst = values();
    EXPECT_NEAR(onFirst[0], 1.0f, 1e-4);
    EXPECT_NEAR(onFirst[1], 0.0f, 1e-4);
    EXPECT_NEAR(onFirst[2], 0.0f, 1e-4);
    // Back at (105, 127), which is midway between (105, 42) and (105, 212). The second control
    // lies off that line and gets no weight.
    moveBy(handle, pressGlobal, QPoint(0, 0));
    QVector<float> between = values();
    EXPECT_NEAR(between[0], 0.5f, 1e-4);
    EXPECT_NEAR(between[1], 0.0f, 1e-4);
    EXPECT_NEAR(between[2], 0.5f, 1e-4);
    // This puts the driver at (150, 150), between the second and third controls, so the second
    // morph must now take a clear share.
    moveBy(handle, pressGlobal, QPoint(45, 23));
    releaseAt(handle);
    const QVector<float> released = values();
    EXPECT_GT(released[1], 0.2f);

    // Three moves between one press and one release count as a single step. Undo therefore returns
    // to the zeros from before the press, not to the values of an earlier move, and redo brings
    // back exactly the released values.
    EXPECT_EQ(oxUndoStack->count(), 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Shape Mixing"));
    oxUndoStack->undo();
    EXPECT_EQ(values(), QVector<float>({0.0f, 0.0f, 0.0f}));
    oxUndoStack->redo();
    EXPECT_EQ(values(), released);
}

TEST_F(MixerOnFigure, TheDriverStopsAtThePageEdges)
{
    OxEzMixerDriverWgt* handle = page->getDriverWgt();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    const QPoint pressGlobal = handle->mapToGlobal(QPoint(15, 15));
    pressAt(handle, QPoint(15, 15));
    // Unlimited, the centre would go from (105, 127) to (-395, -373). It is held so that the whole
    // handle stays on the page.
    moveBy(handle, pressGlobal, QPoint(-500, -500));
    EXPECT_EQ(handle->pos(), QPoint(0, 0));
    // Still counted from the press, so the overshoot of the first move has no effect. The top left
    // corner stops at (180, 224), which puts the centre at (195, 239).
    moveBy(handle, pressGlobal, QPoint(500, 500));
    EXPECT_EQ(handle->pos(), QPoint(210 - 30, 254 - 30));
    EXPECT_EQ(mixer->getDriver()->getPosition(), QPoint(210 - 15, 254 - 15));
    releaseAt(handle);
}

// The loop adds controls 3 to 8, which makes nine, and the default places repeat after eight. With
// two controls on one point no weights can be computed, and the morphs must then keep their values
// instead of turning into NaN.
TEST_F(MixerOnFigure, CoincidentControlsChangeNothing)
{
    // Eight more controls: the ninth lands on the first one's centre.
    for (int i = 3; i < 9; ++i)
        page->addProperty(morphValue(figure, morphNames[i % 3]), thumbnail(Qt::gray));
    ASSERT_EQ(mixer->getControl(8)->getPosition(), mixer->getControl(0)->getPosition());
    // A value other than zero tells an untouched morph from one that was reset. As 0.25 has an
    // exact float form, the comparison below can be exact.
    for (const QString& name : morphNames)
        morphValue(figure, name)->setValue(0.25f);
    mixer->getDriver()->beginDrag();
    mixer->getDriver()->setPosition(60, 100);
    mixer->getDriver()->endDrag();
    for (float value : values()) {
        EXPECT_FALSE(std::isnan(value));
        EXPECT_EQ(value, 0.25f);
    }
}

// The control stays in the mixer when its morph is removed, but its property reads as null, and
// the driver must pass over it and still write the others. The driver goes to (105, 42), the first
// control's centre, so the first morph is expected at 1. values() is not used here because it
// would also ask for the removed morph.
TEST_F(MixerOnFigure, ADeletedPropertyIsSkipped)
{
    OxModifier* morph = figure->getObject()->findModifier(morphNames[1]);
    figure->getObject()->removeModifier(morph);
    EXPECT_EQ(mixer->getControl(1)->getProperty(), nullptr);
    mixer->getDriver()->beginDrag();
    mixer->getDriver()->setPosition(105, 42);
    mixer->getDriver()->endDrag();
    EXPECT_NEAR(morphValue(figure, morphNames[0])->getValue(), 1.0f, 1e-4);
}

TEST_F(MixerOnFigure, RemovingAControlKeepsItsPropertyValue)
{
    // On the second control's centre the second morph becomes 1. This works without beginDrag(),
    // which is not needed for the blend itself.
    mixer->getDriver()->setPosition(168, 127);
    // QList::value() gives null when the index is out of range, so a missing widget fails the next
    // assertion instead of crashing.
    auto* controlWgt = page->findChildren<OxEzMixerControlWgt*>().value(1);
    ASSERT_NE(controlWgt, nullptr);
    ASSERT_EQ(controlWgt->getControl(), mixer->getControl(1));
    controlWgt->remove();
    EXPECT_EQ(mixer->getNumControls(), 2);
    // Runs pending deleteLater() calls at once, since no event loop is running here. The check
    // below thus also covers what happens while widgets are destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NEAR(morphValue(figure, morphNames[1])->getValue(), 1.0f, 1e-4);
}

// The left 40 columns are opaque and the rest is transparent, so a point at x = 10 lies in the
// widget's mask and one at x = 70 does not.
TEST_F(MixerOnFigure, OnlyOpaqueThumbnailPixelsTakeTheMouse)
{
    QImage image(85, 85, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 85; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixelColor(x, y, Qt::red);
    mixer->getControl(0)->setImage(image);
    // A second widget for the same control, on the stack although the page is its parent. It is
    // destroyed at the end of the test, before the page, and so removes itself from the parent in
    // time.
    OxEzMixerControlWgt shaped(page.get(), mixer->getControl(0));
    EXPECT_EQ(shaped.size(), QSize(85, 85));
    // The widget is centred on its control: 85 / 2 is 42 in whole numbers, so the centre (105, 42)
    // gives the corner (63, 0).
    EXPECT_EQ(shaped.pos(), QPoint(105 - 42, 42 - 42));
    EXPECT_TRUE(shaped.mask().contains(QPoint(10, 40)));
    EXPECT_FALSE(shaped.mask().contains(QPoint(70, 40)));
}

TEST_F(MixerOnFigure, SavesAndLoadsWithItsImages)
{
    // The third control and the driver leave their default places, so that a load which merely
    // restored defaults would fail.
    mixer->getControl(2)->setPosition(30, 200);
    mixer->getDriver()->setPosition(70, 80);
    // An empty mixer must survive the round trip too, and keep its place after the first.
    auto* second = new OxEzMixer;
    mixers->addMixer(second);
    // The images are copied out beforehand, because the original controls are not available for
    // comparison once the scene is cleared.
    QVector<QImage> images;
    for (int i = 0; i < 3; ++i)
        images.append(mixer->getControl(i)->getImage());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mixers.scn"));
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    // The page must go before the scene is cleared, as it shows a mixer from that scene. From here
    // on the test uses objects found in the loaded scene, not the fixture's pointers.
    page.reset();
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();

    OxNode* loaded = oxScene->findNodeByLabel(QStringLiteral("Mixed"));
    ASSERT_NE(loaded, nullptr);
    auto* loadedMixers = qobject_cast<OxEzMixers*>(loaded->findDataItem(QStringLiteral("OxEzMixers")));
    ASSERT_NE(loadedMixers, nullptr);
    ASSERT_EQ(loadedMixers->getNumMixers(), 2);
    EXPECT_EQ(loadedMixers->getMixer(1)->getNumControls(), 0);
    OxEzMixer* restored = loadedMixers->getMixer(0);
    ASSERT_EQ(restored->getNumControls(), 3);
    const QPoint places[] = {{105, 42}, {168, 127}, {30, 200}};
    for (int i = 0; i < 3; ++i) {
        const OxEzMixerControl* control = restored->getControl(i);
        EXPECT_EQ(control->getPosition(), places[i]);
        EXPECT_EQ(control->getScale(), 1.0f);
        EXPECT_EQ(control->getMixer(), restored);
        EXPECT_EQ(control->getProperty(), morphValue(loaded, morphNames[i]));
        // The file may give the image back in another pixel format, so both sides are converted
        // before they are compared.
        EXPECT_EQ(control->getImage().convertToFormat(QImage::Format_ARGB32), images[i].convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_EQ(restored->getDriver()->getPosition(), QPoint(70, 80));

    // The loaded mixer blends as before, and its drag is one undo step.
    oxUndoStack->clear();
    // The earlier driver move to (70, 80) has already blended this morph, so its value is read
    // here and not taken to be zero.
    const float before = morphValue(loaded, morphNames[1])->getValue();
    restored->getDriver()->beginDrag();
    restored->getDriver()->setPosition(168, 127);
    restored->getDriver()->endDrag();
    EXPECT_NEAR(morphValue(loaded, morphNames[1])->getValue(), 1.0f, 1e-4);
    EXPECT_EQ(oxUndoStack->count(), 1);
    oxUndoStack->undo();
    EXPECT_EQ(morphValue(loaded, morphNames[1])->getValue(), before);
}

// Writes the references of its first mixer's first control and of an extra
// mixer entry to `wrong`, an object of another class.
class WrongClassMixers : public OxEzMixers {
    Q_OBJECT
public:
    OxBase* wrong = nullptr;
    // When set, the mixer list is written correctly and the wrong reference is left to a
    // WrongClassControl inside one of the mixers.
    bool breakControl = false;
    void save(OxOutFile* file) override
    {
        file->startSection(SectionMixers);
        for (int i = 0; i < getNumMixers(); ++i)
            file->writePointer(getMixer(i), short(i));
        // The extra entry takes the next free index: with one mixer at index 0, `wrong` is written
        // at index 1.
        if (!breakControl)
            file->writePointer(wrong, short(getNumMixers()));
        file->endSection();
    }
};

class WrongClassControl : public OxEzMixerControl {
    Q_OBJECT
public:
    OxBase* wrong = nullptr;
    void save(OxOutFile* file) override
    {
        // The base class writes its data first, and the property section that follows names
        // `wrong` where a float property is expected.
        OxEzMixerControl::save(file);
        file->startSection(SectionProperty);
        file->writePointer(wrong, 0);
        file->writeFloat(1.0f);
        file->endSection();
    }
};

// Names its first control twice.
class DoubledControlMixer : public OxEzMixer {
    Q_OBJECT
public:
    void save(OxOutFile* file) override
    {
        file->startSection(SectionControls);
        // The same control goes out under index 0 and index 1, so the mixer must hold at least one
        // control. The driver is still written as usual, which leaves the repeated control as the
        // irregular part.
        file->writePointer(getControl(0), 0);
        file->writePointer(getControl(0), 1);
        file->endSection();
        file->writePointerSection(SectionDriver, getDriver(), 0);
    }
};

// Names its first mixer twice.
class DoubledMixers : public OxEzMixers {
    Q_OBJECT
public:
    void save(OxOutFile* file) override
    {
        file->startSection(SectionMixers);
        for (int i = 0; i < getNumMixers(); ++i)
            file->writePointer(getMixer(i), short(i));
        // The repeat follows the regular entries: three mixers take indices 0 to 2, and the first
        // appears again at index 3.
        file->writePointer(getMixer(0), short(getNumMixers()));
        file->endSection();
    }
};

class WrongClassInFile : public oxtest::EzMixerTest {
protected:
    void SetUp() override
    {
        EzMixerTest::SetUp();
        // SetUp() runs before each test, but function statics are initialised once, so the four
        // factories are registered a single time. The plugin is static because its address is
        // handed over and must stay valid after the first test.
        static OxPlugin plugin(QStringLiteral("Mixer test classes"));
        static const bool registered = [] {
            plugin.addClassFactory(new OxTClassFactory<WrongClassMixers>(
                OxGUID::fromString(QStringLiteral("6f1c0a52-3a1e-4a77-9a43-2f0d5c7e9b01"))));
            plugin.addClassFactory(new OxTClassFactory<WrongClassControl>(
                OxGUID::fromString(QStringLiteral("6f1c0a52-3a1e-4a77-9a43-2f0d5c7e9b02"))));
            plugin.addClassFactory(new OxTClassFactory<DoubledControlMixer>(
                OxGUID::fromString(QStringLiteral("6f1c0a52-3a1e-4a77-9a43-2f0d5c7e9b03"))));
            plugin.addClassFactory(
                new OxTClassFactory<DoubledMixers>(OxGUID::fromString(QStringLiteral("6f1c0a52-3a1e-4a77-9a43-2f0d5c7e9b04"))));
            oxtest::registerPlugin(&plugin);
            return true;
        }();
        Q_UNUSED(registered);
    }
    // Saves and loads the scene; the load must succeed.
    OxEzMixers* reload()
    {
        const QString path = folder.filePath(QStringLiteral("wrong.scn"));
        EXPECT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
        oxScene->clear();
        EXPECT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
        OxNode* loaded = oxScene->findNodeByLabel(QStringLiteral("Mixed"));
        return loaded ? qobject_cast<OxEzMixers*>(loaded->findDataItem(QStringLiteral("OxEzMixers"))) : nullptr;
    }
    // The default argument is evaluated at each call, so calls without a mixer get a new one of
    // their own. Passing one lets a test put in a subclass.
    OxEzMixer* addMixer(OxEzMixers* mixers, OxEzMixerControl* control, const QString& morph, OxEzMixer* mixer = new OxEzMixer)
    {
        control->setProperty(morphValue(figure, morph));
        control->setImage(QImage(8, 8, QImage::Format_ARGB32));
        mixer->addControl(control);
        mixers->addMixer(mixer);
        return mixer;
    }
    // Of three mixers on the first three morphs, the reloaded `loaded` holds
    // only the first and the third.
    void expectFirstAndThirdMixersKept(OxEzMixers* loaded)
    {
        ASSERT_NE(loaded, nullptr);
        ASSERT_EQ(loaded->getNumMixers(), 2);
        OxNode* node = oxScene->findNodeByLabel(QStringLiteral("Mixed"));
        EXPECT_EQ(loaded->getMixer(0)->getControl(0)->getProperty(), morphValue(node, morphNames[0]));
        EXPECT_EQ(loaded->getMixer(1)->getControl(0)->getProperty(), morphValue(node, morphNames[2]));
    }
    QTemporaryDir folder;
};

TEST_F(WrongClassInFile, AMixerEntryOfAnotherClassIsLeftOutAndReported)
{
    auto* mixers = new WrongClassMixers;
    // The figure is a node, so it is a valid object in the file but not a mixer. Loading still
    // succeeds, and the good mixer at index 0 stays.
    mixers->wrong = figure;
    figure->addDataItem(mixers);
    addMixer(mixers, new OxEzMixerControl, morphNames[0]);
    OxEzMixers* loaded = reload();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->getNumMixers(), 1);
    EXPECT_EQ(loaded->getMixer(0)->getNumControls(), 1);
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("refers to an object of the wrong kind")));
}

TEST_F(WrongClassInFile, AMixerWithAControlOfAnotherPropertyClassIsLeftOut)
{
    auto* mixers = new WrongClassMixers;
    mixers->breakControl = true;
    figure->addDataItem(mixers);
    addMixer(mixers, new OxEzMixerControl, morphNames[0]);
    auto* broken = new WrongClassControl;
    // The node stands where a float property belongs. The whole second mixer is dropped, not just
    // its control, while its neighbours load normally.
    broken->wrong = figure;
    addMixer(mixers, broken, morphNames[1]);
    addMixer(mixers, new OxEzMixerControl, morphNames[2]);
    expectFirstAndThirdMixersKept(reload());
}

// A file naming one object in two places must not give it two owners.
TEST_F(WrongClassInFile, ObjectsNamedTwiceAreLeftOut)
{
    // Two repeats in one file: the first mixer is listed again at the end, and the second mixer
    // lists its control twice. The first mixer must be kept once, and the second must go.
    auto* mixers = new DoubledMixers;
    figure->addDataItem(mixers);
    addMixer(mixers, new OxEzMixerControl, morphNames[0]);
    addMixer(mixers, new OxEzMixerControl, morphNames[1], new DoubledControlMixer);
    addMixer(mixers, new OxEzMixerControl, morphNames[2]);
    expectFirstAndThirdMixersKept(reload());
    // Takes the loaded objects down inside the test, where an object with two owners would be
    // deleted twice.
    oxScene->clear();
}

} // namespace

#include "oxezmixer_test.moc"
