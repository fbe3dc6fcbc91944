/*
 * Checks how blocks of rendered pixels reach an image, and how the image handler turns the blocks
 * passed between beginFrame and finishFrame into one file per frame. The blocks come from a helper
 * that fills them with a single colour, so a pixel's colour tells whether a block covered it.
 */
#include "oximagerenderhandler.h"
#include "oxrenderdata.h"
#include "oxtestenvironment.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

OxRenderData solidBlock(int x, int y, int w, int h, QRgb color)
{
    OxRenderData block(x, y, w, h);
    unsigned char* p = block.getData();
    // The data is four bytes per pixel in the order red, green, blue, alpha, with no gap between
    // rows, so one running pointer covers the block.
    for (int i = 0; i < w * h; ++i, p += 4) {
        p[0] = qRed(color);
        p[1] = qGreen(color);
        p[2] = qBlue(color);
        p[3] = qAlpha(color);
    }
    return block;
}

} // namespace

TEST(RenderData, copiesAtItsPositionPlusOffsetAndClipsAtTheImageEdges)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::black);
    // The block spans 6 to 9 in both directions, but the image ends at 7, so just its first two
    // rows and columns are copied.
    solidBlock(6, 6, 4, 4, qRgba(255, 0, 0, 255)).copyToImage(image);
    EXPECT_EQ(image.pixel(6, 6), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(7, 7), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(5, 5), qRgba(0, 0, 0, 255));

    // The offset puts the rows at -1 and 0 and the columns at 3 and 4: the upper row is cut off
    // and the lower one lands on row 0. The alpha of 128 is stored as it is, not blended with the
    // black below.
    solidBlock(0, 0, 2, 2, qRgba(0, 255, 0, 128)).copyToImage(image, 3, -1);
    EXPECT_EQ(image.pixel(3, 0), qRgba(0, 255, 0, 128));
    EXPECT_EQ(image.pixel(4, 0), qRgba(0, 255, 0, 128));
    EXPECT_EQ(image.pixel(3, 1), qRgba(0, 0, 0, 255));

    OxRenderData empty(0, 0, -3, 5);
    EXPECT_EQ(empty.getData(), nullptr);
    empty.copyToImage(image); // nothing to copy, nothing breaks
}

TEST(ImageRenderHandler, writesEachFrameToItsFileAndReportsAFailedWrite)
{
    QTemporaryDir folder;
    OxImageRenderHandler handler(QSize(4, 2), 0, folder.filePath(QStringLiteral("shot.png")));
    handler.setBackColor(Qt::blue);
    handler.setNumFrames(2);
    handler.beginRender();
    for (int frame = 0; frame < 2; ++frame) {
        handler.beginFrame(frame);
        // The white pixel moves with the frame, to column 0 and then 1. The rest of the image
        // keeps the blue background.
        handler.passData(solidBlock(frame, 0, 1, 1, qRgba(255, 255, 255, 255)));
        handler.finishFrame();
    }
    handler.finishRender();
    EXPECT_TRUE(handler.savedAll());

    const QImage first(folder.filePath(QStringLiteral("shot.png")));
    // The first frame keeps the given name; the next one has its number added before the
    // extension.
    const QImage second(folder.filePath(QStringLiteral("shot_0001.png")));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(first.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(first.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(second.pixel(1, 0), qRgb(255, 255, 255));

    OxImageRenderHandler unwritable(QSize(2, 2), 0, QStringLiteral("/nonexistent-folder/x.png"));
    unwritable.beginFrame(0);
    // The write fails when the frame is finished, and savedAll is how the caller learns of it.
    unwritable.finishFrame();
    EXPECT_FALSE(unwritable.savedAll());
}
