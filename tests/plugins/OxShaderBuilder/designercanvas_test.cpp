/*
 * Drives a TShaderEditorClient with synthetic mouse, key and tooltip events and with direct slot
 * calls, then checks the block network, the selection, the modified flag and the questions that
 * were asked. A typical test builds blocks, hands them to a Canvas through add, performs a gesture
 * and compares fields of the blocks afterwards. Dialogs are scripted: a test queues a button, a
 * text or a dialog result in OxQuestions before the action and reads askedQuestions after it. The
 * question queue and the block clipboard outlive a single canvas, so the fixture clears both
 * before each test.
 */
#include "canvastestnetwork.h"
#include "oxquestions.h"
#include "shaderbuilderpaths.h"
#include "tparameterblock.h"
#include "trendertimeblock.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "tuserblock.h"
#include "vdmaterialdef.h"
#include "vdshaderdef.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using canvastest::Canvas;
using canvastest::makeBlock;

namespace {

// The helpers are static and take the canvas as an argument, because a test may build several
// canvases, for example one for each row of a table.
class DesignerCanvas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both stores are global, so without this a copy or a queued answer from one test would
        // show up in the next. keysCopyAndPasteOnRelease, for instance, starts by pasting from a
        // clipboard it expects to be empty.
        OxQuestions::reset();
        canvastest::clearBlockClipboard();
    }
    // Drops answers that were queued but not consumed, so they cannot answer a question in a test
    // that runs later in the same process.
    void TearDown() override { OxQuestions::reset(); }

    // Widget positions equal canvas points at zoom 1 without scrolling.
    static void press(TShaderEditorClient* canvas, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(canvas, Qt::LeftButton, modifiers, at);
    }
    static void moveTo(TShaderEditorClient* canvas, const QPoint& at)
    {
        // A move during a drag carries no button of its own, only the held left button in the
        // button state, hence NoButton followed by LeftButton. sendEvent delivers the event before
        // it returns, so a test can check the canvas straight afterwards.
        QMouseEvent event(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    static void release(TShaderEditorClient* canvas, const QPoint& at)
    {
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Sends two moves, one at the midpoint and one at the target, before the release. The canvas
    // therefore sees the pointer travel and has already handled the end point as a move when the
    // button comes up.
    static void drag(TShaderEditorClient* canvas, const QPoint& from, const QPoint& to)
    {
        press(canvas, from);
        moveTo(canvas, (from + to) / 2);
        moveTo(canvas, to);
        release(canvas, to);
    }
    // Middle of an input row on the block's left edge: rows are 20 apart and the first is centred
    // 38 below the top. For a block at (100, 100), input 0 gives (100, 138), the middle of the
    // band 128 to 148 that hitZonesFollowTheBlockAndPortRows expects, and input 1 gives (100,
    // 158).
    static QPoint inputPoint(const TShaderBlock* block, int index) { return QPoint(block->x, block->y + 38 + 20 * index); }
    // Same rows as inputPoint, but on the right edge. The width is read at the time of the call,
    // so a point kept from before a resize would miss the edge.
    static QPoint outputPoint(const TShaderBlock* block, int index)
    {
        return QPoint(block->x + block->width, block->y + 38 + 20 * index);
    }
};

// The block classes of the connection table.
enum class Side { Function, Parameters, RenderTime, Root, Variable };

// Builds one end of a connection: a block of the wanted class with the port under test as the last
// one in its list. Callers must take outputs.last() or inputs.last(), since a class may bring
// ports of its own.
TShaderBlock* blockOf(Side side, int x, qint32 portType, bool output)
{
    TShaderBlock* block = nullptr;
    switch (side) {
    case Side::Function:
        block = makeBlock(QStringLiteral("f"), x, 40, {}, {});
        break;
    case Side::Parameters:
        block = new TParameterBlock(x, 40, BlockKind::Variable, QStringLiteral("params"));
        break;
    case Side::RenderTime:
        block = new TRenderTimeBlock(QStringLiteral("rt"), x, 40);
        break;
    case Side::Root:
        block = new TRootBlock(QStringLiteral("Test"), QStringLiteral("Test"), x, 40, RootKind::Surface);
        break;
    case Side::Variable:
        block = makeBlock(QStringLiteral("v"), x, 40, {}, {}, BlockKind::Variable);
        break;
    }
    // A render-time block asked for a Variable output gets no extra port. The test then picks up
    // the last output the block already has, so the constructor must have supplied one.
    if (output && !(side == Side::RenderTime && portType == RslType::Variable))
        block->addOutput(0, QStringLiteral("o"), portType, 0, QString());
    // Appended for every class, the root included, so a root's own inputs stay in front of the
    // tested one.
    if (!output)
        block->addInput(QStringLiteral("i"), portType, 0);
    return block;
}

TEST_F(DesignerCanvas, theConnectionTestAppliesTheTypeRulesInOrder)
{
    using namespace RslType;
    // The block classes weigh in before the port types. A render-time float is refused by a root's
    // float, and a function's float by a render-time float, although the types agree. Between two
    // functions the types decide: normal and vector may be swapped, a variant takes color, matrix
    // and string and may feed a float, but point to vector is refused.
    const struct {
        const char* what;
        Side from;
        qint32 outputType;
        Side to;
        qint32 inputType;
        bool accepted;
    } cases[] = {
        {"render-time script to a root's variable input", Side::RenderTime, Variable, Side::Root, Variable, true},
        {"render-time script to a function", Side::RenderTime, Variable, Side::Function, Variable, false},
        {"render-time float to a root's float", Side::RenderTime, Float, Side::Root, Float, false},
        {"parameter to a render-time input", Side::Parameters, Float, Side::RenderTime, Float, true},
        {"function to a render-time input", Side::Function, Float, Side::RenderTime, Float, false},
        {"variable block to a variable input", Side::Variable, Point, Side::Function, Variable, true},
        {"function to a variable input", Side::Function, Variable, Side::Function, Variable, false},
        {"vector to normal", Side::Function, Vector, Side::Function, Normal, true},
        {"normal to vector", Side::Function, Normal, Side::Function, Vector, true},
        {"variable output to a variable block", Side::Function, Variable, Side::Variable, Float, true},
        {"variable output to a function", Side::Function, Variable, Side::Function, Float, false},
        {"float to color", Side::Function, Float, Side::Function, Color, false},
        {"float to float", Side::Function, Float, Side::Function, Float, true},
        {"color to variant", Side::Function, Color, Side::Function, Variant, true},
        {"matrix to variant", Side::Function, Matrix, Side::Function, Variant, true},
        {"string to variant", Side::Function, String, Side::Function, Variant, true},
        {"variant to float", Side::Function, Variant, Side::Function, Float, true},
        {"point to vector", Side::Function, Point, Side::Function, Vector, false},
        {"normal to point", Side::Function, Normal, Side::Function, Point, false},
    };
    // A new canvas for each row gives a modified flag that starts out false and leaves no earlier
    // blocks lying at the same coordinates, where the drag could hit them.
    for (const auto& c : cases) {
        Canvas view;
        TShaderBlock* from = blockOf(c.from, 40, c.outputType, true);
        TShaderBlock* to = blockOf(c.to, 400, c.inputType, false);
        view.add({from, to});
        // The tested ports are the last ones, as blockOf appends them behind whatever the block's
        // constructor created.
        TShaderOutput* output = from->outputs.last();
        TShaderInput* input = to->inputs.last();
        EXPECT_EQ(view.canvas->canConnect(output, input), c.accepted) << c.what;

        // The same pair dragged on the canvas: connected exactly when accepted.
        drag(view.canvas.get(), outputPoint(from, from->outputs.size() - 1), inputPoint(to, to->inputs.size() - 1));
        // Comparing with the expected flag covers both outcomes. An accepted pair must be linked
        // and mark the canvas modified; a refused one must leave the input without this output and
        // the canvas unmodified. The mode has to return to 0 either way, or the next gesture would
        // start in the middle of a drag.
        EXPECT_EQ(input->connectedOutput == output, c.accepted) << c.what;
        EXPECT_EQ(view.canvas->modified, c.accepted) << c.what;
        EXPECT_EQ(view.canvas->mode, 0) << c.what;
    }
}

TEST_F(DesignerCanvas, theConnectionTestRefusesLoopsDoublesAndTheSameBlock)
{
    using namespace RslType;
    // The port types agree by the connection rules in each row of the table below, so a refusal
    // there can only come from the shape of the network.
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 40, 40, {Vector, Float}, {Vector, Float});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 240, 40, {Normal}, {Normal});
    TShaderBlock* c = makeBlock(QStringLiteral("c"), 440, 40, {Float, Float}, {Float});
    view.add({a, b, c});
    // Linked directly on the ports, without asking the canvas. With a feeding b, the pair from b's
    // normal output to a's vector input would close the loop a, b, a, and repeating a to b would
    // double the link.
    a->outputs[0]->connectInput(b->inputs[0]);
    const struct {
        const char* what;
        TShaderOutput* output;
        TShaderInput* input;
        bool accepted;
    } cases[] = {
        {"a block feeding itself", a->outputs[1], a->inputs[1], false},
        {"a loop through vector and normal ports", b->outputs[0], a->inputs[0], false},
        {"the same connection twice", a->outputs[0], b->inputs[0], false},
        {"a second input of another block", a->outputs[1], c->inputs[0], true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(view.canvas->canConnect(test.output, test.input), test.accepted) << test.what;

    // Every type may feed a variant input.
    for (qint32 type = RslType::Float; type < RslType::Count; ++type) {
        // The pairs pile up at the same spot, which does no harm here: canConnect is given the
        // ports themselves and no point is looked up on the canvas. The loop relies on the RslType
        // values being consecutive from Float up to Count.
        TShaderBlock* from = makeBlock(QStringLiteral("from"), 40, 300, {}, {type});
        TShaderBlock* to = makeBlock(QStringLiteral("to"), 300, 300, {RslType::Variant}, {});
        view.add({from, to});
        EXPECT_TRUE(view.canvas->canConnect(from->outputs[0], to->inputs[0])) << rslTypeName(type);
    }

    // A longer loop, closed once a -> c exists: c -> a is refused.
    a->outputs[1]->connectInput(c->inputs[0]);
    EXPECT_FALSE(view.canvas->canConnect(c->outputs[0], a->inputs[1]));
}

TEST_F(DesignerCanvas, releasingOverTheStartingBlockConnectsNothing)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 100, 40, {RslType::Float}, {RslType::Float});
    view.add({a});
    // The drag runs from the right edge of the block to its left edge, both ports being Float, so
    // the types give no reason to refuse the link.
    drag(view.canvas.get(), outputPoint(a, 0), inputPoint(a, 0));
    EXPECT_EQ(a->inputs[0]->connectedOutput, nullptr);
    EXPECT_FALSE(view.canvas->modified);
    // The count covers everything since the view was built. One update in total means that the two
    // moves of the drag did not each ask for a new scroll range.
    EXPECT_EQ(view.editor->scrollRangeUpdates, 1);
}

