/*
 * Checks the binary form in which shader blocks are saved: numbers as four little-endian bytes,
 * texts as a length and Latin-1 bytes. blockStreamSample builds a block, blockStreamRecord turns a
 * block into bytes and blockStreamLoad reads bytes into another block, so a test can compare the
 * two or damage the bytes in between. Damage makes the load throw OxReadError, while a text over
 * the limit makes the save return false. Root blocks put a version, a kind and a caption before
 * the plain block record, and the load brings older versions up to date.
 */
#include "connectionrecord.h"
#include "int32bytes.h"
#include "oxreaderror.h"
#include "shaderstream.h"
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

// A text as the stream stores it: "ab" becomes 02 00 00 00 61 62.
QByteArray blockStreamText(const QByteArray& bytes)
{
    return oxtest::int32Bytes(bytes.size()) + bytes;
}

// A block with every stored field set to a value of its own.
std::unique_ptr<TShaderBlock> blockStreamSample()
{
    auto block =
        std::make_unique<TShaderBlock>(QStringLiteral("Sample"), 12, -7, BlockKind::Macro, QStringLiteral("(%1% * %2%)"), true);
    block->description = QStringLiteral("Scales a colour");
    // The literal is split because a hex escape takes in all the hex digits that follow it, so the
    // 1 would become part of the character.
    block->initializeCode = QStringLiteral("float \xa7"
                                           "1\xa7 = 2;");
    block->macroCount = 3;
    block->requiredBlocks = QStringLiteral("helper other");
    block->annotation = QStringLiteral("note");
    block->globalCode = QStringLiteral("#define X");
    block->passes = PassFlag::Shadow | PassFlag::Bake;
    TShaderInput* color = block->addInput(QStringLiteral("Color"), RslType::Color, PortFlag::Required | PortFlag::MacroVariable);
    color->defaultValue = QStringLiteral("color( 1, 1, 1 )");
    color->constant = QStringLiteral("color( 0.5 )");
    color->label = QStringLiteral("Base colour");
    color->propertyClass = PropertyClass::Enum;
    block->addInput(QStringLiteral("k"), RslType::Float, 0);
    TShaderOutput* result =
        block->addOutput(MappingMode::MustMap, QStringLiteral("Result"), RslType::Color, 0, QStringLiteral("map"));
    result->range = QStringLiteral("0;1");
    result->group = QStringLiteral("Shading");
    result->values = QStringLiteral("a;b");
    result->variable = QStringLiteral("\xa7"
                                      "1\xa7");
    result->flags = PortFlag::Mapped | PortFlag::Hidden;
    result->mappingMode = MappingMode::Mapped;
    // After the ports, which size the block anew.
    block->width = 90;
    block->height = 40;
    return block;
}

QByteArray blockStreamRecord(TShaderBlock& block)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(block.saveToStream(&buffer));
    return buffer.data();
}

void blockStreamLoad(TShaderBlock& block, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    block.loadFromStream(&buffer);
}

void expectSamePorts(const TShaderInOutBase* read, const TShaderInOutBase* written)
{
    EXPECT_NE(read, written);
    EXPECT_EQ(read->name, written->name);
    EXPECT_EQ(read->type, written->type);
    EXPECT_EQ(read->flags, written->flags);
    EXPECT_EQ(read->variable, written->variable);
    EXPECT_EQ(read->defaultValue, written->defaultValue);
    EXPECT_EQ(read->label, written->label);
    EXPECT_EQ(read->propertyClass, written->propertyClass);
    EXPECT_EQ(read->mappingMode, written->mappingMode);
    EXPECT_EQ(read->mapVariable, written->mapVariable);
}

