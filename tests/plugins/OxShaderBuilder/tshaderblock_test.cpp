/*
 * Checks what a shader block computes about itself without painting it: its size from ports, image
 * and font, the labels and tooltips it shows, port lookup, and copying through cloneShaderBlock.
 * Blocks come from blockWithPorts, from a clone or from the stack, and their ports are made with
 * addInput, addOutput or setParameter. The raw port pointers these return serve as identities for
 * later comparisons and are not deleted here. A link joins one output to its inputs through
 * connectInput, and the clone test for connections reads both ends of each link to see that they
 * agree.
 */
#include "tblocklist.h"
#include "tparameterblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Names the ports in0, in1, ... and out0, out1, ...; a count of zero adds none on that side. The
// caller owns the returned block, so each test puts it straight into a unique_ptr.
TShaderBlock* blockWithPorts(int inputCount, int outputCount)
{
    auto* block = new TShaderBlock(QStringLiteral("Block"), 0, 0, BlockKind::Function, QString(), false);
    for (int i = 0; i < inputCount; ++i)
        block->addInput(QStringLiteral("in%1").arg(i), RslType::Float, PortFlag::Required);
    for (int i = 0; i < outputCount; ++i)
        block->addOutput(0, QStringLiteral("out%1").arg(i), RslType::Float, PortFlag::Required, QString());
    return block;
}

TEST(ShaderBlockSize, growsWithItsPortsAndImage)
{
    const QImage image(100, 50, QImage::Format_RGB32);
    // Inputs and outputs share rows of 20 pixels, so the longer side sets the height: 3 inputs and
    // 1 output give 29 + 3 * 20 = 89, while 1 and 4 give 29 + 4 * 20 = 109. The 100 by 50 image
    // adds 50 + 4 to the height, 29 + 54 = 83, and widens the block from 84 to 100 + 4 = 104.
    const struct {
        int inputs;
        int outputs;
        const QImage* image;
        int width;
        int height;
    } cases[] = {{0, 0, nullptr, 84, 29}, {3, 1, nullptr, 84, 89}, {0, 0, &image, 104, 83}, {1, 4, nullptr, 84, 109}};
    for (const auto& c : cases) {
        std::unique_ptr<TShaderBlock> block(blockWithPorts(c.inputs, c.outputs));
        block->calcSize(c.image);
        EXPECT_EQ(block->width, c.width) << c.inputs << " " << c.outputs;
        EXPECT_EQ(block->height, c.height) << c.inputs << " " << c.outputs;
        // Without a painter no text can be measured, so the block stays marked as stale even
        // though width and height are already usable.
        EXPECT_TRUE(block->sizeStale);
    }
}

TEST(ShaderBlockSize, measuredWithAPainterFitsCaptionAndLabels)
{
    QImage canvas(200, 200, QImage::Format_RGB32);
    QPainter painter(&canvas);
    // Text extents depend on the font and the paint device, so the expected widths are measured
    // with the very painter that calcSize receives instead of being written as fixed numbers.
    const auto measure = [&painter](const QString& text) {
        return painter.boundingRect(QRect(0, 0, 500, 20), Qt::AlignLeft, text).width();
    };
    std::unique_ptr<TShaderBlock> captioned(blockWithPorts(0, 0));
    // The caption is long so that it, and not a minimum width, decides how wide the block becomes.
    captioned->name = QStringLiteral("A rather long caption for one block");
    captioned->calcSize(nullptr, &painter);
    EXPECT_EQ(captioned->width, measure(captioned->name) + 40);
    EXPECT_FALSE(captioned->sizeStale);
    // The value -1 marks a side that has no ports, which keeps it apart from a measured width.
    EXPECT_EQ(captioned->inputLabelWidth, -1);

    std::unique_ptr<TShaderBlock> inputsOnly(blockWithPorts(0, 0));
    // A one-letter caption takes the title out of the contest, so the input label alone drives the
    // width: its measured extent plus 31 pixels.
    inputsOnly->name = QStringLiteral("x");
    inputsOnly->addInput(QStringLiteral("A fairly long input label to measure"), RslType::Float, PortFlag::Required);
    inputsOnly->calcSize(nullptr, &painter);
    EXPECT_EQ(inputsOnly->outputLabelWidth, -1);
    EXPECT_EQ(inputsOnly->inputLabelWidth, measure(QStringLiteral("A fairly long input label to measure")));
    EXPECT_EQ(inputsOnly->width, inputsOnly->inputLabelWidth + 31);
}