TEST_F(DesignerCanvas, draggingAConnectedInputToAnotherOutputMovesTheConnection)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 40, 40, {}, {RslType::Float});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 400, 40, {RslType::Float}, {});
    TShaderBlock* c = makeBlock(QStringLiteral("c"), 40, 300, {}, {RslType::Float});
    view.add({a, b, c});
    drag(view.canvas.get(), outputPoint(a, 0), inputPoint(b, 0));
    // The second drag only tests moving a connection if this one exists. Without it, the same
    // gesture would merely draw a new link from input to output, so the test stops here on
    // failure.
    ASSERT_EQ(b->inputs[0]->connectedOutput, a->outputs[0]);

    // Pressing on a connected input picks up its link, and the release on c's output attaches it
    // there.
    drag(view.canvas.get(), inputPoint(b, 0), outputPoint(c, 0));
    EXPECT_EQ(b->inputs[0]->connectedOutput, c->outputs[0]);
    // A link is stored at both ends, in connectedOutput and in connectedInputs, and both must
    // change together. If a kept the input in its list, it would still claim to feed b.
    EXPECT_TRUE(a->outputs[0]->connectedInputs.isEmpty());
    EXPECT_EQ(c->outputs[0]->connectedInputs, QList<TShaderInput*>{b->inputs[0]});
}

