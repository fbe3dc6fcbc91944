// The designer's container without a main window: scroll ranges, saving
// with its rollback, compiling, generation failures and renders that have
// no viewport to render from.
#include "compiletestrenderer.h"
#include "designertestshader.h"
#include "oxquestions.h"
#include "oxtestfiles.h"
#include "shaderbuilderpaths.h"
#include "tblocklist.h"
#include "toutline.h"
#include "trootblock.h"
#include "tscrollbar.h"
#include "tshaderblock.h"
#include "tshadereditor.h"
#include "tshadereditorclient.h"
#include "tshaderkeys.h"
#include "vdmaterialdef.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets a fresh editor on its own toolbox and an empty user block list. The editor holds
// the toolbox by address, so the toolbox has to outlive it.
class DesignerContainer : public ::testing::Test {
protected:
    void SetUp() override
    {
        OxQuestions::reset();
        activeCompileTestRenderer();
        editor = std::make_unique<TShaderEditor>(nullptr, &toolbox);
        editor->resize(640, 480);
        editor->show();
        // Laying out the window gives the canvas the size that the scroll formulas read. A failed
        // assertion in SetUp() also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }
    void TearDown() override
    {
        // The editor goes while the toolbox it points to still exists; the questions are reset
        // after it, so whatever its destruction might ask does not reach the next test.
        editor.reset();
        OxQuestions::reset();
    }
    // Shows the definition and paints it once, which measures its blocks.
    void show(VDShaderDef* definition)
    {
        editor->setShaderDef(definition, &repository);
        // Grabbing a widget runs its paint code at once, without waiting for the event loop. Tests
        // that read a block's width or height must come through here first.
        editor->getCanvas()->grab();
    }
    TShaderEditorClient* canvas() const { return editor->getCanvas(); }
    int horizontalMaximum() const { return editor->getHorizontalScrollBar()->maximum(); }
    int verticalMaximum() const { return editor->getVerticalScrollBar()->maximum(); }

    TOutline toolbox;
    TUserBlockList repository;
    std::unique_ptr<TShaderEditor> editor;
};

// Builds a block with one float input and one float output. The test that receives it hands it on
// to a definition or to the canvas and does not delete it.
TShaderBlock* functionBlock(const QString& name, int x, int y)
{
    auto* block = new TShaderBlock(name, x, y, BlockKind::Function, name, false);
    block->addInput(QStringLiteral("in"), RslType::Float, 0);
    block->addOutput(0, QStringLiteral("out"), RslType::Float, 0, QString());
    return block;
}

// What a network is for the comparisons: each block's name, kind and place;
// roots are named after the definition when it is written.
QStringList blockSummary(const TBlockList& blocks)
{
    // A function block "added" at 300,40 gives "added/", its kind and "@300,40"; a root gives the
    // same with nothing before the slash. The list keeps the block order, so reordered blocks
    // compare as different. Connections and sizes are not part of it.
    QStringList summary;
    for (const TShaderBlock* block : blocks)
        summary << QStringLiteral("%1/%2@%3,%4")
                       .arg(block->kind == BlockKind::Root ? QString() : block->getName())
                       .arg(block->kind)
                       .arg(block->x)
                       .arg(block->y);
    return summary;
}

// The sides differ, so a swapped width and height would show in a comparison. RGB32 matters too:
// two QImages of different formats do not compare equal.
QImage testPicture()
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    return picture;
}

} // namespace