// Brackets mean that a port lacks PortFlag::Required. An input also shows its constant in
// parentheses after the name, whether it is required or not, for as long as nothing is connected
// to it.
TEST(ShaderBlockLabels, bracketOptionalPortsAndShowTheConstantOfAnUnconnectedInput)
{
    TShaderBlock block(QStringLiteral("b"), 0, 0, BlockKind::Function, QString(), false);
    TShaderBlock feeder(QStringLiteral("f"), 0, 0, BlockKind::Function, QString(), false);
    TShaderOutput* feed = feeder.addOutput(0, QStringLiteral("o"), RslType::Float, 0, QString());
    TShaderInput* optional = block.addInput(QStringLiteral("label"), RslType::Float, 0);
    TShaderInput* required = block.addInput(QStringLiteral("needed"), RslType::Float, PortFlag::Required);
    EXPECT_EQ(optional->getDisplayLabel(), QStringLiteral("[label]"));
    optional->constant = QStringLiteral("constant");
    EXPECT_EQ(optional->getDisplayLabel(), QStringLiteral("[label] (constant)"));
    required->constant = QStringLiteral("0.5");
    EXPECT_EQ(required->getDisplayLabel(), QStringLiteral("needed (0.5)"));
    // Connecting makes the constant disappear from the label, since the value now comes from the
    // feeding output. The brackets stay because the port is still optional.
    feed->connectInput(optional);
    EXPECT_EQ(optional->getDisplayLabel(), QStringLiteral("[label]"));

    // An output labelled "Result" is never bracketed here, even with no flags set, while any other
    // optional output follows the bracket rule: "value" with flags 0 is shown as "[value]".
    const struct {
        const char* label;
        quint32 flags;
        const char* shown;
    } outputs[] = {{"Result", 0, "Result"},
                   {"Result", PortFlag::Required, "Result"},
                   {"value", 0, "[value]"},
                   {"value", PortFlag::Required, "value"}};
    for (const auto& c : outputs)
        EXPECT_EQ(block.addOutput(0, QLatin1String(c.label), RslType::Float, c.flags, QString())->getDisplayLabel(),
                  QLatin1String(c.shown));
}

TEST(ShaderBlocks, nameTheirKindsAndFindPorts)
{
    const char* names[] = {"none",     "root",  "function", "procedure",  "unop",    "binop",
                           "variable", "macro", "block",    "rendertime", "unknown", "unknown"};
    // Indices 0 to 9 are the known kinds in table order. Index 10 probes the first value past the
    // table, and index 11 is replaced by -1 to probe below it; both must give "unknown" instead of
    // reading outside the names.
    for (qint32 kind = 0; kind < 12; ++kind)
        EXPECT_EQ(TShaderBlock(QString(), 0, 0, kind == 11 ? -1 : kind, QString(), false).getKindName(),
                  QLatin1String(names[kind]));
    TShaderBlock block(QStringLiteral("b"), 0, 0, BlockKind::Function, QString(), false);
    TShaderOutput* byName = block.addOutput(0, QStringLiteral("shared"), RslType::Float, 0, QString());
    TShaderOutput* byVariable = block.addOutput(0, QStringLiteral("other"), RslType::Float, 0, QString());
    // One output is now named "shared" and another has it as its variable. The named one comes
    // first in the block, so a variable lookup that also matched names would return the wrong
    // port.
    byVariable->variable = QStringLiteral("shared");
    EXPECT_EQ(block.findOutput(QStringLiteral("shared"), false), byName);
    EXPECT_EQ(block.findOutput(QStringLiteral("shared"), true), byVariable);
    EXPECT_EQ(block.findOutput(QStringLiteral("none"), true), nullptr);
    // The GlobalVariable flag makes the port take its name as its variable, which is why "Ci" can
    // be found by variable without setting that field.
    TShaderInput* input = block.addInput(QStringLiteral("Ci"), RslType::Color, PortFlag::GlobalVariable);
    EXPECT_EQ(block.findInputByVariable(QStringLiteral("Ci")), input);
    EXPECT_EQ(block.findInputByVariable(QStringLiteral("Oi")), nullptr);
}