TEST_F(DesignerCanvas, hitZonesFollowTheBlockAndPortRows)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 100, 100, {RslType::Float, RslType::Color}, {RslType::Float});
    view.add({a});
    const int right = a->x + a->width;
    const int bottom = a->y + a->height;
    // For the block at (100, 100), x counts from 96 to right + 4, that is 4 beyond either edge,
    // while y counts from 100 to bottom - 1. Port zones reach 20 inwards, so x 120 still hits an
    // input and 121 hits the body only. Input 0 covers y 128 to 148 and input 1 starts at 149. The
    // output zone ends earlier: 146 hits and 147 does not. An index of -1 stands for no port.
    const struct {
        QPoint at;
        bool block;
        int input;
        int output;
    } cases[] = {
        {{96, 100}, true, -1, -1},         {{95, 110}, false, -1, -1},      {{right + 4, 110}, true, -1, -1},
        {{right + 5, 110}, false, -1, -1}, {{150, 99}, false, -1, -1},      {{150, bottom - 1}, true, -1, -1},
        {{150, bottom}, false, -1, -1},    {{96, 128}, true, 0, -1},        {{120, 148}, true, 0, -1},
        {{121, 140}, true, -1, -1},        {{100, 149}, true, 1, -1},       {{100, 168}, true, 1, -1},
        {{right - 20, 128}, true, -1, 0},  {{right + 4, 146}, true, -1, 0}, {{right, 147}, true, -1, -1},
        {{right - 21, 130}, true, -1, -1},
    };
    for (const auto& c : cases) {
        const TShaderEditorClient::Hit hit = view.canvas->portAt(c.at);
        EXPECT_EQ(hit.block == a, c.block) << c.at.x() << "," << c.at.y();
        // The hit carries port pointers, so they are turned into indexes for comparison with the
        // table, with a null pointer becoming -1.
        EXPECT_EQ(hit.input ? a->inputs.indexOf(hit.input) : -1, c.input) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(hit.output ? a->outputs.indexOf(hit.output) : -1, c.output) << c.at.x() << "," << c.at.y();
    }
    // The later block wins where two overlap.
    TShaderBlock* over = makeBlock(QStringLiteral("over"), 120, 110, {}, {});
    view.add({over});
    // The point (130, 115) lies inside both blocks, since the first one covers x from 96 and y
    // from 100. Only the order in the list can decide between them.
    EXPECT_EQ(view.canvas->blockAt(QPoint(130, 115)).block, over);
}

TEST_F(DesignerCanvas, theMappingFollowsZoomAndScrollOffsets)
{
    Canvas view;
    // The expected points follow (widget + offset) / zoom, rounded to the nearest integer with
    // halves going up. At zoom 2, 11 gives 5.5 and so 6, while -3 gives -1.5 and so -1. At zoom
    // 0.75 with offset 10, widget x 0 gives 10 / 0.75 = 13.3 and so 13; adding the offset after
    // the division would give 10 instead.
    const struct {
        float zoom;
        int horizontal;
        int vertical;
        QPoint widget;
        QPoint canvas;
    } cases[] = {{1.0f, 0, 0, {10, 20}, {10, 20}},   {2.0f, 0, 0, {11, 21}, {6, 11}}, {0.5f, 0, 0, {10, 20}, {20, 40}},
                 {1.0f, 30, 40, {10, 20}, {40, 60}}, {0.75f, 10, 0, {0, 0}, {13, 0}}, {2.0f, 0, 0, {-3, -5}, {-1, -2}}};
    for (const auto& c : cases) {
        // All three values are set for each row because the canvas is shared between rows, and an
        // offset left over from the row before would shift the result.
        view.canvas->zoom = c.zoom;
        view.canvas->horizontalOffset = c.horizontal;
        view.canvas->verticalOffset = c.vertical;
        EXPECT_EQ(view.canvas->toCanvas(c.widget), c.canvas) << c.zoom << " " << c.widget.x();
    }
}

TEST_F(DesignerCanvas, movingStopsAtTheLeftAndTopEdges)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 100, 50, {}, {});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 300, 80, {}, {});
    view.add({a, b});
    press(view.canvas.get(), QPoint(110, 60));
    EXPECT_EQ(view.canvas->mode, 1);
    // The second press comes without a release in between. Shift adds b to the selection instead
    // of replacing it, and the movement is measured from this later point.
    press(view.canvas.get(), QPoint(310, 90), Qt::ShiftModifier);
    EXPECT_EQ(view.canvas->selection, (TBlockList{a, b}));
    moveTo(view.canvas.get(), QPoint(250, 70));
    // The pointer went from (310, 90) to (250, 70), a shift of (-60, -20), which takes a from
    // (100, 50) to (40, 30).
    EXPECT_EQ(QPoint(a->x, a->y), QPoint(40, 30));
    moveTo(view.canvas.get(), QPoint(-400, -300));
    release(view.canvas.get(), QPoint(-400, -300));
    // The limits are x 24 and y 0, and they hold for each block separately. Both blocks are pushed
    // far past the corner and end up at the same place, so the distance between them is lost when
    // they are moved against the edges.
    EXPECT_EQ(QPoint(a->x, a->y), QPoint(24, 0));
    EXPECT_EQ(QPoint(b->x, b->y), QPoint(24, 0));
    EXPECT_TRUE(view.canvas->modified);
    EXPECT_EQ(view.canvas->mode, 0);
    // The release must also forget the pressed block, since slots such as removeBlock act on that
    // pointer.
    EXPECT_EQ(view.canvas->pressedBlock, nullptr);
}

TEST_F(DesignerCanvas, aRectangleOverOneCornerSelectsTheBlock)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 100, 100, {RslType::Float}, {});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 400, 100, {}, {});
    TShaderBlock* c = makeBlock(QStringLiteral("c"), 100, 400, {}, {});
    view.add({a, b, c});
    // Taken from the block's real size, so the drag below touches exactly one corner: the
    // rectangle's own top-left corner coincides with the block's bottom-right one.
    const QPoint bottomRight(a->x + a->width, a->y + a->height);
    // Dragged from below right towards the corner: both edges count.
    drag(view.canvas.get(), bottomRight + QPoint(30, 30), bottomRight);
    EXPECT_EQ(view.canvas->selection, TBlockList{a});
    // A rectangle over an edge but no corner selects nothing.
    drag(view.canvas.get(), QPoint(120, 90), QPoint(130, 110));
    // The rectangle covers x 120 to 130 across the top edge at y 100, while the block's corners
    // lie at x 100 and at its right edge. The empty result also shows that a new rectangle
    // replaces the earlier selection.
    EXPECT_TRUE(view.canvas->selection.isEmpty());
    // Top-left corners of b and c, in list order.
    drag(view.canvas.get(), QPoint(550, 550), QPoint(90, 90));
    EXPECT_EQ(view.canvas->selection, (TBlockList{a, b, c}));
    // Selecting is not an edit, so none of the three drags may mark the shader as changed.
    EXPECT_FALSE(view.canvas->modified);
}

