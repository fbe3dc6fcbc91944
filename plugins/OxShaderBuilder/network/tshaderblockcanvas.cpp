// The block on the designer canvas: its size, its drawing and its tool-tip.
#include "tshaderblock.h"

#include "editorcolortable.h"
#include "oxapp.h"
#include "tparameterblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

constexpr int defaultBlockWidth = 84;
constexpr int rowHeight = 20;
constexpr int titleHeight = 29;
// The vertical centre of the first port is 34 + 8 / 2 = 38 below the block's top, the 38 that
// paintConnections uses; change them together.
constexpr int firstRowTop = 34;
constexpr int portSize = 8;
constexpr int toolTipWidth = 60;

int textWidth(QPainter* painter, const QString& text)
{
    // Measured in the painter's current font, so the result holds for painters with that font.
    return painter->boundingRect(QRect(0, 0, 500, rowHeight), Qt::AlignLeft, text).width();
}

template <class Port> int widestLabel(QPainter* painter, const QList<Port*>& ports, int count)
{
    // Without ports the result is -1, which calcSize adds like any other width.
    int widest = -1;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, textWidth(painter, ports[i]->getDisplayLabel()));
    return widest;
}

// A render-time block shows only its first output.
int shownOutputCount(const TShaderBlock* block)
{
    return block->kind == BlockKind::RenderTime ? std::min(1, int(block->outputs.size())) : block->outputs.size();
}

int rowTop(int top, int row)
{
    // Row 2 of a block at top 100 lies at 100 + 34 + 40 = 174.
    return top + firstRowTop + rowHeight * row;
}

void drawPort(QPainter* painter, int left, int top, qint32 type)
{
    painter->setPen(Qt::black);
    painter->setBrush(portColor(type));
    painter->drawEllipse(left, top, portSize, portSize);
}

Qt::BrushStyle titlePattern(const TShaderBlock* block)
{
    switch (block->kind) {
    case BlockKind::Root:
        return Qt::BDiagPattern;
    case BlockKind::Variable:
        // Parameter blocks share the kind of plain variables, so the class has to tell them apart.
        return dynamic_cast<const TParameterBlock*>(block) ? Qt::FDiagPattern : Qt::NoBrush;
    case BlockKind::Macro:
    case BlockKind::RenderTime:
        return Qt::Dense5Pattern;
    default:
        return Qt::NoBrush;
    }
}

// Wraps one line at the first cut character at or after the width; a space
// at the cut is dropped, any other cut character begins the rest.
void wrapToolTipLine(QString line, QStringList& lines)
{
    static const QString cutCharacters = QStringLiteral(" ,*()+-/.");
    // A 70-character line with its first late space at index 64 is cut into 64 and 5 characters;
    // with "(" there instead, the rest keeps it and has 6. Each cut removes at least 60
    // characters, so the loop ends.
    while (line.size() > toolTipWidth) {
        int cut = toolTipWidth;
        while (cut < line.size() && !cutCharacters.contains(line[cut]))
            ++cut;
        // No cut character is left, so the long rest stays whole; line[cut] below would lie past
        // its end.
        if (cut == line.size())
            break;
        lines.append(line.left(cut));
        line = line.mid(line[cut] == QLatin1Char(' ') ? cut + 1 : cut);
    }
    lines.append(line);
}

} // namespace

QColor portColor(qint32 type)
{
    // The static initialiser runs once, before the first editorColor lookup, so no colour is taken
    // ahead of the settings.
    static const bool settingsRead = (readEditorSettings(), true);
    Q_UNUSED(settingsRead);
    switch (type) {
    case RslType::Float:
        return editorColor(EditorColor::Float);
    case RslType::Color:
        return editorColor(EditorColor::Color);
    case RslType::Normal:
        return editorColor(EditorColor::Normal);
    case RslType::Point:
        return editorColor(EditorColor::Point);
    case RslType::Vector:
    case RslType::Matrix:
        return editorColor(EditorColor::Vector);
    case RslType::String:
    case RslType::Texture:
    case RslType::Environment:
        return editorColor(EditorColor::String);
    case RslType::Variable:
        return editorColor(EditorColor::Variable);
    case RslType::Variant:
        return editorColor(EditorColor::Variant);
    default:
        return QColor(Qt::black);
    }
}