// Cloning a parameter block reorders its outputs: a map target follows directly behind the
// parameter whose mapVariable names it. The source order Kd, Ks, KdMap, orphan becomes Kd, KdMap,
// Ks in the copy.
TEST(ShaderBlockClone, putsAMapTargetRightAfterTheParameterThatNamesIt)
{
    TParameterBlock parameters(20, 0, BlockKind::Variable, QStringLiteral("params"));
    const quint32 flags = PortFlag::MacroVariable;
    TShaderOutput* first = parameters.setParameter(QStringLiteral("Kd"), QStringLiteral("Diffuse"), QStringLiteral("g"),
                                                   RslType::Float, flags, 0, QString());
    parameters.setParameter(QStringLiteral("Ks"), QStringLiteral("Specular"), QString(), RslType::Float, flags, 0, QString());
    parameters.setParameter(QStringLiteral("KdMap"), QStringLiteral("Map"), QString(), RslType::Texture, flags, 0, QString());
    // This link is what keeps KdMap in the copy and moves it ahead of Ks. KdMap was created
    // without the Mapped flag, yet its copy carries it.
    parameters.setMapVariable(first, QStringLiteral("KdMap"));
    // A mapped output no parameter names is left out of the copy.
    parameters.setParameter(QStringLiteral("orphan"), QStringLiteral("Orphan"), QString(), RslType::Float,
                            flags | PortFlag::Mapped, 0, QString());
    parameters.annotation = QStringLiteral("note");
    parameters.passes = PassFlag::Bake;

    // With no target block given, the clone is a new object that the caller owns, and it must have
    // the same dynamic type as its source.
    std::unique_ptr<TShaderBlock> copy(cloneShaderBlock(&parameters, nullptr, false));
    ASSERT_NE(dynamic_cast<TParameterBlock*>(copy.get()), nullptr);
    QStringList order;
    for (const TShaderOutput* output : qAsConst(copy->outputs))
        order << output->variable;
    EXPECT_EQ(order, (QStringList{QStringLiteral("Kd"), QStringLiteral("KdMap"), QStringLiteral("Ks")}));
    // The copied output points back at the one it was made from, so copySource may be followed
    // only while the source block is alive.
    EXPECT_EQ(copy->outputs[0]->copySource, first);
    EXPECT_EQ(copy->outputs[0]->mapVariable, QStringLiteral("KdMap"));
    EXPECT_EQ(copy->outputs[0]->mappingMode, MappingMode::CanMap);
    EXPECT_EQ(copy->outputs[0]->group, QStringLiteral("g"));
    EXPECT_EQ(copy->outputs[0]->label, QStringLiteral("Diffuse"));
    EXPECT_TRUE(copy->outputs[1]->hasFlag(PortFlag::Mapped));
    EXPECT_EQ(copy->outputs[1]->propertyClass, PropertyClass::Image);
    EXPECT_EQ(copy->annotation, QStringLiteral("note"));
    EXPECT_EQ(copy->passes, PassFlag::Bake);
    // Dropping the orphan and reordering concern the copy alone; the source keeps its four
    // outputs.
    EXPECT_EQ(parameters.outputs.size(), 4);
}

// Cloning into an existing block with the last argument set hands the links over. The target keeps
// its own name and kind, but its code and ports are replaced by those of the source, so its former
// "dropped" input is gone.
TEST(ShaderBlockClone, movesConnectionsToTheCopyWhenAsked)
{
    TShaderBlock feeder(QStringLiteral("f"), 0, 0, BlockKind::Function, QString(), false);
    TShaderBlock block(QStringLiteral("b"), 5, 6, BlockKind::Function, QStringLiteral("code"), true);
    TShaderBlock consumer(QStringLiteral("c"), 0, 0, BlockKind::Function, QString(), false);
    TShaderOutput* feed = feeder.addOutput(0, QStringLiteral("o"), RslType::Float, 0, QString());
    TShaderInput* input = block.addInput(QStringLiteral("in"), RslType::Float, 0);
    input->label = QStringLiteral("Label");
    feed->connectInput(input);
    TShaderOutput* output = block.addOutput(0, QStringLiteral("Result"), RslType::Float, 0, QString());
    TShaderInput* consumed = consumer.addInput(QStringLiteral("in"), RslType::Float, 0);
    output->connectInput(consumed);

    TShaderBlock target(QStringLiteral("kept"), 1, 2, BlockKind::Macro, QString(), false);
    target.addInput(QStringLiteral("dropped"), RslType::Color, 0);
    EXPECT_EQ(cloneShaderBlock(&block, &target, true), &target);
    EXPECT_EQ(target.name, QStringLiteral("kept"));
    EXPECT_EQ(target.kind, BlockKind::Macro);
    EXPECT_EQ(target.evaluateCode, QStringLiteral("code"));
    ASSERT_EQ(target.inputs.size(), 1);
    EXPECT_EQ(target.inputs[0]->label, QStringLiteral("Label"));
    EXPECT_EQ(target.inputs[0]->connectedOutput, feed);
    // The feeding output must list the new input and no longer the old one; a leftover entry would
    // leave the two ends of the link in disagreement.
    EXPECT_EQ(feed->connectedInputs, QList<TShaderInput*>{target.inputs[0]});
    EXPECT_EQ(input->connectedOutput, nullptr);
    EXPECT_EQ(consumed->connectedOutput, target.outputs[0]);
    EXPECT_TRUE(output->connectedInputs.isEmpty());
}