TEST_F(DesignerCanvas, zoomStopsAtTwoAndAQuarter)
{
    Canvas view;
    // The loops take more steps than are needed, so the limits are really run into. The size of a
    // step is not pinned down, only that six steps from 1 arrive at 2 and ten from there arrive at
    // 0.25.
    for (int step = 0; step < 6; ++step)
        view.canvas->zoomIn();
    EXPECT_FLOAT_EQ(view.canvas->zoom, 2.0f);
    for (int step = 0; step < 10; ++step)
        view.canvas->zoomOut();
    EXPECT_FLOAT_EQ(view.canvas->zoom, 0.25f);
    view.canvas->zoomNormal();
    EXPECT_FLOAT_EQ(view.canvas->zoom, 1.0f);
    // Zoom belongs to the view and not to the shader, so it does not count as a change.
    EXPECT_FALSE(view.canvas->modified);
}

TEST_F(DesignerCanvas, deleteWithAnEmptySelectionAsksNothing)
{
    Canvas view;
    // A block is present but not selected. The key must therefore give up before its confirmation
    // question and leave this block alone.
    view.add({makeBlock(QStringLiteral("a"), 100, 100, {}, {})});
    QTest::keyClick(view.canvas.get(), Qt::Key_Delete);
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    EXPECT_EQ(view.canvas->blocks.size(), 1);
    EXPECT_FALSE(view.canvas->modified);
}

TEST_F(DesignerCanvas, deletingTheParameterOrMainRootBlockAloneIsRefused)
{
    const struct {
        bool parameters;
        const char* message;
    } cases[] = {{true, "Delete Error: You cannot delete the parameter block!"},
                 {false, "Delete Error: You cannot delete the default output block!"}};
    for (const auto& c : cases) {
        // askedQuestions accumulates, so it is emptied for each row to let the exact list
        // comparison below hold.
        OxQuestions::reset();
        Canvas view;
        auto* parameters = new TParameterBlock(30, 30, BlockKind::Variable, QStringLiteral("params"));
        auto* root = new TRootBlock(QStringLiteral("Test"), QStringLiteral("Test"), 500, 30, RootKind::Surface);
        view.add({parameters, root});
        // The cast gives both branches of the conditional a common type. TParameterBlock* and
        // TRootBlock* do not convert to each other, so the expression would not compile without
        // it.
        view.canvas->selection = {c.parameters ? static_cast<TShaderBlock*>(parameters) : root};
        OxQuestions::queueButton(QMessageBox::Yes);
        QTest::keyClick(view.canvas.get(), Qt::Key_Delete);
        // The confirmation comes first and is answered with Yes. The refusal follows as a second
        // message, so the check for protected blocks runs only after the user has agreed.
        EXPECT_EQ(OxQuestions::askedQuestions(),
                  (QStringList{"Remvove Block(s): This will delete the selected block(s) and remove all active connections. "
                               "Are you sure?",
                               c.message}));
        EXPECT_EQ(view.canvas->blocks.size(), 2);
        EXPECT_FALSE(view.canvas->modified);

        // The single-block removal refuses it without asking.
        OxQuestions::reset();
        // removeBlock works on the pressed block and not on the selection, so the pointer is set
        // by hand as a mouse press would set it.
        view.canvas->pressedBlock = view.canvas->selection.first();
        view.canvas->removeBlock();
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{c.message});
        EXPECT_EQ(view.canvas->blocks.size(), 2);
    }
}

TEST_F(DesignerCanvas, deletingASelectionSkipsTheProtectedBlocksAndUnlinksTheRest)
{
    Canvas view;
    auto* parameters = new TParameterBlock(30, 30, BlockKind::Variable, QStringLiteral("params"));
    TShaderOutput* kd =
        parameters->setParameter(QStringLiteral("Kd"), QStringLiteral("Kd"), QString(), RslType::Float, 0, 0, QString());
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 200, 30, {RslType::Float}, {RslType::Float});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 400, 30, {RslType::Float}, {});
    view.add({parameters, a, b});
    // The chain Kd to a to b gives the block that will be deleted a link on each side, so the
    // clean-up can be checked both at an output and at an input.
    kd->connectInput(a->inputs[0]);
    a->outputs[0]->connectInput(b->inputs[0]);
    // With an ordinary block in the selection the parameter block is merely skipped: a goes and
    // the parameter block stays, where a selection of the parameter block alone would be refused.
    view.canvas->selection = {parameters, a};
    OxQuestions::queueButton(QMessageBox::No);
    view.canvas->removeBlocks();
    // After No the network is untouched. The next call sets no new selection, so declining has to
    // leave the selection in place as well.
    EXPECT_EQ(view.canvas->blocks.size(), 3);

    view.canvas->removeBlocks(); // unattended: the default button, Yes
    EXPECT_EQ(view.canvas->blocks, (TBlockList{parameters, b}));
    // The neighbours on both sides must drop the deleted block. A pointer kept in either list
    // would refer to ports that are gone from the network.
    EXPECT_TRUE(kd->connectedInputs.isEmpty());
    EXPECT_EQ(b->inputs[0]->connectedOutput, nullptr);
    // The deleted block must leave the selection too, or the next copy, align or delete would work
    // on it.
    EXPECT_TRUE(view.canvas->selection.isEmpty());
    EXPECT_TRUE(view.canvas->modified);
}