TEST(BlockStream, primitivesAreLittleEndianAndTextsAreLengthAndLatin1Bytes)
{
    EXPECT_EQ(oxtest::int32Bytes(0x01020304), QByteArray("\x04\x03\x02\x01", 4));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeBlockText(&buffer, QString()));
    ASSERT_TRUE(writeString(&buffer, QByteArray()));
    ASSERT_TRUE(writeBlockText(&buffer, QStringLiteral("\xa7x\xa7")));
    // Four zero bytes for the null text from writeBlockText, -1 for the null array from
    // writeString, then length 3 and three bytes: 4 + 4 + 7 = 15. The size is given because the
    // literal holds zero bytes.
    EXPECT_EQ(buffer.data(), QByteArray("\0\0\0\0\xff\xff\xff\xff\x03\0\0\0\xa7x\xa7", 15));

    // A length of -1 gives a null string and 0 an empty one. A zero byte ends the text, so the
    // five bytes of the third entry read as "ab", yet all five are consumed.
    const struct {
        QByteArray stored;
        QString read;
    } texts[] = {
        {oxtest::int32Bytes(-1), QString()},
        {blockStreamText(""), QStringLiteral("")},
        {blockStreamText(QByteArray("ab\0cd", 5)), QStringLiteral("ab")},
        {blockStreamText("\xa7"
                         "1\xa7"),
         QStringLiteral("\xa7"
                        "1\xa7")},
    };
    for (const auto& text : texts) {
        QBuffer input;
        input.setData(text.stored);
        input.open(QIODevice::ReadOnly);
        const QString read = readString(&input);
        EXPECT_EQ(read, text.read);
        // A null and an empty QString compare equal, so null is checked by itself.
        EXPECT_EQ(read.isNull(), text.read.isNull());
        EXPECT_TRUE(input.atEnd());
    }
}

TEST(BlockStream, textsUpTo65536BytesGoBothWaysAndLongerOnesNeither)
{
    const QByteArray longest(maxStreamTextBytes, 'x');
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    EXPECT_TRUE(writeString(&buffer, longest));
    EXPECT_FALSE(writeString(&buffer, longest + 'x'));
    // The refused text has added nothing, not even its length: 4 + 65536 = 65540 bytes.
    EXPECT_EQ(buffer.size(), 4 + maxStreamTextBytes);
    buffer.seek(0);
    EXPECT_EQ(readString(&buffer).size(), maxStreamTextBytes);

    // Stored lengths a writer never gives are damage, not an empty text.
    const QByteArray damaged[] = {blockStreamText(longest + 'x'), oxtest::int32Bytes(-2), oxtest::int32Bytes(5) + "abc",
                                  QByteArray("\x01\x00", 2)};
    for (const QByteArray& bytes : damaged) {
        QBuffer input;
        input.setData(bytes);
        input.open(QIODevice::ReadOnly);
        EXPECT_THROW(readString(&input), OxReadError);
    }
}

TEST(BlockStream, aBlockReadsBackWithEqualFieldsAndNewUnconnectedPorts)
{
    std::unique_ptr<TShaderBlock> written = blockStreamSample();
    // Gives the output a connection, to show that the save reports it in the list and that it does
    // not come back with the block.
    TShaderBlock feeder(QStringLiteral("Feeder"), 0, 0, BlockKind::Function, QString(), false);
    written->outputs[0]->connectInput(feeder.addInput(QStringLiteral("in"), RslType::Color, 0));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QList<ConnectionRecord> connections;
    ASSERT_TRUE(written->saveToStream(&buffer, &connections));
    ASSERT_EQ(connections.size(), 1);
    EXPECT_EQ(connections[0].output, written->outputs[0]);
    EXPECT_EQ(connections[0].input, feeder.inputs[0]);

    TShaderBlock read(QString(), 0, 0, BlockKind::None, QString(), false);
    blockStreamLoad(read, buffer.data());
    EXPECT_EQ(read.kind, written->kind);
    EXPECT_EQ(read.name, written->name);
    EXPECT_EQ(read.description, written->description);
    EXPECT_EQ(read.evaluateCode, written->evaluateCode);
    EXPECT_EQ(QList<qint32>({read.x, read.y, read.width, read.height}), QList<qint32>({12, -7, 90, 40}));
    EXPECT_EQ(read.initializeCode, written->initializeCode);
    EXPECT_EQ(read.macroCount, 3);
    EXPECT_EQ(read.requiredBlocks, written->requiredBlocks);
    EXPECT_EQ(read.annotation, written->annotation);
    EXPECT_EQ(read.globalCode, written->globalCode);
    EXPECT_EQ(read.passes, written->passes);
    // The sample was built with true as its last argument; loading leaves the false that this
    // block was built with.
    EXPECT_FALSE(read.custom);
    ASSERT_EQ(read.inputs.size(), 2);
    ASSERT_EQ(read.outputs.size(), 1);
    for (int i = 0; i < 2; ++i) {
        expectSamePorts(read.inputs[i], written->inputs[i]);
        EXPECT_EQ(read.inputs[i]->constant, written->inputs[i]->constant);
        EXPECT_EQ(read.inputs[i]->owner, &read);
    }
    expectSamePorts(read.outputs[0], written->outputs[0]);
    EXPECT_EQ(read.outputs[0]->mappingMode, MappingMode::Mapped);
    EXPECT_EQ(read.outputs[0]->range, QStringLiteral("0;1"));
    EXPECT_EQ(read.outputs[0]->group, QStringLiteral("Shading"));
    EXPECT_EQ(read.outputs[0]->values, QStringLiteral("a;b"));
    EXPECT_TRUE(read.outputs[0]->connectedInputs.isEmpty());
}

