// The variable and fixed-variable bricks: the variables they list, the
// statement and output type that follow the choice, the name kept across
// rebuilds, copies, settings and scene files, and networks that compile.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "math/oxdefaultinvarible.h"
#include "math/oxvaluebrick.h"
#include "math/oxvariablebrick.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxscene.h"
#include "oxsettings.h"
#include "oxundostack.h"
#include "surface/oxsimplesurfacebrick.h"
#include "testbricks.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Two kinds of brick are driven through their selector property, and the tests read back what
// follows from it: the chosen name, the type of "out" and the emitted statement. The small helpers
// turn names into selector indices and back, so the tests don't depend on where a variable stands
// in the list. OxVariableBrick lists constants before the variables and rebuilds its list when its
// links change, keeping the chosen name apart from the selector's index. OxDefaultInVarible lists
// the default variables alone and passes its choice through an input that a link can replace. The
// scene file tests share the global oxScene and clear it when they finish.
QStringList variableItems(const OxEnumProperty& selector)
{
    QStringList items;
    for (int i = 0; i < selector.getNumItems(); ++i)
        items << selector.getItem(i);
    return items;
}

// Takes the expected names from the program's own list, so the tests follow it when variables are
// added. The call also fills the types, which are dropped here.
QStringList defaultVariableNames()
{
    QStringList names;
    QList<int> types;
    OxShaderBrick::getAllDefaultScopedParams(names, types);
    return names;
}

// Chooses by name through the selector, the way a user's choice arrives. The name must be in the
// current list: lastIndexOf gives -1 for a missing one, and that would be set as the value.
void chooseVariable(OxVariableBrick& brick, const char* name)
{
    OxEnumProperty* selector = brick.getVariableSelectorProperty();
    // With a name listed twice, the later item is taken.
    selector->setValue(variableItems(*selector).lastIndexOf(QLatin1String(name)));
}

// Works for bricks that have a parameter "out"; the lookup's result is used unchecked.
int outputType(const OxShaderBrick& brick)
{
    return brick.findParameterByArg(QStringLiteral("out"))->getType();
}

TEST(VariableBrick, aNewBrickListsTheConstantsThenTheVisibleVariables)
{
    OxVariableBrick brick;
    OxEnumProperty* selector = brick.getVariableSelectorProperty();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(brick.findProperty(QStringLiteral("VariableName")), selector);
    EXPECT_EQ(selector->getLabel(), QStringLiteral("Variable"));
    EXPECT_FALSE(selector->canAnimate());
    const QStringList items = variableItems(*selector);
    EXPECT_EQ(items.mid(0, 4), QStringList({"1", "0", "PI", "PI/2"}));
    // Compares just as many items as there are defaults, starting after the four constants, so
    // further items may follow them.
    EXPECT_EQ(items.mid(4, defaultVariableNames().size()), defaultVariableNames());
    EXPECT_TRUE(items.contains(QStringLiteral("dPds")));
    // Index 0 is the constant "1", which explains the float output and the statement "v_out = 1;"
    // below.
    EXPECT_EQ(selector->getValue(), 0);
    EXPECT_EQ(outputType(brick), int(OxBrickParam::Float));
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_out = 1;"));
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Variable"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Math/"));
    EXPECT_EQ(brick.type(), 0);
}

TEST(VariableBrick, theChoiceSetsTheStatementAndTheOutputType)
{
    struct Case {
        const char* name;
        int type;
    };
    // One brick runs through the cases in order, so each choice must also undo the one before. The
    // last step goes from "dPdu" to "0", which takes the output from vector back to float.
    const Case cases[] = {{"PI/2", OxBrickParam::Float}, {"Cs", OxBrickParam::Color},    {"P", OxBrickParam::Point},
                          {"Nf", OxBrickParam::Normal},  {"dPdu", OxBrickParam::Vector}, {"0", OxBrickParam::Float}};
    OxVariableBrick brick;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseVariable(brick, c.name);
        EXPECT_EQ(brick.getSelectedName(), QLatin1String(c.name));
        EXPECT_EQ(outputType(brick), c.type);
        EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_out = %1;").arg(QLatin1String(c.name)));
    }
}