TEST_F(DesignerCanvas, copiedConnectedBlocksPasteAsConnectedPairsOnTheOriginals)
{
    Canvas first;
    auto* parameters = new TParameterBlock(30, 30, BlockKind::Variable, QStringLiteral("params"));
    TShaderOutput* kd =
        parameters->setParameter(QStringLiteral("Kd"), QStringLiteral("Kd"), QString(), RslType::Float, 0, 0, QString());
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 200, 60, {RslType::Float}, {RslType::Float});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 400, 90, {RslType::Float, RslType::Float}, {});
    first.add({parameters, a, b});
    kd->connectInput(a->inputs[0]);
    kd->connectInput(b->inputs[0]);
    a->outputs[0]->connectInput(b->inputs[1]);
    // Holds the parameter block and names b before a. The clipboard leaves out the parameter block
    // and keeps the order of the selection, which is why the paste below yields b first and then
    // a.
    first.canvas->selection = {parameters, b, a};
    first.canvas->copyBlocks();
    ASSERT_EQ(TShaderEditorClient::blockClipboard().size(), 2);
    // Copying reads the network but does not change it.
    EXPECT_FALSE(first.canvas->modified);

    Canvas second(VDShaderDef::Light);
    // Pastes twice into the source canvas and once into a canvas of a light shader. The clipboard
    // must survive a paste, and its content must not depend on the canvas it was copied from.
    for (TShaderEditorClient* canvas : {first.canvas.get(), first.canvas.get(), second.canvas.get()}) {
        const int before = canvas->blocks.size();
        canvas->pasteBlocks();
        ASSERT_EQ(canvas->blocks.size(), before + 2);
        TShaderBlock* pastedB = canvas->blocks[before];
        TShaderBlock* pastedA = canvas->blocks[before + 1];
        // The new blocks become the selection, so they can be dragged away at once from the
        // originals they lie on.
        EXPECT_EQ(canvas->selection, (TBlockList{pastedB, pastedA}));
        EXPECT_EQ(QPoint(pastedA->x, pastedA->y), QPoint(200, 60));
        EXPECT_EQ(QPoint(pastedB->x, pastedB->y), QPoint(400, 90));
        // The link between the two copied blocks is rebuilt between the pasted ones. Were it still
        // to point at the original a, deleting that block would affect the copy.
        EXPECT_EQ(pastedB->inputs[1]->connectedOutput, pastedA->outputs[0]);
        // Links from blocks that were not copied are dropped.
        EXPECT_EQ(pastedA->inputs[0]->connectedOutput, nullptr);
        EXPECT_EQ(pastedB->inputs[0]->connectedOutput, nullptr);
        EXPECT_TRUE(canvas->modified);
    }
    // Kd still feeds only the original a and b, so none of the three pastes added an input to its
    // list.
    EXPECT_EQ(kd->connectedInputs.size(), 2);
    EXPECT_EQ(b->inputs[1]->connectedOutput, a->outputs[0]);
    // A protected block in a mixed selection is left out without a message;
    // copyingOnlyAProtectedBlockIsRefused shows the message when there is nothing else to copy.
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
}

TEST_F(DesignerCanvas, keysCopyAndPasteOnRelease)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 200, 60, {}, {});
    view.add({a});
    // Pasting from the empty clipboard must do nothing, so the count stays at 1.
    QTest::keyClick(view.canvas.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view.canvas->blocks.size(), 1);
    view.canvas->selection = {a};
    // Press and release are sent separately to show which of them acts: the clipboard is still
    // empty after the press and filled after the release.
    QTest::keyPress(view.canvas.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(TShaderEditorClient::blockClipboard().isEmpty());
    QTest::keyRelease(view.canvas.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TShaderEditorClient::blockClipboard().size(), 1);
    QTest::keyClick(view.canvas.get(), Qt::Key_V, Qt::ControlModifier);
    // A click sends both a press and a release but must paste once, giving 2 blocks and not 3.
    EXPECT_EQ(view.canvas->blocks.size(), 2);
}

TEST_F(DesignerCanvas, copyingOnlyAProtectedBlockIsRefused)
{
    Canvas view;
    auto* parameters = new TParameterBlock(30, 30, BlockKind::Variable, QStringLiteral("params"));
    auto* root = new TRootBlock(QStringLiteral("Test"), QStringLiteral("Test"), 500, 30, RootKind::Surface);
    view.add({parameters, root});
    view.canvas->selection = {parameters};
    // Each block is copied on its own, so each call produces its own message and neither puts
    // anything on the clipboard.
    view.canvas->copyBlocks();
    view.canvas->selection = {root};
    view.canvas->copyBlocks();
    EXPECT_EQ(OxQuestions::askedQuestions(),
              (QStringList{"Clipboard Error: The User Parameters block cannot be copied to the clipboard!",
                           "Clipboard Error: The Default Output block cannot be copied to the clipboard!"}));
    EXPECT_TRUE(TShaderEditorClient::blockClipboard().isEmpty());
}

TEST_F(DesignerCanvas, alignmentFollowsTheFirstSelectedBlock)
{
    Canvas view;
    TShaderBlock* reference = makeBlock(QStringLiteral("r"), 100, 100, {RslType::Float, RslType::Float, RslType::Float}, {});
    TShaderBlock* other = makeBlock(QStringLiteral("o"), 300, 250, {}, {});
    view.add({reference, other});
    view.canvas->selection = {reference, other};
    // The rows build on one another, as the second block is not moved back. It starts at (300,
    // 250), goes to (100, 250) by left, to (100, 100) by top, then changes only x by right and
    // only y by bottom. Reordering the rows would change the expected points.
    const struct {
        void (TShaderEditorClient::*align)();
        QPoint expected;
    } cases[] = {{&TShaderEditorClient::alignBlocksLeft, {100, 250}},
                 {&TShaderEditorClient::alignBlocksTop, {100, 100}},
                 {&TShaderEditorClient::alignBlocksRight, {100 + reference->width - other->width, 100}},
                 {&TShaderEditorClient::alignBlocksBottom,
                  {100 + reference->width - other->width, 100 + reference->height - other->height}}};
    for (const auto& c : cases) {
        // Cleared for each row, so the check below proves that this very slot marks the canvas and
        // not an earlier one.
        view.canvas->modified = false;
        (view.canvas.get()->*c.align)();
        EXPECT_EQ(QPoint(other->x, other->y), c.expected);
        // The first selected block is the reference and must not move itself.
        EXPECT_EQ(QPoint(reference->x, reference->y), QPoint(100, 100));
        EXPECT_TRUE(view.canvas->modified);
    }
}

