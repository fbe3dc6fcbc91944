/*
 * Checks the catalogue of built-in shader blocks against tables of expected values: slot names and
 * groups, which indices build a block, and the ports, flags and code strings of selected entries.
 * Most checks go through one helper that owns the created block and two more that compare a
 * block's ports with rows of expectations. Code strings are compared literally and nothing is
 * generated from them. The tests share no state, so they can run in any order.
 */
#include "builtinblocks.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Name, type, flags, default value (inputs) or variable/default (outputs) of one port.
struct CatalogPortRow {
    // Read as Latin-1 by the two port helpers. The operations test leaves it null, because it
    // compares input names from its own list and does not hand those rows to a helper.
    const char* name;
    qint32 type;
    // Compared as a whole value, so a flag too many in the port fails just as a missing one does.
    quint32 flags;
    // A null string means that the text is not compared. An empty string that is not null is
    // compared, which is why rows write QStringLiteral("") where an empty default is expected.
    QString text;
};

// The caller owns the block. The result is null for a slot that builds nothing, so loops over the
// whole range must test the pointer before using it. The position 5, 7 is what the slot loop later
// expects in x and y.
std::unique_ptr<TShaderBlock> catalogBlock(int index)
{
    return std::unique_ptr<TShaderBlock>(createBuiltInBlock(index, 5, 7));
}

// Rows must stand in port order, since row i is compared with input i and no port is looked up by
// name.
void expectCatalogInputs(const TShaderBlock& block, const std::vector<CatalogPortRow>& rows)
{
    // The assertion leaves only this helper, not the calling test, which goes on with its next
    // check. It has to come before the loop, which would otherwise index past the end of a shorter
    // port list.
    ASSERT_EQ(block.inputs.size(), int(rows.size())) << block.name.toStdString();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TShaderInput* input = block.inputs[int(i)];
        EXPECT_EQ(input->name, QLatin1String(rows[i].name)) << block.name.toStdString() << " input " << i;
        EXPECT_EQ(input->type, rows[i].type) << rows[i].name;
        EXPECT_EQ(input->flags, rows[i].flags) << rows[i].name;
        if (!rows[i].text.isNull()) {
            EXPECT_EQ(input->defaultValue, rows[i].text) << rows[i].name;
        }
    }
}

// Outputs: the text is the defaultValue when the flags hold DefaultArgument, else the variable.
void expectCatalogOutputs(const TShaderBlock& block, const std::vector<CatalogPortRow>& rows)
{
    ASSERT_EQ(block.outputs.size(), int(rows.size())) << block.name.toStdString();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TShaderOutput* output = block.outputs[int(i)];
        EXPECT_EQ(output->name, QLatin1String(rows[i].name)) << block.name.toStdString() << " output " << i;
        EXPECT_EQ(output->type, rows[i].type) << rows[i].name;
        EXPECT_EQ(output->flags, rows[i].flags) << rows[i].name;
        // Checked for every output that is compared, without a column in the rows: an expected
        // mode other than None cannot be expressed here.
        EXPECT_EQ(output->mappingMode, MappingMode::None) << rows[i].name;
        if (!rows[i].text.isNull()) {
            // The & binds tighter than the ?:, so the masked flag selects which of the two strings
            // is compared. Only one of them is checked per row; the other needs a check of its
            // own, as for Cl of entry 34.
            EXPECT_EQ(rows[i].flags & PortFlag::DefaultArgument ? output->defaultValue : output->variable, rows[i].text)
                << rows[i].name;
        }
    }
}