// A scoped brick offers "L" to what feeds its scope 1 only; a choice missing
// from a rebuild is kept by name and taken again once it is offered.
TEST(VariableBrick, scopedVariablesComeAndGoWithTheLinks)
{
    OxVariableBrick brick;
    OxTestScopedBrick scoped;
    // "base" lies outside the scope that offers "L", so the link alone must not add it.
    ASSERT_TRUE(oxtest::link(brick, "out", scoped, "base"));
    EXPECT_FALSE(variableItems(*brick.getVariableSelectorProperty()).contains(QStringLiteral("L")));
    scoped.findParameterByArg(QStringLiteral("base"))->removeAllConnections();
    ASSERT_TRUE(oxtest::link(brick, "out", scoped, "light"));
    // The scoped variable is appended at the end, so the indices of the constants and defaults
    // stay as they were.
    EXPECT_EQ(variableItems(*brick.getVariableSelectorProperty()).last(), QStringLiteral("L"));
    chooseVariable(brick, "L");
    EXPECT_EQ(outputType(brick), int(OxBrickParam::Vector));
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_out = L;"));

    // Unlinking rebuilds the list without "L". The brick still remembers the name, but the
    // selector falls back to index 0, and type and code follow the selector: "v_out = 1;" as a
    // float.
    scoped.findParameterByArg(QStringLiteral("light"))->removeAllConnections();
    EXPECT_EQ(brick.getSelectedName(), QStringLiteral("L"));
    EXPECT_EQ(brick.getVariableSelectorProperty()->getValue(), 0);
    EXPECT_EQ(outputType(brick), int(OxBrickParam::Float));
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_out = 1;"));

    // Nothing is chosen by hand here; the rebuild finds the remembered "L" in the list and selects
    // it again.
    ASSERT_TRUE(oxtest::link(brick, "out", scoped, "light"));
    EXPECT_EQ(brick.getVariableSelectorProperty()->getStringValue(), QStringLiteral("L"));
    EXPECT_EQ(outputType(brick), int(OxBrickParam::Vector));
}

// Copies and presets carry the name; the selector follows at the next rebuild.
TEST(VariableBrick, copiesAndSettingsChooseTheNameAtTheNextRebuild)
{
    OxVariableBrick original;
    chooseVariable(original, "Cs");
    // A free entry in the brick settings, to show further down that a preset carries these along
    // with the choice.
    original.getBrickSettings().insert(QStringLiteral("note"), QStringLiteral("kept"));

    OxVariableBrick pasted;
    pasted.copyFrom(&original);
    EXPECT_EQ(pasted.getSelectedName(), QStringLiteral("Cs"));
    // The copy has brought over the name; this call is the rebuild that moves the selector and the
    // output type to it.
    pasted.doConnectionsChanged();
    EXPECT_EQ(pasted.getVariableSelectorProperty()->getStringValue(), QStringLiteral("Cs"));
    EXPECT_EQ(outputType(pasted), int(OxBrickParam::Color));

    OxSettings settings;
    original.getAttributes(&settings);
    EXPECT_EQ(settings.getStringValue(QStringLiteral("LastSelected")), QStringLiteral("Cs"));
    // Stops here if the nested settings are missing, since the preset below is expected to take
    // its note from them.
    ASSERT_NE(settings.getSettingsValue(QStringLiteral("BrickSettings")), nullptr);
    OxVariableBrick preset;
    preset.setAttributes(&settings);
    EXPECT_EQ(preset.getSelectedName(), QStringLiteral("Cs"));
    EXPECT_EQ(preset.getBrickSettings().value(QStringLiteral("note")).toString(), QStringLiteral("kept"));
    preset.doConnectionsChanged();
    EXPECT_EQ(oxtest::emittedCall(preset), QStringLiteral("v_out = Cs;"));

    // Settings without the "LastSelected" key must leave the choice alone and not replace "Cs"
    // with an empty name.
    OxSettings empty;
    preset.setAttributes(&empty);
    EXPECT_EQ(preset.getSelectedName(), QStringLiteral("Cs"));
}

