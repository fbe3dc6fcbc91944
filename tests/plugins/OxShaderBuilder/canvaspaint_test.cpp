/*
 * Grabs the canvas as an image and checks single pixels, to show that wires take their colour from
 * the table, follow zoom and scrolling, and signal during a drag whether a drop would be accepted.
 * Painting also does work that the last test watches: it measures new blocks and keeps a back
 * buffer. The colour table and its settings file are shared by all tests, so the fixture saves the
 * float colour beforehand and puts it back afterwards.
 */
#include "canvastestnetwork.h"
#include "editorcolortable.h"
#include "oxcolorwgt.h"
#include "oxeditorcolorsdlg.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using canvastest::Canvas;
using canvastest::makeBlock;

namespace {

// Keeps the colour table and its file as the test found them.
class CanvasPaint : public ::testing::Test {
protected:
    void SetUp() override
    {
        OxQuestions::reset();
        savedFloat = editorColor(EditorColor::Float);
    }
    // The colour goes back into the table before the settings are written, so that the file ends
    // up with the restored value. Only the float colour is saved, as the tests here change no
    // other.
    void TearDown() override
    {
        editorColor(EditorColor::Float) = savedFloat;
        writeEditorSettings();
        OxQuestions::reset();
    }
    // RGB32 has no transparency, so a pixel can be compared exactly with an opaque colour.
    static QImage shot(Canvas& view) { return view.canvas->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Whether `color` is drawn within one pixel of `point`.
    static bool colorNear(const QImage& image, const QPoint& point, const QColor& color)
    {
        // The margin absorbs rounding and the placing of thin lines. The point must lie at least
        // one pixel inside the image.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(point.x() + dx, point.y() + dy) == color)
                    return true;
        return false;
    }
    QColor savedFloat;
};

TEST_F(CanvasPaint, wiresTakeTheFloatColourOfTheColoursDialog)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 60, 60, {}, {RslType::Float});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 360, 60, {RslType::Float}, {});
    view.add({a, b});
    a->outputs[0]->connectInput(b->inputs[0]);
    // Both ports sit on one row: the wire runs straight between them.
    const QPoint onWire((a->x + a->width + b->x) / 2, a->y + 38);

    const QImage before = shot(view);
    oxtest::saveArtefact(before, QStringLiteral("CanvasPaint.twoBlockNetwork.png"));
    EXPECT_TRUE(colorNear(before, onWire, portColor(RslType::Float)));
    // A point 30 pixels below the wire must not match, which rules out a canvas filled with the
    // float colour.
    EXPECT_FALSE(colorNear(before, onWire + QPoint(0, 30), portColor(RslType::Float)));

    // The canvas's entry runs the dialog through the question seam.
    OxQuestions::queueCancel();
    // The answer is queued before this call, so the dialog ends without waiting for a user.
    view.canvas->doSetupColorsDlg();
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList{"Designer : colors"});

    const QColor chosen(20, 90, 200);
    {
        // This dialog is built directly so that a colour can be set before it is accepted. The
        // block closes it before the next picture is taken.
        OxEditorColorsDlg dialog;
        dialog.getColorWgt(EditorColor::Float)->setValue(chosen);
        OxQuestions::queueDialogResult(QDialog::Accepted);
        ASSERT_EQ(dialog.exec(), int(QDialog::Accepted));
    }
    const QImage after = shot(view);
    oxtest::saveArtefact(after, QStringLiteral("CanvasPaint.twoBlockNetworkNewFloatColour.png"));
    EXPECT_TRUE(colorNear(after, onWire, chosen));
    EXPECT_FALSE(colorNear(after, onWire, savedFloat));

    // A separate script reads the settings file, which proves that accepting the dialog also saved
    // the colour and did not only change the table in memory.
    const oxtest::ProcessResult result = oxtest::runProgram(
        QStringLiteral("python3"), {QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxsettings_check.py"), editorSettingsPath()});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    const QStringList lines = result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Guards the index used in the next line.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[1].endsWith(QLatin1String("1 255 20 90 200"))) << lines[1].toStdString();
}

TEST_F(CanvasPaint, blocksFollowTheZoomAndTheScrollOffsets)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 60, 60, {}, {RslType::Float});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 360, 60, {RslType::Float}, {});
    view.add({a, b});
    a->outputs[0]->connectInput(b->inputs[0]);
    const int wireX = (a->x + a->width + b->x) / 2;
    const int wireY = a->y + 38;
    // A canvas point is scaled first and shifted by the scroll offset second. With wireY at 98, a
    // zoom of 2 and a vertical offset of 60, the wire shows at 196 - 60 = 136.
    const struct {
        float zoom;
        int horizontal;
        int vertical;
    } cases[] = {{2.0f, 0, 0}, {1.0f, 40, 20}, {2.0f, 100, 60}};
    for (const auto& c : cases) {
        view.canvas->zoom = c.zoom;
        view.canvas->horizontalOffset = c.horizontal;
        view.canvas->verticalOffset = c.vertical;
        // A canvas point shows where the mapping of widget positions puts it.
        const QPoint shown(qRound(wireX * c.zoom) - c.horizontal, qRound(wireY * c.zoom) - c.vertical);
        EXPECT_TRUE(colorNear(shot(view), shown, portColor(RslType::Float))) << c.zoom << " " << c.horizontal;
        // Mapping back may miss by up to 3 in x and y together, as whole pixels lose precision.
        EXPECT_LE((view.canvas->toCanvas(shown) - QPoint(wireX, wireY)).manhattanLength(), 3);
    }
}