// One record is loaded into both types of block, so the new name comes from TParameterBlock, not
// from the bytes. The stored name must match as a whole: Parameters2 stays as it is.
TEST(BlockStream, onlyAParameterBlockTurnsParametersIntoUserParameters)
{
    TShaderBlock plain(QStringLiteral("Parameters"), 0, 0, BlockKind::Variable, QString(), false);
    const QByteArray record = blockStreamRecord(plain);
    TParameterBlock parameters(0, 0, BlockKind::Variable, QString());
    blockStreamLoad(parameters, record);
    EXPECT_EQ(parameters.name, QStringLiteral("User Parameters"));
    TShaderBlock other(QString(), 0, 0, BlockKind::None, QString(), false);
    blockStreamLoad(other, record);
    EXPECT_EQ(other.name, QStringLiteral("Parameters"));
    plain.name = QStringLiteral("Parameters2");
    blockStreamLoad(parameters, blockStreamRecord(plain));
    EXPECT_EQ(parameters.name, QStringLiteral("Parameters2"));
}

TEST(BlockStream, aTextOverTheLimitIsRefusedBeforeAnythingIsWritten)
{
    std::unique_ptr<TShaderBlock> block = blockStreamSample();
    // The long text sits in the last port, so a save that checked each text only as it came to it
    // would already have written the fields before it.
    block->outputs[0]->mapVariable = QString(maxStreamTextBytes + 1, QLatin1Char('m'));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(block->saveToStream(&buffer));
    EXPECT_EQ(buffer.size(), 0);
    // One character less is exactly the limit, and the same block can be saved.
    block->outputs[0]->mapVariable.chop(1);
    EXPECT_TRUE(block->saveToStream(&buffer));
}

TEST(BlockStream, aDamagedRecordLeavesTheBlockAsItWas)
{
    std::unique_ptr<TShaderBlock> sample = blockStreamSample();
    const QByteArray record = blockStreamRecord(*sample);
    // A record without ports ends with the input count, the output count and the passes.
    qDeleteAll(std::exchange(sample->inputs, {}));
    // std::exchange empties the list before the ports are deleted, so the block never holds a
    // deleted port.
    qDeleteAll(std::exchange(sample->outputs, {}));
    // Three four-byte numbers make 12 bytes, so the input count starts 12 before the end. The
    // fields in front of it do not depend on the ports, so the offset holds for the full record
    // too; the next line confirms it by finding the sample's two inputs there.
    const int inputCountAt = blockStreamRecord(*sample).size() - 12;
    ASSERT_EQ(record.mid(inputCountAt, 4), oxtest::int32Bytes(2));
    const auto patched = [&](int offset, qint32 value) {
        return record.left(offset) + oxtest::int32Bytes(value) + record.mid(offset + 4);
    };
    // Input counts that are huge or negative, then sizes above the text limit at offset 8. The
    // last record lacks one byte of the passes, its final field, so the load fails after it has
    // read the ports and must still have changed nothing.
    const QByteArray damaged[] = {patched(inputCountAt, 0x7fffffff), patched(inputCountAt, -1),
                                  patched(8, maxStreamTextBytes + 1), patched(8, 0x7ffffff0), record.left(record.size() - 1)};
    for (const QByteArray& bytes : damaged) {
        TShaderBlock block(QStringLiteral("Kept"), 1, 2, BlockKind::Function, QStringLiteral("kept"), false);
        block.addInput(QStringLiteral("a"), RslType::Float, 0);
        block.initializeCode = QStringLiteral("init");
        EXPECT_THROW(blockStreamLoad(block, bytes), OxReadError);
        EXPECT_EQ(block.name, QStringLiteral("Kept"));
        EXPECT_EQ(block.initializeCode, QStringLiteral("init"));
        ASSERT_EQ(block.inputs.size(), 1);
        EXPECT_EQ(block.inputs[0]->name, QStringLiteral("a"));
    }
    // Every cut of the record is damage.
    for (int size = 0; size < record.size(); ++size) {
        TShaderBlock block(QString(), 0, 0, BlockKind::None, QString(), false);
        // Size 0 is included: an empty stream is damage too.
        EXPECT_THROW(blockStreamLoad(block, record.left(size)), OxReadError) << size;
    }
}

