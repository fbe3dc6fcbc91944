/*
 * Draws a shader network and turns mouse, key and menu input into changes to its blocks and wires.
 * A press picks a gesture through mode (0 none, 1 block drag, 2 wire drag, 3 selection rectangle,
 * 4 middle button), moves feed it, and the release finishes it. The pressed block, input and
 * output, set by a press, a double click or prepareContextMenu, are what many menu slots act on,
 * so they must not outlive their blocks. The canvas owns the listed blocks, while the selection
 * merely points at them. Dialogs are reached through hooks, and edits to the network set modified.
 */
#include "tshadereditorclient.h"

#include "builtinblocks.h"
#include "compiledshadernames.h"
#include "macrocreation.h"
#include "oxapp.h"
#include "oxeditorcolorsdlg.h"
#include "oxinputbox.h"
#include "oxmacroparameterdlg.h"
#include "oxmessagebox.h"
#include "oxnewparameterdlg.h"
#include "oxquestions.h"
#include "oxrendertimescriptdlg.h"
#include "shadercodegeneration.h"
#include "shadersourceimport.h"
#include "standardparameters.h"
#include "tmacro.h"
#include "tmultitextdlg.h"
#include "tparameterblock.h"
#include "tparameterdlg.h"
#include "trendertimeblock.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshadereditor.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "tuserblock.h"
#include "vdshaderdef.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolTip>
#include <QWhatsThis>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The rectangle spanned by two corners, both edges included.
QRect spannedRect(const QPoint& a, const QPoint& b)
{
    // Two equal corners give a rectangle of 1 by 1, not an empty one.
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

// Quarters are exact in binary floating point, so repeated steps land precisely on both limits and
// on 1.
constexpr float zoomStep = 0.25f;
constexpr float zoomMinimum = 0.25f;
constexpr float zoomMaximum = 2.0f;
// The smallest x a dragged block can take; its y stops at 0.
constexpr int leftEdge = 24;
// A press within this distance of a block's top drags the block; lower down it can start a wire.
constexpr int titleHeight = 24;
// Hit testing in portAt and the wire start in portCentre share this step and must stay in line.
constexpr int portSpacing = 20;
// Lies outside the index ranges newBlockEntries asks of the built-in blocks, so createBlockAt can
// route it to the new-variable dialog.
constexpr int userVariableIndex = 133;

// The sub-output roots the menu offers: root kind, caption, menu text.
struct SubOutput {
    qint32 rootKind;
    const char* caption;
    const char* menuText;
};
// The position in this table travels as menu data. newBlockEntries and createNewSubOutputBlock
// both assume indices 0 to 3, so a new row needs changes there as well.
constexpr SubOutput subOutputs[] = {{RootKind::AtmosphereSub, "Atmosphere", "Atmosphere"},
                                    {RootKind::InteriorSub, "Interior", "Interior"},
                                    {RootKind::ExteriorSub, "Exterior", "Exterior"},
                                    {RootKind::DisplacementSub, "Displacement", "Displacement/Bump"}};

// The copies of the last copy; they live until the next copy replaces them.
struct BlockClipboard {
    ~BlockClipboard() { deleteBlocks(blocks); }
    TBlockList blocks;
};
// One clipboard serves the whole process, so blocks copied on one canvas can be pasted on another.
BlockClipboard& clipboard()
{
    static BlockClipboard instance;
    return instance;
}

// Connects among `copies` what connects among `originals`, block by block
// and port by port: input j of copy i is fed by output k of copy h when
// input j of original i is fed by output k of original h.
void copyInternalConnections(const TBlockList& originals, const TBlockList& copies)
{
    // Both lists must run in parallel, copies[i] being the copy of originals[i].
    for (int i = 0; i < originals.size(); ++i) {
        const TShaderBlock* original = originals[i];
        for (int j = 0; j < original->inputs.size() && j < copies[i]->inputs.size(); ++j) {
            const TShaderOutput* feeding = original->inputs[j]->connectedOutput;
            // A feeder outside the copied set gives -1, and that wire is dropped. With A and B
            // copied and B's input 1 fed by A's output 0, output 0 of copy 0 is connected to input
            // 1 of copy 1.
            const int h = feeding ? originals.indexOf(feeding->owner) : -1;
            if (h < 0)
                continue;
            const int k = feeding->owner->outputs.indexOf(const_cast<TShaderOutput*>(feeding));
            if (k >= 0 && k < copies[h]->outputs.size())
                copies[h]->outputs[k]->connectInput(copies[i]->inputs[j]);
        }
    }
}

// Port rows begin 28 below the block's top and step by 20, so their middle is at 38: port 2 of a
// block at y 100 is centred at 178.
QPoint portCentre(const TShaderBlock* block, bool output, int index)
{
    return QPoint(output ? block->x + block->width : block->x, block->y + 38 + portSpacing * index);
}

// An entry left at its defaults is what fillMenu recognises as a separator.
CanvasMenuEntry separator()
{
    return CanvasMenuEntry();
}

// A negative data value means that fillMenu attaches no data to the action.
CanvasMenuEntry action(const QString& text, const char* slot, int data = -1)
{
    CanvasMenuEntry entry;
    entry.text = text;
    entry.slot = slot;
    entry.data = data;
    return entry;
}

CanvasMenuEntry submenu(const QString& text, const QList<CanvasMenuEntry>& children)
{
    CanvasMenuEntry entry;
    entry.text = text;
    entry.submenu = true;
    entry.children = children;
    return entry;
}

QWidget* mainWidget()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

} // namespace

// One table is shared by the canvases and returned by reference, so replacing an entry changes the
// dialog for every canvas. The slots test an entry before calling it, which allows it to be empty.
TShaderEditorClient::Hooks& TShaderEditorClient::hooks()
{
    static Hooks instance = [] {
        Hooks made;
        made.renderTimeScriptDialog = &OxRenderTimeScriptDlg::run;
        made.macroFromShaderSource = &macroFromShaderSource;
        made.userParametersDialog = &TParameterDlg::run;
        made.newParameterDialog = &OxNewParameterDlg::runForInput;
        made.macroParametersDialog = &OxMacroParameterDlg::run;
        // The unique_ptr frees the returned macro at once; the hook reports just whether one was
        // made.
        made.createMacroFromInput = [](const QString& name, TShaderInput* input, TBlockList& blocks, TUserBlockList* repository) {
            // The canvas reloads the library, which then holds the new macro.
            return std::unique_ptr<TMacro>(::createMacroFromInput(name, input, blocks, repository)) != nullptr;
        };
        return made;
    }();
    return instance;
}

