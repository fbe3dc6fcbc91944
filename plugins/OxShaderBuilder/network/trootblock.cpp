/*
 * Sets up, stores and exports the root blocks, each of which stands for one shader. A table
 * indexed by root kind supplies the name, passes, help text and standard inputs, and serves the
 * constructor, the upgrade of old records and the XML export alike. Saving puts a versioned prefix
 * before the base record, and loading reads the two in the same order and then applies the upgrade
 * steps in rising order. The render-time script input comes after the standard ones, a position
 * the upgrade also keeps.
 */
#include "trootblock.h"
#include "shaderxml.h"

#include "shaderstream.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"

#include <QXmlStreamWriter>

namespace {

struct StandardInput {
    const char* name;
    qint32 type;
    quint32 flags;
};

constexpr quint32 requiredGlobal = PortFlag::Required | PortFlag::GlobalVariable;
// Written by saveToStream. Each upgrade step in loadFromStream applies to records with a smaller
// number, so a record of version 4 passes through none of them.
constexpr qint32 currentRootVersion = 4;
const char* const renderTimeScriptName = "RenderTime Script";
constexpr quint32 renderTimeScriptFlags = PortFlag::MacroVariable | 0x20 | PortFlag::Fixed;

// One row of the table: passes is a mask of PassFlag bits, and help becomes the block's
// description.
struct RootKindEntry {
    const char* name;
    qint32 passes;
    const char* help;
    QList<StandardInput> inputs;
};

const QList<StandardInput> volumeInputs = {{"Ci", RslType::Color, requiredGlobal},
                                           {"Oi", RslType::Color, PortFlag::GlobalVariable}};
const QList<StandardInput> displacementInputs = {{"P", RslType::Point, PortFlag::GlobalVariable},
                                                 {"N", RslType::Normal, PortFlag::GlobalVariable}};
// The doubled backslash puts a backslash and the letter n into the text, not a line break.
const char* const volumeHelp = "Ci = Attenuated ray color.\\nOi = Attenuated ray opacity.";
const char* const displacementHelp = "P = Displaced surface position.\\nN = Displaced surface shading normal.";
constexpr qint32 shadowAndBeauty = PassFlag::Shadow | PassFlag::Beauty;

const RootKindEntry& rootKindEntry(qint32 rootKind)
{
    // Rows are found by position, so their order must follow the RootKind values; a new kind needs
    // its row at the matching place.
    static const RootKindEntry entries[RootKind::Count] = {
        {"None", 0, "", {}},
        {"Surface", PassFlag::Beauty, "Ci = Incident ray color.\\nOi = Incident ray opacity.", volumeInputs},
        {"Light",
         PassFlag::Beauty,
         "Ci = Outgoing light ray color.\\nOi = Outgoing light ray opacity.",
         {{"Cl", RslType::Color, requiredGlobal}, {"Ol", RslType::Color, PortFlag::GlobalVariable}}},
        {"Displacement", shadowAndBeauty, displacementHelp, displacementInputs},
        {"Volume", PassFlag::Beauty, volumeHelp, volumeInputs},
        {"AtmosphereSub", PassFlag::Beauty, volumeHelp, volumeInputs},
        {"InteriorSub", PassFlag::Beauty, volumeHelp, volumeInputs},
        {"ExteriorSub", PassFlag::Beauty, volumeHelp, volumeInputs},
        {"DisplacementSub", shadowAndBeauty, displacementHelp, displacementInputs},
        {"ShadowPassSub", 0, "", {}},
        {"Imager",
         PassFlag::Beauty,
         "Ci = Output pixel color.\\nOi = Output pixel opacity.\\nalpha = Output pixel coverage.",
         {{"Ci", RslType::Color, requiredGlobal},
          {"Oi", RslType::Color, PortFlag::GlobalVariable},
          {"alpha", RslType::Float, PortFlag::GlobalVariable}}}};
    // A kind outside the table falls back to the row "None", so callers may pass a number just
    // read from a record.
    return entries[rootKind >= 0 && rootKind < RootKind::Count ? rootKind : RootKind::None];
}

// The keyword becomes the block's evaluateCode, with which generateShader begins the shader's
// head; an unknown kind gives an empty one.
QString keywordOf(qint32 rootKind)
{
    return rootKind >= 0 && rootKind < RootKind::Count ? QLatin1String(rootKindKeywords[rootKind]) : QString();
}

} // namespace