TEST(VariableBrick, tangentVariablesAskTheMaterialForTangentSpace)
{
    OxBrickMaterial material;
    auto* surface = new OxSimpleSurfaceBrick;
    auto* variable = new OxVariableBrick;
    material.addBrick(surface);
    material.addBrick(variable);
    OxBrickSet set(surface);
    EXPECT_FALSE(variable->getNeedsTangentSpaceParams());
    // The first call is made while the constant "1" is chosen, so the material must stay without
    // the need. Only then does the true result after the second call show that the tangent choice
    // caused it.
    variable->setBrickRenderSettings(&set, nullptr);
    EXPECT_FALSE(material.getNeedsTangentSpaceParams());
    // The loop ends on "dPdsM", so that is the choice the material is told about below.
    for (const char* tangent : {"dPds", "dPdsM"}) {
        chooseVariable(*variable, tangent);
        EXPECT_TRUE(variable->getNeedsTangentSpaceParams()) << tangent;
    }
    variable->setBrickRenderSettings(&set, nullptr);
    EXPECT_TRUE(material.getNeedsTangentSpaceParams());
}

// Without an undo stack the list is not built, yet later choices still
// take effect, and a type never listed is read as a float.
TEST(VariableBrick, withoutAnUndoStackChoicesStillChangeTheOutput)
{
    OxUndoStack* const stack = oxUndoStack;
    // The global is null just while the brick is constructed, and is put back before anything else
    // runs, so later steps and other tests find it in place.
    oxUndoStack = nullptr;
    OxVariableBrick brick;
    oxUndoStack = stack;
    OxEnumProperty* selector = brick.getVariableSelectorProperty();
    EXPECT_EQ(selector->getNumItems(), 0);
    // With no item to name, the brick writes 0, not the "1" that a filled list starts with.
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_out = 0;"));
    // Filled by hand, the list has "Cs" at index 0 and "PI" at index 1, so setValue(1) picks "PI".
    // The brick has no types for these items, hence the float.
    selector->addItem(QStringLiteral("Cs"));
    selector->addItem(QStringLiteral("PI"));
    selector->setValue(1);
    EXPECT_EQ(brick.getSelectedName(), QStringLiteral("PI"));
    EXPECT_EQ(outputType(brick), int(OxBrickParam::Float));
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_out = PI;"));

    // An item beyond the known types takes the first one's.
    brick.doConnectionsChanged();
    chooseVariable(brick, "Cs");
    ASSERT_EQ(outputType(brick), int(OxBrickParam::Color));
    selector->addItem(QStringLiteral("Os"));
    // Selected by position, not by name, because "Os" may also stand earlier in the list with a
    // known type. The new item lies past the types, so it gets that of item 0, the constant "1".
    selector->setValue(selector->getNumItems() - 1);
    EXPECT_EQ(outputType(brick), int(OxBrickParam::Float));
}

TEST(VariableBrick, textThatIsNoVariableNeverReachesTheCode)
{
    OxVariableBrick brick;
    OxEnumProperty* selector = brick.getVariableSelectorProperty();
    // Copied as it stands, this item would put two statements in the code. The brick writes 0 in
    // its place, as it does when the list is empty.
    selector->addItem(QStringLiteral("Ci; Ci = 1"));
    selector->setValue(selector->getNumItems() - 1);
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_out = 0;"));
}