TEST(BuiltInCatalog, everySlotHasItsNameAndGroup)
{
    // These 14 slots return a null name. With the 188 named ones counted below they make up 202
    // slots, so the last valid index is 201.
    const QList<int> nameless = {1, 97, 98, 112, 113, 116, 117, 132, 133, 162, 163, 168, 169, 201};
    int named = 0;
    for (int index = 0; index < builtInSlotCount; ++index) {
        const QString name = builtInBlockName(index);
        // Null and empty differ here: slot 0 has an empty name that is not null, so it counts as
        // named.
        EXPECT_EQ(name.isNull(), nameless.contains(index)) << index;
        named += name.isNull() ? 0 : 1;
    }
    EXPECT_EQ(named, 188); // the empty name of slot 0 and the 187 others
    EXPECT_TRUE(builtInBlockName(0).isEmpty());
    EXPECT_FALSE(builtInBlockName(0).isNull());
    // One index below the table and one past its end must give a null name instead of reading
    // outside the table.
    EXPECT_TRUE(builtInBlockName(-1).isNull());
    EXPECT_TRUE(builtInBlockName(202).isNull());

    // A name does not identify a slot: "illuminate" stands at 34 and 166, "solar" at 77 and 167.
    // Code that needs a certain entry has to keep its index.
    const struct {
        int index;
        const char* name;
    } samples[] = {{2, "abs"},
                   {34, "illuminate"},
                   {47, "normalize(normal)"},
                   {77, "solar"},
                   {86, "texture"},
                   {96, "zcomp"},
                   {99, "cellnoise(float)"},
                   {111, "wnoise"},
                   {114, "radians"},
                   {115, "degrees"},
                   {118, "add"},
                   {131, "invert"},
                   {134, "alpha"},
                   {141, "Ci"},
                   {145, "I"},
                   {146, "L"},
                   {147, "N"},
                   {151, "Oi"},
                   {154, "P"},
                   {156, "Ps"},
                   {161, "v"},
                   {164, "gather"},
                   {165, "illuminance"},
                   {166, "illuminate"},
                   {167, "solar"},
                   {170, "Ambient"},
                   {187, "Plastic"},
                   {195, "SplitColor"},
                   {198, "Image2"},
                   {200, "Format"}};
    for (const auto& sample : samples) {
        EXPECT_EQ(builtInBlockName(sample.index), QLatin1String(sample.name)) << sample.index;
    }

    // Each group is a run of named slots between nameless ones.
    for (const BuiltInGroup& group : builtInGroups) {
        // Together with the loop below, this forces a group's bounds to match a run exactly: a
        // group cut short would have a named neighbour, and one drawn too wide would contain a
        // nameless slot.
        EXPECT_TRUE(builtInBlockName(group.first - 1).isNull()) << group.title;
        EXPECT_TRUE(builtInBlockName(group.last + 1).isNull()) << group.title;
        for (int index = group.first; index <= group.last; ++index) {
            // isEmpty() is true for null strings as well, so this rejects both a nameless slot and
            // the empty name of slot 0.
            EXPECT_FALSE(builtInBlockName(index).isEmpty()) << group.title << " " << index;
        }
    }
    // Of the runs between nameless slots only 170 to 200 holds 31 names (200 - 170 + 1), so this
    // ties the group at position 4 to that run.
    EXPECT_EQ(builtInGroups[4].last - builtInGroups[4].first + 1, 31);
}

TEST(BuiltInCatalog, slotsWithoutEntryBuildNothing)
{
    // Covers the empty-named slot 0, nameless slots, the four named slots 164 to 167, and indices
    // outside the table on both sides.
    for (int index : {0, 1, 97, 133, 164, 165, 166, 167, 169, 201, -1, 500, 202}) {
        EXPECT_EQ(createBuiltInBlock(index, 0, 0), nullptr) << index;
    }
    for (int index = 2; index <= 200; ++index) {
        const std::unique_ptr<TShaderBlock> block = catalogBlock(index);
        // A name alone does not make a block: 164 to 167 are named but build nothing. Of the 187
        // named slots in this range, 183 therefore yield a block.
        const bool builds = !builtInBlockName(index).isNull() && (index < 164 || index > 167);
        // Ends the test on the first mismatch, so a null pointer that reaches the next line is an
        // expected one.
        ASSERT_EQ(block != nullptr, builds) << index;
        if (!block)
            continue;
        EXPECT_EQ(block->name, builtInBlockName(index));
        EXPECT_EQ(block->x, 5);
        EXPECT_EQ(block->y, 7);
        EXPECT_FALSE(block->custom);
        EXPECT_FALSE(block->description.isEmpty()) << index;
        EXPECT_FALSE(block->evaluateCode.isEmpty()) << index;
        // Procedures and blocks are exempt because they may lack outputs, not because they must:
        // entries 33 and 34 below are of these kinds and do have some.
        const bool withResult = block->kind != BlockKind::Procedure && block->kind != BlockKind::Block;
        if (withResult) {
            EXPECT_FALSE(block->outputs.isEmpty()) << index;
        }
    }
}