void TShaderBlock::calcSize(const QImage* image, QPainter* painter)
{
    width = image ? image->width() + 4 : defaultBlockWidth;
    // Three inputs and one output need 3 * 20 + 29 = 89; an image 80 high adds 84.
    height = std::max(inputs.size(), outputs.size()) * rowHeight + titleHeight + (image ? image->height() + 4 : 0);
    inputLabelWidth = 0;
    outputLabelWidth = 0;
    // Port changes arrive here without a painter. The default width then stands in, and sizeStale
    // tells that the labels still have to be measured.
    if (!painter) {
        sizeStale = true;
        return;
    }
    width = std::max(width, textWidth(painter, name) + 40);
    inputLabelWidth = widestLabel(painter, inputs, inputs.size());
    outputLabelWidth = widestLabel(painter, outputs, shownOutputCount(this));
    // The labels of both sides share a row, so the widest of each must fit side by side, with 32
    // for the ports and gaps.
    width = std::max(width, inputLabelWidth + outputLabelWidth + 32);
    sizeStale = false;
}

void TShaderBlock::paint(QPainter* painter, bool connectionMode, const QPalette& palette, QPalette::ColorGroup group, int xOffset,
                         int yOffset, const QImage* image, bool selected) const
{
    // Both drawing paths change pen and brush, and the connections also the render hint; the saved
    // state keeps this from reaching the next drawing.
    painter->save();
    if (connectionMode)
        paintConnections(painter, palette, group, xOffset, yOffset);
    else
        paintBlock(painter, palette, group, xOffset + x, yOffset + y, image, selected);
    painter->restore();
}