TEST_F(CanvasPaint, theLiveWireShowsWhetherTheConnectionWouldBeAccepted)
{
    Canvas view;
    TShaderBlock* a = makeBlock(QStringLiteral("a"), 60, 60, {}, {RslType::Float});
    TShaderBlock* b = makeBlock(QStringLiteral("b"), 360, 60, {RslType::Float}, {});
    TShaderBlock* c = makeBlock(QStringLiteral("c"), 360, 260, {RslType::Color}, {});
    TShaderBlock* d = makeBlock(QStringLiteral("d"), 360, 400, {RslType::Float}, {});
    view.add({a, b, c, d});
    a->outputs[0]->connectInput(b->inputs[0]);
    const QColor highlight = view.canvas->palette().color(QPalette::Highlight);
    const QPoint from(a->x + a->width, a->y + 38);
    QTest::mousePress(view.canvas.get(), Qt::LeftButton, Qt::NoModifier, from);
    // The later moves mean nothing unless the press on the output port has started a wire, so the
    // test stops here otherwise.
    ASSERT_EQ(view.canvas->mode, 2);
    EXPECT_EQ(view.canvas->dragOrigin, from - QPoint(4, 0));
    // Green needs a free input of a fitting type. Red covers two refusals: a wrong type, and an
    // input this very output already feeds.
    const struct {
        const char* what;
        QPoint at;
        QColor color;
    } cases[] = {{"empty canvas", {250, 500}, highlight},
                 {"a float input", {d->x, d->y + 38}, Qt::green},
                 {"a colour input", {c->x, c->y + 38}, Qt::red},
                 {"an input it feeds already", {b->x, b->y + 38}, Qt::red}};
    for (const auto& test : cases) {
        // As in a real drag, no button causes the move while the left one is reported as held.
        QMouseEvent move(QEvent::MouseMove, test.at, view.canvas->mapToGlobal(test.at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view.canvas.get(), &move);
        // The arrow head ends at the pointer.
        const QImage image = shot(view);
        EXPECT_EQ(image.pixelColor(test.at - QPoint(2, 0)), test.color) << test.what;
    }
    oxtest::saveArtefact(shot(view), QStringLiteral("CanvasPaint.liveWire.png"));
    // Dropping on the input that is already fed must leave the one connection as it was, neither
    // doubled nor cut.
    QTest::mouseRelease(view.canvas.get(), Qt::LeftButton, Qt::NoModifier, QPoint(b->x, b->y + 38));
    EXPECT_EQ(b->inputs[0]->connectedOutput, a->outputs[0]);
    EXPECT_EQ(a->outputs[0]->connectedInputs.size(), 1);
}

TEST_F(CanvasPaint, onlyOutOfDateBlocksAreMeasuredAndReported)
{
    Canvas view;
    // Has to be listening before the first painting, which sends the signal.
    QSignalSpy extents(view.canvas.get(), &TShaderEditorClient::extentsUpdated);
    TShaderBlock* a = makeBlock(QStringLiteral("a block with a long caption"), 60, 60, {}, {RslType::Float});
    view.canvas->addBlock(a);
    ASSERT_TRUE(a->sizeStale);
    // The first painting measures the block and reports it once; the second finds nothing out of
    // date and stays silent.
    shot(view);
    EXPECT_EQ(extents.count(), 1);
    EXPECT_FALSE(a->sizeStale);
    EXPECT_GT(a->width, 84);
    shot(view);
    EXPECT_EQ(extents.count(), 1);
    // Only the address is kept, to show that painting again at the same size reuses the buffer.
    const QPixmap* buffer = view.canvas->backBuffer;
    shot(view);
    EXPECT_EQ(view.canvas->backBuffer, buffer);
    view.canvas->resize(640, 480);
    shot(view);
    ASSERT_NE(view.canvas->backBuffer, nullptr);
    // After a resize the buffer is judged by its size, since a new one could happen to get the old
    // address.
    EXPECT_EQ(view.canvas->backBuffer->size(), QSize(640, 480));
}

} // namespace
