// The block record of the binary files: written as version 10, read in
// versions 1 to 10, a field missing from an older version keeping the value
// the block had.
#include "connectionrecord.h"
#include "shaderstream.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderoutput.h"

#include <memory>
#include <vector>

namespace {

constexpr qint32 currentRecordVersion = 10;
// The shortest port records: two int32 and four (input) or three (output) texts.
constexpr qint32 minimumInputBytes = 24;
constexpr qint32 minimumOutputBytes = 20;

// The field is passed in already holding its fallback. When the record is older than fromVersion,
// nothing is read and the stream position does not move, so these calls must stand in exactly the
// order in which saveToStream writes the fields.
void readTextFrom(QIODevice* device, qint32 version, qint32 fromVersion, QString& field)
{
    if (version >= fromVersion)
        field = readString(device);
}

void readInt32From(QIODevice* device, qint32 version, qint32 fromVersion, qint32& field)
{
    if (version >= fromVersion)
        field = readInt32(device);
}

// Label and property class joined the record in version 8. For older records they stay as the
// constructor left them; the base constructor takes the label from the name and the class from the
// type, so a version 7 float input named Kd is labelled Kd and has the Float class.
std::unique_ptr<TShaderInput> readInput(QIODevice* device, qint32 version, TShaderBlock* owner)
{
    const qint32 type = readInt32(device);
    // Flags travel as a signed int32 and are cast back here. The bit pattern survives both ways,
    // so a flag in the top bit, stored as a negative number, returns unchanged.
    const auto flags = quint32(readInt32(device));
    const QString name = readString(device);
    auto input = std::make_unique<TShaderInput>(owner, name, type, flags);
    input->variable = readString(device);
    input->defaultValue = readString(device);
    input->constant = readString(device);
    readTextFrom(device, version, 8, input->label);
    readInt32From(device, version, 8, input->propertyClass);
    return input;
}

// The fields arrived in three steps: range and group in version 2, label, property class and
// values in version 8, the mapping pair in version 9. A version 1 output ends after its default
// value, which is the 20-byte minimum: two int32 and three empty texts of four bytes each.
std::unique_ptr<TShaderOutput> readOutput(QIODevice* device, qint32 version, TShaderBlock* owner)
{
    const qint32 type = readInt32(device);
    const auto flags = quint32(readInt32(device));
    const QString name = readString(device);
    auto output = std::make_unique<TShaderOutput>(owner, name, type, flags, 0, QString());
    // Taken as stored: the constructor would fold a stored mapping mode 3 into the flags.
    output->flags = flags;
    output->variable = readString(device);
    output->defaultValue = readString(device);
    readTextFrom(device, version, 2, output->range);
    readTextFrom(device, version, 2, output->group);
    readTextFrom(device, version, 8, output->label);
    readInt32From(device, version, 8, output->propertyClass);
    readTextFrom(device, version, 8, output->values);
    readTextFrom(device, version, 9, output->mapVariable);
    readInt32From(device, version, 9, output->mappingMode);
    return output;
}

// Covers the texts that are written for both kinds of port. The base class also holds mapVariable,
// but only outputs write it, so recordTextsFit checks it there.
bool portTextsFit(const TShaderInOutBase* port)
{
    return fitsStream(port->name) && fitsStream(port->variable) && fitsStream(port->defaultValue) && fitsStream(port->label);
}

} // namespace