TEST_F(DesignerCanvas, constantsPassFlagsAndDisconnectionEditThePressedPort)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 40, 40, {}, {RslType::Float});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 300, 40, {RslType::Float, RslType::Texture}, {});
    auto* root = new TRootBlock(QStringLiteral("Test"), QStringLiteral("Test"), 500, 30, RootKind::Surface);
    view.add({a, b, root});
    // The slots read the port or block last pressed, so the test sets these pointers directly in
    // place of opening a context menu.
    view.canvas->pressedInput = b->inputs[1];
    OxQuestions::queueText(QStringLiteral("\"wood.tx\""));
    view.canvas->ioprops();
    // The prompt names the port and calls a Texture input a string. The answer is stored exactly
    // as typed, with its quotation marks.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{"Constant Input (in1): Constant value (type: string):"});
    EXPECT_EQ(b->inputs[1]->constant, QStringLiteral("\"wood.tx\""));
    EXPECT_TRUE(view.canvas->modified);

    a->outputs[0]->connectInput(b->inputs[0]);
    // Cleared so that only the output is pressed and removeConnection has to find the link from
    // that side.
    view.canvas->pressedInput = nullptr;
    view.canvas->pressedOutput = a->outputs[0];
    view.canvas->removeConnection();
    EXPECT_EQ(b->inputs[0]->connectedOutput, nullptr);

    view.canvas->pressedBlock = root;
    const struct {
        void (TShaderEditorClient::*slot)();
        qint32 passes;
    } passes[] = {{&TShaderEditorClient::shadowPassClicked, PassFlag::Shadow},
                  {&TShaderEditorClient::beautyPassClicked, PassFlag::Beauty},
                  {&TShaderEditorClient::bothPassesClicked, PassFlag::Shadow | PassFlag::Beauty}};
    for (const auto& c : passes) {
        // Starts each row with Bake and Shadow set. A slot replaces the shadow and beauty bits but
        // keeps Bake: the beauty slot turns Bake | Shadow into Bake | Beauty, so Shadow has to go.
        root->passes = PassFlag::Bake | PassFlag::Shadow;
        (view.canvas.get()->*c.slot)();
        EXPECT_EQ(root->passes, c.passes | PassFlag::Bake);
    }
}

TEST_F(DesignerCanvas, subOutputsAreCreatedOnceAtTheMenuPosition)
{
    Canvas view;
    // The position is given in global coordinates, as a menu reports it, and the slot maps it back
    // to the canvas. The block must therefore land at (150, 120).
    view.canvas->createNewSubOutputBlock(0, view.canvas->mapToGlobal(QPoint(150, 120)));
    ASSERT_EQ(view.canvas->blocks.size(), 1);
    auto* atmosphere = dynamic_cast<TRootBlock*>(view.canvas->blocks[0]);
    ASSERT_NE(atmosphere, nullptr);
    EXPECT_EQ(atmosphere->rootKind, RootKind::AtmosphereSub);
    EXPECT_EQ(atmosphere->caption, QStringLiteral("Test___atmosphere"));
    EXPECT_EQ(QPoint(atmosphere->x, atmosphere->y), QPoint(150, 120));
    view.canvas->createNewSubOutputBlock(0);
    view.canvas->createNewSubOutputBlock(3);
    view.canvas->createNewSubOutputBlock(3);
    // Index 4 does nothing at all: after it there are still two blocks, and only the repeated
    // calls with 0 and 3 have left a message.
    view.canvas->createNewSubOutputBlock(4);
    EXPECT_EQ(view.canvas->blocks.size(), 2);
    EXPECT_EQ(OxQuestions::askedQuestions(),
              (QStringList{"Block Creation Error: Your can only create one Atmosphere shader for this surface",
                           "Block Creation Error: Your can only create one Displacement/Bump shader for this surface"}));
    // The caption is the shader's name followed by a suffix for the kind of sub output, as with
    // the atmosphere block above.
    EXPECT_EQ(dynamic_cast<TRootBlock*>(view.canvas->blocks[1])->caption, QStringLiteral("Test___displacement"));

    view.canvas->createNewRenderTimeBlock();
    ASSERT_EQ(view.canvas->blocks.size(), 3);
    EXPECT_EQ(view.canvas->blocks[2]->kind, BlockKind::RenderTime);
    EXPECT_EQ(view.canvas->blocks[2]->evaluateCode, QStringLiteral("Test___rendertime"));

    // This id adds no block itself but passes a request to the editor. The count goes from 3 to 4
    // only through the next call.
    view.canvas->createBlockAt(133, QPoint(5, 5));
    EXPECT_EQ(view.editor->userVariableRequests, 1);
    view.canvas->createBlockAt(2, QPoint(60, 70));
    ASSERT_EQ(view.canvas->blocks.size(), 4);
    EXPECT_EQ(QPoint(view.canvas->blocks[3]->x, view.canvas->blocks[3]->y), QPoint(60, 70));
    EXPECT_EQ(view.canvas->findRootBlock(RootKind::DisplacementSub), view.canvas->blocks[1]);
    // No parameter block was added, so the search must return null, which callers of
    // findParameterBlock have to expect.
    EXPECT_EQ(view.canvas->findParameterBlock(), nullptr);
}

