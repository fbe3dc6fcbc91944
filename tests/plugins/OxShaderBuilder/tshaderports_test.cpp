/*
 * Checks input and output ports on their own and joined together: type names and defaults, flags,
 * labels, connections and the resolving of variant types. Ports are either built directly with a
 * null owner, where the block plays no part, or added to a block where ownership or the
 * neighbouring inputs matter. A connection is stored twice, as connectedOutput on the input and in
 * connectedInputs on the output, and most connection checks look at both ends after each change.
 * Type resolution then follows these links backwards from an output through the inputs of its
 * block.
 */
#include "tparameterblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <gtest/gtest.h>

namespace {

// Each row is checked in both directions: a type gives its name, default and property class, and
// the name given to setTypeName leads back to the type.
TEST(ShaderPorts, takeTheirDefaultValueAndPropertyClassFromTheType)
{
    // The type name and the declaration differ on purpose for some rows. Texture and environment
    // keep their own names but are declared as strings, and types that cannot be declared have "?"
    // there. The row for 12 is outside the types, so a null declaration keeps the test from
    // indexing the table with it.
    const struct {
        qint32 type;
        const char* typeName;
        const char* declaration;
        const char* defaultValue;
        qint32 propertyClass;
    } cases[] = {{RslType::None, "unknown", "?", "", PropertyClass::None},
                 {RslType::Float, "float", "float", "0.0", PropertyClass::Float},
                 {RslType::Color, "color", "color", "color( 0, 0, 0 )", PropertyClass::Color},
                 {RslType::Normal, "normal", "normal", "normal( 0, 0, 0 )", PropertyClass::None},
                 {RslType::Point, "point", "point", "point( 0, 0, 0 )", PropertyClass::None},
                 {RslType::Vector, "vector", "vector", "vector( 0, 0, 0 )", PropertyClass::None},
                 {RslType::String, "string", "string", "\"\"", PropertyClass::String},
                 {RslType::Variable, "variable", "?", "", PropertyClass::None},
                 {RslType::Variant, "variant", "?", "", PropertyClass::None},
                 {RslType::Matrix, "matrix", "matrix", "", PropertyClass::None},
                 {RslType::Texture, "texture", "string", "\"\"", PropertyClass::Image},
                 {RslType::Environment, "environment", "string", "\"\"", PropertyClass::Image},
                 {12, "unknown", nullptr, "", PropertyClass::None}};
    TShaderBlock block(QStringLiteral("b"), 0, 0, BlockKind::Function, QString(), false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const TShaderInput* input = block.addInput(QStringLiteral("in"), c.type, 0);
        EXPECT_EQ(input->getDefaultValue(), QLatin1String(c.defaultValue));
        EXPECT_EQ(input->propertyClass, c.propertyClass);
        EXPECT_EQ(input->getTypeDeclaration(false, false), QLatin1String(c.typeName));
        if (c.declaration) {
            EXPECT_STREQ(rslDeclarationTypeNames[c.type], c.declaration);
        }
        TShaderInput named(nullptr, QString(), RslType::Float, 0);
        named.setTypeName(QLatin1String(c.typeName));
        // The name "unknown" belongs both to None and to the type outside the range, so reading it
        // back can only give None.
        EXPECT_EQ(named.type, c.type < RslType::Count ? c.type : RslType::None);
    }
}

// MappingMode::Mapped is accepted by the constructor but not kept as a mode: it becomes
// PortFlag::Mapped and the mode is None. MustMap is kept as a mode and leaves the flags at 0.
TEST(ShaderPorts, storeMappedAsAFlagAndTakeTheirNameAsVariableOnlyWhenGlobalOrMacro)
{
    const TShaderOutput mapped(nullptr, QStringLiteral("m"), RslType::Float, PortFlag::MacroVariable, MappingMode::Mapped,
                               QString());
    EXPECT_EQ(mapped.mappingMode, MappingMode::None);
    EXPECT_TRUE(mapped.hasFlag(PortFlag::Mapped));
    EXPECT_EQ(mapped.getVariable(), QStringLiteral("m"));
    const TShaderOutput mustMap(nullptr, QStringLiteral("m"), RslType::Float, 0, MappingMode::MustMap, QStringLiteral("x"));
    EXPECT_EQ(mustMap.mappingMode, MappingMode::MustMap);
    EXPECT_EQ(mustMap.flags, 0u);
    EXPECT_EQ(mustMap.mapVariable, QStringLiteral("x"));
    // Without the global or macro flag the variable stays empty, although the port has a name.
    EXPECT_TRUE(mustMap.getVariable().isEmpty());
    EXPECT_EQ(TShaderInput(nullptr, QStringLiteral("N"), RslType::Normal, PortFlag::GlobalVariable).getVariable(),
              QStringLiteral("N"));
}

// The label follows the name only while the two are equal. After the rename to "b" the label is
// "b" as well; once it is "Mine", renaming to "c" changes the name alone.
TEST(ShaderPorts, keepALabelTheUserChangedWhenRenamed)
{
    TShaderInput input(nullptr, QStringLiteral("a"), RslType::Float, 0);
    input.setName(QStringLiteral("b"));
    EXPECT_EQ(input.label, QStringLiteral("b"));
    input.label = QStringLiteral("Mine");
    input.setName(QStringLiteral("c"));
    EXPECT_EQ(input.label, QStringLiteral("Mine"));
    EXPECT_EQ(input.getName(), QStringLiteral("c"));
}

TEST(ShaderPorts, convertPropertyClassNamesBothWays)
{
    TShaderOutput output(nullptr, QStringLiteral("o"), RslType::Float, 0, 0, QString());
    // The position in this table is the property class id, so the order must match the
    // PropertyClass values.
    const char* names[] = {"<None>",          "OxFloatProperty",  "OxColorProperty", "OxBoolProperty", "OxEnumProperty",
                           "OxImageProperty", "OxStringProperty", "OxIntProperty",   "OxFileProperty"};
    for (qint32 id = 0; id < PropertyClass::Count; ++id) {
        output.setPropertyClassName(QLatin1String(names[id]));
        EXPECT_EQ(output.propertyClass, id);
        EXPECT_EQ(output.getPropertyClassName(), QLatin1String(names[id]));
    }
    // A mere beginning of a known name does not match and gives None, replacing the class set by
    // the loop.
    output.setPropertyClassName(QStringLiteral("OxFloat"));
    EXPECT_EQ(output.propertyClass, PropertyClass::None);
    // An id just past the table must read as "<None>" and not index beyond it.
    output.propertyClass = 9;
    EXPECT_EQ(output.getPropertyClassName(), QStringLiteral("<None>"));
}

// The direction comes first, then the qualifier, then the type. An output is written with "output"
// unless it is declared as a parameter, where it needs the OutputArgument flag for that; an input
// with this flag becomes "inout". When both Uniform and Varying are set, uniform wins. Without
// qualifiers just the type remains.
TEST(ShaderPorts, declareTheirTypeWithQualifierAndDirectionPrefixesInOrder)
{
    const struct {
        bool output;
        quint32 flags;
        bool withQualifiers;
        bool asParameter;
        const char* expected;
    } cases[] = {{true, 0, true, false, "output float"},
                 {true, 0, true, true, "float"},
                 {true, 0, false, false, "float"},
                 {true, PortFlag::Uniform | PortFlag::Varying, true, false, "output uniform float"},
                 {true, PortFlag::OutputArgument, true, true, "output float"},
                 {false, PortFlag::OutputArgument | PortFlag::Varying, true, false, "inout varying float"},
                 {false, PortFlag::Uniform, true, true, "uniform float"},
                 {false, 0, true, false, "float"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TShaderOutput output(nullptr, QStringLiteral("o"), RslType::Float, c.flags, 0, QString());
        TShaderInput input(nullptr, QStringLiteral("i"), RslType::Float, c.flags);
        // The cast makes both branches refer to the common base, so port is bound to the object
        // itself and not to a sliced copy.
        const TShaderInOutBase& port = c.output ? static_cast<TShaderInOutBase&>(output) : input;
        EXPECT_EQ(port.getTypeDeclaration(c.withQualifiers, c.asParameter), QLatin1String(c.expected));
    }
}

// Follows three inputs through connecting, single removal, moving and complete removal. The output
// keeps its inputs in the order they were connected, and removing the middle one leaves the first
// and third in place.
TEST(ShaderPortConnections, keepBothSidesInStep)
{
    TShaderBlock source(QStringLiteral("s"), 0, 0, BlockKind::Function, QString(), false);
    TShaderBlock target(QStringLiteral("t"), 0, 0, BlockKind::Function, QString(), false);
    TShaderOutput* first = source.addOutput(0, QStringLiteral("a"), RslType::Float, 0, QString());
    TShaderOutput* second = source.addOutput(0, QStringLiteral("b"), RslType::Float, 0, QString());
    QList<TShaderInput*> inputs;
    for (int i = 0; i < 3; ++i) {
        inputs.append(target.addInput(QStringLiteral("i%1").arg(i), RslType::Float, 0));
        inputs[i]->constant = QStringLiteral("1.0");
        first->connectInput(inputs[i]);
        // Connecting throws the constant away for good: after the disconnect below it is still
        // empty rather than "1.0" again.
        EXPECT_TRUE(inputs[i]->getConstant().isEmpty());
    }
    EXPECT_EQ(first->connectedInputs, inputs);
    first->disconnectInput(inputs[1]);
    EXPECT_EQ(first->connectedInputs, (QList<TShaderInput*>{inputs[0], inputs[2]}));
    EXPECT_EQ(inputs[1]->connectedOutput, nullptr);
    EXPECT_TRUE(inputs[1]->getConstant().isEmpty());

    // Moving must also redirect each input's connectedOutput, not just hand over the list.
    first->moveConnectionsTo(second);
    EXPECT_TRUE(first->connectedInputs.isEmpty());
    EXPECT_EQ(second->connectedInputs, (QList<TShaderInput*>{inputs[0], inputs[2]}));
    EXPECT_EQ(inputs[2]->connectedOutput, second);
    // With no destination, moving amounts to disconnecting the inputs.
    second->moveConnectionsTo(nullptr);
    EXPECT_TRUE(second->connectedInputs.isEmpty());
    EXPECT_EQ(inputs[0]->connectedOutput, nullptr);

    // Several links are made again so that disconnectAll has to empty a list with more than one
    // entry; a loop that skipped neighbours while removing would leave some behind.
    for (TShaderInput* input : inputs)
        first->connectInput(input);
    first->disconnectAll();
    EXPECT_TRUE(first->connectedInputs.isEmpty());
    for (TShaderInput* input : inputs)
        EXPECT_EQ(input->connectedOutput, nullptr);
}

TEST(ShaderPortConnections, areUnlinkedWhenEitherEndIsDeleted)
{
    TShaderBlock source(QStringLiteral("s"), 0, 0, BlockKind::Function, QString(), false);
    TShaderBlock target(QStringLiteral("t"), 0, 0, BlockKind::Function, QString(), false);
    TShaderOutput* output = source.addOutput(0, QStringLiteral("a"), RslType::Float, 0, QString());
    QList<TShaderInput*> inputs;
    for (int i = 0; i < 3; ++i) {
        inputs.append(target.addInput(QStringLiteral("i%1").arg(i), RslType::Float, 0));
        output->connectInput(inputs[i]);
    }
    // takeAt drops the pointer from the local list before the block removes the input, so the list
    // holds no dangling pointer and is at the same time the expected remainder.
    target.removeInput(inputs.takeAt(1));
    EXPECT_EQ(output->connectedInputs, inputs);
    // The output pointer must not be used after this; what is left to check is that the surviving
    // inputs no longer refer to it.
    source.removeOutput(output);
    for (TShaderInput* input : inputs) {
        EXPECT_EQ(input->connectedOutput, nullptr);
        EXPECT_TRUE(input->getConstant().isEmpty());
    }
}

// An output with no connections counts as feeding only render-time blocks, and an input without an
// owner is ignored. One input on a block of another kind is enough to turn the answer to false.
TEST(ShaderPortConnections, feedOnlyRenderTimeBlocksWhenEveryOwnedInputIsOnOne)
{
    TShaderBlock source(QStringLiteral("s"), 0, 0, BlockKind::Variable, QString(), false);
    TShaderBlock script(QStringLiteral("r"), 0, 0, BlockKind::RenderTime, QString(), true);
    TShaderBlock function(QStringLiteral("f"), 0, 0, BlockKind::Function, QString(), false);
    TShaderOutput* output = source.addOutput(0, QStringLiteral("a"), RslType::Float, 0, QString());
    EXPECT_TRUE(output->feedsOnlyRenderTimeBlocks());
    TShaderInput ownerless(nullptr, QStringLiteral("x"), RslType::Float, 0);
    output->connectInput(&ownerless);
    output->connectInput(script.addInput(QStringLiteral("in"), RslType::Float, 0));
    EXPECT_TRUE(output->feedsOnlyRenderTimeBlocks());
    output->connectInput(function.addInput(QStringLiteral("in"), RslType::Float, 0));
    EXPECT_FALSE(output->feedsOnlyRenderTimeBlocks());
    // The ownerless input lives on the stack and belongs to no block, so it is unlinked by hand
    // before the scope ends.
    output->disconnectInput(&ownerless);
}

// A variant output takes its type from its block's inputs, and the block's code decides which
// inputs are asked first. A concrete type ends the search, a variant one is passed over.
TEST(ShaderPortTypes, resolveVariantsFromTheChosenInputsThenTheRest)
{
    const QString greater = QStringLiteral("((%1% > %2%) ? %3% : %4%)");
    // A conditional asks its third and fourth inputs first, as these are the values it chooses
    // between: {1, 1, 2, 2} gives Color, while {1, 1, 8, 8} finds variants there and falls back to
    // the compared inputs, giving Float. The selector "?" skips its first input, so {1, 4, 5}
    // gives Point. In {1, 7} the variable stops the search before the float is considered. With
    // two inputs, {8, 3}, a conditional has no third one and reads what it has, giving Normal.
    const struct {
        const char* name;
        QString code;
        QList<qint32> inputs;
        qint32 expected;
    } cases[] = {
        {"conditional chooses from its third input", greater, {1, 1, 2, 2}, RslType::Color},
        {"conditional falls back to the compared inputs", greater, {1, 1, 8, 8}, RslType::Float},
        {"selector skips its first input", QStringLiteral("?"), {1, 4, 5}, RslType::Point},
        {"a variable input ends the search at once", QStringLiteral("?"), {1, 7}, RslType::Variable},
        {"plain block takes its first concrete input", QStringLiteral("mix"), {8, 5, 2}, RslType::Vector},
        {"no inputs stay variant", QStringLiteral("mix"), {}, RslType::Variant},
        {"only abstract inputs give the last one", QStringLiteral("mix"), {8, 7}, RslType::Variable},
        {"conditional with too few inputs reads them all", greater, {8, 3}, RslType::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TShaderBlock block(QStringLiteral("b"), 0, 0, BlockKind::Function, c.code, false);
        for (qint32 type : c.inputs)
            block.addInput(QStringLiteral("in"), type, 0);
        const TShaderOutput* output = block.addOutput(0, QStringLiteral("Result"), RslType::Variant, 0, QString());
        EXPECT_EQ(output->resolveType(), c.expected);
    }
}

TEST(ShaderPortTypes, resolveAConnectedVariantInputThroughItsOutput)
{
    TShaderBlock upstream(QStringLiteral("u"), 0, 0, BlockKind::Function, QStringLiteral("mix"), false);
    upstream.addInput(QStringLiteral("in"), RslType::Color, 0);
    TShaderOutput* upstreamResult = upstream.addOutput(0, QStringLiteral("Result"), RslType::Variant, 0, QString());
    TShaderBlock block(QStringLiteral("b"), 0, 0, BlockKind::Function, QStringLiteral("mix"), false);
    // This input is variant itself, so its type must be fetched from the upstream result, which
    // takes Color from its own input. That answer comes before the float input added next.
    upstreamResult->connectInput(block.addInput(QStringLiteral("in"), RslType::Variant, 0));
    block.addInput(QStringLiteral("other"), RslType::Float, 0);
    EXPECT_EQ(block.addOutput(0, QStringLiteral("Result"), RslType::Variant, 0, QString())->resolveType(), RslType::Color);
    // An output with a concrete type answers with it directly, whatever the inputs are.
    EXPECT_EQ(block.addOutput(0, QStringLiteral("Fixed"), RslType::Point, 0, QString())->resolveType(), RslType::Point);
}

// Two blocks feed each other through variant ports, so following the links without remembering
// where the search has been would never end.
TEST(ShaderPortTypes, endOnACycleOfVariantsFromADamagedNetwork)
{
    TShaderBlock first(QStringLiteral("a"), 0, 0, BlockKind::Function, QStringLiteral("mix"), false);
    TShaderBlock second(QStringLiteral("b"), 0, 0, BlockKind::Function, QStringLiteral("mix"), false);
    TShaderOutput* firstResult = first.addOutput(0, QStringLiteral("Result"), RslType::Variant, 0, QString());
    TShaderOutput* secondResult = second.addOutput(0, QStringLiteral("Result"), RslType::Variant, 0, QString());
    secondResult->connectInput(first.addInput(QStringLiteral("in"), RslType::Variant, 0));
    firstResult->connectInput(second.addInput(QStringLiteral("in"), RslType::Variant, 0));
    EXPECT_EQ(firstResult->resolveType(), RslType::Variant);
    second.addInput(QStringLiteral("concrete"), RslType::Point, 0);
    // The path goes from the first result over the second block back to the first result, which
    // adds nothing, and then on to the second block's next input, which is a point. A repeated
    // output therefore ends that branch and not the whole search. The earlier call also leaves no
    // stored answer behind.
    EXPECT_EQ(firstResult->resolveType(), RslType::Point);
}

TEST(ShaderPortNames, countFromZeroAfterTheCounterIsReset)
{
    // The counter is shared state that outlives a single test, so it is set before names are
    // requested. The name uses the current value, and the counter then moves on by one.
    variableCounter = 0;
    EXPECT_EQ(newVariableName(), QStringLiteral("V0"));
    EXPECT_EQ(newVariableName(), QStringLiteral("V1"));
    variableCounter = 10;
    EXPECT_EQ(newVariableName(), QStringLiteral("V10"));
}

// Items are appended to the list that is passed in, so existing entries survive. Empty pieces are
// dropped: "a;b;;c" adds three items, while an empty range and ";;" add none.
TEST(ShaderPortRanges, splitAtSemicolonsAndDropEmptyItems)
{
    const struct {
        const char* range;
        QStringList items;
    } cases[] = {{"a;b;;c", {"a", "b", "c"}}, {"a", {"a"}}, {"", {}}, {";;", {}}};
    for (const auto& c : cases) {
        TShaderOutput output(nullptr, QStringLiteral("o"), RslType::String, 0, 0, QString());
        output.range = QLatin1String(c.range);
        QStringList items{QStringLiteral("kept")};
        TShaderOutput::getRangeItems(&output, items);
        EXPECT_EQ(items, QStringList{QStringLiteral("kept")} + c.items) << c.range;
    }
    TShaderInput input(nullptr, QStringLiteral("i"), RslType::String, 0);
    QStringList none;
    // The same call also accepts an input port, and here it leaves the list empty.
    TShaderOutput::getRangeItems(&input, none);
    EXPECT_TRUE(none.isEmpty());
}

} // namespace