// The stored version is clamped, not rejected: 0 is read as version 1 and 12 with the version 10
// layout. All reading goes into locals, and the members change only after the last read.
void TShaderBlock::loadFromStream(QIODevice* device)
{
    // Read whole before anything is replaced, so that damage leaves the block as it was.
    const qint32 version = qBound(1, readInt32(device), currentRecordVersion);
    const qint32 storedKind = readInt32(device);
    const QString storedName = readString(device);
    const QString storedDescription = readString(device);
    const QString storedEvaluateCode = readString(device);
    qint32 geometry[4];
    for (qint32& value : geometry)
        value = readInt32(device);
    // This text and the macro count start from empty and 0, not from the block's present values. A
    // version 2 record therefore clears the initialize code, and a version 3 record resets
    // macroCount to 0.
    QString storedInitializeCode;
    readTextFrom(device, version, 3, storedInitializeCode);
    qint32 storedMacroCount = 0;
    readInt32From(device, version, 4, storedMacroCount);
    // From here on the locals start from the block's own values, so a version 4 record leaves the
    // required blocks, annotation and global code as they were.
    QString storedRequiredBlocks = requiredBlocks;
    readTextFrom(device, version, 5, storedRequiredBlocks);
    QString storedAnnotation = annotation;
    readTextFrom(device, version, 6, storedAnnotation);
    QString storedGlobalCode = globalCode;
    readTextFrom(device, version, 7, storedGlobalCode);
    // The vector owns the new ports until the block takes them. If a read throws halfway, the
    // ports already built are freed with it and the block's own lists stay untouched.
    std::vector<std::unique_ptr<TShaderInput>> storedInputs(size_t(readCount(device, minimumInputBytes)));
    for (auto& input : storedInputs)
        input = readInput(device, version, this);
    std::vector<std::unique_ptr<TShaderOutput>> storedOutputs(size_t(readCount(device, minimumOutputBytes)));
    for (auto& output : storedOutputs)
        output = readOutput(device, version, this);
    // Passes came last, in version 10, and so stand after the ports and not beside the other block
    // fields.
    qint32 storedPasses = passes;
    readInt32From(device, version, 10, storedPasses);

    // No stream access follows this point. The old ports must go before the new ones are appended
    // to the same lists.
    clearPorts();
    kind = storedKind;
    name = storedName;
    description = storedDescription;
    evaluateCode = storedEvaluateCode;
    x = geometry[0];
    y = geometry[1];
    width = geometry[2];
    height = geometry[3];
    initializeCode = storedInitializeCode;
    macroCount = storedMacroCount;
    requiredBlocks = storedRequiredBlocks;
    annotation = storedAnnotation;
    globalCode = storedGlobalCode;
    // Ownership moves from the unique_ptr to the block's list of plain pointers, in stored order.
    for (auto& input : storedInputs)
        inputs.append(input.release());
    for (auto& output : storedOutputs)
        outputs.append(output.release());
    passes = storedPasses;
    sizeStale = true;
}

// Checks each text that saveToStream writes, for the block and its ports. A text field added to
// the record has to be added here too, or it would be written without this check.
bool TShaderBlock::recordTextsFit() const
{
    for (const QString* text : {&name, &description, &evaluateCode, &initializeCode, &requiredBlocks, &annotation, &globalCode})
        if (!fitsStream(*text))
            return false;
    for (const TShaderInput* input : inputs)
        if (!portTextsFit(input) || !fitsStream(input->constant))
            return false;
    for (const TShaderOutput* output : outputs)
        if (!portTextsFit(output) || !fitsStream(output->range) || !fitsStream(output->group) || !fitsStream(output->values) ||
            !fitsStream(output->mapVariable))
            return false;
    return true;
}

// The check runs before the first byte, so a false result leaves both the device and the
// connections list unchanged. Every field is then written without conditions, since the record is
// always of the current version. Any change in order or content needs the matching change in
// loadFromStream, readInput or readOutput, and a new field also needs a higher version number.
bool TShaderBlock::saveToStream(QIODevice* device, QList<ConnectionRecord>* connections)
{
    if (!recordTextsFit())
        return false;
    writeInt32(currentRecordVersion, device);
    writeInt32(kind, device);
    for (const QString* text : {&name, &description, &evaluateCode})
        writeBlockText(device, *text);
    for (qint32 value : {x, y, width, height})
        writeInt32(value, device);
    writeBlockText(device, initializeCode);
    writeInt32(macroCount, device);
    for (const QString* text : {&requiredBlocks, &annotation, &globalCode})
        writeBlockText(device, *text);
    writeInt32(inputs.size(), device);
    for (const TShaderInput* input : inputs) {
        writeInt32(input->type, device);
        writeInt32(qint32(input->flags), device);
        for (const QString* text : {&input->name, &input->variable, &input->defaultValue, &input->constant, &input->label})
            writeBlockText(device, *text);
        writeInt32(input->propertyClass, device);
    }
    writeInt32(outputs.size(), device);
    for (const TShaderOutput* output : outputs) {
        writeInt32(output->type, device);
        writeInt32(qint32(output->flags), device);
        for (const QString* text :
             {&output->name, &output->variable, &output->defaultValue, &output->range, &output->group, &output->label})
            writeBlockText(device, *text);
        // The class stands between the label and the values because readOutput takes it there;
        // grouping it with the other numbers would shift every later field.
        writeInt32(output->propertyClass, device);
        writeBlockText(device, output->values);
        writeBlockText(device, output->mapVariable);
        writeInt32(output->mappingMode, device);
    }
    writeInt32(passes, device);
    // Connections are not part of the block's record. They are handed to the caller as output and
    // input pairs, and a null list means they are not wanted.
    collectConnections(connections);
    return true;
}