TEST(BlockStream, oldRootRecordsAreBroughtUpToDate)
{
    // For versions below 3, passes lists only what the load adds to the stored Bake. helpSet tells
    // whether the load fills in the kind's own description.
    struct Case {
        qint32 rootVersion;
        qint32 rootKind;
        QStringList inputs;
        qint32 passes;
        bool helpSet;
    };
    // Records below version 2 lack RenderTime Script and those below 4 lack alpha, which has to go
    // in before RenderTime Script, not at the end. From version 3 on the stored passes stay as
    // they are. The empty description is filled in below version 4, but stays empty for
    // ShadowPassSub.
    const Case cases[] = {
        {1, RootKind::Surface, {"Ci", "Oi", "RenderTime Script"}, PassFlag::Beauty, true},
        {2, RootKind::Displacement, {"P", "N", "RenderTime Script"}, PassFlag::Shadow | PassFlag::Beauty, true},
        {3, RootKind::Imager, {"Ci", "Oi", "alpha", "RenderTime Script"}, PassFlag::Bake, true},
        {3, RootKind::ShadowPassSub, {"RenderTime Script"}, PassFlag::Bake, false},
        {4, RootKind::Surface, {"Ci", "Oi", "RenderTime Script"}, PassFlag::Bake, false},
    };
    for (const Case& c : cases) {
        // The stored block: the kind's inputs without the ones later versions
        // add, passes Bake, and no help text.
        TShaderBlock stored(QStringLiteral("root"), 0, 0, BlockKind::Root, QString(), false);
        const TRootBlock model(QString(), QString(), 0, 0, c.rootKind);
        // Version 1 leaves out RenderTime Script, so Surface is stored with Ci and Oi alone;
        // version 3 keeps it but leaves alpha out of Imager.
        for (const TShaderInput* input : model.inputs)
            if ((c.rootVersion >= 2 || input->name != QLatin1String("RenderTime Script")) &&
                (c.rootVersion >= 4 || input->name != QLatin1String("alpha")))
                stored.addInput(input->name, input->type, input->flags);
        stored.passes = PassFlag::Bake;
        const QByteArray record = oxtest::int32Bytes(c.rootVersion) + oxtest::int32Bytes(c.rootKind) +
                                  blockStreamText("Caption") + blockStreamRecord(stored);

        // Starts without a kind or a caption, so both can only come from the record.
        TRootBlock root(QString(), QString(), 0, 0, RootKind::None);
        blockStreamLoad(root, record);
        QStringList names;
        for (const TShaderInput* input : root.inputs)
            names.append(input->name);
        EXPECT_EQ(names, c.inputs) << c.rootVersion << " " << c.rootKind;
        EXPECT_EQ(root.rootKind, c.rootKind);
        EXPECT_EQ(root.caption, QStringLiteral("Caption"));
        // Version 1 of Surface, for example, must end up with Beauty from the table and the stored
        // Bake.
        EXPECT_EQ(root.passes, c.passes | (c.rootVersion < 3 ? PassFlag::Bake : 0));
        EXPECT_EQ(root.description, c.helpSet ? model.description : QString());
    }
}

TEST(BlockStream, aRootBlockWritesItsPrefixInVersionFourAndReadsBackUnchanged)
{
    TRootBlock written(QStringLiteral("My surface"), QStringLiteral("surface"), 5, 6, RootKind::Surface);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(written.saveToStream(&buffer));
    EXPECT_EQ(buffer.data().left(8), oxtest::int32Bytes(4) + oxtest::int32Bytes(RootKind::Surface));
    TRootBlock read(QString(), QString(), 0, 0, RootKind::None);
    blockStreamLoad(read, buffer.data());
    EXPECT_EQ(read.caption, written.caption);
    EXPECT_EQ(read.inputs.size(), written.inputs.size());
    // A version 4 record is not brought up to date, so the description and passes compared here
    // come from the record itself.
    EXPECT_EQ(read.description, written.description);
    EXPECT_EQ(read.passes, written.passes);
}

} // namespace
