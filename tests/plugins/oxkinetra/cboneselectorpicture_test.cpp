/*
 * Checks what the bone selector paints and how it answers in a window that is really shown. Each
 * test ties a small figure to the shipped template, acts on the widget through Qt events and then
 * compares a grabbed picture, recorded signals or the tool tip text. Pictures are judged against
 * the background file and the widget's own point images, so no reference screenshots are needed.
 * Positions come from the template's points by name.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

#include "bonedynamicsfile.h"
#include "cboneselector.h"
#include "kinetratestfigure.h"
#include "movanatestfigure.h"
#include "oxbone.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

namespace {

// Whether the picture shows `pixmap` with its top left corner at `corner`:
// every opaque pixel of the pixmap is there.
bool showsImage(const QImage& picture, const QPoint& corner, const QPixmap& pixmap)
{
    // Converted to a format with an alpha channel of 8 bits, which the test for opaque pixels
    // reads.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb wanted = image.pixel(x, y);
            // Pixels that are partly transparent are mixed with the background when painted, so
            // their colour in the picture can't be foretold.
            if (qAlpha(wanted) < 255)
                continue;
            ++opaque;
            // The mask removes the alpha byte, leaving red, green and blue to compare. The whole
            // pixmap must lie within the picture, as `pixel` needs valid coordinates.
            if ((picture.pixel(corner + QPoint(x, y)) & 0xFFFFFF) != (wanted & 0xFFFFFF))
                return false;
        }
    // An empty or fully transparent pixmap has nothing to compare and must not count as shown.
    return opaque > 0;
}

// The shipped body template on a small generated figure: trunk, head and the
// left arm have points, the legs do not.
class BoneSelectorPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::KinetraFigureBuilder figure;
        const int chest = figure.add("chest", figure.add("abdomen", figure.add("hip", -1)));
        figure.add("head", figure.add("neck", chest));
        figure.add("lHand", figure.add("lForeArm", figure.add("lShldr", figure.add("lCollar", chest))));
        skeleton = figure.build(QString(), &made);
        selector = std::make_unique<CBoneSelector>(QStringLiteral("BodyTemplate.kyx"));
        selector->show();
        // The window has to be on screen before events are sent and pictures are taken.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(selector.get()));
        // Read straight from the file and not asked of the widget, so the comparison doesn't
        // depend on the code under test.
        background = QPixmap(BoneDynamicsFile::resolvePluginDataPath(QStringLiteral("BodyTemplate.png"))).toImage();
        ASSERT_FALSE(background.isNull());
    }
    void TearDown() override
    {
        // Goes first because it points to nodes that the scene is about to drop.
        selector.reset();
        oxScene->clear();
    }
    // The picture is saved before anything is checked, so it can be looked at when an expectation
    // fails. Widget positions are used as pixel positions, which needs a device pixel ratio of 1.
    QImage picture(const QString& artefact) const
    {
        const QImage image = selector->grab().toImage().convertToFormat(QImage::Format_RGB32);
        oxtest::saveArtefact(image, artefact);
        return image;
    }
    const CSSelPointData& point(const char* name) const { return oxtest::pointNamed(*selector, name); }
    QPoint centre(const char* name) const { return oxtest::pointCentre(*selector, name); }
    // `pointRect` gives the area of a point's image around its position, and the painted image
    // begins at its top left corner.
    QPoint corner(const char* name) const { return selector->pointRect(point(name).x, point(name).y).topLeft(); }
    bool shows(const QImage& image, const char* name, CBoneSelector::PointImage kind, bool on) const
    {
        return showsImage(image, corner(name), selector->pointImage(kind, on));
    }

    OxSkeleton* skeleton = nullptr;
    QVector<OxBone*> made;
    std::unique_ptr<CBoneSelector> selector;
    QImage background;
};

TEST_F(BoneSelectorPicture, ShowsTheBackgroundAndThePointsInTheirStates)
{
    EXPECT_EQ(selector->size(), background.size());
    const QImage empty = picture(QStringLiteral("boneselector-nofigure.png"));
    // Two of these positions belong to points and two lie away from them; without a figure all
    // four must show the plain background.
    for (const QPoint& p : {centre("Hip"), centre("lHand"), QPoint(150, 250), QPoint(80, 120)})
        EXPECT_EQ(empty.pixel(p), background.pixel(p)) << "only the background without a figure";

    selector->setFigure(skeleton);
    // The plain click makes the forearm current and the Ctrl-click pins the hip without making it
    // current, so one picture holds the on, off and pinned images.
    QTest::mouseClick(selector.get(), Qt::LeftButton, Qt::NoModifier, centre("lForeArm"));
    QTest::mouseClick(selector.get(), Qt::LeftButton, Qt::ControlModifier, centre("Hip"));
    const QImage image = picture(QStringLiteral("boneselector-points.png"));
    EXPECT_EQ(image.pixel(150, 250), background.pixel(150, 250));
    EXPECT_TRUE(shows(image, "lForeArm", CBoneSelector::BonePoint, true)) << "the current point is on";
    for (const char* name : {"Chest", "Head", "lHand", "Figure", "Hands"})
        EXPECT_TRUE(shows(image, name, CBoneSelector::BonePoint, false)) << name;
    EXPECT_TRUE(shows(image, "Hip", CBoneSelector::PinnedPoint, false)) << "pinned after a Ctrl-click";
    // Also proves that the pinned and the normal image differ enough for `showsImage` to tell them
    // apart.
    EXPECT_FALSE(shows(image, "Hip", CBoneSelector::BonePoint, false));
    EXPECT_EQ(image.pixel(centre("lThigh")), background.pixel(centre("lThigh"))) << "no leg bones, no leg points";
    EXPECT_EQ(image.pixel(centre("Smile")), background.pixel(centre("Smile"))) << "no morph, no morph point";
}

TEST_F(BoneSelectorPicture, MouseAndKeysReportThroughSignals)
{
    selector->setFigure(skeleton);
    // Has to come before the spies, since `chgPinState` carries a node pointer that they store as
    // a `QVariant`.
    qRegisterMetaType<OxNode*>();
    QSignalSpy deltas(selector.get(), &CBoneSelector::valueDelta);
    QSignalSpy resets(selector.get(), &CBoneSelector::resetRotValues);
    QSignalSpy tabs(selector.get(), &CBoneSelector::selNewTab);
    QSignalSpy pins(selector.get(), &CBoneSelector::chgPinState);

    QApplication::setActiveWindow(selector.get());
    selector->setFocus();
    QTest::keyClick(selector.get(), Qt::Key_Space);
    EXPECT_EQ(pins.count(), 0) << "Space with no current bone";

    const QPoint forearm = centre("lForeArm");
    QTest::mousePress(selector.get(), Qt::LeftButton, Qt::NoModifier, forearm);
    // QTest moves carry no buttons.
    QMouseEvent drag(QEvent::MouseMove, forearm + QPoint(30, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // `sendEvent` delivers at once, so the event may live on the stack and the delta is recorded
    // before the button is released.
    QCoreApplication::sendEvent(selector.get(), &drag);
    QTest::mouseRelease(selector.get(), Qt::LeftButton, Qt::NoModifier, forearm + QPoint(30, 0));
    // Fatal, because `last()` must not be called on an empty list.
    ASSERT_FALSE(deltas.isEmpty());
    EXPECT_EQ(deltas.last(), QVariantList({30, 0, 0}));

    // The forearm is still current from the press above, so the reset has a bone to act on
    // although the click lands on the chest.
    QTest::mouseClick(selector.get(), Qt::LeftButton, Qt::AltModifier, centre("Chest"));
    EXPECT_EQ(resets.count(), 1);
    QTest::mouseClick(selector.get(), Qt::LeftButton, Qt::NoModifier, centre("Hands"));
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.last()[0].toString(), QStringLiteral("Hands"));
}

TEST_F(BoneSelectorPicture, ShownPointsGiveTheirNamesAsToolTips)
{
    // Returns the tip shown for a position, or an empty string if the selector shows none.
    const auto tipAt = [this](const QPoint& position) {
        // The tip label goes after a short delay.
        QToolTip::hideText();
        // Waits until the old tip is gone, at most 100 times 10 ms, as its text would otherwise
        // pass for the answer to the new event.
        for (int wait = 0; wait < 100 && !QToolTip::text().isEmpty(); ++wait)
            QTest::qWait(10);
        // A help event carries the position twice, in the widget and on the screen, so the second
        // is worked out from the first.
        QHelpEvent help(QEvent::ToolTip, position, selector->mapToGlobal(position));
        QCoreApplication::sendEvent(selector.get(), &help);
        return QToolTip::text();
    };
    selector->setFigure(skeleton);
    EXPECT_EQ(tipAt(centre("lHand")), QStringLiteral("lHand"));
    EXPECT_EQ(tipAt(centre("Hands")), QStringLiteral("Hands"));
    EXPECT_EQ(tipAt(centre("lThigh")), QString()) << "a point without a bone";
    selector->setFigure(nullptr);
    EXPECT_EQ(tipAt(centre("lHand")), QString());
    EXPECT_EQ(tipAt(centre("Hands")), QStringLiteral("Hands")) << "a jump point shows without a figure";
    // Tool tips are shared by the whole application, so none is left open for the next test.
    QToolTip::hideText();
}

} // namespace