// A description holds line breaks as two written characters, a backslash and an n, which become
// real line breaks. Lines that are still too long are then cut at a suitable character.
TEST(ShaderBlockToolTip, splitsAtWrittenLineBreaksAndWrapsLongLines)
{
    const QString sixty(60, QLatin1Char('a'));
    const QString ninety(90, QLatin1Char('b'));
    // A written pair at the very start of the remaining text ends the splitting:
    // "\\nFirst\\nSecond" stays whole, and "a\\n\\nb" is split once. For wrapping, a space is
    // replaced by the break, whereas a comma or an opening parenthesis is kept and starts the next
    // line. In the third wrapping case the cut at index 60 leaves 62 characters, which are cut
    // again before the parenthesis. Text without a cut character stays as long as it is.
    const struct {
        const char* name;
        QString description;
        QString expected;
    } cases[] = {
        {"two sentences", QStringLiteral("First sentence.\\n Second one."), QStringLiteral("First sentence.\n Second one.")},
        {"a pair at position 0", QStringLiteral("\\nFirst\\nSecond"), QStringLiteral("\\nFirst\\nSecond")},
        {"a pair after a leading one", QStringLiteral("a\\n\\nb"), QStringLiteral("a\n\\nb")},
        {"150 characters cut at a space", sixty + QStringLiteral("bb ") + ninety.left(87),
         sixty + QStringLiteral("bb\n") + ninety.left(87)},
        {"150 characters cut at a comma", sixty + QStringLiteral("bb,") + ninety.left(87),
         sixty + QStringLiteral("bb\n,") + ninety.left(87)},
        {"the rest wrapped again", sixty + QStringLiteral(" ") + sixty + QStringLiteral("(x"),
         sixty + QLatin1Char('\n') + sixty + QStringLiteral("\n(x")},
        {"150 characters without a cut character", sixty + ninety, sixty + ninety},
        {"exactly 60 characters", sixty, sixty},
    };
    for (const auto& c : cases) {
        TShaderBlock block(QStringLiteral("Name"), 0, 100, BlockKind::Function, QString(), false);
        block.description = c.description;
        // The block's top edge is at 100, so 130 lies below the title bar and selects the
        // description.
        EXPECT_EQ(block.getToolTipText(QPoint(0, 130)), c.expected) << c.name;
    }
}

TEST(ShaderBlockToolTip, showsTheAnnotationOverTheTitleBarAndTheNameWithoutTexts)
{
    TShaderBlock block(QStringLiteral("Name"), 0, 100, BlockKind::Function, QString(), false);
    EXPECT_EQ(block.getToolTipText(QPoint(0, 105)), QStringLiteral("Name"));
    block.description = QStringLiteral("Help");
    block.annotation = QStringLiteral("Note");
    // The title bar covers the 20 pixels from 100 to 119, so 119 still shows the annotation and
    // 120 already shows the description.
    EXPECT_EQ(block.getToolTipText(QPoint(0, 119)), QStringLiteral("Note"));
    EXPECT_EQ(block.getToolTipText(QPoint(0, 120)), QStringLiteral("Help"));
    // Over the title bar the text falls back from annotation to description and at last to the
    // name, so clearing the annotation brings up "Help" there.
    block.annotation.clear();
    EXPECT_EQ(block.getToolTipText(QPoint(0, 105)), QStringLiteral("Help"));
}

} // namespace
