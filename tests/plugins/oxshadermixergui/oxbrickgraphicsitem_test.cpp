// The brick on the canvas: its stored place and size, the settings it
// writes back, stacking, selection colour, the preview toggle, its deferred
// events and the order in which it comes apart.
#include "brickwidgettest.h"
#include "oxbrickframe.h"
#include "oxbrickgraphicsitem.h"
#include "oxpreviewbutton.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct GraphicsItemSettingsCase {
    const char* name;
    QVariantMap stored;
    QPointF pos;
    // When true, the frame must have the size of a brick with nothing stored, and the size field
    // below is not used.
    bool keepsLayoutSize;
    QSize size;
};

// A child item that records whether its brick item was still valid when it went.
class GraphicsItemValidityProbe : public QGraphicsRectItem {
public:
    // The item becomes the probe's parent and so deletes it. The flag is written at that moment
    // and must live longer than the item.
    GraphicsItemValidityProbe(OxBrickGraphicsItem* item, bool* validAtDeath)
        : QGraphicsRectItem(item), m_item(item), m_validAtDeath(validAtDeath)
    {
    }
    // Asks the brick item itself, so this works only if children are deleted while that object is
    // still whole.
    ~GraphicsItemValidityProbe() override { *m_validAtDeath = m_item->isValid(); }

private:
    OxBrickGraphicsItem* m_item;
    bool* m_validAtDeath;
};

QPushButton* graphicsItemPreviewToggle(const OxBrickGraphicsItem& item)
{
    for (QGraphicsItem* child : item.childItems()) {
        auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(child);
        // The preview button is left out, so that the push button that remains is the toggle.
        if (auto* button = proxy ? qobject_cast<QPushButton*>(proxy->widget()) : nullptr)
            if (!qobject_cast<OxPreviewButton*>(button))
                return button;
    }
    return nullptr;
}

} // namespace

TEST(BrickGraphicsItem, appliesStoredPlaceAndSizeWithinLimits)
{
    oxtest::registerBrickWidgetTestClasses();
    // Each coordinate is raised to at least 10, so -40 and 3 both become 10 while 120.5 is kept. A
    // size counts only if width and height are both positive: 250 by -1 is dropped as a whole, not
    // just its height.
    const QList<GraphicsItemSettingsCase> cases = {
        {"nothing stored", {}, {10, 10}, true, {}},
        {"negative and small position", {{"PosX", -40.0f}, {"PosY", 3.0f}}, {10, 10}, true, {}},
        {"inside the canvas", {{"PosX", 120.5f}, {"PosY", 300.0f}}, {120.5, 300}, true, {}},
        {"width 0 ignored", {{"Width", 0}, {"Height", 200}}, {10, 10}, true, {}},
        {"negative height ignored", {{"Width", 250}, {"Height", -1}}, {10, 10}, true, {}},
        {"both sizes used", {{"Width", 260}, {"Height", 210}}, {10, 10}, false, {260, 210}},
    };
    for (const GraphicsItemSettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The size without stored values depends on font and style, so it is measured on a second
        // brick instead of being written down as a number.
        OxWidgetTestBrick layoutBrick;
        OxBrickGraphicsItem layoutItem(&layoutBrick, nullptr);
        OxWidgetTestBrick brick;
        // Has to come before the item is built, because the constructor applies the stored values.
        brick.getBrickSettings() = c.stored;
        OxBrickGraphicsItem item(&brick, nullptr);
        EXPECT_EQ(item.pos(), c.pos);
        EXPECT_EQ(item.getFrame()->size(), c.keepsLayoutSize ? layoutItem.getFrame()->size() : c.size);
    }
}

TEST(BrickGraphicsItem, writesItsPlaceAndFrameSizeToTheBrick)
{
    oxtest::registerBrickWidgetTestClasses();
    OxWidgetTestBrick brick;
    QGraphicsScene scene;
    // Made with new because addItem() hands it to the scene. The scene is declared after the
    // brick, so the item goes before the brick it refers to.
    auto* item = new OxBrickGraphicsItem(&brick, nullptr);
    scene.addItem(item);
    item->setPos(55, 66);
    item->getFrame()->resize(240, 180);
    // There is no call to save: moving the item and resizing its frame must each have written the
    // settings already.
    const QVariantMap& settings = brick.getBrickSettings();
    EXPECT_FLOAT_EQ(settings.value("PosX").toFloat(), 55);
    EXPECT_FLOAT_EQ(settings.value("PosY").toFloat(), 66);
    EXPECT_EQ(settings.value("Width").toInt(), 240);
    EXPECT_EQ(settings.value("Height").toInt(), 180);

    // A second item for the same brick reads the values back, which checks that writing and
    // reading agree.
    OxBrickGraphicsItem reread(&brick, nullptr);
    EXPECT_EQ(reread.pos(), QPointF(55, 66));
    EXPECT_EQ(reread.getFrame()->size(), QSize(240, 180));
}