TEST(FixedVariableBrick, aNewBrickStartsOnTheSecondDefaultVariable)
{
    OxDefaultInVarible brick;
    const QStringList defaults = defaultVariableNames();
    // Guards the access to defaults[1] on the next line.
    ASSERT_GE(defaults.size(), 2);
    const QString second = defaults[1];
    OxEnumProperty* selector = brick.getVariableSelectorProperty();
    // The list has no constants in front, so index 1 is the second default variable here, while on
    // OxVariableBrick it is the constant "0".
    EXPECT_EQ(variableItems(*selector), defaults);
    EXPECT_EQ(selector->getValue(), 1);
    EXPECT_EQ(brick.getSelectedName(), second);
    // The same pointer is read again after the choice changes, so the brick has to update this
    // parameter in place and not replace it.
    const OxBrickParam* in = brick.findParameterByArg(QStringLiteral("in"));
    EXPECT_EQ(in->getLabel(), second);
    EXPECT_EQ(in->getDefaultExpression(), second);
    EXPECT_EQ(brick.findParameterByArg(QStringLiteral("out"))->getLabel(), second);
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_out = v_in;"));
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Fixed Variable"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Constructed/Helpers"));

    // Created after the setup, so it counts only what the next call emits. One choice must
    // invalidate once, although it changes the types of both parameters and the input's default.
    QSignalSpy stale(&brick, &OxShaderBrick::invalidateFiles);
    EXPECT_TRUE(brick.setValueWithString(QStringLiteral("Cs")));
    EXPECT_EQ(stale.count(), 1);
    EXPECT_EQ(in->getType(), int(OxBrickParam::Color));
    EXPECT_EQ(outputType(brick), int(OxBrickParam::Color));
    EXPECT_EQ(in->getDefaultExpression(), QStringLiteral("Cs"));
}

// Unlinked, the input stands for the variable; linked, the linked value does.
TEST(FixedVariableBrick, aLinkedInputReplacesTheVariable)
{
    OxSimpleSurfaceBrick surface;
    OxDefaultInVarible fixed;
    OxValueBrick value;
    ASSERT_TRUE(fixed.setValueWithString(QStringLiteral("Cs")));
    ASSERT_TRUE(oxtest::link(fixed, "out", surface, "c_in"));
    OxBrickSet unlinked(&surface);
    const QString alone = unlinked.compile(QStringLiteral("fixedalone"));
    // The brick's number in the network isn't fixed, hence the digits in the pattern, and the
    // parentheses around the variable are optional.
    EXPECT_TRUE(alone.contains(QRegularExpression(QStringLiteral("b\\d+_out = \\(?Cs\\)?;")))) << alone.toStdString();
    EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("fixedalone")).toStdString(), "");

    ASSERT_TRUE(oxtest::link(value, "out", fixed, "in"));
    // A second set is built after the link is made, so that the compile starts from the new
    // network.
    OxBrickSet linked(&surface);
    const QString fed = linked.compile(QStringLiteral("fixedfed"));
    // The pattern drops the brick number, so no output at all may be assigned plain "Cs" once the
    // input is fed.
    EXPECT_FALSE(fed.contains(QRegularExpression(QStringLiteral("_out = \\(?Cs\\)?;")))) << fed.toStdString();
    EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("fixedfed")).toStdString(), "");
}

TEST(FixedVariableBrick, settingsRestoreTheChoiceAndUnknownNamesChangeNothing)
{
    OxDefaultInVarible original;
    original.setValueWithString(QStringLiteral("Os"));
    OxSettings settings;
    original.getAttributes(&settings);
    EXPECT_EQ(settings.getStringValue(QStringLiteral("VarValue")), QStringLiteral("Os"));
    OxDefaultInVarible preset;
    preset.setAttributes(&settings);
    EXPECT_EQ(preset.getVariableSelectorProperty()->getStringValue(), QStringLiteral("Os"));

    OxSettings unknown;
    unknown.setStringValue(QStringLiteral("VarValue"), QStringLiteral("noSuchVariable"));
    // An unknown name leaves the selector on "Os", yet getSelectedName returns the unknown one.
    // After a failed choice the two can therefore differ, and code that wants the variable in use
    // should read the selector.
    preset.setAttributes(&unknown);
    EXPECT_FALSE(preset.setValueWithString(QStringLiteral("noSuchVariable")));
    EXPECT_EQ(preset.getVariableSelectorProperty()->getStringValue(), QStringLiteral("Os"));
    EXPECT_EQ(preset.getSelectedName(), QStringLiteral("noSuchVariable"));
}

