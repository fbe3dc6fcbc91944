// The definition file (".oxs") and the XML export of a definition.
#include "connectionrecord.h"
#include "oxfileio.h"
#include "oxreaderror.h"
#include "shaderbuilderpaths.h"
#include "shaderbuilderutils.h"
#include "shaderstream.h"
#include "shaderxml.h"
#include "tparameterblock.h"
#include "trendertimeblock.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vdshaderdef.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <memory>

namespace {

// Goes first into each file written. Raising it goes together with a new version test in load or
// in the upgradeParameters overrides, as older files keep their number.
constexpr qint32 currentFileVersion = 8;
// A class code and the shortest block record: version, kind, three texts and the geometry.
constexpr qint32 minimumBlockBytes = 4 + 4 + 4 + 12 + 16;
// Four 32-bit indices: output block, output, input block, input.
constexpr qint32 connectionBytes = 16;

// These values are stored in the files, so existing codes must keep their meaning.
enum : qint32 { OtherBlockCode = 0, ParameterBlockCode = 1, RootBlockCode = 2, RenderTimeBlockCode = 3 };

// Has to match newPlaceholder: the code written here decides which class is created before the
// block reads its own data. The first matching class wins.
qint32 classCodeOf(const TShaderBlock* block)
{
    if (dynamic_cast<const TParameterBlock*>(block))
        return ParameterBlockCode;
    if (dynamic_cast<const TRootBlock*>(block))
        return RootBlockCode;
    if (dynamic_cast<const TRenderTimeBlock*>(block))
        return RenderTimeBlockCode;
    return OtherBlockCode;
}

// The arguments are mere fillers, since loadFromStream follows at once. An unknown code gives a
// plain TShaderBlock rather than an error.
TShaderBlock* newPlaceholder(qint32 classCode)
{
    switch (classCode) {
    case ParameterBlockCode:
        return new TParameterBlock(0, 0, BlockKind::None, QString());
    case RootBlockCode:
        return new TRootBlock(QString(), QString(), 0, 0, RootKind::None);
    case RenderTimeBlockCode:
        return new TRenderTimeBlock(QString(), 0, 0);
    default:
        return new TShaderBlock(QString(), 0, 0, BlockKind::None, QString(), false);
    }
}

// The blocks being read; deleted unless taken over.
struct PendingBlocks {
    TBlockList blocks;
    ~PendingBlocks() { deleteBlocks(blocks); }
};

[[noreturn]] void throwDamagedDefinition(QIODevice* device, const QString& reason)
{
    // The offset is where reading stopped, so it lies behind the damaged value, not at its start.
    throw OxReadError(reason).atOffset(device->pos());
}

QByteArray readThumbnail(QIODevice* device)
{
    const qint32 size = readInt32(device);
    // Checked before reading, so a damaged size can neither be negative nor ask for more than the
    // file still holds.
    if (size < 0 || size > device->bytesAvailable())
        throwDamagedDefinition(device, QStringLiteral("The thumbnail size is damaged (%1).").arg(size));
    return device->read(size);
}

// The member pointer selects inputs or outputs, so one function serves both ends of a connection.
// Indices come straight from the file, and one out of range gives nullptr instead of an access
// outside the list.
template <class Port>
Port* portAt(const TBlockList& blocks, qint32 blockIndex, qint32 portIndex, QList<Port*> TShaderBlock::*ports)
{
    if (blockIndex < 0 || blockIndex >= blocks.size())
        return nullptr;
    const QList<Port*>& list = blocks[blockIndex]->*ports;
    return portIndex >= 0 && portIndex < list.size() ? list[portIndex] : nullptr;
}

// Needs all blocks to be read already, since a connection may name any of them by its position in
// the list.
void readConnections(QIODevice* device, const TBlockList& blocks)
{
    // The record size lets the count be checked against the data before the loop trusts it.
    const qint32 count = readCount(device, connectionBytes);
    for (qint32 i = 0; i < count; ++i) {
        qint32 indices[4];
        for (qint32& index : indices)
            index = readInt32(device);
        TShaderOutput* output = portAt(blocks, indices[0], indices[1], &TShaderBlock::outputs);
        TShaderInput* input = portAt(blocks, indices[2], indices[3], &TShaderBlock::inputs);
        if (!output || !input)
            throwDamagedDefinition(device, QStringLiteral("A connection names a port that does not exist."));
        // An input holds one output. If the file lists the same input twice, the earlier link is
        // undone on the output's side too, and the last one counts.
        if (input->connectedOutput)
            input->connectedOutput->disconnectInput(input);
        output->connectInput(input);
    }
}

// Block and port indices of both ends; false when an end lies outside the blocks.
struct ConnectionIndices {
    int outputBlock, output, inputBlock, input;
};

// Turns the pointers of a record into positions. When it returns false, found may be partly filled
// and must not be used.
bool findConnection(const TBlockList& blocks, const ConnectionRecord& record, ConnectionIndices& found)
{
    found.outputBlock = blocks.indexOf(record.output->owner);
    found.inputBlock = blocks.indexOf(record.input->owner);
    if (found.outputBlock < 0 || found.inputBlock < 0)
        return false;
    found.output = record.output->owner->outputs.indexOf(record.output);
    found.input = record.input->owner->inputs.indexOf(record.input);
    return found.output >= 0 && found.input >= 0;
}

QString exportElementName(const TShaderBlock* block)
{
    switch (classCodeOf(block)) {
    case ParameterBlockCode:
        return QStringLiteral("ParameterBlock");
    case RootBlockCode:
        return QStringLiteral("RootBlock");
    case RenderTimeBlockCode:
        return QStringLiteral("RenderTimeBlock");
    default:
        return block->custom ? QStringLiteral("CustomBlock") : QStringLiteral("ShaderBlock");
    }
}

// The output's id in its block's element: function and macro blocks number
// their outputs after their inputs, with "Result" as 0.
int exportOutputId(const TShaderBlock* block, int outputIndex)
{
    // In a function with 3 inputs, the output at index 1 gets 1 + 1 + 3 = 5, unless it is
    // "Result"; in other kinds of block it gets 2.
    if (block->kind != BlockKind::Function && block->kind != BlockKind::Macro)
        return outputIndex + 1;
    if (block->outputs[outputIndex]->name == QLatin1String("Result"))
        return 0;
    return outputIndex + 1 + block->inputs.size();
}

} // namespace

