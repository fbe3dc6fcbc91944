// Connectors on the canvas: output colours and their storage, lines that
// follow their output's colour, connecting by drop and by shift-click, the
// undo steps of disconnections and deletions, and a picture of a network.
#include "brickcanvasfixture.h"
#include "brickwidgettest.h"
#include "oxbrickframe.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickmaterial.h"
#include "oxbrickoptionsframe.h"
#include "oxbrickparam.h"
#include "oxbrickparammime.h"
#include "oxbrickuserscene.h"
#include "oxconnectoritem.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsPathItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// Bricks of a material on a canvas and their connectors.
struct ConnectorFixture : oxtest::BrickCanvasFixture<> {
    // Looks the item up afresh on each call, so a test that rebuilds the connectors with
    // doConnections() gets the one that stands now, not a pointer taken earlier. The result is
    // null when the scene holds no item for the brick's id.
    OxConnectorItem* connector(OxShaderBrick* brick, int index) const
    {
        OxBrickGraphicsItem* item = scene->findBrick(uint(brick->getBrickID()));
        return item ? item->getConnector(index) : nullptr;
    }
};

// Gives scene coordinates, because the drop and click events below carry scene positions.
QPointF connectorCentre(OxConnectorItem* connector)
{
    return connector->mapToScene(connector->rect().center());
}

// Drags `data` over the scene to `pos` and drops it; true when the drop was taken.
bool connectorDrop(QGraphicsScene& scene, const QMimeData& data, QPointF pos)
{
    bool accepted = false;
    // The scene gets the whole sequence of enter, move and drop in the order a real drag has. The
    // event only points to the mime data, so `data` stays with the caller and has to outlive the
    // loop.
    for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove, QEvent::GraphicsSceneDrop}) {
        QGraphicsSceneDragDropEvent event(type);
        event.setMimeData(&data);
        event.setScenePos(pos);
        event.setPossibleActions(Qt::MoveAction);
        event.setProposedAction(Qt::MoveAction);
        // Not taken until a handler takes it, as the view delivers it.
        event.ignore();
        QApplication::sendEvent(&scene, &event);
        // sendEvent() returns after the handlers have run, so the flag can be read at once. Each
        // round overwrites it, which leaves the answer to the drop itself, whatever enter and move
        // said.
        accepted = event.isAccepted();
    }
    return accepted;
}

void connectorShiftClick(QGraphicsScene& scene, OxConnectorItem* connector)
{
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent event(type);
        // The centre is read again for the release, so the connector has to survive the press.
        event.setScenePos(connectorCentre(connector));
        event.setButton(Qt::LeftButton);
        // button() names the button that caused the event, while buttons() lists those still held
        // down. On a release that is none.
        event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        event.setModifiers(Qt::ShiftModifier);
        QApplication::sendEvent(&scene, &event);
    }
}

QColor connectorStoredColor(OxShaderBrick* brick, int index)
{
    // The colour lies three maps deep, under "BrickParams", "Param_<index>" and "ConnectionColor".
    // A missing level yields an empty map and a missing component yields 0, so nothing stored
    // reads as black; a test has to store another colour to tell the two apart.
    const QVariantMap stored = brick->getBrickSettings()
                                   .value("BrickParams")
                                   .toMap()
                                   .value(QString("Param_%1").arg(index))
                                   .toMap()
                                   .value("ConnectionColor")
                                   .toMap();
    return QColor(stored.value("Red").toInt(), stored.value("Green").toInt(), stored.value("Blue").toInt());
}

} // namespace