TShaderEditorClient::TShaderEditorClient(QWidget* parent, TShaderEditor* owner) : TGraphicControl(parent), owner(owner)
{
    // Qt will not clear the background first, so paint has to cover the whole widget, which the
    // back buffer does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // Moves now arrive without a pressed button as well; mouseMoveEvent drops them while mode is
    // 0.
    setMouseTracking(true);
    if (VDShaderDef* definition = shaderDef()) {
        copyNetwork(blocks, definition->blocks);
        if (!definition->thumbnail.isEmpty()) {
            auto image = std::make_unique<QImage>();
            if (image->loadFromData(definition->thumbnail, "PNG"))
                previewImage = image.release();
        }
    }
}

// The canvas owns previewImage, though the editor replaces it too; whoever sets a new one deletes
// the old one first.
TShaderEditorClient::~TShaderEditorClient()
{
    selection.clear();
    deleteBlocks(blocks);
    delete previewImage;
    delete backBuffer;
}

const TBlockList& TShaderEditorClient::blockClipboard()
{
    return clipboard().blocks;
}

// Null without an owner or with nothing loaded, so callers test the result.
VDShaderDef* TShaderEditorClient::shaderDef() const
{
    return owner ? owner->getShaderDef() : nullptr;
}

// Undoes the scroll and zoom applied in paint, rounding to the nearest unit: widget x 150 with
// offset 50 at zoom 2 is (150 + 50) / 2 = 100.
QPoint TShaderEditorClient::toCanvas(const QPoint& widgetPosition) const
{
    return QPoint(static_cast<int>((widgetPosition.x() + horizontalOffset) / zoom + 0.5f),
                  static_cast<int>((widgetPosition.y() + verticalOffset) / zoom + 0.5f));
}

// Mapped when a slot runs, from the global point where the menu was opened, so the pointer's way
// through the menu does not shift new blocks.
QPoint TShaderEditorClient::menuCanvasPosition() const
{
    return toCanvas(mapFromGlobal(menuPosition));
}

// Searches from the end of the list because paint draws in list order, which puts later blocks on
// top. The sides are widened by 4 to take in ports that stand out.
TShaderEditorClient::Hit TShaderEditorClient::blockAt(const QPoint& p) const
{
    Hit hit;
    for (int i = blocks.size() - 1; i >= 0; --i) {
        TShaderBlock* block = blocks[i];
        if (block->x - 4 <= p.x() && p.x() <= block->x + block->width + 4 && block->y <= p.y() &&
            p.y() < block->y + block->height) {
            hit.block = block;
            break;
        }
    }
    return hit;
}

// A point on a block but on no port still returns the block, with input and output null. At most
// one of the two is set.
TShaderEditorClient::Hit TShaderEditorClient::portAt(const QPoint& p) const
{
    Hit hit = blockAt(p);
    const TShaderBlock* block = hit.block;
    if (!block)
        return hit;
    // Inputs are tested first and win where the two port bands overlap on a narrow block.
    // Neighbouring input bands share their border line: for a block at y 100, a point at y 148
    // belongs to input 0, not input 1.
    for (int i = 0; i < block->inputs.size(); ++i) {
        const int top = block->y + 28 + portSpacing * i;
        if (block->x - 8 <= p.x() && p.x() <= block->x + 20 && top <= p.y() && p.y() <= top + 20) {
            hit.input = block->inputs[i];
            hit.index = i;
            return hit;
        }
    }
    for (int i = 0; i < block->outputs.size(); ++i) {
        const int top = block->y + 28 + portSpacing * i;
        const int right = block->x + block->width;
        if (right - 20 <= p.x() && p.x() <= right + 8 && top <= p.y() && p.y() <= top + 18) {
            hit.output = block->outputs[i];
            hit.index = i;
            return hit;
        }
    }
    return hit;
}

// Decides both the colour of a dragged wire and whether finishLiveDrag connects it. An input that
// already has a feeder is not refused here; the caller takes the old wire off before connecting.
bool TShaderEditorClient::canConnect(const TShaderOutput* output, const TShaderInput* input) const
{
    const TShaderBlock* from = output->owner;
    const TShaderBlock* to = input->owner;
    const auto isRenderTime = [](const TShaderBlock* block) { return dynamic_cast<const TRenderTimeBlock*>(block) != nullptr; };
    // The first matching case decides, even when its answer is no. A Variant output of a function
    // block is refused by a Variable input, because the Variable case comes before the one that
    // lets Variant match other types.
    bool typesAccepted;
    if (isRenderTime(from))
        typesAccepted =
            dynamic_cast<const TRootBlock*>(to) && input->type == RslType::Variable && output->type == RslType::Variable;
    else if (isRenderTime(to))
        typesAccepted = dynamic_cast<const TParameterBlock*>(from) != nullptr;
    else if (input->type == RslType::Variable)
        typesAccepted = from->kind == BlockKind::Variable;
    else if ((input->type == RslType::Vector && output->type == RslType::Normal) ||
             (input->type == RslType::Normal && output->type == RslType::Vector))
        typesAccepted = true;
    else if (output->type == RslType::Variable && to->kind == BlockKind::Variable)
        typesAccepted = true;
    else
        typesAccepted = input->type == output->type || input->type == RslType::Variant || output->type == RslType::Variant;
    // The network stays free of loops and of doubled connections.
    return typesAccepted && from != to && !to->leadsTo(from) &&
           !output->connectedInputs.contains(const_cast<TShaderInput*>(input));
}

// The canvas takes ownership, and the appended block is drawn on top of the earlier ones.
void TShaderEditorClient::addBlock(TShaderBlock* block)
{
    blocks.append(block);
    modified = true;
    update();
}