bool VDShaderDef::load(qint32& version, const QString& fileName)
{
    // The old blocks go before the file is even opened, so a missing file also leaves the
    // definition empty, though its name and type stay.
    deleteBlocks(blocks);
    thumbnail.clear();
    forceDirectories(getCategoryPath());
    QString path = fileName;
    if (path.isEmpty())
        path = this->fileName.isEmpty() ? definitionFilePath(QStringLiteral(".oxs")) : this->fileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    try {
        // Handed back as soon as it is read, so the caller may see a version even when the load
        // fails later.
        version = readInt32(&file);
        const qint32 storedType = readInt32(&file);
        readString(&file); // the name comes from the file's base name
        qint32 storedLightType = lightType;
        // Fields are read only from the version that brought them in. A version 2 file has a light
        // type but goes straight on to the block count, while a version 1 file keeps the light
        // type the definition already had.
        if (version >= 2)
            storedLightType = readInt32(&file);
        QByteArray storedThumbnail;
        if (version >= 3)
            storedThumbnail = readThumbnail(&file);
        const QString storedName = OxFileIO::getBaseFileName(path);
        PendingBlocks read;
        const qint32 count = readCount(&file, minimumBlockBytes);
        for (qint32 i = 0; i < count; ++i) {
            // The block joins the list before it reads its data, so PendingBlocks also deletes one
            // that fails halfway.
            read.blocks.append(newPlaceholder(readInt32(&file)));
            read.blocks.last()->loadFromStream(&file);
        }
        readConnections(&file, read.blocks);

        // Members change only from here on, once everything that can throw on damaged data is
        // done. A stored type of 0 counts as Surface.
        type = storedType == 0 ? Surface : storedType;
        name = storedName;
        lightType = storedLightType;
        thumbnail = storedThumbnail;
        blocks = read.blocks;
        // Ownership has passed to the definition; without this the destructor of read would delete
        // the blocks just taken over.
        read.blocks.clear();
        // The roots follow the name taken from the file, so a file copied under another name still
        // gives matching root names.
        for (TShaderBlock* block : qAsConst(blocks))
            if (auto* root = dynamic_cast<TRootBlock*>(block))
                nameRootBlock(root);
        return true;
    } catch (const OxReadError&) {
        return false;
    }
}