// Both bricks come back with their choice; the variable brick's selector
// still drives it after the load, and damage never crashes the loader.
TEST(VariableBricksSceneFile, choicesComeBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("variables.kys"));
    auto* variable = new OxVariableBrick;
    auto* fixed = new OxDefaultInVarible;
    chooseVariable(*variable, "Cs");
    fixed->setValueWithString(QStringLiteral("dPdv"));
    // The loaded bricks come back in the order they were passed, which the casts by index below
    // rely on.
    const QList<OxShaderBrick*> loaded = oxtest::roundTrip({variable, fixed}, path);
    ASSERT_EQ(loaded.size(), 2) << oxScene->getLastError().toStdString();
    auto* loadedVariable = qobject_cast<OxVariableBrick*>(loaded[0]);
    auto* loadedFixed = qobject_cast<OxDefaultInVarible*>(loaded[1]);
    ASSERT_TRUE(loadedVariable && loadedFixed);
    EXPECT_EQ(loadedVariable->getSelectedName(), QStringLiteral("Cs"));
    EXPECT_EQ(oxtest::emittedCall(*loadedVariable), QStringLiteral("v_out = Cs;"));
    EXPECT_EQ(outputType(*loadedVariable), int(OxBrickParam::Color));
    EXPECT_EQ(loadedVariable->findProperty(QStringLiteral("VariableName")), loadedVariable->getVariableSelectorProperty());
    // Choosing again after the load shows that the restored selector is still connected to its
    // brick, not just holding the right value.
    chooseVariable(*loadedVariable, "PI");
    EXPECT_EQ(loadedVariable->getSelectedName(), QStringLiteral("PI"));
    EXPECT_EQ(outputType(*loadedVariable), int(OxBrickParam::Float));

    EXPECT_EQ(loadedFixed->getSelectedName(), QStringLiteral("dPdv"));
    EXPECT_EQ(loadedFixed->getVariableSelectorProperty()->getStringValue(), QStringLiteral("dPdv"));
    EXPECT_EQ(loadedFixed->findParameterByArg(QStringLiteral("in"))->getDefaultExpression(), QStringLiteral("dPdv"));
    // The same check for the fixed brick: one new choice, one invalidation, and the input's
    // default follows.
    QSignalSpy stale(loadedFixed, &OxShaderBrick::invalidateFiles);
    EXPECT_TRUE(loadedFixed->setValueWithString(QStringLiteral("s")));
    EXPECT_EQ(stale.count(), 1);
    EXPECT_EQ(loadedFixed->findParameterByArg(QStringLiteral("in"))->getDefaultExpression(), QStringLiteral("s"));

    oxtest::loadDamagedCopies(path, 150, [](OxBrickMaterial& material) {
        for (OxShaderBrick* brick : material.getBricks()) {
            const QString code = oxtest::emittedCall(*brick);
            // Whatever name a damaged copy yields, the emitted code may hold no quote and at most
            // one semicolon, so it stays a single statement.
            EXPECT_FALSE(code.contains(QLatin1Char('"')) || code.count(QLatin1Char(';')) > 1) << code.toStdString();
        }
    });
    oxScene->clear();
}

// Constants, a colour, a tangent variable and a fixed variable in one surface.
TEST(VariableBricks, aNetworkOfVariablesCompiles)
{
    OxSimpleSurfaceBrick surface;
    OxVariableBrick colour;
    OxVariableBrick tangent;
    OxDefaultInVarible fixed;
    ASSERT_TRUE(oxtest::link(colour, "out", surface, "c_in"));
    // Chosen after linking, so the output turns from float to colour while it is already
    // connected.
    chooseVariable(colour, "Cs");
    ASSERT_TRUE(fixed.setValueWithString(QStringLiteral("t")));
    ASSERT_TRUE(oxtest::link(fixed, "out", surface, "o_in"));
    // With this link the fixed brick passes on "dPdsM", chosen below, in place of its own "t". The
    // chain also takes a vector through to the surface's "o_in".
    ASSERT_TRUE(oxtest::link(tangent, "out", fixed, "in"));
    chooseVariable(tangent, "dPdsM");
    EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("variables")).toStdString(), "");
}

} // namespace