TEST_F(DesignerCanvas, blockSlotsEditThePressedBlock)
{
    Canvas view;
    auto* parameters = new TParameterBlock(30, 30, BlockKind::Variable, QStringLiteral("params"));
    // Named in0 because that is the name makeBlock gives the first input, and given the same Float
    // type. createUserParameter looks for exactly this match.
    TShaderOutput* kd =
        parameters->setParameter(QStringLiteral("in0"), QStringLiteral("in0"), QString(), RslType::Float, 0, 0, QString());
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 300, 30, {RslType::Float, RslType::Color}, {});
    TShaderBlock* macro = makeBlock(QStringLiteral("m"), 300, 300, {}, {}, BlockKind::Macro);
    view.add({parameters, a, macro});

    // A parameter of the input's name and type is connected as it is.
    view.canvas->pressedInput = a->inputs[0];
    view.canvas->createUserParameter();
    EXPECT_EQ(a->inputs[0]->connectedOutput, kd);
    // Otherwise a new parameter is offered; cancelled, it goes again.
    const int outputs = parameters->outputs.size();
    view.canvas->pressedInput = a->inputs[1];
    OxQuestions::queueDialogResult(QDialog::Rejected);
    view.canvas->createUserParameter();
    // The cancelled dialog must leave neither a new output on the parameter block nor a link on
    // the input.
    EXPECT_EQ(parameters->outputs.size(), outputs);
    EXPECT_EQ(a->inputs[1]->connectedOutput, nullptr);
    // Accepted, the new-parameter dialog's fields start from the input.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    view.canvas->createUserParameter();
    ASSERT_EQ(parameters->outputs.size(), outputs + 1);
    TShaderOutput* added = parameters->outputs.last();
    EXPECT_EQ(a->inputs[1]->connectedOutput, added);
    EXPECT_EQ(added->type, RslType::Color);
    EXPECT_EQ(added->name, a->inputs[1]->getName());
    EXPECT_EQ(added->propertyClass, PropertyClass::Color);
    EXPECT_EQ(added->mappingMode, MappingMode::None);
    // Two entries for three calls: the first call found a matching parameter and opened no dialog.
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList({"Shader Builder : New User Parameter", "Shader Builder : New User Parameter"}));
    OxQuestions::reset();

    // A double click on the parameter block edits its parameters; OK without edits changes nothing.
    view.canvas->modified = false;
    OxQuestions::queueDialogResult(QDialog::Accepted);
    // The point lies in the block's body, left of the annotation corner and above the first port
    // row, so the double click counts for the block itself.
    QTest::mouseDClick(view.canvas.get(), Qt::LeftButton, Qt::NoModifier, QPoint(parameters->x + 20, parameters->y + 15));
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{"Shader Builder : User Parameters"});
    EXPECT_FALSE(view.canvas->modified);
    OxQuestions::reset();

    view.canvas->pressedBlock = parameters;
    view.canvas->doUserParametersDefault();
    // The default set comes on top of the parameters already there, so the count must exceed the
    // one reached by the added parameter.
    EXPECT_GT(parameters->outputs.size(), outputs + 1);

    // A double click in the top-right corner annotates; on a macro it opens its editor.
    int macroDialogs = 0;
    // The hooks are shared by all canvases, so the previous function is kept to be put back.
    const auto macroEditor = TShaderEditorClient::hooks().macroParametersDialog;
    // Stands in for the macro editor: it counts its calls and returns true, as if the user had
    // changed the macro, which must mark the canvas modified.
    TShaderEditorClient::hooks().macroParametersDialog = [&macroDialogs](TShaderBlock*, QWidget*) {
        ++macroDialogs;
        return true;
    };
    view.canvas->modified = false;
    QTest::mouseDClick(view.canvas.get(), Qt::LeftButton, Qt::NoModifier, QPoint(macro->x + 20, macro->y + 15));
    // Put back as soon as the click is done. The lambda refers to a local variable, so leaving it
    // installed would let a later double click write to a counter that no longer exists.
    TShaderEditorClient::hooks().macroParametersDialog = macroEditor;
    EXPECT_EQ(macroDialogs, 1);
    EXPECT_TRUE(view.canvas->modified);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    // Five pixels in from the top-right corner, the same gesture opens the annotation dialog
    // instead of a block editor.
    QTest::mouseDClick(view.canvas.get(), Qt::LeftButton, Qt::NoModifier, QPoint(a->x + a->width - 5, a->y + 5));
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{"Annotate Block (a)"});
}

TEST_F(DesignerCanvas, declaresItsSignalAndSlotsInOrder)
{
    // Compares exact signatures and their order. Adding, renaming or moving a slot in
    // TShaderEditorClient therefore needs the same change in this list. Qt's string-based
    // connections look slots up by these signatures at run time, where a mismatch would not be
    // caught by the compiler.
    EXPECT_EQ(canvastest::ownMembers(TShaderEditorClient::staticMetaObject), (QStringList{"extentsUpdated()",
                                                                                          "zoomIn()",
                                                                                          "zoomOut()",
                                                                                          "zoomNormal()",
                                                                                          "doSetupColorsDlg()",
                                                                                          "doHelp()",
                                                                                          "removeConnection()",
                                                                                          "doAnnotateDlg()",
                                                                                          "removeBlock()",
                                                                                          "doUserParametersDlg()",
                                                                                          "doUserParametersDefault()",
                                                                                          "doMacroParametersDlg()",
                                                                                          "doRenderTimeScriptDlg()",
                                                                                          "shadowPassClicked()",
                                                                                          "beautyPassClicked()",
                                                                                          "bothPassesClicked()",
                                                                                          "copyBlocks()",
                                                                                          "pasteBlocks()",
                                                                                          "removeBlocks()",
                                                                                          "alignBlocksLeft()",
                                                                                          "alignBlocksTop()",
                                                                                          "alignBlocksRight()",
                                                                                          "alignBlocksBottom()",
                                                                                          "ioprops()",
                                                                                          "createMacroFromInput()",
                                                                                          "createUserParameter()",
                                                                                          "createNewBlock(bool)",
                                                                                          "createNewUserBlock(bool)",
                                                                                          "createNewOutputBlock(bool)",
                                                                                          "createNewSubOutputBlock(int)",
                                                                                          "createNewSubOutputBlock(int,QPoint)",
                                                                                          "createNewRenderTimeBlock()",
                                                                                          "getBlocks()",
                                                                                          "doMacroFromShaderSource()"}));
}