TRootBlock::TRootBlock(const QString& caption, const QString& name, qint32 x, qint32 y, qint32 rootKind)
    : TShaderBlock(name, x, y, BlockKind::Root, keywordOf(rootKind), false), rootKind(rootKind), caption(caption)
{
    const RootKindEntry& entry = rootKindEntry(rootKind);
    for (const StandardInput& input : entry.inputs)
        addInput(QLatin1String(input.name), input.type, input.flags);
    passes = entry.passes;
    description = QLatin1String(entry.help);
    addInput(QLatin1String(renderTimeScriptName), RslType::Variable, renderTimeScriptFlags);
}

void TRootBlock::loadFromStream(QIODevice* device)
{
    // The prefix comes before the block record, so it is read first and held in locals until the
    // base load is done.
    const qint32 rootVersion = readInt32(device);
    const qint32 storedRootKind = readInt32(device);
    const QString storedCaption = readString(device);
    TShaderBlock::loadFromStream(device);
    // The kind must be set before the steps below, which look up the table with it.
    rootKind = storedRootKind;
    caption = storedCaption;
    // The steps build on each other: a version 1 record runs through all three, and the script
    // input added here is the one before which an imager's "alpha" is placed later.
    if (rootVersion < 2)
        addInput(QLatin1String(renderTimeScriptName), RslType::Variable, renderTimeScriptFlags);
    if (rootVersion < 3)
        passes |= rootKindEntry(rootKind).passes;
    if (rootVersion < 4)
        upgradeDescription();
}

void TRootBlock::upgradeDescription()
{
    if (rootKind == RootKind::Imager) {
        TShaderInput* alpha = addInput(QStringLiteral("alpha"), RslType::Float, PortFlag::GlobalVariable);
        // addInput has put "alpha" at the end; it is taken out of the list, not deleted, and goes
        // back in before the script input. Ci, Oi, script thus becomes Ci, Oi, alpha, script, as
        // the constructor orders them.
        inputs.removeLast();
        int index = inputs.size() - 1;
        for (int i = 0; i < inputs.size(); ++i)
            if (inputs[i]->name == QLatin1String(renderTimeScriptName)) {
                index = i;
                break;
            }
        // On an empty list the index would be -1, which qMax raises to 0.
        inputs.insert(qMax(index, 0), alpha);
    }
    // None and ShadowPassSub have no help text in the table, so their description stays as it was
    // read.
    if (rootKind >= RootKind::Surface && rootKind <= RootKind::Imager && rootKind != RootKind::ShadowPassSub)
        description = QLatin1String(rootKindEntry(rootKind).help);
}

bool TRootBlock::saveToStream(QIODevice* device, QList<ConnectionRecord>* connections)
{
    // The texts are checked before the first write, so a refusal here leaves nothing in the
    // device.
    if (!fitsStream(caption) || !recordTextsFit())
        return false;
    writeInt32(currentRootVersion, device);
    writeInt32(rootKind, device);
    writeBlockText(device, caption);
    return TShaderBlock::saveToStream(device, connections);
}

QString TRootBlock::getRootKindName() const
{
    return QLatin1String(rootKindEntry(rootKind).name);
}

void TRootBlock::writeXmlHeader(QXmlStreamWriter& writer, QList<ConnectionRecord>* connections)
{
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    writer.writeAttribute(QStringLiteral("type"), getRootKindName());
    writer.writeAttribute(QStringLiteral("caption"), caption);
    writeFlagAttribute(writer, QStringLiteral("shadow"), (passes & PassFlag::Shadow) != 0);
    writeFlagAttribute(writer, QStringLiteral("beauty"), (passes & PassFlag::Beauty) != 0);
    writeFlagAttribute(writer, QStringLiteral("bake"), (passes & PassFlag::Bake) != 0);
    writeXmlPosition(writer);
    writeXmlAnnotation(writer);
    writeXmlParameters(writer, connections);
}

// The connection list is not used, because only inputs are written here and connections are
// collected where outputs are written.
void TRootBlock::writeXmlParameters(QXmlStreamWriter& writer, QList<ConnectionRecord>*)
{
    writer.writeEmptyElement(QStringLiteral("Parameters"));
    writeXmlInputs(writer);
}

int TRootBlock::writeXmlInputs(QXmlStreamWriter& writer)
{
    // Only inputs with a constant are written.
    const auto written = [](const TShaderInput* input) { return !input->constant.isEmpty(); };
    writePortList(writer, QStringLiteral("Inputs"), QStringLiteral("Input"), inputs, false, written,
                  [&](const TShaderInput* input, int i) {
                      writer.writeAttribute(QStringLiteral("id"), QString::number(i + 1));
                      writer.writeAttribute(QStringLiteral("name"), input->name);
                      writeValuesElement(writer, {{QLatin1String("Constant"), input->constant}});
                  });
    // The count covers all inputs, including those left out for lack of a constant.
    return inputs.size();
}