TEST(ConnectorItem, buildsThePortOfTheGivenSize)
{
    ConnectorFixture f;
    // The second argument is the number of inputs. They take the indexes from 0 up and the output
    // comes after them, so here 0 is the input and 1 the output.
    OxWidgetTestBrick* brick = f.insert({20, 20}, 1);
    OxConnectorItem* input = f.connector(brick, 0);
    ASSERT_NE(input, nullptr);
    ASSERT_NE(f.connector(brick, 1), nullptr);
    // 16.4 has no exact binary form, so the width is compared as a float with a tolerance of a few
    // units in the last place.
    EXPECT_FLOAT_EQ(float(input->rect().width()), 16.4f);
    // The input end holds the line, even before it is linked; an output has none and is reached
    // through the inputs that target it.
    EXPECT_NE(input->getLine(), nullptr);
    EXPECT_EQ(f.connector(brick, 1)->getLine(), nullptr);
    EXPECT_EQ(input->getTextItem()->text(), QStringLiteral("float"));
    // Stays empty when the connector has no polygon child, and the comparison then fails. The
    // expected tip is at (16, 4) and the base stands at x = 24 from -4 to 12, so the arrow is
    // symmetric about y = 4.
    QPolygonF arrow;
    for (QGraphicsItem* child : input->childItems())
        if (auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(child))
            arrow = polygon->polygon();
    EXPECT_EQ(arrow, QPolygonF({QPointF(16, 4), QPointF(24, -4), QPointF(24, 4), QPointF(24, 12)}));
}

// The type text shows whole: the port widens about its centre into an oval
// as wide as the text needs, for the input and for the output.
TEST(ConnectorItem, thePortIsAsWideAsItsTypeText)
{
    ConnectorFixture f;
    OxWidgetTestBrick* brick = f.insert({20, 20}, 1);
    for (int index : {0, 1}) {
        OxConnectorItem* connector = f.connector(brick, index);
        ASSERT_NE(connector, nullptr);
        QGraphicsSimpleTextItem* text = connector->getTextItem();
        auto* port = dynamic_cast<QGraphicsEllipseItem*>(text->parentItem());
        ASSERT_NE(port, nullptr);
        // The text is a child of the port, so mapping to its parent puts it in the same
        // coordinates as the port's rectangle.
        const QRectF shownText = text->mapRectToParent(text->boundingRect());
        // Without this the test would prove little: a text narrower than the side would fit a
        // plain circle too.
        EXPECT_GT(shownText.width(), connector->rect().width()) << "a type text wider than the port's side";
        EXPECT_GE(shownText.left(), port->rect().left()) << index;
        EXPECT_LE(shownText.right(), port->rect().right()) << index;
        // The oval keeps the circle's centre at side / 2 - side / 8, which for a side of 16.4 is
        // 8.2 - 2.05 = 6.15. Only the width grows; the height stays equal to the side.
        const qreal side = connector->rect().width();
        EXPECT_NEAR(port->mapRectToParent(port->rect()).center().x(), side / 2 - side / 8, 0.01)
            << "centred where the circle was";
        EXPECT_FLOAT_EQ(float(port->rect().height()), float(side));
        // The arrow has to move out with the widened oval: its left edge is expected an eighth of
        // the side past the oval's right edge, give or take one unit.
        for (QGraphicsItem* child : connector->childItems())
            if (auto* arrow = dynamic_cast<QGraphicsPolygonItem*>(child))
                EXPECT_NEAR(arrow->mapRectToParent(arrow->polygon().boundingRect()).left(),
                            port->mapRectToParent(port->rect()).right() + side / 8, 1.0)
                    << "the arrow's tip at the oval's end";
    }
}

