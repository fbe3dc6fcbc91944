/*
 * Checks colours on screen: first the mapping from port type to editor colour, then a small
 * network painted into an image whose pixels are read back. The network runs from a parameter
 * block through a mix block to a root block. Its blocks must first be measured with the painter,
 * then painted in two passes, because the pixel positions checked afterwards are derived from each
 * block's position and computed size.
 */
#include "editorcolortable.h"
#include "oxapp.h"
#include "oxtesthelpers.h"
#include "tblocklist.h"
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

TEST(PortColors, followTheEditorTableByTypeAndAreBlackForOtherTypes)
{
    // Several types share one colour: vector and matrix, and also string, texture and environment.
    // The last two rows lie outside the known types and must fall back to black like None.
    const struct {
        qint32 type;
        QColor color;
    } cases[] = {{RslType::Float, QColor(255, 128, 128)},
                 {RslType::Color, QColor(255, 128, 0)},
                 {RslType::Normal, QColor(0, 128, 0)},
                 {RslType::Point, QColor(128, 255, 128)},
                 {RslType::Vector, QColor(128, 255, 0)},
                 {RslType::Matrix, QColor(128, 255, 0)},
                 {RslType::String, QColor(0, 128, 255)},
                 {RslType::Texture, QColor(0, 128, 255)},
                 {RslType::Environment, QColor(0, 128, 255)},
                 {RslType::Variable, QColor(128, 128, 128)},
                 {RslType::Variant, QColor(255, 255, 255)},
                 {RslType::None, QColor(Qt::black)},
                 {12, QColor(Qt::black)},
                 {-1, QColor(Qt::black)}};
    for (const auto& c : cases)
        EXPECT_EQ(portColor(c.type), c.color) << c.type;
    // The texture entry is kept for the colours dialog but draws nothing.
    EXPECT_EQ(editorColor(EditorColor::Texture), QColor(0, 128, 192));
}

// Whether `color` is drawn within one pixel of `point`.
bool colorNear(const QImage& image, const QPointF& point, const QColor& color)
{
    // Curve points fall between pixels, so the 3 by 3 neighbourhood absorbs rounding. The colour
    // itself must match exactly, and the point must lie at least one pixel inside the image.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(qRound(point.x()) + dx, qRound(point.y()) + dy) == color)
                return true;
    return false;
}

TEST(ShaderBlockPaint, drawsPortsConnectionsAndTheSelectedTitleBar)
{
    TBlockList network;
    // The blocks are made with new because the list hands them to deleteBlocks at the end; the
    // ports go with them.
    auto* parameters = new TParameterBlock(20, 20, BlockKind::Variable, QStringLiteral("params"));
    TShaderOutput* kd = parameters->setParameter(QStringLiteral("Kd"), QStringLiteral("Kd"), QString(), RslType::Float,
                                                 PortFlag::MacroVariable, 0, QString());
    auto* mix = new TShaderBlock(QStringLiteral("Mix"), 220, 120, BlockKind::Function, QStringLiteral("mix"), false);
    mix->addInput(QStringLiteral("amount"), RslType::Float, PortFlag::Required);
    mix->addInput(QStringLiteral("base"), RslType::Color, 0)->constant = QStringLiteral("color(1)");
    TShaderOutput* mixed = mix->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString());
    auto* root = new TRootBlock(QStringLiteral("shader"), QStringLiteral("Surface"), 440, 20, RootKind::Surface);
    network << parameters << mix << root;
    kd->connectInput(mix->inputs[0]);
    mixed->connectInput(root->inputs[0]);

    QImage image(720, 260, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Each palette role gets its own colour, so a pixel read back tells which role painted it.
    // They are set for the Active group because paint is called with that group.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(20, 40, 200));
    palette.setColor(QPalette::Active, QPalette::Dark, QColor(90, 90, 90));
    palette.setColor(QPalette::Active, QPalette::Shadow, QColor(40, 40, 40));
    {
        // The inner scope ends the painter before the image is saved and its pixels are read.
        QPainter painter(&image);
        // Sizes come before any painting, since an output sits at its block's right edge and a
        // link therefore depends on the width of the block it leaves.
        for (TShaderBlock* block : qAsConst(network))
            block->calcSize(nullptr, &painter);
        // The whole network is painted once with the first flag set and then again with it clear,
        // so nothing from the first pass can cover what the second pass draws. Only the mix block
        // is passed as selected.
        for (TShaderBlock* block : qAsConst(network))
            block->paint(&painter, true, palette, QPalette::Active, 0, 0, nullptr, false);
        for (TShaderBlock* block : qAsConst(network))
            block->paint(&painter, false, palette, QPalette::Active, 0, 0, nullptr, block == mix);
    }
    oxtest::saveArtefact(image, QStringLiteral("shader-builder-network.png"));

    // The float input of the mix block: its circle's centre.
    EXPECT_EQ(image.pixelColor(mix->x, mix->y + 38), QColor(255, 128, 128));
    // Port rows are 20 pixels apart with the first centre 38 below the top, so the second input
    // lies at 58. Inputs are centred on the left edge and outputs on the right one.
    EXPECT_EQ(image.pixelColor(mix->x, mix->y + 58), QColor(255, 128, 0));
    EXPECT_EQ(image.pixelColor(parameters->x + parameters->width, parameters->y + 38), QColor(255, 128, 128));
    // A cubic curve with these control points passes the middle of its ends halfway.
    const struct {
        const TShaderBlock* from;
        const TShaderBlock* to;
        int input;
        QColor color;
    } curves[] = {{parameters, mix, 0, QColor(255, 128, 128)}, {mix, root, 0, QColor(255, 128, 0)}};
    for (const auto& curve : curves) {
        // The ends are taken 4 pixels to the left of the block edges. For the first curve the
        // heights are 20 + 38 = 58 and 120 + 38 = 158, so its middle is looked for at height 108;
        // the second curve runs back up between the same heights.
        const QPointF start(curve.from->x + curve.from->width - 4, curve.from->y + 38);
        const QPointF end(curve.to->x - 4, curve.to->y + 38 + 20 * curve.input);
        EXPECT_TRUE(colorNear(image, (start + end) / 2, curve.color)) << curve.from->name.toStdString();
    }
    // The selected block's title bar left of its caption, the others' in the button colour.
    const int title = oxApp->getStyle()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_EQ(image.pixelColor(mix->x + 4, mix->y + title / 2), QColor(20, 40, 200));
    EXPECT_NE(image.pixelColor(root->x + 4, root->y + title / 2), QColor(20, 40, 200));
    // The body in the dark colour, and its shadow below the parameter block.
    EXPECT_EQ(image.pixelColor(mix->x + mix->width / 2, mix->y + mix->height - 3), QColor(90, 90, 90));
    // Two pixels below the bottom edge is outside the body, so the shadow colour there cannot come
    // from the block itself.
    EXPECT_EQ(image.pixelColor(parameters->x + 10, parameters->y + parameters->height + 2), QColor(40, 40, 40));
    deleteBlocks(network);
}

} // namespace