void TShaderBlock::paintBlock(QPainter* painter, const QPalette& palette, QPalette::ColorGroup group, int left, int top,
                              const QImage* image, bool selected) const
{
    // The bar's height comes from the application's style, while the rows start at the fixed
    // firstRowTop whatever the style.
    const int title = oxApp->getStyle()->pixelMetric(QStyle::PM_TitleBarHeight);
    painter->setPen(selected ? palette.color(group, QPalette::Highlight) : QColor(Qt::black));
    painter->setBrush(palette.color(group, QPalette::Dark));
    painter->drawRect(left, top, width, height);
    painter->setBrush(selected ? palette.color(group, QPalette::Highlight) : palette.color(group, QPalette::Button));
    painter->drawRect(left, top, width, title);
    const Qt::BrushStyle pattern = titlePattern(this);
    if (pattern != Qt::NoBrush) {
        // Without a pen the pattern leaves the bar's outline as drawn above. The text needs a pen
        // again, which is set after this branch.
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(selected ? palette.color(group, QPalette::HighlightedText) : QColor(Qt::black), pattern));
        painter->drawRect(left, top, width, title);
    }
    painter->setPen(selected ? palette.color(group, QPalette::HighlightedText) : palette.color(group, QPalette::ButtonText));
    if (!annotation.isEmpty())
        painter->drawText(QRect(left + width - 10, top + 2, 9, title), Qt::AlignCenter, QStringLiteral("?"));
    painter->drawText(QRect(left + 2, top + 2, width - 4, title), Qt::AlignCenter, name);

    int lowestRowTop = -1;
    const int outputCount = shownOutputCount(this);
    for (int i = 0; i < outputCount; ++i) {
        const TShaderOutput* output = outputs[i];
        // An output without a type is not drawn but keeps its row, because connections find their
        // row by the index in the list.
        if (output->type == RslType::None)
            continue;
        const int row = rowTop(top, i);
        lowestRowTop = std::max(lowestRowTop, row);
        drawPort(painter, left + width - 4, row, output->type);
        painter->setPen(palette.color(group, QPalette::WindowText));
        // Right-aligned text ends at left + width - 6, two pixels short of the port circle.
        painter->drawText(QRect(left - 6, row - 5, width, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                          output->getDisplayLabel());
    }
    for (int i = 0; i < inputs.size(); ++i) {
        const int row = rowTop(top, i);
        lowestRowTop = std::max(lowestRowTop, row);
        drawPort(painter, left - 4, row, inputs[i]->type);
        painter->setPen(palette.color(group, QPalette::WindowText));
        painter->drawText(QRect(left + 6, row - 5, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          inputs[i]->getDisplayLabel());
    }
    if (image) {
        // A narrower image is centred: 80 in a block 100 wide starts at left + 10 - 1.
        const int imageLeft = image->width() < width ? left + (width - image->width()) / 2 - 1 : left - 1;
        painter->drawImage(imageLeft, (lowestRowTop < 0 ? top : lowestRowTop) + 17, *image);
    }
}

void TShaderBlock::paintConnections(QPainter* painter, const QPalette& palette, QPalette::ColorGroup group, int xOffset,
                                    int yOffset) const
{
    // The offsets arrive without the block's own position, since the far ends of the connections
    // are placed from the target blocks' positions.
    const int left = xOffset + x;
    const int top = yOffset + y;
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.color(group, QPalette::Shadow));
    painter->drawRect(left + 3, top + 3, width, height);
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (int j = 0; j < outputs.size(); ++j) {
        const QColor color = portColor(outputs[j]->type);
        // Half of the port circle lies outside the block, so the curve starts at the circle's left
        // edge and at its vertical centre.
        const QPointF start(left + width - 4, top + 38 + rowHeight * j);
        for (const TShaderInput* input : outputs[j]->connectedInputs) {
            const TShaderBlock* target = input->owner;
            // The input's place in its owner's list gives the row. The const_cast serves the
            // list's element type; nothing is changed through it.
            const QPointF end(target->x + xOffset - 4,
                              target->y + yOffset + 38 + rowHeight * target->inputs.indexOf(const_cast<TShaderInput*>(input)));
            // Half the straight distance sets how far the curve runs level at both ends. From
            // (100, 50) to (160, 130) the distance is 100, so d is 50 and the control points are
            // (150, 50) and (110, 130).
            const double d = std::hypot(end.x() - start.x(), end.y() - start.y()) / 2;
            QPainterPath curve(start);
            curve.cubicTo(QPointF(start.x() + d, start.y()), QPointF(end.x() - d, end.y()), end);
            painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(curve);
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            // The arrow head is a triangle four pixels long whose tip touches the input's circle.
            painter->drawPolygon(QPolygonF(
                {QPointF(end.x() - 4, end.y() + 4), QPointF(end.x() - 4, end.y()), QPointF(end.x() - 4, end.y() - 4), end}));
        }
    }
}

QString TShaderBlock::getToolTipText(const QPoint& point) const
{
    QString text = description;
    // The annotation belongs to the top 20 pixels, about the title bar; further down the
    // description shows, and the name stands in when the chosen text is empty.
    if (point.y() < y + 20 && !annotation.isEmpty())
        text = annotation;
    if (text.isEmpty())
        text = name;
    // The stored text marks a break with two characters, a backslash and an "n", not with a real
    // newline.
    static const QString lineBreak = QStringLiteral("\\n");
    QStringList lines;
    for (int at = text.indexOf(lineBreak); at > 0; at = text.indexOf(lineBreak)) {
        wrapToolTipLine(text.left(at), lines);
        text = text.mid(at + lineBreak.size());
    }
    wrapToolTipLine(text, lines);
    return lines.join(QLatin1Char('\n'));
}