TEST_F(DesignerCanvas, startsWithACopyOfTheDefinitionsNetworkAndItsThumbnail)
{
    VDMaterialDef definition(QStringLiteral("Test"), QStringLiteral("Test"), QString());
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 40, 40, {}, {RslType::Float});
    auto* root = new TRootBlock(QStringLiteral("Test"), QStringLiteral("Test"), 300, 40, RootKind::Surface);
    definition.blocks << a << root;
    a->outputs[0]->connectInput(root->inputs[0]);
    QImage thumbnail(32, 24, QImage::Format_RGB32);
    thumbnail.fill(Qt::blue);
    // Encodes the image as PNG straight into the definition's byte array. This has to happen
    // before the canvas is built, because the constructor is what turns those bytes into
    // previewImage.
    QBuffer png(&definition.thumbnail);
    png.open(QIODevice::WriteOnly);
    thumbnail.save(&png, "PNG");

    canvastest::TestEditor editor(&definition);
    {
        // Lives in an inner scope so that it is destroyed before the last checks. They then also
        // show that tearing down the copies leaves the definition's blocks linked.
        TShaderEditorClient canvas(nullptr, &editor);
        ASSERT_EQ(canvas.blocks.size(), 2);
        // The canvas must hold different objects from the definition, with the link rebuilt
        // between the copies and not leading back to the originals.
        EXPECT_NE(canvas.blocks[0], a);
        EXPECT_EQ(canvas.blocks[1]->inputs[0]->connectedOutput, canvas.blocks[0]->outputs[0]);
        ASSERT_NE(canvas.previewImage, nullptr);
        EXPECT_EQ(canvas.previewImage->size(), QSize(32, 24));
        EXPECT_FLOAT_EQ(canvas.zoom, 1.0f);
        EXPECT_TRUE(canvas.hasMouseTracking());
        EXPECT_EQ(canvas.findMainRootBlock(), canvas.blocks[1]);
        canvas.resize(600, 300);
        // grab paints the widget at once without showing it, and the sizes below are read after
        // that paint.
        canvas.grab();
        // The main root makes room for the thumbnail.
        EXPECT_GE(canvas.blocks[1]->width, 36);
        // The thumbnail is 32 by 24. The width of 36 above and the final 28 here are those sizes
        // plus 4 each, and the height needs that room in addition to 20 for each input row and 29
        // more.
        EXPECT_GE(canvas.blocks[1]->height, canvas.blocks[1]->inputs.size() * 20 + 29 + 28);
    }
    // The definition's own blocks are left as they were.
    EXPECT_EQ(definition.blocks, (TBlockList{a, root}));
    EXPECT_EQ(root->inputs[0]->connectedOutput, a->outputs[0]);
}

TEST_F(DesignerCanvas, toolTipsShowTheBlockTextAndNothingOverTheEmptyCanvas)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 100, 100, {}, {});
    a->annotation = QStringLiteral("Mixes the base colours");
    view.add({a});
    // Sends the help event directly, without waiting for the pointer to rest, and returns whatever
    // tip text Qt holds afterwards.
    const auto tipAt = [&view](const QPoint& at) {
        QHelpEvent help(QEvent::ToolTip, at, view.canvas->mapToGlobal(at));
        QApplication::sendEvent(view.canvas.get(), &help);
        return QToolTip::text();
    };
    // Compared with the block's own text for the same point, so the wording stays the block's
    // business and only the routing through the canvas is tested.
    EXPECT_EQ(tipAt(QPoint(110, 105)), a->getToolTipText(QPoint(110, 105)));
    EXPECT_FALSE(tipAt(QPoint(110, 105)).isEmpty());
    EXPECT_TRUE(QToolTip::isVisible());
    // An empty text hides the tip (after Qt's fade-out).
    tipAt(QPoint(500, 500));
    // The tip is hidden by timers, which run only while events are processed, so the test waits in
    // the event loop before it looks.
    QTest::qWait(600);
    EXPECT_FALSE(QToolTip::isVisible());
}

// The canvas opens the macro editor on a macro and marks itself modified only
// when OK changed it; the macro of an input is named first and then joins the
// owner's library.
TEST_F(DesignerCanvas, macroSlotsRunTheMacroEditorAndTheMacroCreation)
{
    Canvas view;
    TShaderBlock* feed = makeBlock(QStringLiteral("feed"), 30, 30, {}, {RslType::Float}, BlockKind::Variable);
    TShaderBlock* macro = makeBlock(QStringLiteral("m"), 300, 30, {RslType::Float}, {RslType::Float}, BlockKind::Macro);
    macro->evaluateCode = QStringLiteral("(%1% * 2)");
    view.add({feed, macro});
    feed->outputs[0]->connectInput(macro->inputs[0]);

    // Neither result may mark the canvas as modified, since an accepted dialog without edits
    // changes nothing.
    for (int result : {QDialog::Accepted, QDialog::Rejected}) {
        OxQuestions::reset();
        view.canvas->modified = false;
        view.canvas->pressedBlock = macro;
        OxQuestions::queueDialogResult(result);
        view.canvas->doMacroParametersDlg();
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{"Shader Builder : Macro Block Editor (m)"});
        EXPECT_FALSE(view.canvas->modified); // nothing was edited
        // The link into the macro must survive the editor even when it is accepted. value(0)
        // yields null for an empty list, so a lost link fails the comparison instead of reading
        // past the end.
        EXPECT_EQ(feed->outputs[0]->connectedInputs.value(0), macro->inputs[0]);
    }

    // Creating the macro writes a file into the user's macro folder. Removing it before and after
    // the test keeps a file left by an interrupted run out of this one; removing a file that does
    // not exist merely returns false.
    QFile::remove(getMacroBlocksPath() + QStringLiteral("/FromCanvas.oxb"));
    OxQuestions::reset();
    view.canvas->modified = false;
    view.canvas->pressedInput = macro->inputs[0];
    // Two answers are queued for two questions of different kinds: the text goes to the prompt for
    // the name, the button to the message that confirms the creation.
    OxQuestions::queueText(QStringLiteral("FromCanvas"));
    OxQuestions::queueButton(QMessageBox::Ok);
    view.canvas->createMacroFromInput();
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList({"Create Macro from input (in0): Macro name:", "Macro Created: Macro \"FromCanvas\" created."}));
    EXPECT_TRUE(view.canvas->modified);
    QStringList names;
    // qAsConst keeps the loop from detaching the Qt container, which would copy it only to read
    // the names.
    for (const TUserBlock* block : qAsConst(view.editor->repository))
        names.append(block->getName());
    EXPECT_TRUE(names.contains(QStringLiteral("FromCanvas"))) << names.join(' ').toStdString();
    // The new macro sits in the editor's repository as a raw pointer, so the test deletes the
    // entries itself and then clears the list, leaving no dangling pointers for the editor's own
    // teardown.
    qDeleteAll(view.editor->repository);
    view.editor->repository.clear();
    QFile::remove(getMacroBlocksPath() + QStringLiteral("/FromCanvas.oxb"));
}

} // namespace