TEST(BuiltInCatalog, twoBlocksOfOneEntryShareNothing)
{
    const std::unique_ptr<TShaderBlock> first = catalogBlock(86);
    const std::unique_ptr<TShaderBlock> second = catalogBlock(86);
    // Changes a port of the first block only. If the catalogue handed out shared ports, the edit
    // would show up in the second block, and both blocks would delete the same port or leave its
    // ownership unclear.
    first->inputs[0]->defaultValue = QStringLiteral("changed");
    EXPECT_NE(second->inputs[0]->defaultValue, QStringLiteral("changed"));
    EXPECT_NE(first->inputs[0], second->inputs[0]);
}

TEST(BuiltInCatalog, telltaleEntriesHaveTheirPortsInOrder)
{
    // Null on purpose: it makes the port helpers skip the text comparison for a row.
    const QString none;
    const quint32 statementArgument = PortFlag::Required | PortFlag::OptionalArgument;
    const quint32 defaulted = PortFlag::DefaultArgument | PortFlag::OptionalArgument;

    const std::unique_ptr<TShaderBlock> alpha = catalogBlock(134);
    EXPECT_EQ(alpha->kind, BlockKind::Variable);
    EXPECT_EQ(alpha->evaluateCode, QStringLiteral("alpha"));
    // An empty list of rows is a check too: it demands that the block has no inputs at all.
    expectCatalogInputs(*alpha, {});
    expectCatalogOutputs(*alpha, {{"Result", RslType::Float, PortFlag::GlobalVariable, none}});

    const std::unique_ptr<TShaderBlock> position = catalogBlock(154);
    expectCatalogOutputs(*position, {{"Result", RslType::Point, PortFlag::GlobalVariable, none}});
    EXPECT_EQ(position->description, QStringLiteral("Surface position."));

    const std::unique_ptr<TShaderBlock> illuminate = catalogBlock(34);
    EXPECT_EQ(illuminate->kind, BlockKind::Block);
    // Cl and Ol appear among the inputs and again among the outputs under the same names, so a
    // port name is only unique within one of the two lists.
    expectCatalogInputs(*illuminate, {{"position", RslType::Point, statementArgument, none},
                                      {"axis", RslType::Vector, defaulted, QStringLiteral("vector( 0, 1, 0 )")},
                                      {"angle", RslType::Float, defaulted, QStringLiteral("0.0")},
                                      {"Cl", RslType::Color, PortFlag::OutputArgument, none},
                                      {"Ol", RslType::Color, PortFlag::OutputArgument, none}});
    // The row for Cl skips the text, and its default value is compared separately on the next
    // statement. Numeric flags such as 0x140 are matched bit for bit.
    expectCatalogOutputs(*illuminate, {{"Cl", RslType::Color, PortFlag::OutputArgument, none},
                                       {"Ol", RslType::Color, 0x140, QStringLiteral("color( 1, 1, 1 )")}});
    EXPECT_EQ(illuminate->outputs[0]->defaultValue, defaultValueOfType(RslType::Color));
    const std::unique_ptr<TShaderBlock> solar = catalogBlock(77);
    // The count is asserted first because the next line indexes the list.
    ASSERT_EQ(solar->inputs.size(), 4);
    EXPECT_EQ(solar->inputs[0]->name, QStringLiteral("axis"));
    EXPECT_EQ(solar->outputs.size(), 2);

    const std::unique_ptr<TShaderBlock> split = catalogBlock(195);
    // The first output, r, comes from the evaluate code itself. The components 1 and 2 are put
    // into variables by the initialize code, and the outputs g and b carry the names of these
    // variables, so the marked names have to agree in both places.
    EXPECT_EQ(split->evaluateCode, QStringLiteral("comp( %1%, 0 )"));
    EXPECT_EQ(split->initializeCode,
              QString::fromUtf8("float \u00a71\u00a7 = comp( %1%, 1 );\nfloat \u00a72\u00a7 = comp( %1%, 2 );\n"));
    expectCatalogInputs(*split, {{"Color", RslType::Color, PortFlag::Required, none}});
    expectCatalogOutputs(*split, {{"r", RslType::Float, 0, none},
                                  {"g", RslType::Float, PortFlag::MacroVariable, QString::fromUtf8("\u00a71\u00a7")},
                                  {"b", RslType::Float, PortFlag::MacroVariable, QString::fromUtf8("\u00a72\u00a7")}});

    const std::unique_ptr<TShaderBlock> image = catalogBlock(198);
    // With an empty texture name the condition picks white, so the result is %4%, the Color input,
    // unchanged. With the default colour it is white as well.
    EXPECT_EQ(image->evaluateCode, QStringLiteral("(%4% * (%1% != \"\" ? color texture( %1%, %2%, %3%) : color( 1, 1, 1 )))"));
    expectCatalogInputs(*image, {{"Texture", RslType::Texture, 0x49, QStringLiteral("")},
                                 {"s", RslType::Float, 0x49, QStringLiteral("")},
                                 {"t", RslType::Float, 0x49, QStringLiteral("")},
                                 {"Color", RslType::Color, 0x48, QStringLiteral("color( 1, 1, 1 )")}});
    // QString compares null and empty as equal, so the table above cannot tell them apart. This
    // line requires that the default is present, though empty.
    EXPECT_FALSE(image->inputs[1]->defaultValue.isNull());
    expectCatalogOutputs(*image, {{"Result", RslType::Color, 0, none}});

    const std::unique_ptr<TShaderBlock> format = catalogBlock(200);
    // The option call fills an array of three floats. Width reads element 0 straight from it,
    // while Height goes through a second variable that the initialize code sets from element 1.
    EXPECT_EQ(format->evaluateCode, QString::fromUtf8("\u00a71\u00a7[ 0 ]"));
    EXPECT_EQ(format->initializeCode,
              QString::fromUtf8(
                  "float \u00a71\u00a7[ 3 ]; option( \"Format\", \u00a71\u00a7 ); float \u00a72\u00a7 = \u00a71\u00a7[ 1 ];"));
    expectCatalogInputs(*format, {});
    expectCatalogOutputs(*format, {{"Width", RslType::Float, 0, none},
                                   {"Height", RslType::Float, PortFlag::MacroVariable, QString::fromUtf8("\u00a72\u00a7")}});
    EXPECT_EQ(format->description, QStringLiteral("Return render format from global settings."));

    const std::unique_ptr<TShaderBlock> texture = catalogBlock(86);
    // In RSL, texture can return a float or a colour; the word in front selects the colour and so
    // has to agree with the type of the Result output.
    EXPECT_EQ(texture->evaluateCode, QStringLiteral("color texture"));
    expectCatalogInputs(*texture, {{"name", RslType::Texture, 0x1, none},
                                   {"s", RslType::Float, 0, none},
                                   {"t", RslType::Float, 0, none},
                                   {"filter", RslType::String, 0x4, none},
                                   {"lerp", RslType::Float, 0x4, none},
                                   {"swidth", RslType::Float, 0x4, none},
                                   {"twidth", RslType::Float, 0x4, none}});
    expectCatalogOutputs(*texture, {{"Result", RslType::Color, 0, none}});

    const std::unique_ptr<TShaderBlock> environment = catalogBlock(28);
    // The name is a plain String here, unlike the Texture type of the same input in entry 86.
    expectCatalogInputs(*environment, {{"name", RslType::String, 0x1, none},
                                       {"coordinates", RslType::Point, 0x1, none},
                                       {"blur", RslType::Float, 0x4, none},
                                       {"samples", RslType::Float, 0x4, none},
                                       {"bias", RslType::Float, 0x4, none},
                                       {"maxdist", RslType::Float, 0x4, none},
                                       {"subset", RslType::String, 0x4, none}});
    expectCatalogOutputs(
        *environment,
        {{"Result", RslType::Color, 0, none}, {"occlusion", RslType::Float, 0x4, none}, {"opacity", RslType::Color, 0x4, none}});

    const std::unique_ptr<TShaderBlock> fresnel = catalogBlock(33);
    EXPECT_EQ(fresnel->kind, BlockKind::Procedure);
    // A procedure returns no value of its own, so there is no Result port and all four values
    // leave through named outputs.
    expectCatalogOutputs(*fresnel, {{"Kr", RslType::Float, 0x1, none},
                                    {"Kt", RslType::Float, 0x1, none},
                                    {"R", RslType::Vector, 0, none},
                                    {"T", RslType::Vector, 0, none}});

    const std::unique_ptr<TShaderBlock> atmosphere = catalogBlock(8);
    expectCatalogInputs(*atmosphere, {{"paramname", RslType::String, 0x1, none}});
    // The RSL call returns a float that tells whether the parameter was found and writes its value
    // into a variable, hence the second output.
    expectCatalogOutputs(*atmosphere, {{"Result", RslType::Float, 0, none}, {"variable", RslType::Variable, 0x1, none}});

    const std::unique_ptr<TShaderBlock> ambient = catalogBlock(170);
    // The placeholders count the inputs from 1 in port order: %1% is Color and %2% is Strength.
    // With the defaults this is 1.0 * (white + ambient()), so swapping the ports would change the
    // formula.
    EXPECT_EQ(ambient->evaluateCode, QStringLiteral("(%2% * (%1% + ambient()))"));
    expectCatalogInputs(*ambient, {{"Color", RslType::Color, 0x48, QStringLiteral("color( 1, 1, 1 )")},
                                   {"Strength", RslType::Float, 0x48, QStringLiteral("1.0")}});
    EXPECT_EQ(ambient->description, QStringLiteral("Ambient color (Strength * (Color + ambient())."));

    const std::unique_ptr<TShaderBlock> plastic = catalogBlock(187);
    // The initialize code calls dospecular, which the global code supplies, so a change of its
    // name or parameters must be made in both strings.
    EXPECT_TRUE(plastic->globalCode.startsWith(QStringLiteral("#ifdef PIXIE\n")));
    EXPECT_TRUE(plastic->globalCode.contains(QStringLiteral("dospecular( normal Nf; vector V; float Roughness )")));
    EXPECT_TRUE(plastic->initializeCode.contains(QStringLiteral("dospecular(")));
    for (int index = 2; index <= 200; ++index)
        if (index != 187)
            if (const std::unique_ptr<TShaderBlock> block = catalogBlock(index)) {
                // No other entry brings global code. Slots that build nothing are skipped by the
                // pointer test in the condition above.
                EXPECT_TRUE(block->globalCode.isEmpty()) << index;
            }
}