TEST(BrickGraphicsItem, stacksAboveTheCanvasAndTakesTheHighlightWhenSelected)
{
    oxtest::registerBrickWidgetTestClasses();
    OxWidgetTestBrick brick;
    QGraphicsScene scene;
    auto* item = new OxBrickGraphicsItem(&brick, nullptr);
    scene.addItem(item);
    EXPECT_EQ(item->zValue(), 9);
    EXPECT_TRUE(item->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_TRUE(item->acceptDrops());

    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    item->setSelected(true);
    // Qt picks the colour group by the state of the window, so a highlight set for the active
    // group alone would vanish when the window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(item->getFrame()->palette().color(group, QPalette::Window), highlight);
    item->setSelected(false);
    EXPECT_EQ(item->getFrame()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

TEST(BrickGraphicsItem, previewStartsHiddenWithTheToggleAboveTheFrame)
{
    oxtest::registerBrickWidgetTestClasses();
    OxWidgetTestBrick brick;
    OxBrickGraphicsItem item(&brick, nullptr);
    QPushButton* toggle = graphicsItemPreviewToggle(item);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), QStringLiteral("Preview..."));
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(toggle->isEnabled());
    int shownPreviews = 0;
    for (QGraphicsItem* child : item.childItems()) {
        auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(child);
        ASSERT_NE(proxy, nullptr);
        if (proxy->widget() == toggle) {
            // Above the other child widgets at -2, so the toggle is not covered by a preview.
            EXPECT_EQ(proxy->zValue(), -1);
            // A y of minus its own height puts the toggle's lower edge on the item's upper edge at
            // 0.
            EXPECT_EQ(proxy->pos(), QPointF(0, -proxy->size().height()));
        } else {
            EXPECT_EQ(proxy->zValue(), -2);
            // For a graphics item this is its own visibility flag, so it tells something even
            // though the item is in no scene.
            shownPreviews += proxy->isVisible() ? 1 : 0;
        }
    }
    EXPECT_EQ(shownPreviews, 0);
}

TEST(BrickGraphicsItem, handlesEachPostedEventOfItsOwnTypes)
{
    oxtest::registerBrickWidgetTestClasses();
    const int connectorType = OxBrickGraphicsItem::updateConnectorEventType();
    const int positionType = OxBrickGraphicsItem::updatePositionEventType();
    EXPECT_NE(connectorType, positionType);
    for (int type : {connectorType, positionType}) {
        // Types for an application's own events must lie between User and MaxUser; being different
        // keeps the two kinds of update apart.
        EXPECT_GE(type, QEvent::User);
        EXPECT_LE(type, QEvent::MaxUser);
    }
    OxWidgetTestBrick brick;
    OxBrickGraphicsItem item(&brick, nullptr);
    QEvent connectors{QEvent::Type(connectorType)};
    QEvent positions{QEvent::Type(positionType)};
    // Calls event() directly to see its result; true means that the item handled the type itself.
    EXPECT_TRUE(item.event(&connectors));
    EXPECT_TRUE(item.event(&positions));
    // Runs whatever the two events may have queued while the item is still alive.
    QApplication::processEvents();
    // The brick has no parameters, so there is no connector at index 0 and the lookup gives null.
    EXPECT_EQ(item.getConnector(0), nullptr);
}

TEST(BrickGraphicsItem, childItemsGoWhileTheItemIsStillValid)
{
    oxtest::registerBrickWidgetTestClasses();
    OxWidgetTestBrick brick;
    // Starts as false, so the test also fails if the probe is not deleted along with the item.
    bool validAtDeath = false;
    auto* item = new OxBrickGraphicsItem(&brick, nullptr);
    EXPECT_TRUE(item->isValid());
    new GraphicsItemValidityProbe(item, &validAtDeath);
    // If the children were left to the destructor of the QGraphicsItem base, the brick item's own
    // part would already be gone when the probe asks it.
    delete item;
    EXPECT_TRUE(validAtDeath);
}
