/*
 * Pins down the behaviour of two special blocks. A TParameterBlock keeps shader parameters as
 * outputs found by variable name, and a TRootBlock derives its inputs, passes and help from its
 * root kind. The map tests follow a relation stored on two sides: the mapping parameter holds a
 * mode and the variable name of its target, and the target carries the Mapped flag. Setting,
 * renaming and removing must keep both sides in step.
 */
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <gtest/gtest.h>

namespace {

// The framework builds a new fixture for each test, so every test starts with a block without
// parameters from another one.
class ParameterBlock : public ::testing::Test {
protected:
    // The variable serves as the display name too, and the group and map variable stay empty.
    // Calling it twice with one variable updates the same output.
    TShaderOutput* parameter(const char* variable, qint32 type = RslType::Float)
    {
        return block.setParameter(QLatin1String(variable), QLatin1String(variable), QString(), type, PortFlag::MacroVariable, 0,
                                  QString());
    }
    TParameterBlock block{20, 0, BlockKind::Variable, QStringLiteral("params")};
};

TEST_F(ParameterBlock, isNamedUserParametersAndCustom)
{
    // The name is fixed by the class; the text given to the constructor ends up in evaluateCode.
    EXPECT_EQ(block.name, QStringLiteral("User Parameters"));
    EXPECT_TRUE(block.custom);
    EXPECT_EQ(block.kind, BlockKind::Variable);
    EXPECT_EQ(block.evaluateCode, QStringLiteral("params"));
}

TEST_F(ParameterBlock, updatesAParameterOfTheSameTypeAndRefusesAnotherType)
{
    TShaderOutput* kd = parameter("Kd");
    ASSERT_NE(kd, nullptr);
    EXPECT_EQ(kd->getVariable(), QStringLiteral("Kd"));
    // The variable exists as a float, so asking for a color gives null. The checks after it show
    // that the other arguments were not applied in part.
    EXPECT_EQ(block.setParameter(QStringLiteral("Kd"), QStringLiteral("Other"), QStringLiteral("g"), RslType::Color, 0x8, 1,
                                 QStringLiteral("m")),
              nullptr);
    EXPECT_EQ(kd->name, QStringLiteral("Kd"));
    EXPECT_EQ(kd->flags, quint32(PortFlag::MacroVariable));

    // With a matching type the existing output is updated and returned, not replaced, so pointers
    // held to it stay valid.
    EXPECT_EQ(block.setParameter(QStringLiteral("Kd"), QStringLiteral("Diffuse"), QStringLiteral("Shading"), RslType::Float,
                                 PortFlag::MacroVariable | PortFlag::Hidden, MappingMode::Mapped, QStringLiteral("map")),
              kd);
    EXPECT_EQ(block.outputs.size(), 1);
    EXPECT_EQ(kd->name, QStringLiteral("Diffuse"));
    EXPECT_EQ(kd->label, QStringLiteral("Diffuse"));
    EXPECT_EQ(kd->group, QStringLiteral("Shading"));
    EXPECT_EQ(kd->mappingMode, MappingMode::Mapped);
    EXPECT_EQ(kd->mapVariable, QStringLiteral("map"));
    EXPECT_TRUE(kd->hasFlag(PortFlag::Hidden));

    // The label followed the name in the update above. Once it has a text of its own, a new name
    // leaves it alone.
    kd->label = QStringLiteral("User label");
    block.setParameter(QStringLiteral("Kd"), QStringLiteral("Renamed"), QString(), RslType::Float, 0x8, 0, QString());
    EXPECT_EQ(kd->label, QStringLiteral("User label"));
    EXPECT_EQ(kd->name, QStringLiteral("Renamed"));

    // A texture parameter does not take a mapping mode itself: the requested Mapped mode turns
    // into the Mapped flag and the mode stays None.
    TShaderOutput* mapped = block.setParameter(QStringLiteral("tex"), QStringLiteral("Tex"), QString(), RslType::Texture,
                                               PortFlag::MacroVariable, MappingMode::Mapped, QString());
    EXPECT_EQ(mapped->mappingMode, MappingMode::None);
    EXPECT_TRUE(mapped->hasFlag(PortFlag::Mapped));
}

TEST_F(ParameterBlock, keepsTheMappedFlagInStepWithTheMapRelation)
{
    TShaderOutput* a = parameter("A");
    TShaderOutput* b = parameter("B", RslType::Texture);
    TShaderOutput* c = parameter("C", RslType::Texture);
    // The steps build on each other, as each starts from the relation left by the one before.
    // Reordering them changes what they prove: the second only shows the flag moving because B was
    // mapped first.
    const struct {
        const char* name;
        const char* map;
        // Also decides the expected map variable: a name is kept only while it has a target, so
        // the unknown "Z" is stored as empty, not as "Z".
        bool aMaps;
        bool bMapped;
        bool cMapped;
    } steps[] = {{"map to B", "B", true, true, false},
                 {"map to C moves the flag", "C", true, false, true},
                 {"empty name clears", "", false, false, false},
                 {"map to B again", "B", true, true, false},
                 {"unknown name clears", "Z", false, false, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        block.setMapVariable(a, QLatin1String(step.map));
        EXPECT_EQ(a->mappingMode, step.aMaps ? MappingMode::CanMap : MappingMode::None);
        EXPECT_EQ(a->mapVariable, step.aMaps ? QLatin1String(step.map) : QString());
        EXPECT_EQ(b->hasFlag(PortFlag::Mapped), step.bMapped);
        EXPECT_EQ(c->hasFlag(PortFlag::Mapped), step.cMapped);
    }

    // With no mapping mode only the output's own fields are cleared.
    b->flags |= PortFlag::Mapped;
    // The last step left A with mode None, so this is a half-set relation made by hand. It shows
    // that the mode, not the name, decides whether the target's flag is touched.
    a->mapVariable = QStringLiteral("B");
    block.clearMapVariable(a);
    EXPECT_TRUE(a->mapVariable.isEmpty());
    EXPECT_TRUE(b->hasFlag(PortFlag::Mapped));
}

TEST_F(ParameterBlock, renamesMapVariablesAndDropsRelationsToARemovedOutput)
{
    TShaderOutput* a = parameter("A");
    TShaderOutput* a2 = parameter("A2");
    TShaderOutput* b = parameter("B", RslType::Texture);
    TShaderOutput* c = parameter("C", RslType::Texture);
    block.setMapVariable(a, QStringLiteral("B"));
    // Two parameters may share one map target, so renaming and removing have to reach both.
    block.setMapVariable(a2, QStringLiteral("B"));
    // Changes only the names stored in the mapping parameters. The target's own variable is set by
    // hand below, and must match before removeOutput, since the relation is held by name.
    block.renameMapVariable(QStringLiteral("B"), QStringLiteral("Bnew"));
    EXPECT_EQ(a->mapVariable, QStringLiteral("Bnew"));
    EXPECT_EQ(a2->mapVariable, QStringLiteral("Bnew"));
    b->variable = QStringLiteral("Bnew");

    // Removing the map target unmaps both parameters.
    block.removeOutput(b);
    for (TShaderOutput* output : {a, a2}) {
        EXPECT_EQ(output->mappingMode, MappingMode::None);
        EXPECT_TRUE(output->mapVariable.isEmpty());
    }
    // Removing a parameter frees its map target.
    block.setMapVariable(a, QStringLiteral("C"));
    // Makes sure the flag was set, as otherwise its absence after the removal would prove nothing.
    ASSERT_TRUE(c->hasFlag(PortFlag::Mapped));
    block.removeOutput(a);
    EXPECT_FALSE(c->hasFlag(PortFlag::Mapped));
}

TEST(RootBlock, makesTheStandardInputsPassesAndHelpOfItsKind)
{
    // The doubled backslash puts a backslash and the letter n into the help text, not a line
    // break.
    const QString volumeHelp = QStringLiteral("Ci = Attenuated ray color.\\nOi = Attenuated ray opacity.");
    const QString displacementHelp = QStringLiteral("P = Displaced surface position.\\nN = Displaced surface shading normal.");
    const struct {
        // Written as plain numbers, so the test also fixes the value behind each kind.
        qint32 kind;
        const char* name;
        const char* keyword;
        // Leaves out the RenderTime Script input, which every root has as its last one, even the
        // kinds listed here with no inputs.
        QStringList inputs;
        // The same numbers that passStatements turns into script text: with 3, displacement is
        // also active in the shadow pass, while 2 keeps the other kinds out of it.
        qint32 passes;
        QString help;
    } cases[] = {
        {0, "None", "", {}, 0, QString()},
        {1, "Surface", "surface", {"Ci", "Oi"}, 2, QStringLiteral("Ci = Incident ray color.\\nOi = Incident ray opacity.")},
        {2,
         "Light",
         "light",
         {"Cl", "Ol"},
         2,
         QStringLiteral("Ci = Outgoing light ray color.\\nOi = Outgoing light ray opacity.")},
        {3, "Displacement", "displacement", {"P", "N"}, 3, displacementHelp},
        {4, "Volume", "volume", {"Ci", "Oi"}, 2, volumeHelp},
        {5, "AtmosphereSub", "volume", {"Ci", "Oi"}, 2, volumeHelp},
        {6, "InteriorSub", "volume", {"Ci", "Oi"}, 2, volumeHelp},
        {7, "ExteriorSub", "volume", {"Ci", "Oi"}, 2, volumeHelp},
        {8, "DisplacementSub", "displacement", {"P", "N"}, 3, displacementHelp},
        {9, "ShadowPassSub", "surface", {}, 0, QString()},
        {10,
         "Imager",
         "imager",
         {"Ci", "Oi", "alpha"},
         2,
         QStringLiteral("Ci = Output pixel color.\\nOi = Output pixel opacity.\\nalpha = Output pixel coverage.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRootBlock root(QStringLiteral("My shader"), QStringLiteral("Root"), 3, 4, c.kind);
        EXPECT_EQ(root.getRootKindName(), QLatin1String(c.name));
        EXPECT_EQ(root.evaluateCode, QLatin1String(c.keyword));
        EXPECT_EQ(root.kind, BlockKind::Root);
        EXPECT_FALSE(root.custom);
        EXPECT_EQ(root.caption, QStringLiteral("My shader"));
        EXPECT_EQ(root.passes, c.passes);
        EXPECT_EQ(root.description, c.help);
        QStringList names;
        for (const TShaderInput* input : root.inputs)
            names << input->name;
        // Compares the order as well as the names; the lines below rely on the script input being
        // last.
        EXPECT_EQ(names, c.inputs + QStringList{QStringLiteral("RenderTime Script")});
        const TShaderInput* script = root.inputs.last();
        EXPECT_EQ(script->type, RslType::Variable);
        EXPECT_EQ(script->flags, 0x2028u);
        EXPECT_EQ(script->getVariable(), QStringLiteral("RenderTime Script"));
        // Kinds 0 and 9 have the script input alone, so index 1 would be out of range for them.
        if (!c.inputs.isEmpty()) {
            // Displacement's position is not required; every other first input is.
            EXPECT_EQ(root.inputs[0]->flags, c.inputs[0] == QLatin1String("P") ? 0x2u : 0x3u);
            EXPECT_EQ(root.inputs[1]->flags, 0x2u);
            EXPECT_EQ(root.inputs[0]->getVariable(), c.inputs[0]);
        }
    }
    // 11 is the first number after the table; an unknown kind falls back to the name of kind 0.
    EXPECT_EQ(TRootBlock(QString(), QString(), 0, 0, 11).getRootKindName(), QStringLiteral("None"));
}

} // namespace