TEST(BuiltInCatalog, theOperationsTableMatches)
{
    const struct {
        int index;
        qint32 kind;
        // The bare operator, with its spaces, for the operator kinds; for macros a whole
        // expression whose placeholders stand for the inputs.
        const char* code;
        // The kind does not give the number of inputs: row 122 is a UnaryOperator with three of
        // them.
        QStringList inputs;
        qint32 inputType;
        // Counts the leading inputs that carry Required; the rest must have no flags. For "add"
        // the value 2 makes a and b required and leaves c and d at 0.
        int required;
        // Kept apart from the input type because of row 130, which takes two vectors and gives a
        // float.
        qint32 resultType;
    } rows[] = {
        {118, BlockKind::BinaryOperator, " + ", {"a", "b", "c", "d"}, RslType::Variant, 2, RslType::Variant},
        {119, BlockKind::BinaryOperator, " - ", {"a", "b"}, RslType::Variant, 2, RslType::Variant},
        {120, BlockKind::BinaryOperator, " * ", {"a", "b", "c", "d"}, RslType::Variant, 2, RslType::Variant},
        {121, BlockKind::BinaryOperator, " / ", {"a", "b"}, RslType::Variant, 2, RslType::Variant},
        {122, BlockKind::UnaryOperator, "?", {"expression", "b", "c"}, RslType::Variant, 3, RslType::Variant},
        {123,
         BlockKind::Macro,
         "((%1% == %2%) ? %3% : %4%)",
         {"exp1", "exp2", "trueexp", "falseexp"},
         RslType::Variant,
         4,
         RslType::Variant},
        {124,
         BlockKind::Macro,
         "((%1% != %2%) ? %3% : %4%)",
         {"exp1", "exp2", "trueexp", "falseexp"},
         RslType::Variant,
         4,
         RslType::Variant},
        {125,
         BlockKind::Macro,
         "((%1% > %2%) ? %3% : %4%)",
         {"exp1", "exp2", "trueexp", "falseexp"},
         RslType::Variant,
         4,
         RslType::Variant},
        {126,
         BlockKind::Macro,
         "((%1% < %2%) ? %3% : %4%)",
         {"exp1", "exp2", "trueexp", "falseexp"},
         RslType::Variant,
         4,
         RslType::Variant},
        {127,
         BlockKind::Macro,
         "((%1% >= %2%) ? %3% : %4%)",
         {"exp1", "exp2", "trueexp", "falseexp"},
         RslType::Variant,
         4,
         RslType::Variant},
        {128,
         BlockKind::Macro,
         "((%1% <= %2%) ? %3% : %4%)",
         {"exp1", "exp2", "trueexp", "falseexp"},
         RslType::Variant,
         4,
         RslType::Variant},
        {129, BlockKind::BinaryOperator, "^", {"a", "b"}, RslType::Vector, 2, RslType::Vector},
        {130, BlockKind::BinaryOperator, ".", {"a", "b"}, RslType::Vector, 2, RslType::Float},
        {131, BlockKind::UnaryOperator, "-", {"a"}, RslType::Variant, 1, RslType::Variant},
    };
    for (const auto& row : rows) {
        const std::unique_ptr<TShaderBlock> block = catalogBlock(row.index);
        EXPECT_EQ(block->kind, row.kind) << row.index;
        EXPECT_EQ(block->evaluateCode, QLatin1String(row.code)) << row.index;
        std::vector<CatalogPortRow> inputs;
        for (int i = 0; i < row.inputs.size(); ++i)
            inputs.push_back({nullptr, row.inputType, i < row.required ? PortFlag::Required : 0u, QString()});
        // Unlike the assertions in the helpers, this one stands in the test body and ends the
        // whole test, so later rows are not checked after a wrong count.
        ASSERT_EQ(block->inputs.size(), row.inputs.size()) << row.index;
        for (int i = 0; i < row.inputs.size(); ++i) {
            EXPECT_EQ(block->inputs[i]->name, row.inputs[i]) << row.index;
            EXPECT_EQ(block->inputs[i]->type, inputs[size_t(i)].type) << row.index;
            EXPECT_EQ(block->inputs[i]->flags, inputs[size_t(i)].flags) << row.index;
        }
        expectCatalogOutputs(*block, {{"Result", row.resultType, 0, QString()}});
    }
    // The unnamed block lives until the end of the full expression, long enough for its
    // description to be compared.
    EXPECT_EQ(catalogBlock(118)->description, QStringLiteral("Returns a + b [+ c [ + d ]]."));
    EXPECT_EQ(catalogBlock(123)->description, QStringLiteral("Returns (exp1 == exp2) ? trueexp : falseexp."));
    EXPECT_EQ(catalogBlock(131)->description, QStringLiteral("Returns -a."));
}

} // namespace