// An output's label is laid out beside its port's oval, inside the brick,
// on whichever side the outputs are.
TEST(ConnectorItem, anOutputsLabelStartsBesideItsOvalOnEitherSide)
{
    ConnectorFixture f;
    OxWidgetTestBrick* brick = f.insert({200, 20}, 1);
    brick->getParameter(1)->setLabel(QStringLiteral("Opacity"));
    OxBrickGraphicsItem* item = f.scene->findBrick(uint(brick->getBrickID()));
    // Begins with the direction the scene already has and then switches, so both the standing
    // layout and a change of side are checked.
    for (bool outputsLeft : {f.scene->isRightToLeft(), !f.scene->isRightToLeft()}) {
        SCOPED_TRACE(outputsLeft ? "outputs left" : "outputs right");
        f.scene->setIsRightToLeft(outputsLeft);
        f.settle();
        QLabel* label = nullptr;
        // The label is searched for on each pass, so the check does not depend on the widget
        // outliving the change of side.
        for (QLabel* candidate : item->widget()->findChildren<QLabel*>())
            if (candidate->text() == QLatin1String("Opacity"))
                label = candidate;
        ASSERT_NE(label, nullptr);
        // The widget may be wider than its text. Cutting the rectangle to the text's advance keeps
        // the empty rest of the label from counting as an overlap.
        QRect text = label->contentsRect();
        text.setWidth(label->fontMetrics().horizontalAdvance(label->text()));
        // Two steps lead to the scene: from the label to the item's embedded widget, then from the
        // item to the scene, where the oval's rectangle is measured as well.
        const QRectF shown = item->mapRectToScene(QRectF(QRect(label->mapTo(item->widget(), text.topLeft()), text.size())));
        const QRectF oval = f.connector(brick, 1)->getTextItem()->parentItem()->sceneBoundingRect();
        EXPECT_FALSE(shown.intersects(oval)) << "the oval covers the label";
        // The label may start at most its own height above the oval's top.
        EXPECT_GE(shown.top(), oval.top() - shown.height()) << "the label on the port's row";
        if (outputsLeft)
            EXPECT_LT(shown.left() - oval.right(), 10.0) << "the label beside the oval";
    }
}

TEST(ConnectorItem, outputColourIsFixedByNameAndIdAndStepsOffTheCanvas)
{
    ConnectorFixture f;
    OxWidgetTestBrick* a = f.insert({20, 20}, 0);
    OxWidgetTestBrick* b = f.insert({20, 300}, 0);
    OxWidgetTestBrick* c = f.insert({20, 600}, 0);
    c->getParameter(0)->setArgName("other");
    // Stands for a canvas colour unlike the generated ones, so the results compared here are the
    // colours before any step away from the canvas.
    const QColor far(1, 2, 3);
    const QColor colorA = OxConnectorItem::generatedColor(f.output(a), far);
    EXPECT_EQ(colorA, OxConnectorItem::generatedColor(f.output(a), far));
    EXPECT_NE(colorA, OxConnectorItem::generatedColor(f.output(b), far)) << "another id";
    EXPECT_NE(colorA, OxConnectorItem::generatedColor(f.output(c), far)) << "another name";
    EXPECT_EQ(colorA.alpha(), 255);

    // Passing the output's own colour as the canvas colour makes the two coincide, which forces
    // the step.
    const QColor nudged = OxConnectorItem::generatedColor(f.output(a), colorA);
    // The differences of all three components are summed. A tenth of 255 is 25.5, which whole
    // components can show as 25 or 26, hence the tolerance of 1.
    const int moved =
        qAbs(nudged.red() - colorA.red()) + qAbs(nudged.green() - colorA.green()) + qAbs(nudged.blue() - colorA.blue());
    EXPECT_NEAR(moved, 25, 1) << "one component moves by a tenth";
}

TEST(ConnectorItem, chosenColourIsStoredAndUsedAgainAfterARebuild)
{
    ConnectorFixture f;
    OxWidgetTestBrick* brick = f.insert({20, 20}, 2);
    const QColor chosen(10, 200, 30);
    // The choice has to reach the brick's settings at once, before any rebuild, as the next check
    // reads them directly.
    f.connector(brick, 2)->setColor(chosen);
    EXPECT_EQ(connectorStoredColor(brick, 2), chosen);

    // Rebuilds the connectors from the brick. The check after it looks the connector up again, so
    // the colour has to come back by way of the stored settings.
    f.scene->findBrick(uint(brick->getBrickID()))->doConnections();
    f.settle();
    EXPECT_EQ(f.connector(brick, 2)->getColor(), chosen);
}

