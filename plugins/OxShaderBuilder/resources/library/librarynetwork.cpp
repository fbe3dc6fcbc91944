/*
 * Assembles a shader graph inside a VDShaderDef that the caller owns and keeps alive while the
 * builder is in use. Parameter methods hand out output ports of the parameter block, and these
 * feed the blocks made by the catalogue, macro and place methods, whose own outputs feed later
 * blocks. Those block methods all go through append, which positions the block, lists it in the
 * definition and connects its inputs. setRoot ends a chain at a root that must already be among
 * the definition's blocks. Failed lookups and surplus inputs throw std::runtime_error, leaving
 * whatever was added so far in place.
 */
#include "librarynetwork.h"

#include "builtinblocks.h"
#include "definitiondefaults.h"
#include "parameterrow.h"
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vdshaderdef.h"

#include <stdexcept>

namespace {

// Parameters the user sets in the shader's property pane.
constexpr quint32 userParameterFlags = 0x28;

// Being [[noreturn]], it lets rootOf end without a return statement.
[[noreturn]] void failBuilding(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

QString colorValue(int red, int green, int blue)
{
    return QStringLiteral("new Color( %1, %2, %3 )").arg(red).arg(green).arg(blue);
}

QString colorDefault(int red, int green, int blue)
{
    // Scales 0..255 to 0..1 with three significant digits, so 255 gives "1" and 128 gives "0.502".
    const auto part = [](int value) { return QString::number(value / 255.0, 'g', 3); };
    return QStringLiteral("color( %1, %2, %3 )").arg(part(red), part(green), part(blue));
}

} // namespace

LibraryNetwork::LibraryNetwork(VDShaderDef& definition) : definition(definition), parameters(definition.findParameterBlock())
{
    // The other methods dereference the parameter block without checking it, so one is added here
    // when the definition has none.
    if (!parameters)
        parameters = appendDefaultParameterBlock(&definition, "User parameters.");
}

TShaderOutput* LibraryNetwork::parameter(const ParameterRow& row)
{
    // On a match the rest of the row is ignored: the existing port keeps its own label, type and
    // default.
    if (TShaderOutput* existing = parameters->findOutput(QLatin1String(row.variable), true))
        return existing;
    return addParameterPort(parameters, row);
}

TShaderOutput* LibraryNetwork::existingParameter(const char* variable)
{
    TShaderOutput* found = parameters->findOutput(QLatin1String(variable), true);
    if (!found)
        failBuilding(QStringLiteral("no parameter %1").arg(QLatin1String(variable)));
    return found;
}

TShaderOutput* LibraryNetwork::floatParameter(const char* variable, const char* label, const char* value)
{
    return parameter({variable, label, "Shader", RslType::Float, userParameterFlags, 0, nullptr, value, value});
}

TShaderOutput* LibraryNetwork::colorParameter(const char* variable, const char* label, int red, int green, int blue)
{
    // The row keeps pointers: the texts live as long as the port copies them.
    const QByteArray value = colorValue(red, green, blue).toLatin1();
    const QByteArray defaultValue = colorDefault(red, green, blue).toLatin1();
    return parameter({variable, label, "Shader", RslType::Color, userParameterFlags, 0, nullptr, value.constData(),
                      defaultValue.constData(), nullptr, PropertyClass::Color});
}

TShaderOutput* LibraryNetwork::textureParameter(const char* variable, const char* label)
{
    return parameter({variable, label, "Shader", RslType::String, userParameterFlags, 0, nullptr, "", "\"\""});
}

TShaderOutput* LibraryNetwork::catalogue(int index, std::initializer_list<TShaderOutput*> inputs)
{
    // Only the first output is returned, so the block needs at least one; use catalogueBlock to
    // reach the others.
    return catalogueBlock(index, inputs)->outputs.first();
}

TShaderBlock* LibraryNetwork::catalogueBlock(int index, std::initializer_list<TShaderOutput*> inputs)
{
    // The zero position is provisional, since append overwrites it.
    TShaderBlock* block = createBuiltInBlock(index, 0, 0);
    if (!block)
        failBuilding(QStringLiteral("no catalogue block %1").arg(index));
    return append(block, inputs);
}

TShaderOutput* LibraryNetwork::macro(const char* name, qint32 resultType, const char* code,
                                     std::initializer_list<TShaderOutput*> inputs, const char* globalCode)
{
    auto* block = new TShaderBlock(QLatin1String(name), 0, 0, BlockKind::Macro, QLatin1String(code), true);
    block->globalCode = QLatin1String(globalCode);
    int number = 0;
    // Ports must exist before append connects them. Each takes its type from the output feeding
    // it, so a null input is not allowed here, unlike in append.
    for (TShaderOutput* input : inputs)
        block->addInput(QStringLiteral("in%1").arg(++number), input->type, PortFlag::Required | PortFlag::MacroVariable);
    block->addOutput(0, QStringLiteral("Result"), resultType, 0, QString());
    return append(block, inputs)->outputs.first();
}

TShaderOutput* LibraryNetwork::place(TShaderBlock* block, std::initializer_list<TShaderOutput*> inputs)
{
    return append(block, inputs)->outputs.first();
}

void LibraryNetwork::setRoot(qint32 rootKind, int inputIndex, TShaderOutput* output)
{
    TRootBlock* root = rootOf(rootKind);
    if (inputIndex >= root->inputs.size())
        failBuilding(QStringLiteral("root %1 has no input %2").arg(rootKind).arg(inputIndex));
    output->connectInput(root->inputs[inputIndex]);
}

TShaderBlock* LibraryNetwork::append(TShaderBlock* block, std::initializer_list<TShaderOutput*> inputs)
{
    // Left to right in columns of five, between the parameters and the roots.
    block->x = 220 + 160 * (placed / 5);
    // With placed at 6, the seventh block lands in the second column and second row: x = 380, y =
    // 100.
    block->y = 20 + 80 * (placed % 5);
    ++placed;
    definition.blocks.append(block);
    int index = 0;
    for (TShaderOutput* input : inputs) {
        // Passing fewer inputs than the block has is fine and leaves the rest unconnected; a
        // surplus entry throws, even a null one.
        if (index >= block->inputs.size())
            failBuilding(QStringLiteral("block %1 has no input %2").arg(block->name).arg(index));
        if (input)
            input->connectInput(block->inputs[index]);
        // Advances for null entries too, so {a, nullptr, b} feeds inputs 0 and 2.
        ++index;
    }
    return block;
}

TRootBlock* LibraryNetwork::rootOf(qint32 rootKind)
{
    // The first root of the requested kind wins if there are several.
    for (TShaderBlock* block : qAsConst(definition.blocks))
        if (auto* root = dynamic_cast<TRootBlock*>(block); root && root->rootKind == rootKind)
            return root;
    failBuilding(QStringLiteral("no root of kind %1").arg(rootKind));
}