TEST_F(DesignerContainer, scrollRangesFollowTheExtentOfTheBlocks)
{
    // The last case mixes a negative and a positive x, so the extent has to be counted from the
    // leftmost block and not from the origin.
    const struct {
        const char* what;
        QList<QPoint> places;
    } cases[] = {{"no block", {}}, {"one block", {{100, 50}}}, {"blocks left of and below the origin", {{-60, 20}, {400, 300}}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        VDMaterialDef definition(QStringLiteral("Case"), QStringLiteral("Case"), QString());
        for (int i = 0; i < each.places.size(); ++i)
            definition.blocks.append(functionBlock(QStringLiteral("b%1").arg(i), each.places[i].x(), each.places[i].y()));
        show(&definition);
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        // The expected extent is built from the measured blocks, as their sizes depend on
        // painting. Left and top start from the first block, while right and bottom start from 0.
        // For the third case left is -60, top is 20, and right is at least 400 plus that block's
        // width plus 4.
        for (int i = 0; i < canvas()->blocks.size(); ++i) {
            const TShaderBlock* block = canvas()->blocks[i];
            left = i == 0 ? block->x : qMin(left, block->x);
            top = i == 0 ? block->y : qMin(top, block->y);
            right = qMax(right, block->x + block->width + 4);
            bottom = qMax(bottom, block->y + block->height);
        }
        // A range is half of the extent plus half the canvas, because one step moves two pixels.
        // With a canvas 600 wide and blocks from -60 to 504 that is (300 + 504 + 60) / 2 = 432.
        EXPECT_EQ(horizontalMaximum(), (canvas()->width() / 2 + right - left) / 2);
        EXPECT_EQ(verticalMaximum(), (canvas()->height() / 2 + bottom - top) / 2);
        // Without blocks the extent is 0, which leaves half of half the canvas: 600 pixels give a
        // range of 150. This check does not depend on the loop above.
        if (each.places.isEmpty()) {
            EXPECT_EQ(horizontalMaximum(), canvas()->width() / 4);
            EXPECT_EQ(verticalMaximum(), canvas()->height() / 4);
        }
        // The bars scroll the canvas by two pixels a step.
        editor->getHorizontalScrollBar()->setValue(3);
        editor->getVerticalScrollBar()->setValue(2);
        EXPECT_EQ(canvas()->horizontalOffset, 6);
        EXPECT_EQ(canvas()->verticalOffset, 4);
        // The definition ends with this pass of the loop while the editor lives on, so the canvas
        // lets go of it here.
        editor->setShaderDef(nullptr, &repository);
    }
}

TEST_F(DesignerContainer, aBlockDraggedFarRightGrowsTheHorizontalRangeOnRelease)
{
    VDMaterialDef definition(QStringLiteral("Case"), QStringLiteral("Case"), QString());
    // The block at x 0 stays where it is and pins the left end of the extent, so that the drag
    // changes the right end alone.
    definition.blocks.append(functionBlock(QStringLiteral("kept"), 0, 0));
    definition.blocks.append(functionBlock(QStringLiteral("moved"), 20, 120));
    show(&definition);
    const int before = horizontalMaximum();
    TShaderBlock* block = canvas()->blocks.last();
    // The grip is computed once, before the block moves. The later mouse positions are offsets
    // from the pressed point, so the block has to move by exactly those offsets.
    const QPoint grip(block->x + block->width / 2, block->y + 8);
    QTest::mousePress(canvas(), Qt::LeftButton, Qt::NoModifier, grip);
    for (const QPoint& at : {grip + QPoint(200, 0), grip + QPoint(400, 0)}) {
        // The move is built by hand to carry the held left button in its button state, which is
        // what marks it as a drag. Sending it straight to the canvas works even where the position
        // lies beyond the visible area.
        QMouseEvent move(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(), &move);
    }
    ASSERT_EQ(block->x, 420);
    // The block has already gone from 20 to 420, yet the range must not change while the button is
    // down.
    EXPECT_EQ(horizontalMaximum(), before);
    QTest::mouseRelease(canvas(), Qt::LeftButton, Qt::NoModifier, grip + QPoint(400, 0));
    // The right end moved by 400 pixels and the left end stayed, so at two pixels a step the range
    // grows by 200.
    EXPECT_EQ(horizontalMaximum(), before + 200);
}

TEST_F(DesignerContainer, aSaveThatCannotWriteKeepsTheDefinitionAndTheCanvasModified)
{
    DesignerShader shader(VDShaderDef::Surface, QStringLiteral("Blocked"));
    VDShaderDef* definition = shader.definition;
    // A recognisable old value, so that the check after the failed save can tell a kept thumbnail
    // from one that was replaced or emptied.
    definition->thumbnail = "old thumbnail";
    // The category folder's place is taken by a plain file: no user can write below it.
    const QString blocked = definition->getCategoryPath();
    // The parent folder alone is made, which leaves the category's own name free for the plain
    // file.
    QDir().mkpath(QFileInfo(blocked).path());
    {
        // The inner scope closes the file, so its bytes are on disk before the save runs into it
        // and before they are compared.
        QFile plain(blocked);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("plain");
    }
    // Taken before the canvas gains a block: this is the state the definition must be back in
    // after the failure.
    const QStringList before = blockSummary(definition->blocks);
    show(definition);
    canvas()->addBlock(functionBlock(QStringLiteral("added"), 300, 40));
    // A preview gives the save a new thumbnail to write, so the rollback has both a block list and
    // a thumbnail to restore.
    canvas()->previewImage = new QImage(testPicture());
    OxQuestions::queueButton(QMessageBox::Ok);

    EXPECT_FALSE(editor->save());
    // The whole list is compared, so a second message about the same failure would fail the test
    // as well.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Save Error: Cannot save shader to ") + blocked));
    EXPECT_EQ(oxtest::fileBytes(blocked), QByteArray("plain"));
    EXPECT_EQ(blockSummary(definition->blocks), before);
    EXPECT_EQ(definition->thumbnail, QByteArray("old thumbnail"));
    // The edits exist on the canvas alone, and a cleared flag would let them be dropped without a
    // question.
    EXPECT_TRUE(canvas()->modified);
    QFile::remove(blocked);
}

TEST_F(DesignerContainer, aGoodSaveClearsTheModifiedFlagAndLoadsBackEqual)
{
    DesignerShader shader;
    VDShaderDef* definition = shader.definition;
    show(definition);
    canvas()->addBlock(functionBlock(QStringLiteral("added"), 300, 40));
    // Moving an existing block besides adding one shows that the save writes the canvas's current
    // positions and not those of the definition.
    canvas()->blocks.first()->x = 77;
    canvas()->previewImage = new QImage(testPicture());
    // On failure the recorded questions are printed, since the save reports its reason through a
    // message box.
    ASSERT_TRUE(editor->save()) << OxQuestions::askedQuestions().join('\n').toStdString();
    EXPECT_FALSE(canvas()->modified);
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    // The definition holds copies, not the canvas's blocks.
    EXPECT_FALSE(definition->blocks.contains(canvas()->blocks.first()));

    VDMaterialDef loaded(QStringLiteral("Case"), QStringLiteral("Case"), QString());
    qint32 version = 0;
    // Reading into a fresh definition makes the comparison depend on what reached the file and not
    // on what is still in memory.
    ASSERT_TRUE(loaded.load(version, definition->getCategoryPath() + QStringLiteral("/Case.oxs")));
    EXPECT_EQ(blockSummary(loaded.blocks), blockSummary(canvas()->blocks));
    EXPECT_EQ(blockSummary(loaded.blocks), blockSummary(definition->blocks));
    EXPECT_EQ(loaded.thumbnail, definition->thumbnail);
    QImage thumbnail;
    ASSERT_TRUE(thumbnail.loadFromData(loaded.thumbnail, "PNG"));
    // PNG is lossless, so the pixels can be compared exactly, but the decoder picks its own image
    // format. Converting back to RGB32 keeps the format from deciding the result.
    EXPECT_EQ(thumbnail.convertToFormat(QImage::Format_RGB32), testPicture());
}

TEST_F(DesignerContainer, showingNoDefinitionEmptiesTheCanvasAndListsNoOutputRoots)
{
    DesignerShader shader;
    show(shader.definition);
    // The headers are counted anew on each call, as the toolbox content changes between the two
    // uses.
    const auto outputHeaders = [this] { return toolbox.findItems(QStringLiteral("Output"), Qt::MatchExactly).size(); };
    EXPECT_EQ(canvas()->blocks.size(), shader.definition->blocks.size());
    EXPECT_EQ(outputHeaders(), 1);
    // Set by hand, so that the check below shows the flag being cleared and not just never having
    // been set.
    canvas()->modified = true;
    editor->setShaderDef(nullptr, &repository);
    EXPECT_TRUE(canvas()->blocks.isEmpty());
    EXPECT_FALSE(canvas()->modified);
    EXPECT_EQ(outputHeaders(), 0);
    // The function group does not depend on a definition and stays, so the missing output group is
    // not simply an emptied toolbox.
    EXPECT_EQ(toolbox.findItems(QStringLiteral("Functions"), Qt::MatchExactly).size(), 1);
}

TEST_F(DesignerContainer, aGenerationFailureAddsTheFailingBlockToTheSelection)
{
    VDMaterialDef definition(QStringLiteral("Case"), QStringLiteral("Case"), QString());
    // A root whose required inputs are not fed cannot be generated.
    definition.blocks.append(new TRootBlock(QStringLiteral("Case"), QStringLiteral("Case"), 0, 0, RootKind::Surface));
    definition.blocks.append(functionBlock(QStringLiteral("chosen"), 200, 0));
    show(&definition);
    // The canvas works on copies, so the pointers to select and to compare come from its own list
    // and not from the definition.
    TShaderBlock* chosen = canvas()->blocks[1];
    canvas()->selection.append(chosen);
    OxQuestions::queueButton(QMessageBox::Ok);
    QString source;
    EXPECT_FALSE(editor->generateShaderSource(source, RootKind::Surface));
    // Order counts in this comparison: the earlier selection stays in front and the root that
    // failed, block 0, is appended.
    EXPECT_EQ(canvas()->selection, TBlockList({chosen, canvas()->blocks[0]}));
}

TEST_F(DesignerContainer, compilingTellsTheLogBeforeAndAfterAndReportsAFailure)
{
    DesignerShader shader;
    show(shader.definition);
    QStringList heard;
    editor->setLogCallback([&](TShaderEditor* from, const QString& text) {
        // A missing editor and a null text are spelled out, so that the message opening a run can
        // be told from a real text. A null string differs here from one that is merely empty.
        heard << QStringLiteral("%1|%2").arg(from ? "editor" : "none", text.isNull() ? "null" : text);
    });
    QList<qint32> generated;
    editor->setCompileStatusCallback([&](TShaderEditor* from, const QString& text, qint32 kind) {
        // Messages without an editor or a text are left out; what remains is one root kind for
        // each piece of generated code.
        if (from && !text.isEmpty())
            generated << kind;
    });
    EXPECT_TRUE(editor->compile());
    // The compiler said nothing; the log still says how the run ended.
    EXPECT_EQ(heard, QStringList({QStringLiteral("none|null"), QStringLiteral("editor|\nShader Case compiled.")}));
    EXPECT_EQ(generated, QList<qint32>({RootKind::Surface}));
    // A compile saves nothing: with edits on the canvas the log says so.
    heard.clear();
    canvas()->modified = true;
    EXPECT_TRUE(editor->compile());
    // value(1) gives an empty string if the second message never came, so the check fails with the
    // printed log instead of reading past the list.
    EXPECT_TRUE(heard.value(1).endsWith(QStringLiteral("Save Network keeps them."))) << heard.join('|').toStdString();
    EXPECT_TRUE(canvas()->modified);

    heard.clear();
    // The script is stored under the shader's name and makes its next compile fail with one line
    // of output. The log puts that line between its leading line break and the closing verdict.
    compileTestRenderer().scripts[QStringLiteral("Case")] = {CompileTestRenderer::Fail, QStringLiteral("bad line")};
    OxQuestions::queueButton(QMessageBox::Ok);
    EXPECT_FALSE(editor->compile());
    EXPECT_EQ(heard,
              QStringList({QStringLiteral("none|null"), QStringLiteral("editor|\nbad line\nShader Case did not compile.")}));
    // One question in all: the two successful compiles before it asked nothing.
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Shader Compile Error: Error compiling shader")));
}

TEST_F(DesignerContainer, withoutAViewportRendersLeaveThePreviewAndTheLastPictureAlone)
{
    DesignerShader shader;
    show(shader.definition);
    forceDirectories(QFileInfo(TShaderEditor::renderFileName()).path());
    {
        // A known picture takes the place of the last render, so that overwriting or removing it
        // would show in the byte comparison.
        QFile last(TShaderEditor::renderFileName());
        ASSERT_TRUE(last.open(QIODevice::WriteOnly));
        testPicture().save(&last, "PNG");
    }
    const QByteArray lastPicture = oxtest::fileBytes(TShaderEditor::renderFileName());
    editor->render();
    editor->renderThumbnail();
    EXPECT_EQ(canvas()->previewImage, nullptr);
    // A render that could not run must not mark the network as edited, or closing would ask about
    // changes nobody made.
    EXPECT_FALSE(canvas()->modified);
    EXPECT_EQ(oxtest::fileBytes(TShaderEditor::renderFileName()), lastPicture);
}