TEST(ConnectorItem, storedColourComponentsOutsideTheRangeKeepTheDefault)
{
    struct Case {
        const char* name;
        QVariantMap stored;
        int expected[3]; // -1: the default colour's component
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each component is judged by itself: 1e12 and -3 fall back to the default while the 40 beside
    // them is kept. Fractions are cut, not rounded, so 12.9 gives 12, and 0 and 255 still belong
    // to the range.
    const QList<Case> cases = {
        {"in range, fractions cut", {{"Red", 12.9f}, {"Green", 0.0f}, {"Blue", 255.0f}}, {12, 0, 255}},
        {"too large and negative", {{"Red", 1e12}, {"Green", -3.0f}, {"Blue", 40.0f}}, {-1, -1, 40}},
        {"not numbers", {{"Red", nan}, {"Green", "green"}, {"Blue", QVariantList{1}}}, {-1, -1, -1}},
        {"missing", {{"Green", 7.0f}}, {-1, 7, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each case keeps one case's stored colour from showing up in the next.
        ConnectorFixture f;
        OxWidgetTestBrick* brick = f.insert({20, 20}, 0);
        // Read before anything is stored, so these are the brick's own default components.
        const QColor defaults = f.connector(brick, 0)->getColor();
        // This relies on getBrickSettings() handing out the brick's own map by reference. The
        // insert replaces the whole "BrickParams" entry, and the connector picks the colour up
        // only in the rebuild that follows.
        brick->getBrickSettings().insert("BrickParams", QVariantMap{{"Param_0", QVariantMap{{"ConnectionColor", c.stored}}}});
        f.scene->findBrick(uint(brick->getBrickID()))->doConnections();
        f.settle();
        const QColor color = f.connector(brick, 0)->getColor();
        const int defaultComponents[3] = {defaults.red(), defaults.green(), defaults.blue()};
        const int components[3] = {color.red(), color.green(), color.blue()};
        // A negative expectation selects the default's component. In the "missing" case {-1, 7,
        // -1} means default red, green 7, default blue.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(components[k], c.expected[k] < 0 ? defaultComponents[k] : c.expected[k]) << k;
    }
}

TEST(ConnectorItem, colourChangeRecoloursEveryConnectedLine)
{
    ConnectorFixture f;
    OxWidgetTestBrick* source = f.insert({700, 20}, 0);
    QList<OxWidgetTestBrick*> sinks;
    for (int i = 0; i < 3; ++i) {
        // The sinks stand at y = 20, 270 and 520, each with one input linked to the same output.
        sinks << f.insert({20, 20 + 250.0 * i}, 1);
        f.link(sinks.last(), 0, source);
    }
    // Only the output is told its new colour; the lines belong to the inputs and have to follow
    // without being touched here.
    f.connector(source, 0)->setColor(QColor(250, 0, 120));
    for (OxWidgetTestBrick* sink : sinks) {
        OxConnectorItem* input = f.connector(sink, 0);
        EXPECT_EQ(input->getTarget(), f.connector(source, 0));
        EXPECT_TRUE(input->getLine()->isVisible());
        EXPECT_EQ(input->getLine()->pen().color(), QColor(250, 0, 120));
    }
}

TEST(ConnectorItem, disconnectingAnOutputWithThreeLinksIsOneStep)
{
    ConnectorFixture f;
    OxWidgetTestBrick* source = f.insert({700, 20}, 0);
    OxWidgetTestBrick* sink = f.insert({20, 20}, 3);
    for (int i = 0; i < 3; ++i)
        f.link(sink, i, source);
    // Counted after the links are made, so the test holds whether or not linking left steps of its
    // own.
    const int steps = oxUndoStack->count();

    // Called on the output, this cuts all three links together. They have to form one step, or a
    // single undo would bring back only some of them.
    f.connector(source, 0)->disconnectParam();
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Brick Disconnect..."));
    EXPECT_EQ(f.output(source)->getNumConnections(), 0);

    oxUndoStack->undo();
    // The link counts belong to the parameters, but the targets checked below belong to the
    // connectors, which are given time to catch up first.
    f.settle();
    EXPECT_EQ(f.output(source)->getNumConnections(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.connector(sink, i)->getTarget(), f.connector(source, 0)) << i;
    // Redo has to cut all three again; the count is read from the parameter, so no settling is
    // needed.
    oxUndoStack->redo();
    EXPECT_EQ(f.output(source)->getNumConnections(), 0);
}

TEST(ConnectorItem, dropsConnectAsOneStepAndRefusedDropsRecordNothing)
{
    ConnectorFixture f;
    OxWidgetTestBrick* first = f.insert({700, 20}, 0);
    OxWidgetTestBrick* second = f.insert({700, 300}, 0);
    OxWidgetTestBrick* sink = f.insert({20, 20}, 1);
    const int steps = oxUndoStack->count();

    OxBrickParamMime otherOutput(f.output(second));
    // A refused drop has to leave three things alone: the event stays unaccepted, the undo stack
    // does not grow and no link appears.
    EXPECT_FALSE(connectorDrop(*f.scene, otherOutput, connectorCentre(f.connector(first, 0)))) << "output on output";
    EXPECT_EQ(oxUndoStack->count(), steps);
    EXPECT_EQ(f.output(first)->getNumConnections(), 0);

    OxBrickParamMime firstOutput(f.output(first));
    // The drop links at once and adds exactly one step; settling is needed only before the
    // connector's target is read.
    EXPECT_TRUE(connectorDrop(*f.scene, firstOutput, connectorCentre(f.connector(sink, 0))));
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Brick Connection..."));
    f.settle();
    EXPECT_EQ(f.connector(sink, 0)->getTarget(), f.connector(first, 0));

    // A new link replaces the input's old one; undoing it brings the old one back.
    EXPECT_TRUE(connectorDrop(*f.scene, otherOutput, connectorCentre(f.connector(sink, 0))));
    EXPECT_TRUE(sink->getParameter(0)->isConnectedTo(f.output(second)));
    // One undo goes from the second output straight back to the first, so removing the old link
    // and making the new one are a single step. The next undo takes back the first drop and leaves
    // the input free.
    oxUndoStack->undo();
    EXPECT_TRUE(sink->getParameter(0)->isConnectedTo(f.output(first)));
    EXPECT_FALSE(sink->getParameter(0)->isConnectedTo(f.output(second)));
    oxUndoStack->undo();
    EXPECT_EQ(sink->getParameter(0)->getNumConnections(), 0);
}

TEST(ConnectorItem, shiftClickPairsConnectWithoutUndoWhenTheyMay)
{
    struct Case {
        const char* name;
        bool outputFirst;
        bool secondIsOutput;
        bool connects;
    };
    // With an input clicked first the partner is the source's output. With two outputs the second
    // click goes to `other`, and the sink has to stay unlinked.
    for (const Case& c : {Case{"output then input", true, false, true}, Case{"input then output", false, true, true},
                          Case{"two outputs", true, true, false}}) {
        SCOPED_TRACE(c.name);
        ConnectorFixture f;
        OxWidgetTestBrick* source = f.insert({700, 20}, 0);
        OxWidgetTestBrick* other = f.insert({700, 300}, 0);
        OxWidgetTestBrick* sink = f.insert({20, 20}, 1);
        OxConnectorItem* first = c.outputFirst ? f.connector(source, 0) : f.connector(sink, 0);
        OxConnectorItem* second =
            c.secondIsOutput ? (c.outputFirst ? f.connector(other, 0) : f.connector(source, 0)) : f.connector(sink, 0);
        connectorShiftClick(*f.scene, first);
        // The first click only opens connect mode and remembers its connector; no link exists yet.
        EXPECT_TRUE(f.scene->isConnectMode());
        EXPECT_EQ(f.scene->getConnectionItem(), first);
        connectorShiftClick(*f.scene, second);
        // The second click ends the mode whether or not the pair could be linked, so a refused
        // pair does not leave the canvas waiting.
        EXPECT_FALSE(f.scene->isConnectMode());
        EXPECT_EQ(sink->getParameter(0)->getNumConnections(), c.connects ? 1 : 0);
        EXPECT_EQ(f.output(other)->getNumConnections(), 0);
        // Unlike a drop, a link made by shift-click is not recorded for undo.
        EXPECT_EQ(oxUndoStack->count(), 0);
    }
}

TEST(ConnectorItem, connectModeEndsWhenItsConnectorGoes)
{
    ConnectorFixture f;
    OxWidgetTestBrick* source = f.insert({700, 20}, 0);
    OxWidgetTestBrick* sink = f.insert({20, 20}, 1);
    connectorShiftClick(*f.scene, f.connector(source, 0));
    ASSERT_TRUE(f.scene->isConnectMode());
    // The rebuild replaces the very connector that connect mode remembers. The scene has to forget
    // it, or the next click would use a pointer to a deleted item.
    f.scene->findBrick(uint(source->getBrickID()))->doConnections();
    f.settle();
    EXPECT_FALSE(f.scene->isConnectMode());
    EXPECT_EQ(f.scene->getConnectionItem(), nullptr);
    // This click must not complete the abandoned pair, so the sink's input stays without a link.
    connectorShiftClick(*f.scene, f.connector(sink, 0));
    EXPECT_EQ(sink->getParameter(0)->getNumConnections(), 0);
}

TEST(ConnectorItem, undoingTheDeletionOfAConnectedBrickRestoresItAndItsLinks)
{
    ConnectorFixture f;
    OxWidgetTestBrick* source = f.insert({700, 20}, 0);
    OxWidgetTestBrick* middle = f.insert({360, 40}, 1);
    OxWidgetTestBrick* sink = f.insert({20, 20}, 1);
    // Builds a chain from source through middle to sink, so the deleted brick has a link on its
    // input and one on its output.
    f.link(middle, 0, source);
    f.link(sink, 0, middle);
    // Id and position are noted now, because the graphics item is gone after the deletion and a
    // new lookup by id is the way to find its successor.
    const uint id = uint(middle->getBrickID());
    const QPointF pos = f.scene->findBrick(id)->pos();

    f.scene->removeBrickItem(f.scene->findBrick(id));
    f.settle();
    EXPECT_EQ(f.scene->findBrick(id), nullptr);
    EXPECT_EQ(f.output(source)->getNumConnections(), 0);
    EXPECT_EQ(sink->getParameter(0)->getNumConnections(), 0);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Brick delete..."));

    oxUndoStack->undo();
    f.settle();
    ASSERT_NE(f.scene->findBrick(id), nullptr);
    // The same brick object comes back, not a copy, so the pointers this test holds stay valid
    // across deletion and undo.
    EXPECT_EQ(f.scene->findBrick(id)->getBrick(), middle);
    EXPECT_EQ(f.scene->findBrick(id)->pos(), pos);
    EXPECT_TRUE(middle->getParameter(0)->isConnectedTo(f.output(source)));
    EXPECT_TRUE(sink->getParameter(0)->isConnectedTo(f.output(middle)));
    EXPECT_EQ(f.connector(middle, 0)->getTarget(), f.connector(source, 0));
    // The middle brick has one input, so its output is connector 1.
    EXPECT_EQ(f.connector(sink, 0)->getTarget(), f.connector(middle, 1));

    // Redo has to cut the restored links too, not only take the item away.
    oxUndoStack->redo();
    f.settle();
    EXPECT_EQ(f.scene->findBrick(id), nullptr);
    EXPECT_EQ(f.output(source)->getNumConnections(), 0);
}

TEST(ConnectorItem, undoAfterTheSceneIsGoneDoesNothing)
{
    ConnectorFixture f;
    OxWidgetTestBrick* source = f.insert({700, 20}, 0);
    OxWidgetTestBrick* sink = f.insert({20, 20}, 1);
    OxBrickParamMime data(f.output(source));
    ASSERT_TRUE(connectorDrop(*f.scene, data, connectorCentre(f.connector(sink, 0))));
    // The second step on the stack, after the drop's.
    f.connector(source, 0)->disconnectParam();
    ASSERT_EQ(oxUndoStack->count(), 2);
    // The steps outlive the scene they were made on. Both undo calls have to notice that it is
    // gone; the bricks remain and can still be asked for their links.
    f.scene.reset();
    oxUndoStack->undo();
    oxUndoStack->undo();
    EXPECT_EQ(sink->getParameter(0)->getNumConnections(), 0);
}

TEST(ConnectorItem, picturedNetworkDrawsEachLineInItsOutputsColour)
{
    ConnectorFixture f;
    // Right to left: each brick feeds the one on its left.
    QList<OxWidgetTestBrick*> bricks;
    // Each brick is placed to the left of the one before, by that one's width plus a gap of 160
    // for the line. The y positions 40, 100 and 160 make the lines slope.
    qreal x = 900;
    for (int i = 0; i < 3; ++i) {
        bricks << f.insert({x, 40.0 + 60 * i}, 1);
        x -= f.scene->findBrick(uint(bricks.last()->getBrickID()))->getFrame()->width() + 160;
        // Stops the test if the frames come out so wide that the row runs far to the left.
        ASSERT_GT(x, -400);
    }
    f.link(bricks[1], 0, bricks[0]);
    f.link(bricks[2], 0, bricks[1]);
    // Gives the second line a chosen colour while the first keeps its output's default, so a line
    // drawn in the wrong output's colour would show.
    f.connector(bricks[1], 1)->setColor(QColor(255, 140, 0));

    const QRectF area = f.scene->itemsBoundingRect().adjusted(-20, -20, 20, 20);
    // The image has the area's size rounded to whole pixels, so one scene unit is about one pixel;
    // the lookup below relies on that scale.
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is filled before anything is drawn.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved and read.
        QPainter painter(&image);
        f.scene->render(&painter, QRectF(image.rect()), area);
    }
    oxtest::saveArtefact(image, "connector_network.png");

    // Starts at 1 because the first brick feeds the others and has no link on its own input.
    for (int i = 1; i < 3; ++i) {
        OxConnectorItem* input = f.connector(bricks[i], 0);
        ASSERT_NE(input->getTarget(), nullptr);
        const QColor expected = input->getTarget()->getColor();
        // The halfway point of the line goes from the line's coordinates to the scene's and, less
        // the area's corner, to the image's.
        const QPoint middle =
            (input->getLine()->mapToScene(input->getLine()->path().pointAtPercent(0.5)) - area.topLeft()).toPoint();
        // Rounding and smoothed edges can shift or blend the pixel at the exact middle, so one
        // exact match among the 25 pixels around it is enough.
        int matching = 0;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                matching +=
                    image.valid(middle + QPoint(dx, dy)) && QColor(image.pixel(middle + QPoint(dx, dy))) == expected ? 1 : 0;
        EXPECT_GT(matching, 0) << "line into brick " << i;
    }
}

TEST(ConnectorItem, lineRunsFromTheOutputToTheInput)
{
    for (bool rightToLeft : {true, false}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        ConnectorFixture f;
        f.scene->setIsRightToLeft(rightToLeft);
        OxWidgetTestBrick* source = f.insert({rightToLeft ? 700.0 : 20.0, 20}, 0);
        OxWidgetTestBrick* sink = f.insert({rightToLeft ? 20.0 : 700.0, 60}, 1);
        f.link(sink, 0, source);
        const QPointF output = f.connector(source, 0)->getConnectPoint();
        const QPointF input = f.connector(sink, 0)->getConnectPoint();
        const QPainterPath path = f.connector(sink, 0)->getLine()->path();
        // The path begins at its left end in both layouts: at the input when the flow is right to
        // left, at the output otherwise.
        const QPointF start = rightToLeft ? input : output;
        const QPointF end = rightToLeft ? output : input;
        // The first point is cut to whole coordinates, so 12.7 would become 12, while the end
        // point keeps its fraction.
        EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(int(start.x()), int(start.y())));
        EXPECT_EQ(path.currentPosition(), end);
    }
}

TEST(ConnectorItem, hiddenParametersPutConnectorsMidwayOnTheirSides)
{
    ConnectorFixture f;
    OxWidgetTestBrick* brick = f.insert({20, 20}, 1);
    OxBrickGraphicsItem* item = f.scene->findBrick(uint(brick->getBrickID()));
    // With the parameters hidden there are no rows to align with, so both connectors fall back to
    // the middle of their sides.
    item->getFrame()->hideParams(true);
    f.settle();
    for (bool rightToLeft : {true, false}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        item->setOutputIsRightToLeft(rightToLeft);
        f.settle();
        const QRect frame = item->getFrame()->rect();
        // The division is between integers and QRect::bottom() is top + height - 1, so a frame 100
        // high gives (0 + 99) / 2 = 49.
        const qreal middle = (frame.top() + frame.bottom()) / 2;
        // Right to left puts the input on the frame's right edge and the output on its left; the
        // other direction swaps them.
        EXPECT_EQ(f.connector(brick, 0)->pos(), QPointF(rightToLeft ? frame.width() : 0, middle)) << "input";
        EXPECT_EQ(f.connector(brick, 1)->pos(), QPointF(rightToLeft ? 0 : frame.width(), middle)) << "output";
    }
}

TEST(ConnectorItem, hiddenAdvancedParameterKeepsItsConnector)
{
    ConnectorFixture f;
    OxWidgetTestBrick* source = f.insert({700, 20}, 0);
    OxWidgetTestBrick* sink = f.insert({20, 20}, 1);
    sink->getParameter(0)->setIsAdvanced(true);
    OxBrickGraphicsItem* item = f.scene->findBrick(uint(sink->getBrickID()));
    // The flag was set after the connectors were built, so they are rebuilt to take it into
    // account.
    item->doConnections();
    f.settle();
    // Makes sure the parameter really is hidden, as the rest of the test would mean little
    // otherwise.
    ASSERT_TRUE(item->getFrame()->getOptionFrame()->hidesAdvanced());
    ASSERT_NE(f.connector(sink, 0), nullptr) << "a connector before any link, to make one";
    f.link(sink, 0, source);
    // A second rebuild, now with a link, has to keep both the connector and its target.
    item->doConnections();
    f.settle();
    ASSERT_NE(f.connector(sink, 0), nullptr);
    EXPECT_EQ(f.connector(sink, 0)->getTarget(), f.connector(source, 0));
}

TEST(ConnectorItem, colourDialogIsAskedThroughTheQuestionSeam)
{
    ConnectorFixture f;
    OxWidgetTestBrick* brick = f.insert({20, 20}, 0);
    OxConnectorItem* output = f.connector(brick, 0);
    const QColor before = output->getColor();
    // Clears answers and questions left by earlier tests, so the counts below belong to this one.
    // The reset at the end does the same for the tests that follow.
    OxQuestions::reset();
    // The answer has to be queued before the call, since the dialog is asked for while changeColor
    // runs.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    // Calls the method by name through the meta-object and fails if no invokable method has that
    // name.
    ASSERT_TRUE(QMetaObject::invokeMethod(output, "changeColor"));
    // No answer left over and one question asked show that the dialog went through OxQuestions
    // exactly once. A rejected dialog leaves the colour as it was.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1);
    EXPECT_EQ(output->getColor(), before);
    OxQuestions::reset();
}