// Looks for a free place starting from the block's own position, which becomes the start of the
// row. The block must have its width and height by now, since both go into the overlap test.
void TShaderEditorClient::addNewBlock(TShaderBlock* block)
{
    // Ports stand out of a block's sides; new blocks keep clear of them too.
    constexpr int gap = 24;
    const auto occupied = [](const TShaderBlock* other) {
        return QRect(other->x, other->y, other->width, other->height).adjusted(-gap, -gap, gap, gap);
    };
    const int rowStart = block->x;
    const int visibleRight = toCanvas(QPoint(width(), 0)).x();
    // If the block is wider than the space right of the row start, a new row would not help, so
    // the search then goes right without wrapping.
    const bool rowsFit = visibleRight - rowStart >= block->width;
    QRect place(block->x, block->y, block->width, block->height);
    // Each step moves right of, or below, a block met; the bound only guards the loop.
    for (int step = 0; step <= blocks.size() * (blocks.size() + 1); ++step) {
        const auto met = std::find_if(blocks.cbegin(), blocks.cend(),
                                      [&](const TShaderBlock* other) { return occupied(other).intersects(place); });
        if (met == blocks.cend())
            break;
        // A 100 wide block placed at (24, 0) on a 100 by 50 block there moves to x 24 + 100 + 24 =
        // 148. If the visible area ends at 200, its right edge at 247 is too far, so it wraps to
        // (24, 74).
        place.moveLeft((*met)->x + (*met)->width + gap);
        if (rowsFit && place.right() > visibleRight)
            place.moveTo(rowStart, (*met)->y + (*met)->height + gap);
    }
    block->x = place.x();
    block->y = place.y();
    addBlock(block);
}

void TShaderEditorClient::createBlockAt(int index, const QPoint& canvasPoint)
{
    // The point is ignored for a user variable, as the owner's dialog creates that block.
    if (index == userVariableIndex) {
        if (owner)
            owner->newUserVariable(this);
        return;
    }
    // A null result means the index names no built-in block, and nothing is added.
    if (TShaderBlock* block = createBuiltInBlock(index, canvasPoint.x(), canvasPoint.y()))
        addBlock(block);
}

TRootBlock* TShaderEditorClient::findRootBlock(qint32 rootKind) const
{
    for (TShaderBlock* block : blocks)
        if (auto* root = dynamic_cast<TRootBlock*>(block); root && root->rootKind == rootKind)
            return root;
    return nullptr;
}

TParameterBlock* TShaderEditorClient::findParameterBlock() const
{
    for (TShaderBlock* block : blocks)
        if (auto* parameters = dynamic_cast<TParameterBlock*>(block))
            return parameters;
    return nullptr;
}

// This root gets the preview picture in paint and is shielded from removal and copying by
// protectedBlockText. Null without a definition, or when its kind is None.
TRootBlock* TShaderEditorClient::findMainRootBlock() const
{
    const VDShaderDef* definition = shaderDef();
    const qint32 kind = definition ? definition->getMainRootKind() : RootKind::None;
    return kind == RootKind::None ? nullptr : findRootBlock(kind);
}

// Painting

void TShaderEditorClient::paint(QPainter* painter, int, int, int, int)
{
    // The buffer is kept between paints and made anew when the widget's size has changed.
    if (!backBuffer || backBuffer->size() != size()) {
        delete backBuffer;
        backBuffer = new QPixmap(size());
    }
    backBuffer->fill(color);
    {
        // The inner scope ends this painter before the buffer is drawn to the widget, since a
        // pixmap should not be read while a painter is still active on it.
        QPainter buffer(backBuffer);
        const TRootBlock* mainRoot = findMainRootBlock();
        bool measured = false;
        for (TShaderBlock* block : qAsConst(blocks)) {
            if (!block->sizeStale)
                continue;
            // Measuring needs the picture that the block is later painted with, so both calls
            // choose it by the same test.
            block->calcSize(block == mainRoot ? previewImage : nullptr, &buffer);
            measured = true;
        }
        // Sent before the offsets are read below: the editor answers by resetting the scroll
        // ranges, which can clamp a bar and change an offset.
        if (measured)
            emit extentsUpdated();
        // The translation follows the scale, so it is in canvas units: an offset of 100 at zoom
        // 0.5 gives -200 units, which is -100 pixels. Truncating keeps it on whole units.
        buffer.scale(zoom, zoom);
        buffer.translate(std::trunc(-horizontalOffset / zoom), std::trunc(-verticalOffset / zoom));
        // Two passes over the whole list keep whatever the first one draws beneath everything
        // drawn by the second.
        for (const TShaderBlock* block : qAsConst(blocks))
            block->paint(&buffer, true, palette(), QPalette::Active, 0, 0, nullptr, false);
        for (const TShaderBlock* block : qAsConst(blocks))
            block->paint(&buffer, false, palette(), QPalette::Active, 0, 0, block == mainRoot ? previewImage : nullptr,
                         selection.contains(const_cast<TShaderBlock*>(block)));
        if (mode == 2) {
            paintLiveWire(buffer);
        } else if (mode == 3) {
            QPen pen(palette().color(QPalette::Highlight));
            pen.setStyle(Qt::DashLine);
            buffer.setPen(pen);
            buffer.setBrush(Qt::NoBrush);
            buffer.drawRect(spannedRect(dragOrigin, pointer));
        }
    }
    painter->drawPixmap(0, 0, *backBuffer);
}