bool VDShaderDef::save()
{
    forceDirectories(getCategoryPath());
    // Unbuffered: a save file does not count a flush that fails at commit.
    QSaveFile file(definitionFilePath(QStringLiteral(".oxs")));
    // The name is tested up front because writeTo gets no result from writing it; blocks report
    // their own failures.
    if (!fitsStream(name) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (!writeTo(&file)) {
        file.cancelWriting();
        return false;
    }
    // The old file is replaced only here, so an error on the way leaves it untouched.
    return file.commit();
}

// The order of the fields is the order load reads them in, and both have to change together.
bool VDShaderDef::writeTo(QIODevice* device)
{
    writeInt32(currentFileVersion, device);
    writeInt32(type, device);
    writeBlockText(device, name);
    writeInt32(lightType, device);
    writeInt32(thumbnail.size(), device);
    device->write(thumbnail);
    writeInt32(blocks.size(), device);
    // Blocks only note their connections while being saved. These are written last, when each
    // block has its position in the file.
    QList<ConnectionRecord> records;
    for (TShaderBlock* block : qAsConst(blocks)) {
        writeInt32(classCodeOf(block), device);
        if (!block->saveToStream(device, &records))
            return false;
    }
    // A connection to a block outside the definition is left out.
    QList<ConnectionIndices> written;
    for (const ConnectionRecord& record : qAsConst(records))
        if (ConnectionIndices indices; findConnection(blocks, record, indices))
            written.append(indices);
    // The count covers only the connections that were kept, which is why they are filtered into a
    // list first. Output 0 of block 2 feeding input 1 of block 0 is written as 2, 0, 0, 1.
    writeInt32(written.size(), device);
    for (const ConnectionIndices& indices : qAsConst(written))
        for (int index : {indices.outputBlock, indices.output, indices.inputBlock, indices.input})
            writeInt32(index, device);
    return true;
}

bool VDShaderDef::exportXml()
{
    forceDirectories(getCategoryPath());
    QByteArray document;
    QXmlStreamWriter writer(&document);
    startShaderBuilderDocument(writer, QStringLiteral("ShaderDefinition"));
    // Attributes have to be written before the first child element, while the start tag is still
    // open.
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    writer.writeAttribute(QStringLiteral("caption"), name);
    QList<ConnectionRecord> records;
    for (int i = 0; i < blocks.size(); ++i) {
        writer.writeStartElement(exportElementName(blocks[i]));
        // Ids count from 1 here, unlike the indices in the definition file; the connections below
        // add 1 to match.
        writer.writeAttribute(QStringLiteral("id"), QString::number(i + 1));
        blocks[i]->writeXmlHeader(writer, &records);
        writer.writeEndElement();
    }
    // A connection with an end outside the definition is left out.
    QList<ConnectionIndices> connections;
    for (const ConnectionRecord& record : qAsConst(records))
        if (ConnectionIndices indices; findConnection(blocks, record, indices))
            connections.append(indices);
    writer.writeStartElement(QStringLiteral("Connections"));
    writer.writeAttribute(QStringLiteral("count"), QString::number(connections.size()));
    for (const ConnectionIndices& indices : qAsConst(connections)) {
        writer.writeEmptyElement(QStringLiteral("Connect"));
        // "block_in" and "param_in" are the receiving end, the block whose input is fed.
        writer.writeAttribute(QStringLiteral("block_in"), QString::number(indices.inputBlock + 1));
        writer.writeAttribute(QStringLiteral("param_in"), QString::number(indices.input + 1));
        writer.writeAttribute(QStringLiteral("block_out"), QString::number(indices.outputBlock + 1));
        writer.writeAttribute(QStringLiteral("param_out"),
                              QString::number(exportOutputId(blocks[indices.outputBlock], indices.output)));
    }
    // Closes Connections; the two calls after it close the elements opened by
    // startShaderBuilderDocument.
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    // Written whole or not at all, so a full disk keeps an older export.
    return writeWholeFile(definitionFilePath(QStringLiteral(".kyx")), document);
}