// The highlight colour stays until the pointer is over a port of the opposite kind on another
// block; then green or red shows what a release would do.
void TShaderEditorClient::paintLiveWire(QPainter& painter)
{
    const bool fromOutput = pressedOutput != nullptr;
    QColor wireColor = palette().color(QPalette::Highlight);
    const Hit target = portAt(pointer);
    if (target.block && target.block != pressedBlock) {
        if (fromOutput && target.input)
            wireColor = canConnect(pressedOutput, target.input) ? Qt::green : Qt::red;
        else if (!fromOutput && target.output)
            wireColor = canConnect(target.output, pressedInput) ? Qt::green : Qt::red;
    }
    const QPointF start(dragOrigin);
    const QPointF end(pointer);
    // Half the distance between the ends, negative for a drag from an input, so wires leave
    // outputs to the right and inputs to the left. From (0, 0) to (300, 400) the reach is 250,
    // with control points (250, 0) and (50, 400).
    const qreal reach = std::hypot(end.x() - start.x(), end.y() - start.y()) / 2 * (fromOutput ? 1 : -1);
    QPainterPath path(start);
    path.cubicTo(start + QPointF(reach, 0), end - QPointF(reach, 0), end);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(wireColor, 2);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // The arrow head sits at the input end: the pointer when dragging from an output, the start
    // otherwise.
    const QPointF tip = fromOutput ? end : start;
    const QPointF head[] = {tip + QPointF(-4, 4), tip + QPointF(-4, -4), tip};
    painter.setPen(wireColor);
    painter.setBrush(wireColor);
    painter.drawPolygon(head, 3);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Pointer and keys

void TShaderEditorClient::mousePressEvent(QMouseEvent* event)
{
    pointer = toCanvas(event->pos());
    if (event->button() == Qt::MiddleButton) {
        mode = 4;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // State of an earlier gesture is dropped before the new press is judged.
    mode = 0;
    pressedInput = nullptr;
    pressedOutput = nullptr;
    const Hit hit = blockAt(pointer);
    pressedBlock = hit.block;
    if (!hit.block) {
        selection.clear();
        dragOrigin = pointer;
        mode = 3;
    } else if (pointer.y() - hit.block->y > titleHeight) {
        // Below the title bar the selection is given up. A wire drag starts if a port was hit;
        // elsewhere on the body mode stays 0 and moves do nothing.
        selection.clear();
        const Hit port = portAt(pointer);
        if (port.input || port.output) {
            pressedInput = port.input;
            pressedOutput = port.output;
            mode = 2;
            // For output 1 of an 80 wide block at (100, 50), portCentre gives (180, 108) and the
            // wire starts at (176, 108).
            dragOrigin = portCentre(hit.block, port.output != nullptr, port.index) - QPoint(4, 0);
        }
    } else {
        mode = 1;
        // A block that is already selected keeps the selection as it is, so a whole group can be
        // dragged by one title bar.
        if (!selection.contains(hit.block)) {
            // A keyboard modifier or a second mouse button held down adds to the selection;
            // otherwise the new block replaces it.
            const bool adding = event->modifiers() != Qt::NoModifier || (event->buttons() & ~Qt::LeftButton);
            if (!adding)
                selection.clear();
            selection.append(hit.block);
        }
    }
    update();
}

void TShaderEditorClient::mouseMoveEvent(QMouseEvent* event)
{
    if (mode == 0)
        return;
    const QPoint now = toCanvas(event->pos());
    if (mode == 1) {
        // The step is taken from the previous event's position, which is why pointer is updated
        // after the blocks have moved.
        const QPoint step = now - pointer;
        for (TShaderBlock* block : qAsConst(selection)) {
            // Clamped block by block: at x 30, a step of -10 stops at 24.
            block->x = qMax(leftEdge, block->x + step.x());
            block->y = qMax(0, block->y + step.y());
        }
        modified = true;
    }
    pointer = now;
    if (mode >= 1 && mode <= 3)
        update();
}

void TShaderEditorClient::mouseReleaseEvent(QMouseEvent* event)
{
    pointer = toCanvas(event->pos());
    if (mode == 2) {
        finishLiveDrag();
    } else if (mode == 3) {
        selection.clear();
        // A block is picked when at least one of its corners lies in the rectangle, edges
        // included; crossing just its middle does not select it.
        const QRect area = spannedRect(dragOrigin, pointer);
        for (TShaderBlock* block : qAsConst(blocks)) {
            const int right = block->x + block->width;
            const int bottom = block->y + block->height;
            if (area.contains(block->x, block->y) || area.contains(right, block->y) || area.contains(block->x, bottom) ||
                area.contains(right, bottom))
                selection.append(block);
        }
    }
    // Cleared before the repaint, so that the live wire or the rectangle disappears.
    mode = 0;
    forgetPressed();
    // Dragged blocks may have changed the extents that the scroll ranges are based on.
    if (owner)
        owner->updateScrollRanges();
    update();
}

// Must run whenever the remembered blocks may be deleted, since the menu slots would otherwise use
// dangling pointers.
void TShaderEditorClient::forgetPressed()
{
    pressedBlock = nullptr;
    pressedInput = nullptr;
    pressedOutput = nullptr;
}

void TShaderEditorClient::finishLiveDrag()
{
    // Dropping on empty canvas or on the block where the drag began changes nothing.
    const Hit target = portAt(pointer);
    if (!target.block || target.block == pressedBlock)
        return;
    // In a wire drag one of the two pressed ports is set; the other end comes from the port under
    // the pointer. Output dropped on output leaves input null and is refused below.
    TShaderOutput* output = pressedOutput ? pressedOutput : target.output;
    TShaderInput* input = pressedInput ? pressedInput : target.input;
    // A drag from an output needs an input under the pointer, and the reverse.
    if (!output || !input || !canConnect(output, input))
        return;
    // An input has one feeder. The old wire comes off after canConnect has agreed, so a refused
    // drop leaves it in place.
    if (input->connectedOutput)
        input->connectedOutput->disconnectInput(input);
    output->connectInput(input);
    modified = true;
}

// Qt sends this in place of the second press, so pressedBlock has to be set here for the dialog
// slots that read it.
void TShaderEditorClient::mouseDoubleClickEvent(QMouseEvent* event)
{
    pointer = toCanvas(event->pos());
    if (event->button() != Qt::LeftButton)
        return;
    TShaderBlock* block = blockAt(pointer).block;
    if (!block)
        return;
    pressedBlock = block;
    // The right end of the title opens the annotation, whatever the block's kind, because it is
    // tested before the kinds.
    if (pointer.y() - block->y < 20 && pointer.x() >= block->x + block->width - 10)
        doAnnotateDlg();
    else if (dynamic_cast<TParameterBlock*>(block))
        doUserParametersDlg();
    else if (block->kind == BlockKind::Macro)
        doMacroParametersDlg();
    else if (block->kind == BlockKind::RenderTime)
        doRenderTimeScriptDlg();
}

bool TShaderEditorClient::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return TGraphicControl::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QPoint at = toCanvas(help->pos());
    const TShaderBlock* block = blockAt(at).block;
    // An empty text hides a tooltip that is still showing from another block.
    QToolTip::showText(help->globalPos(), block ? block->getToolTipText(at) : QString(), this);
    return true;
}

// Acts on key release, so Ctrl must still be held when C or V comes up. Ctrl+C without a selection
// is passed on, because copyBlocks would empty the clipboard first.
void TShaderEditorClient::keyReleaseEvent(QKeyEvent* event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (event->key() == Qt::Key_C && control && !selection.isEmpty())
        copyBlocks();
    else if (event->key() == Qt::Key_V && control && !blockClipboard().isEmpty())
        pasteBlocks();
    else if (event->key() == Qt::Key_Delete)
        removeBlocks();
    else
        TGraphicControl::keyReleaseEvent(event);
}

// Context menu

void TShaderEditorClient::prepareContextMenu(const QPoint& widgetPosition, const QPoint& globalPosition)
{
    // Records what lies under the menu. contextMenuEntries reads these fields to choose its
    // entries and the slots read them to act, so this has to run before both.
    pointer = toCanvas(widgetPosition);
    menuPosition = globalPosition;
    pressedInput = nullptr;
    pressedOutput = nullptr;
    mode = 0;
    const Hit hit = portAt(pointer);
    pressedBlock = hit.block;
    pressedInput = hit.input;
    pressedOutput = hit.output;
}

void TShaderEditorClient::contextMenuEvent(QContextMenuEvent* event)
{
    prepareContextMenu(event->pos(), event->globalPos());
    QMenu menu(this);
    fillMenu(&menu, contextMenuEntries());
    menu.exec(menuPosition);
    // The chosen slot runs while exec is still active, so the pressed block may be forgotten after
    // it returns.
    pressedBlock = nullptr;
}

// Builds the menu as plain data without creating widgets; fillMenu turns it into actions. The
// result depends on the pressed ports and block, the selection, the clipboard and the definition.
QList<CanvasMenuEntry> TShaderEditorClient::contextMenuEntries() const
{
    QList<CanvasMenuEntry> menu;
    if (const TShaderInput* input = pressedInput) {
        const bool connected = input->connectedOutput != nullptr;
        if (connected)
            menu << action(QStringLiteral("Disconnect"), SLOT(removeConnection()));
        else
            menu << action(QStringLiteral("Constant Value (") +
                               (input->constant.isEmpty() ? QStringLiteral("<None>") : input->constant) + QStringLiteral(")..."),
                           SLOT(ioprops()));
        menu << separator();
        // A created parameter takes the input's type, so inputs of type Variable or Variant do not
        // offer it.
        if (connected)
            menu << action(QStringLiteral("Create Macro from Input..."), SLOT(createMacroFromInput())) << separator();
        else if (input->type != RslType::Variable && input->type != RslType::Variant)
            menu << action(QStringLiteral("Connect/Create User Parameter..."), SLOT(createUserParameter())) << separator();
    }
    if (const TShaderOutput* output = pressedOutput) {
        // Offered for a single wire, as removeConnection takes off an output's first one and
        // several would leave the choice open.
        if (output->connectedInputs.size() == 1)
            menu << action(QStringLiteral("Disconnect"), SLOT(removeConnection()));
        menu << separator();
    }
    const TShaderBlock* block = pressedBlock;
    if (dynamic_cast<const TParameterBlock*>(block))
        menu << separator() << action(QStringLiteral("Edit User Parameters..."), SLOT(doUserParametersDlg())) << separator()
             << action(QStringLiteral("Add Default Parameters"), SLOT(doUserParametersDefault()));
    if (dynamic_cast<const TRootBlock*>(block)) {
        // Masks out other pass bits, so they do not keep an entry from being checked. With neither
        // bit set, none of the three is checked.
        const qint32 passes = block->passes & (PassFlag::Shadow | PassFlag::Beauty);
        const struct {
            const char* text;
            const char* slot;
            qint32 passes;
        } passEntries[] = {{"Active in Beauty Pass only", SLOT(beautyPassClicked()), PassFlag::Beauty},
                           {"Active in Beauty and Shadow Passes", SLOT(bothPassesClicked()), PassFlag::Shadow | PassFlag::Beauty},
                           {"Active in Shadow Pass only", SLOT(shadowPassClicked()), PassFlag::Shadow}};
        menu << separator();
        for (const auto& pass : passEntries) {
            CanvasMenuEntry entry = action(QLatin1String(pass.text), pass.slot);
            entry.checkable = true;
            entry.checked = passes == pass.passes;
            entry.group = 1;
            menu << entry;
        }
    }
    if (block && block->kind == BlockKind::Macro)
        menu << separator() << action(QStringLiteral("Edit Macro Instance..."), SLOT(doMacroParametersDlg()));
    else if (block && block->kind == BlockKind::RenderTime)
        menu << separator() << action(QStringLiteral("Edit RenderTime Script..."), SLOT(doRenderTimeScriptDlg()));
    if (block)
        menu << separator() << action(QStringLiteral("Annotate Block..."), SLOT(doAnnotateDlg()));
    // Remembers that the copy, paste and remove group has its separator, so that whichever entry
    // comes first adds it.
    bool editEntries = false;
    if (!selection.isEmpty()) {
        menu << separator() << action(QStringLiteral("Copy Selected Block(s)"), SLOT(copyBlocks()));
        editEntries = true;
    }
    if (!blockClipboard().isEmpty()) {
        if (!editEntries)
            menu << separator();
        menu << action(QStringLiteral("Paste Block(s)"), SLOT(pasteBlocks()));
        editEntries = true;
    }
    if (block) {
        if (!editEntries)
            menu << separator();
        // With two or more blocks selected, removal acts on the selection, not on the block under
        // the pointer. Otherwise it acts on that block, and protected blocks get no such entry.
        if (selection.size() >= 2)
            menu << action(QStringLiteral("Remove Selected Block(s)"), SLOT(removeBlocks()));
        else if (!dynamic_cast<const TParameterBlock*>(block) && block != findMainRootBlock())
            menu << action(QStringLiteral("Remove Block"), SLOT(removeBlock()));
    }
    // Separators may end up side by side here; QMenu collapses neighbouring ones by default.
    if (!menu.isEmpty())
        menu << separator();
    if (selection.size() >= 2)
        menu << submenu(QStringLiteral("Align Blocks"), {action(QStringLiteral("Align Lefts"), SLOT(alignBlocksLeft())),
                                                         action(QStringLiteral("Align Tops"), SLOT(alignBlocksTop())),
                                                         action(QStringLiteral("Align Rights"), SLOT(alignBlocksRight())),
                                                         action(QStringLiteral("Align Bottoms"), SLOT(alignBlocksBottom()))})
             << separator();
    menu << submenu(QStringLiteral("New Block"), newBlockEntries());
    menu << separator() << action(QStringLiteral("Zoom In"), SLOT(zoomIn()))
         << action(QStringLiteral("Zoom Out"), SLOT(zoomOut())) << action(QStringLiteral("Zoom Normal"), SLOT(zoomNormal()))
         << separator() << action(QStringLiteral("Setup Colors..."), SLOT(doSetupColorsDlg()));
    return menu;
}

QList<CanvasMenuEntry> TShaderEditorClient::newBlockEntries() const
{
    // Indices without a name are gaps in the range and get no entry. The index goes along as data
    // for createNewBlock.
    const auto builtIns = [](int first, int last) {
        QList<CanvasMenuEntry> entries;
        for (int index = first; index <= last; ++index) {
            const QString name = builtInBlockName(index);
            if (!name.isEmpty())
                entries << action(name, SLOT(createNewBlock(bool)), index);
        }
        return entries;
    };
    const TUserBlockList* repository = owner ? owner->getUserBlocks() : nullptr;
    // The data is the position in the whole repository, not among the blocks of this kind, because
    // createNewUserBlock looks it up there. Without a repository the list is empty.
    const auto userBlocks = [repository](qint32 kindCode) {
        QList<CanvasMenuEntry> entries;
        for (int index = 0; repository && index < repository->size(); ++index)
            if (repository->at(index)->kindCode == kindCode)
                entries << action(repository->at(index)->getName(), SLOT(createNewUserBlock(bool)), index);
        return entries;
    };
    QList<CanvasMenuEntry> variables = builtIns(134, 161);
    variables << action(QStringLiteral("User Variable"), SLOT(createNewBlock(bool)), userVariableIndex);
    QList<CanvasMenuEntry> entries{submenu(QStringLiteral("Functions"), builtIns(2, 96)),
                                   submenu(QStringLiteral("User Functions"), userBlocks(TUserBlock::FunctionCode)),
                                   submenu(QStringLiteral("Operations"), builtIns(118, 131)),
                                   submenu(QStringLiteral("Noises"), builtIns(99, 111)),
                                   submenu(QStringLiteral("Variables"), variables),
                                   submenu(QStringLiteral("Macros"), builtIns(170, 200)),
                                   submenu(QStringLiteral("User Macros"), userBlocks(TUserBlock::MacroCode))};
    const VDShaderDef* definition = shaderDef();
    // A surface definition can have further roots; a kind leaves the menu once the network holds
    // it.
    if (definition && definition->type == VDShaderDef::Surface) {
        QList<CanvasMenuEntry> outputs;
        for (int which = 0; which < 4; ++which)
            if (!findRootBlock(subOutputs[which].rootKind))
                outputs << action(QLatin1String(subOutputs[which].menuText), SLOT(createNewOutputBlock(bool)), which);
        if (!outputs.isEmpty())
            entries << separator() << submenu(QStringLiteral("Output"), outputs);
    }
    entries << separator() << action(QStringLiteral("RenderTime Script"), SLOT(createNewRenderTimeBlock())) << separator()
            << action(QStringLiteral("Macro from shader source (*.sl)..."), SLOT(doMacroFromShaderSource()));
    return entries;
}

// Calls itself for submenus. Each menu level gets at most one exclusive action group, made at the
// first entry that asks for it, so different group numbers within a level would still exclude one
// another.
void TShaderEditorClient::fillMenu(QMenu* menu, const QList<CanvasMenuEntry>& entries)
{
    QActionGroup* group = nullptr;
    for (const CanvasMenuEntry& entry : entries) {
        if (entry.submenu) {
            fillMenu(menu->addMenu(entry.text), entry.children);
        } else if (entry.isSeparator()) {
            menu->addSeparator();
        } else {
            QAction* item = menu->addAction(entry.text);
            if (entry.data >= 0)
                item->setData(entry.data);
            item->setCheckable(entry.checkable);
            item->setChecked(entry.checked);
            if (entry.group > 0) {
                if (!group) {
                    group = new QActionGroup(menu);
                    group->setExclusive(true);
                }
                group->addAction(item);
            }
            // The slot is named by a string, so a mistyped or renamed slot still compiles and
            // fails with a warning when the menu is built.
            connect(item, SIGNAL(triggered(bool)), this, entry.slot);
        }
    }
}

// Works inside a slot called by a menu action; a direct call has no such sender and gives -1. An
// action without data reads as 0, so entries whose slots use this need data.
int TShaderEditorClient::senderData() const
{
    const auto* item = qobject_cast<const QAction*>(sender());
    return item ? item->data().toInt() : -1;
}

// Slots

void TShaderEditorClient::zoomIn()
{
    if (zoom < zoomMaximum)
        zoom += zoomStep;
    update();
}

void TShaderEditorClient::zoomOut()
{
    if (zoom > zoomMinimum)
        zoom -= zoomStep;
    update();
}

void TShaderEditorClient::zoomNormal()
{
    zoom = 1.0f;
    update();
}

void TShaderEditorClient::doSetupColorsDlg()
{
    OxEditorColorsDlg dialog(mainWidget());
    dialog.exec();
    // The network is untouched by the colours, so a repaint is enough and modified is not set.
    update();
}

void TShaderEditorClient::doHelp()
{
    QWhatsThis::enterWhatsThisMode();
}

void TShaderEditorClient::removeConnection()
{
    if (pressedInput && pressedInput->connectedOutput)
        pressedInput->connectedOutput->disconnectInput(pressedInput);
    else if (pressedOutput && !pressedOutput->connectedInputs.isEmpty())
        pressedOutput->disconnectInput(pressedOutput->connectedInputs.first());
    modified = true;
    update();
}

void TShaderEditorClient::doAnnotateDlg()
{
    // The dialog runs its own event loop, so the block is held in a local and not read again from
    // pressedBlock.
    TShaderBlock* block = pressedBlock;
    if (!block)
        return;
    TMultiTextDlg dialog(mainWidget());
    dialog.setWindowTitle(QStringLiteral("Annotate Block (%1)").arg(block->getName()));
    dialog.setAnnotation(block->annotation);
    if (dialog.exec() == QDialog::Accepted) {
        block->annotation = dialog.getAnnotation();
        // Makes the next paint measure the block again with its new annotation.
        block->sizeStale = true;
        modified = true;
    }
    update();
}

// An empty result means that the block may be removed or copied. The two texts let callers word
// the refusal for their own action.
QString TShaderEditorClient::protectedBlockText(const TShaderBlock* block, const char* parameterText, const char* rootText) const
{
    if (dynamic_cast<const TParameterBlock*>(block))
        return QLatin1String(parameterText);
    // The null test matters: without a main root the comparison would be null against null, and no
    // block would count as protected.
    if (block && block == findMainRootBlock())
        return QLatin1String(rootText);
    return QString();
}

void TShaderEditorClient::removeBlock()
{
    TShaderBlock* block = pressedBlock;
    if (!block)
        return;
    const QString refusal =
        protectedBlockText(block, "You cannot delete the parameter block!", "You cannot delete the default output block!");
    if (!refusal.isEmpty()) {
        OxMessageBox::critical(mainWidget(), QStringLiteral("Delete Error"), refusal, QMessageBox::Ok);
        return;
    }
    const QString question =
        QStringLiteral("This will delete block \"%1\"and remove all active connections. Are you sure?").arg(block->getName());
    if (OxMessageBox::question(mainWidget(), QStringLiteral("Remove Block"), question, QMessageBox::Yes | QMessageBox::No) ==
        QMessageBox::No)
        return;
    // The block leaves both lists and the pressed pointers before it is deleted, so nothing here
    // is left pointing at it.
    blocks.removeOne(block);
    selection.removeOne(block);
    forgetPressed();
    delete block;
    modified = true;
    update();
}

void TShaderEditorClient::removeBlocks()
{
    if (selection.isEmpty())
        return;
    if (OxMessageBox::question(
            mainWidget(), QStringLiteral("Remvove Block(s)"),
            QStringLiteral("This will delete the selected block(s) and remove all active connections. Are you sure?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::No)
        return;
    forgetPressed();
    // Runs over a copy of the selection. The member keeps its old pointers until it is cleared
    // after the loop, and inside the loop just its size is used.
    for (TShaderBlock* block : TBlockList(selection)) {
        const QString refusal =
            protectedBlockText(block, "You cannot delete the parameter block!", "You cannot delete the default output block!");
        if (!refusal.isEmpty()) {
            // A protected block selected alone brings up the message and stays selected; among
            // others it is skipped without one.
            if (selection.size() == 1) {
                OxMessageBox::critical(mainWidget(), QStringLiteral("Delete Error"), refusal, QMessageBox::Ok);
                return;
            }
            continue;
        }
        // Must come before the delete, because the next protectedBlockText call walks this list to
        // find the main root.
        blocks.removeOne(block);
        delete block;
    }
    selection.clear();
    modified = true;
    update();
}

// The dialog's true result means that the block changed, so a cancelled one does not set modified.
// Does nothing without a pressed block or with an empty hook.
void TShaderEditorClient::runBlockDialog(const std::function<bool(TShaderBlock*, QWidget*)>& dialog)
{
    if (!pressedBlock || !dialog)
        return;
    if (dialog(pressedBlock, owner ? owner->getParentWidget() : nullptr))
        modified = true;
    update();
}

void TShaderEditorClient::doUserParametersDlg()
{
    // The cast gives null for a null pointer too, so a missing pressed block is covered.
    if (dynamic_cast<TParameterBlock*>(pressedBlock))
        runBlockDialog(hooks().userParametersDialog);
}

void TShaderEditorClient::doUserParametersDefault()
{
    auto* parameters = dynamic_cast<TParameterBlock*>(pressedBlock);
    const VDShaderDef* definition = shaderDef();
    if (!parameters || !definition)
        return;
    switch (definition->type) {
    case VDShaderDef::Surface:
        addStandardSurfaceParameters(parameters);
        break;
    case VDShaderDef::Light:
        addStandardLightParameters(parameters, definition->lightType);
        break;
    case VDShaderDef::Displacement:
        addStandardDisplacementParameters(parameters);
        break;
    default:
        break;
    }
    modified = true;
    update();
}

void TShaderEditorClient::doMacroParametersDlg()
{
    if (pressedBlock && pressedBlock->kind == BlockKind::Macro)
        runBlockDialog(hooks().macroParametersDialog);
}

void TShaderEditorClient::doRenderTimeScriptDlg()
{
    if (pressedBlock && pressedBlock->kind == BlockKind::RenderTime)
        runBlockDialog(hooks().renderTimeScriptDialog);
}

void TShaderEditorClient::setPasses(qint32 passes)
{
    if (!pressedBlock)
        return;
    // Replaces the shadow and beauty bits and keeps the rest: from Shadow, an argument of Beauty
    // leaves Beauty plus whatever other bits were set.
    pressedBlock->passes = (pressedBlock->passes & ~(PassFlag::Shadow | PassFlag::Beauty)) | passes;
    modified = true;
    update();
}

void TShaderEditorClient::shadowPassClicked()
{
    setPasses(PassFlag::Shadow);
}

void TShaderEditorClient::beautyPassClicked()
{
    setPasses(PassFlag::Beauty);
}

void TShaderEditorClient::bothPassesClicked()
{
    setPasses(PassFlag::Shadow | PassFlag::Beauty);
}

void TShaderEditorClient::copyBlocks()
{
    BlockClipboard& board = clipboard();
    // The old contents go before the selection is looked at, so a refused copy leaves an empty
    // clipboard.
    deleteBlocks(board.blocks);
    TBlockList originals;
    for (TShaderBlock* block : qAsConst(selection)) {
        const QString refusal = protectedBlockText(block, "The User Parameters block cannot be copied to the clipboard!",
                                                   "The Default Output block cannot be copied to the clipboard!");
        if (!refusal.isEmpty()) {
            if (selection.size() == 1) {
                OxMessageBox::critical(mainWidget(), QStringLiteral("Clipboard Error"), refusal, QMessageBox::Ok);
                update();
                return;
            }
            continue;
        }
        // Both lists grow together and skip the same protected blocks, which keeps them parallel
        // for copyInternalConnections.
        originals << block;
        board.blocks << cloneShaderBlock(block, nullptr, false);
    }
    copyInternalConnections(originals, board.blocks);
    update();
}

void TShaderEditorClient::pasteBlocks()
{
    // The copies become the new selection, so they can be dragged away as a group right after
    // pasting.
    selection.clear();
    const TBlockList& board = blockClipboard();
    TBlockList copies;
    // The clipboard is cloned again, not handed over: the canvas owns what it pastes, and the same
    // contents can be pasted repeatedly.
    for (const TShaderBlock* block : board)
        copies << cloneShaderBlock(block, nullptr, false);
    copyInternalConnections(board, copies);
    blocks << copies;
    selection << copies;
    modified = true;
    update();
}

// The first selected block is the reference and stays where it is, since aligning it with itself
// gives its own position.
void TShaderEditorClient::alignSelection(const std::function<void(TShaderBlock*, const TShaderBlock*)>& place)
{
    if (selection.isEmpty())
        return;
    const TShaderBlock* reference = selection.first();
    for (TShaderBlock* block : qAsConst(selection))
        place(block, reference);
    modified = true;
    update();
}

void TShaderEditorClient::alignBlocksLeft()
{
    alignSelection([](TShaderBlock* block, const TShaderBlock* reference) { block->x = reference->x; });
}

void TShaderEditorClient::alignBlocksTop()
{
    alignSelection([](TShaderBlock* block, const TShaderBlock* reference) { block->y = reference->y; });
}

void TShaderEditorClient::alignBlocksRight()
{
    // With the reference at x 100 and 80 wide, a block 50 wide goes to 100 + 80 - 50 = 130.
    alignSelection(
        [](TShaderBlock* block, const TShaderBlock* reference) { block->x = reference->x + reference->width - block->width; });
}

void TShaderEditorClient::alignBlocksBottom()
{
    alignSelection(
        [](TShaderBlock* block, const TShaderBlock* reference) { block->y = reference->y + reference->height - block->height; });
}

void TShaderEditorClient::ioprops()
{
    TShaderInput* input = pressedInput;
    if (!input)
        return;
    bool accepted = false;
    const QString text = OxInputBox::getText(mainWidget(), QStringLiteral("Constant Input (%1)").arg(input->getName()),
                                             QStringLiteral("Constant value (type: %1):").arg(declarationTypeName(input->type)),
                                             input->constant, &accepted);
    // The flag tells a cancel from an accepted empty text, which clears the constant.
    if (!accepted)
        return;
    input->constant = text;
    input->owner->sizeStale = true;
    modified = true;
    update();
}

// The hook is called after the name dialog was accepted, and its false result leaves library,
// toolbox and modified as they were.
void TShaderEditorClient::createMacroFromInput()
{
    TShaderInput* input = pressedInput;
    const auto& create = hooks().createMacroFromInput;
    if (!input || !create)
        return;
    bool accepted = false;
    const QString name = OxInputBox::getText(mainWidget(), QStringLiteral("Create Macro from input (%1)").arg(input->getName()),
                                             QStringLiteral("Macro name:"), QString(), &accepted);
    TUserBlockList* repository = owner ? owner->getUserBlocks() : nullptr;
    if (!accepted || !create(name, input, blocks, repository))
        return;
    // Reloaded before the toolbox is filled, so that the toolbox is filled from the updated
    // library.
    if (repository)
        loadUserBlocks(*repository);
    // A definition can come only through owner, so owner is not null inside this branch.
    if (const VDShaderDef* definition = shaderDef())
        owner->fillBlockToolbox(definition->type);
    modified = true;
    update();
}

// Reuses a parameter with the input's name and type and connects it without a dialog. If there is
// none, or its type differs, a new parameter is made for the user to edit.
void TShaderEditorClient::createUserParameter()
{
    TShaderInput* input = pressedInput;
    TParameterBlock* parameters = findParameterBlock();
    if (!input || !parameters)
        return;
    TShaderOutput* output = parameters->findOutput(input->getName(), false);
    if (!output || output->type != input->type) {
        const auto& dialog = hooks().newParameterDialog;
        // The output is added first because the dialog works on it; a cancelled dialog or an empty
        // hook takes it out again, and modified is not set.
        output = parameters->addOutput(MappingMode::None, QStringLiteral("New Parameter"), input->type, 0, QString());
        if (!dialog || !dialog(output, input, owner ? owner->getParentWidget() : nullptr)) {
            parameters->removeOutput(output);
            update();
            return;
        }
    }
    if (input->connectedOutput)
        input->connectedOutput->disconnectInput(input);
    output->connectInput(input);
    modified = true;
    update();
}

// Overwrites the block's position with the menu's, so callers may build blocks at (0, 0). The
// block passes to the canvas through addBlock.
void TShaderEditorClient::placeBlock(TShaderBlock* block)
{
    const QPoint at = menuCanvasPosition();
    block->x = at.x();
    block->y = at.y();
    addBlock(block);
}

void TShaderEditorClient::createNewBlock(bool)
{
    const int index = senderData();
    if (index == userVariableIndex) {
        // The point is a dummy, because the user variable's path does not read it.
        createBlockAt(index, QPoint());
        return;
    }
    createBlockAt(index, menuCanvasPosition());
}

void TShaderEditorClient::createNewUserBlock(bool)
{
    const TUserBlockList* repository = owner ? owner->getUserBlocks() : nullptr;
    const int index = senderData();
    if (!repository || index < 0 || index >= repository->size() || !repository->at(index)->prototype)
        return;
    // The library's prototype is cloned, so edits on the canvas do not reach the library.
    placeBlock(cloneShaderBlock(repository->at(index)->prototype, nullptr, false));
}

void TShaderEditorClient::createNewOutputBlock(bool)
{
    createNewSubOutputBlock(senderData());
}

void TShaderEditorClient::createNewSubOutputBlock(int which)
{
    // Also catches the -1 of senderData when the call did not come from an action.
    if (which < 0 || which > 3)
        return;
    const SubOutput& sub = subOutputs[which];
    // The menu leaves out kinds that exist, but other callers can get here, and findRootBlock
    // relies on one root per kind to be unambiguous.
    if (findRootBlock(sub.rootKind)) {
        OxMessageBox::critical(
            mainWidget(), QStringLiteral("Block Creation Error"),
            QStringLiteral("Your can only create one %1 shader for this surface").arg(QLatin1String(sub.menuText)),
            QMessageBox::Ok);
        return;
    }
    const VDShaderDef* definition = shaderDef();
    const QString definitionName = definition ? definition->getName() : QString();
    // The root's name is the definition's name plus the suffix of its kind; without a definition
    // the suffix stands alone.
    placeBlock(new TRootBlock(definitionName + subShaderSuffix(sub.rootKind), QLatin1String(sub.caption), 0, 0, sub.rootKind));
}

// P is a global position, since placeBlock maps menuPosition from global to canvas coordinates.
void TShaderEditorClient::createNewSubOutputBlock(int which, QPoint P)
{
    menuPosition = P;
    createNewSubOutputBlock(which);
}

void TShaderEditorClient::createNewRenderTimeBlock()
{
    const VDShaderDef* definition = shaderDef();
    const QString definitionName = definition ? definition->getName() : QString();
    placeBlock(new TRenderTimeBlock(definitionName + QStringLiteral("___rendertime"), 0, 0));
}

// Hands out the live list, not a copy; changes made through it do not set modified or repaint.
TBlockList* TShaderEditorClient::getBlocks()
{
    return &blocks;
}

void TShaderEditorClient::doMacroFromShaderSource()
{
    if (const auto& import = hooks().macroFromShaderSource)
        import(this);
}
