/*
 * Checks how user parameters are edited, from the two attribute boxes and the name rules up to the
 * dialogs and a network saved to disk. The fixture makes a block with four parameters and connects
 * two of them to a function block, so that tests can see connections kept or dropped.
 * TParameterDlg edits a working copy and hands it to the block only when the dialog is destroyed
 * after its edits were accepted. Tests that look at the block afterwards therefore put the dialog
 * into an inner scope. Modal dialogs and message boxes take their answers from OxQuestions, queued
 * before the call that opens them.
 */
#include "canvastestnetwork.h"
#include "oxnewparameterdlg.h"
#include "oxparameterattributesbox.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "parameterattributegroupbox.h"
#include "parameterlistviewitem.h"
#include "parameternamerules.h"
#include "shaderattributegroupbox.h"
#include "shaderbuilderpaths.h"
#include "tparameterblock.h"
#include "tparameterdlg.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "vdshaderdef.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class UserParameters : public ::testing::Test {
protected:
    // Clears questions and answers that another test may have left in the shared queue.
    void SetUp() override { OxQuestions::reset(); }
    void TearDown() override { OxQuestions::reset(); }

    // kd (float), tint (color), spec (float) mapped by the image specMap.
    void addParameters(TParameterBlock* into)
    {
        // The order of these calls is the order of the outputs, which the tests on moving and
        // deleting compare.
        kd = add(into, "kd", "Kd", RslType::Float, PropertyClass::Float);
        tint = add(into, "tint", "Tint", RslType::Color, PropertyClass::Color);
        spec = add(into, "spec", "Spec", RslType::Float, PropertyClass::Float);
        specMap = add(into, "specMap", "SpecMap", RslType::String, PropertyClass::Image);
        // The link goes by the variable name, not by a pointer, so renaming the image has to
        // update it.
        into->setMapVariable(spec, QStringLiteral("specMap"));
    }
    void build()
    {
        // A test may call this more than once; each call makes new blocks and points the members
        // at the new outputs.
        block = std::make_unique<TParameterBlock>(0, 0, BlockKind::Variable, QString());
        addParameters(block.get());
        consumer.reset(new TShaderBlock(QStringLiteral("f"), 200, 0, BlockKind::Function, QString(), false));
        // kd feeds input 0 and tint input 1. spec and specMap stay unconnected, so changing spec's
        // type needs no question.
        kd->connectInput(consumer->addInput(QStringLiteral("a"), RslType::Float, 0));
        tint->connectInput(consumer->addInput(QStringLiteral("b"), RslType::Color, 0));
    }
    static TShaderOutput* add(TParameterBlock* into, const char* variable, const char* name, qint32 type, qint32 propertyClass)
    {
        TShaderOutput* output = into->addOutput(MappingMode::None, QLatin1String(name), type, 0, QString());
        // Set after the output is made, because addOutput takes the property name but neither the
        // variable nor the property class.
        output->variable = QLatin1String(variable);
        output->propertyClass = propertyClass;
        return output;
    }
    static QStringList variables(const TShaderBlock* of)
    {
        QStringList names;
        for (const TShaderOutput* output : of->outputs)
            names << output->variable;
        return names;
    }
    static void select(TParameterDlg& dialog, const TShaderOutput* copyParameter)
    {
        // Acts like a click on the row: the dialog's current-row handling runs, and with unapplied
        // edits in the fields it asks a question. Queue the answer before calling this.
        dialog.m_propertiesLV->setCurrentItem(dialog.itemOf(copyParameter));
    }
    static TShaderOutput* inCopy(TParameterDlg& dialog, const char* variable)
    {
        // Looks in the dialog's copy and not in the block. Rows belong to outputs of the copy, so
        // kd or tint from the fixture cannot be used to select one.
        return dialog.workingCopy()->findOutput(QLatin1String(variable), true);
    }

    std::unique_ptr<TParameterBlock> block;
    std::unique_ptr<TShaderBlock> consumer;
    // Not owned: these point at outputs of the parameter block. Tests that apply a dialog look the
    // outputs up by variable again and do not rely on them.
    TShaderOutput* kd = nullptr;
    TShaderOutput* tint = nullptr;
    TShaderOutput* spec = nullptr;
    TShaderOutput* specMap = nullptr;
};

// In the order of the class combo box, which the first test compares entry by entry.
const QStringList classes{"<None>",         "OxFloatProperty",  "OxIntProperty",  "OxBoolProperty", "OxColorProperty",
                          "OxEnumProperty", "OxStringProperty", "OxFileProperty", "OxImageProperty"};
// The tests that pick type index 5 mean "color", which has that place in this list too.
const QStringList types{"float", "string", "point", "vector", "normal", "color", "environment", "texture"};

TEST_F(UserParameters, choosingAClassFitsTheTypeAndChoosingATypeFitsTheClass)
{
    // class -> {type before -> type after}, for every pair.
    struct ClassRule {
        // Choosing this class leaves a type listed in kept as it is and turns any other into
        // otherwise. OxColorProperty on "float" stays "float", but on "point" it gives "color".
        QString propertyClass;
        QStringList kept;
        QString otherwise;
    };
    const QList<ClassRule> classRules{{"OxFloatProperty", {"float", "color"}, "float"},
                                      {"OxIntProperty", {"float", "color"}, "float"},
                                      {"OxEnumProperty", {"float", "color"}, "float"},
                                      {"OxBoolProperty", {"float", "color"}, "float"},
                                      {"OxColorProperty", {"float", "color"}, "color"},
                                      {"OxStringProperty", {"texture", "environment", "string"}, "string"},
                                      {"OxFileProperty", {"texture", "environment", "string"}, "string"},
                                      {"OxImageProperty", {"texture", "environment", "string"}, "texture"},
                                      {"<None>", types, QString()}};
    OxParameterAttributesBox box;
    ParameterAttributeGroupBox* property = box.propertyBox();
    ShaderAttributeGroupBox* shader = box.shaderBox();
    ASSERT_EQ(property->m_propertyClass->count(), classes.size());
    for (int k = 0; k < classes.size(); ++k)
        EXPECT_EQ(property->m_propertyClass->itemText(k), classes[k]);
    for (const ClassRule& rule : classRules)
        for (const QString& type : types) {
            // A combo box reports only real changes. Going by way of OxFloatProperty makes the
            // step to "<None>" a change whatever the pass before left selected, and "<None>" then
            // accepts any type for the start.
            property->m_propertyClass->setCurrentIndex(property->m_propertyClass->findText(QStringLiteral("OxFloatProperty")));
            property->m_propertyClass->setCurrentIndex(0);
            shader->m_shaderType->setCurrentIndex(shader->m_shaderType->findText(type));
            box.setPropertyClass(rule.propertyClass);
            EXPECT_EQ(box.getShaderType(), rule.kept.contains(type) ? type : rule.otherwise)
                << rule.propertyClass.toStdString() << " on " << type.toStdString();
        }

    struct TypeRule {
        // The same rule the other way round: the chosen type decides which classes may stay.
        // "color" on OxIntProperty keeps the class, but on OxStringProperty it gives
        // OxColorProperty.
        QString type;
        QStringList kept;
        QString otherwise;
    };
    const QStringList numeric{"OxFloatProperty", "OxIntProperty",   "OxEnumProperty",
                              "OxBoolProperty",  "OxColorProperty", "<None>"};
    // "texture" and "environment" list nothing as kept, so even "<None>" turns into
    // OxImageProperty for them.
    const QList<TypeRule> typeRules{
        {"float", numeric, "OxFloatProperty"},
        {"color", numeric, "OxColorProperty"},
        {"string", {"OxStringProperty", "OxFileProperty", "OxImageProperty", "<None>"}, "OxStringProperty"},
        {"texture", {}, "OxImageProperty"},
        {"environment", {}, "OxImageProperty"},
        {"point", numeric, "<None>"},
        {"vector", numeric, "<None>"},
        {"normal", numeric, "<None>"}};
    for (const TypeRule& rule : typeRules)
        for (const QString& propertyClass : classes) {
            // Set before the type, since choosing a class may itself change the type.
            box.setPropertyClass(propertyClass);
            const int index = shader->m_shaderType->findText(rule.type);
            shader->m_shaderType->setCurrentIndex(index);
            // Qt sends activated() only when a user picks an entry, not on setCurrentIndex(), so
            // the test sends it by hand to set off the class change.
            emit shader->m_shaderType->activated(index);
            EXPECT_EQ(box.getPropertyClass(), rule.kept.contains(propertyClass) ? propertyClass : rule.otherwise)
                << rule.type.toStdString() << " on " << propertyClass.toStdString();
            // The class that followed the type leaves the chosen type alone.
            EXPECT_EQ(box.getShaderType(), rule.type);
        }
}

TEST_F(UserParameters, theClassEnablesTheFieldsItUses)
{
    struct Case {
        // One row for each class: whether the property group as a whole is usable, then the range
        // field, the mapping group and the percent box.
        QString propertyClass;
        bool group, range, mappable, percent;
    };
    const QList<Case> cases{{"<None>", false, false, false, false},          {"OxFloatProperty", true, true, true, true},
                            {"OxIntProperty", true, true, true, false},      {"OxBoolProperty", true, false, false, false},
                            {"OxColorProperty", true, false, true, false},   {"OxEnumProperty", true, true, false, false},
                            {"OxStringProperty", true, false, false, false}, {"OxFileProperty", true, true, false, false},
                            {"OxImageProperty", true, false, false, false}};
    ParameterAttributeGroupBox property;
    // A fresh box shows "<None>" with its fields disabled.
    EXPECT_EQ(property.m_propertyClass->currentText(), QStringLiteral("<None>"));
    EXPECT_FALSE(property.m_propertyGroup->isEnabled());
    for (const Case& c : cases) {
        // Calls the slot directly, so the enabling is tested without the combo box and without a
        // shader box beside it.
        property.propertyClassCurrentIndexChanged(c.propertyClass);
        EXPECT_EQ(property.m_propertyGroup->isEnabled(), c.group) << c.propertyClass.toStdString();
        EXPECT_EQ(property.m_propertyValueSingle->isEnabled(), c.group);
        EXPECT_EQ(property.m_propertyHidden->isEnabled(), c.group);
        EXPECT_EQ(property.m_propertyValueRange->isEnabled(), c.range) << c.propertyClass.toStdString();
        EXPECT_EQ(property.m_propertyMappableGroup->isEnabled(), c.mappable) << c.propertyClass.toStdString();
        EXPECT_EQ(property.m_propertyDisplayPercentage->isEnabled(), c.percent) << c.propertyClass.toStdString();
        // The name can be edited for all classes, even "<None>", which disables the rest of the
        // group.
        EXPECT_TRUE(property.m_propertyName->isEnabled());
    }
}

TEST_F(UserParameters, applyingWritesTheStorageAndCheckBoxFlags)
{
    struct Case {
        QString modifier;
        QString type;
        bool deferred, renderTime, hidden, percent;
        // The expected flags without Required, which the check adds. Combined modifiers are sums:
        // "output varying" is 0x100 + 0x400 = 0x500.
        quint32 flags;
    };
    const QList<Case> cases{
        {"default", "float", false, false, false, false, 0},
        {"varying", "float", false, false, false, false, 0x400},
        {"uniform", "float", false, false, false, false, 0x200},
        {"output", "float", false, false, false, false, 0x100},
        {"output varying", "float", false, false, false, false, 0x500},
        {"output uniform", "float", false, false, false, false, 0x300},
        {"default", "float", true, false, false, false, 0x10000},
        {"default", "float", false, true, false, false, 0x8000},
        {"default", "float", false, false, true, false, 0x1000},
        {"default", "float", false, false, false, true, 0x4000},
        // Display as Percent only counts for float.
        {"default", "color", false, false, false, true, 0},
    };
    build();
    OxParameterAttributesBox box;
    for (const Case& c : cases) {
        // Flags outside the edited ones are kept; the edited ones are replaced.
        kd->flags = PortFlag::Required | PortFlag::Uniform | PortFlag::Varying | PortFlag::Hidden | PortFlag::Percent |
                    PortFlag::RenderTime | PortFlag::Deferred | 0x20000u;
        box.propertyBox()->loadFrom(kd, true);
        box.shaderBox()->loadFrom(kd, true);
        // The class is chosen to suit the row's type and comes before it, so that neither
        // selection pushes the other to a different value.
        box.setPropertyClass(c.type == QLatin1String("color") ? QStringLiteral("OxColorProperty")
                                                              : QStringLiteral("OxFloatProperty"));
        ShaderAttributeGroupBox* shader = box.shaderBox();
        shader->m_shaderTypeModifier->setCurrentIndex(shader->m_shaderTypeModifier->findText(c.modifier));
        shader->m_shaderType->setCurrentIndex(shader->m_shaderType->findText(c.type));
        shader->m_shaderDeferredDeclaration->setChecked(c.deferred);
        shader->m_shaderRenderTimeOnly->setChecked(c.renderTime);
        box.propertyBox()->m_propertyHidden->setChecked(c.hidden);
        box.propertyBox()->m_propertyDisplayPercentage->setChecked(c.percent);
        box.applyToParameter(kd, block.get());
        EXPECT_EQ(kd->flags, c.flags | PortFlag::Required) << c.modifier.toStdString() << " " << c.type.toStdString();
        // Loading shows the same modifier again.
        box.shaderBox()->loadFrom(kd, false);
        // The round trip: the flags just written must lead back to the same modifier text,
        // including the two-word ones.
        EXPECT_EQ(box.getStorageModifier(), c.modifier);
    }
}

TEST_F(UserParameters, applyingFillsEmptyNamesAndRenamesMapVariables)
{
    build();
    OxParameterAttributesBox box;
    box.propertyBox()->fillMapChoices(specMap, block->outputs);
    box.propertyBox()->loadFrom(specMap, true);
    box.shaderBox()->loadFrom(specMap, true);
    // Name and label are emptied in the same step as the variable is renamed. Both then take the
    // variable's name from before the change, "specMap", and not the new "glossMap".
    box.setPropertyName(QString());
    box.setPropertyLabel(QString());
    box.setVariableName(QStringLiteral("glossMap"));
    box.applyToParameter(specMap, block.get());
    EXPECT_EQ(specMap->name, QStringLiteral("specMap"));
    EXPECT_EQ(specMap->label, QStringLiteral("specMap"));
    EXPECT_EQ(specMap->variable, QStringLiteral("glossMap"));
    // spec refers to its map by variable name, so the rename must reach it, or the link would
    // point at a name that is gone.
    EXPECT_EQ(spec->mapVariable, QStringLiteral("glossMap"));

    // The map choices: images that are no map of another parameter, the current one's map included.
    box.propertyBox()->fillMapChoices(spec, block->outputs);
    // One entry more than for kd below, because spec may choose the image it already has, while kd
    // may not take a map that is in use.
    EXPECT_EQ(box.propertyBox()->m_propertyMapChoices->count(), 2);
    box.propertyBox()->fillMapChoices(kd, block->outputs);
    EXPECT_EQ(box.propertyBox()->m_propertyMapChoices->count(), 1);
    box.propertyBox()->fillMapChoices(specMap, block->outputs);
    EXPECT_EQ(box.propertyBox()->m_propertyMapChoices->count(), 1) << "a parameter is never its own map";

    // Must Map on a mapped parameter gives mode 2; unchecking Mappable clears the map.
    box.propertyBox()->fillMapChoices(spec, block->outputs);
    box.propertyBox()->loadFrom(spec, false);
    box.shaderBox()->loadFrom(spec, false);
    box.propertyBox()->m_propertyMustMap->setChecked(true);
    box.applyToParameter(spec, block.get());
    EXPECT_EQ(spec->mappingMode, MappingMode::MustMap);
    // Undoes the step before: the mode returns to none, and the image loses its Mapped flag, so it
    // is free for another parameter.
    box.propertyBox()->m_propertyMappableGroup->setChecked(false);
    box.applyToParameter(spec, block.get());
    EXPECT_EQ(spec->mappingMode, MappingMode::None);
    EXPECT_FALSE(specMap->hasFlag(PortFlag::Mapped));
}

TEST_F(UserParameters, portNamesFollowTheIdentifierAndDuplicateRules)
{
    build();
    // Two blocks without ports, used to show that the rule for names between section signs depends
    // on the block's kind.
    TShaderBlock function(QStringLiteral("fn"), 0, 0, BlockKind::Function, QString(), false);
    TShaderBlock unary(QStringLiteral("op"), 0, 0, BlockKind::UnaryOperator, QString(), false);
    const QString invalid = QStringLiteral("Parameter Error: The value \"%1\" for property \"Variable Name\" is invalid! "
                                           "Please use a different name");
    const QString exists = QStringLiteral("Parameter Error: The value \"%1\" for property \"Variable Name\" already exists! "
                                          "Please use a different name");
    struct Case {
        TShaderBlock* block;
        // The port being named is left out of the search for duplicates, so a parameter can keep
        // its own name.
        const TShaderInOutBase* port;
        QString name;
        bool valid;
        QString message;
    };
    // Made from its code point, so the test does not depend on the encoding of the source text.
    const QString sect(QChar(0xA7));
    // "Result" is refused although it is a proper identifier. Without a block there is nothing to
    // compare with, so "tint" passes there. A name between section signs is accepted for a
    // function block only, and it needs the sign at both ends.
    const QList<Case> cases{
        {block.get(), kd, "Result", false, invalid},
        {block.get(), kd, "1abc", false, invalid},
        {block.get(), kd, "a-b", false, invalid},
        {block.get(), kd, "a b", false, invalid},
        {block.get(), kd, QString(), false, invalid},
        {block.get(), kd, QString::fromUtf8("caf\u00e9"), false, invalid},
        {block.get(), kd, "kd", true, QString()},
        {block.get(), kd, "_kd2", true, QString()},
        {block.get(), kd, "tint", false, exists},
        {nullptr, kd, "tint", true, QString()},
        {block.get(), nullptr, "tint", true, QString()}, // a new port searches the inputs, which this block lacks
        {&function, nullptr, sect + "name" + sect, true, QString()},
        {&function, nullptr, sect + "name", false, invalid},
        {&unary, nullptr, sect + "name" + sect, false, invalid},
        {nullptr, nullptr, sect + "name" + sect, false, invalid},
    };
    for (const Case& c : cases) {
        // Empties the record of questions, so each row compares only the messages that it caused
        // itself.
        OxQuestions::reset();
        EXPECT_EQ(validatePortName(c.block, c.port, QStringLiteral("Variable Name"), c.name), c.valid) << c.name.toStdString();
        const QStringList expected = c.valid ? QStringList() : QStringList{c.message.arg(c.name)};
        EXPECT_EQ(OxQuestions::askedQuestions(), expected) << c.name.toStdString();
    }
    // With true as second argument spaces are allowed, as property names and labels need them;
    // with false the same text is refused.
    EXPECT_TRUE(isIdentifier(QStringLiteral("New Parameter"), true));
    EXPECT_FALSE(isIdentifier(QStringLiteral("New Parameter"), false));
    EXPECT_FALSE(isIdentifierStart(QStringLiteral("9")));
    // The label "Tint" is taken when asked on behalf of kd but free when asked on behalf of tint,
    // which owns it.
    EXPECT_TRUE(isDuplicateLabel(block.get(), QStringLiteral("Tint"), kd, QStringLiteral("Label"), true));
    EXPECT_FALSE(isDuplicateLabel(block.get(), QStringLiteral("Tint"), tint, QStringLiteral("Label"), true));
}

TEST_F(UserParameters, theNewParameterDialogRefusesBadOrUsedNamesAndStaysOpen)
{
    build();
    struct Case {
        QString field; // "variable", "name" or "label"
        QString text;
        bool accepted;
        QString message;
    };
    const QString variableMessage = QStringLiteral("Parameter Error: The value \"%1\" is not a valid shader variable name or "
                                                   "is already in use. Please use a different name.");
    const QString nameMessage = QStringLiteral("Parameter Error: The value \"%1\" is not a valid property name or is "
                                               "already in use. Please use a different name.");
    const QString labelMessage = QStringLiteral("Parameter Error: The value \"%1\" is not a valid property label or is "
                                                "already in use. Please use a different name.");
    // A variable must be a strict identifier, while name and label may contain spaces: "a b" fails
    // as a variable, "My Name" passes as a name. The hyphen fails in all three fields.
    const QList<Case> cases{
        {"variable", "Result", false, variableMessage},
        {"variable", "1abc", false, variableMessage},
        {"variable", "a-b", false, variableMessage},
        {"variable", "a b", false, variableMessage},
        {"variable", "kd", false, variableMessage},
        {"variable", "fresh", true, QString()},
        {"name", "Result", false, nameMessage},
        {"name", "1abc", false, nameMessage},
        {"name", "a-b", false, nameMessage},
        {"name", "My Name", true, QString()},
        {"name", "Kd", false, nameMessage},
        {"label", "My Label", true, QString()},
        {"label", "a-b", false, labelMessage},
        {"label", "Tint", false, labelMessage},
    };
    for (const Case& c : cases) {
        OxQuestions::reset();
        // With kd as template the dialog fills in usable values, so the one field changed below
        // decides whether the result is accepted.
        OxNewParameterDlg dialog(kd, nullptr, block.get());
        OxParameterAttributesBox* fields = dialog.attributes();
        if (c.field == QLatin1String("variable"))
            fields->setVariableName(c.text);
        else if (c.field == QLatin1String("name"))
            fields->setPropertyName(c.text);
        else
            fields->setPropertyLabel(c.text);
        // Stands for pressing OK. If the name is refused the dialog does not close with Accepted,
        // and exec() returns something else.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        EXPECT_EQ(dialog.exec() == QDialog::Accepted, c.accepted) << c.text.toStdString();
        const QStringList asked = OxQuestions::askedQuestions();
        ASSERT_FALSE(asked.isEmpty());
        // The first entry recorded is the dialog itself, so the messages begin at index 1. The
        // assertion before makes sure that there is such an entry.
        EXPECT_EQ(asked.mid(1), c.accepted ? QStringList() : QStringList{c.message.arg(c.text)}) << c.text.toStdString();
    }
    // Without a template the defaults are offered.
    OxNewParameterDlg fresh(nullptr, nullptr, block.get());
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Shader Builder : New User Parameter"));
    EXPECT_EQ(fresh.attributes()->getPropertyName(), QStringLiteral("New Parameter"));
    EXPECT_EQ(fresh.attributes()->getPropertyLabel(), QStringLiteral("New Parameter"));
    // The default variable is the default name without its space, as a variable cannot contain
    // one.
    EXPECT_EQ(fresh.attributes()->getVariableName(), QStringLiteral("NewParameter"));
    oxtest::saveArtefact(fresh.grab().toImage(), QStringLiteral("UserParameters.newParameterDialog.png"));
}

TEST_F(UserParameters, twoNewParametersFromOneTemplateTakeTheNextFreeNames)
{
    build();
    TParameterDlg dialog(block.get(), nullptr);
    for (int k = 0; k < 2; ++k) {
        // Selects kd again in the second round, because doNew() moves the selection to the
        // parameter it has just added.
        select(dialog, inCopy(dialog, "kd"));
        // doNew() opens a modal dialog, so its answer has to be waiting already.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        dialog.doNew();
    }
    const QList<TShaderOutput*>& outputs = dialog.workingCopy()->outputs;
    ASSERT_EQ(outputs.size(), 6);
    // Property name and variable get the number after an underscore, the label after a space.
    // Counting starts at 2, and the second round finds 2 taken and goes on to 3.
    const QStringList expected[] = {{"Kd_2", "Kd 2", "kd_2"}, {"Kd_3", "Kd 3", "kd_3"}};
    for (int k = 0; k < 2; ++k) {
        // The block's four outputs come first in the copy, so the new ones are at 4 and 5.
        const TShaderOutput* added = outputs[4 + k];
        EXPECT_EQ(QStringList({added->name, added->label, added->variable}), expected[k]);
        EXPECT_EQ(added->type, RslType::Float);
    }
    EXPECT_EQ(dialog.m_propertiesLV->currentItem(), dialog.itemOf(outputs[5]));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    // The block itself is untouched until an accepted dialog goes.
    EXPECT_EQ(block->outputs.size(), 4);
}

TEST_F(UserParameters, aMapShowsOnlyUnderItsParameterAndMovesSkipIt)
{
    build();
    // Order: kd, tint, spec, specMap; specMap maps spec.
    TParameterDlg dialog(block.get(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shader Builder : User Parameters"));
    EXPECT_EQ(dialog.m_propertiesLV->columnCount(), 8);
    QTreeWidget* list = dialog.m_propertiesLV;
    // Four parameters but three rows at the top level, as specMap hangs below spec.
    ASSERT_EQ(list->topLevelItemCount(), 3);
    ParameterListViewItem* specRow = dialog.itemOf(inCopy(dialog, "spec"));
    ASSERT_EQ(specRow->childCount(), 1);
    EXPECT_EQ(static_cast<ParameterListViewItem*>(specRow->child(0))->parameter, inCopy(dialog, "specMap"));
    EXPECT_TRUE(specRow->isExpanded());
    EXPECT_EQ(specRow->text(5), QStringLiteral("float"));

    // Move Down on tint swaps it with spec across nothing; Move Up on spec back across tint.
    select(dialog, inCopy(dialog, "spec"));
    dialog.doMoveUp();
    EXPECT_EQ(variables(dialog.workingCopy()), QStringList({"kd", "spec", "tint", "specMap"}));
    dialog.doMoveDown();
    EXPECT_EQ(variables(dialog.workingCopy()), QStringList({"kd", "tint", "spec", "specMap"}));
    // With spec first, Move Down swaps it with the first output past its map.
    dialog.doMoveTop();
    dialog.doMoveBottom();
    EXPECT_EQ(variables(dialog.workingCopy()), QStringList({"kd", "tint", "specMap", "spec"}));
    select(dialog, inCopy(dialog, "tint"));
    // tint does not change places with specMap, its direct neighbour, because a map has no row of
    // its own at this level. It swaps with spec, the next output that does, and specMap keeps its
    // index 2.
    dialog.doMoveDown();
    EXPECT_EQ(variables(dialog.workingCopy()), QStringList({"kd", "spec", "specMap", "tint"}));
    select(dialog, inCopy(dialog, "tint"));
    // The reverse of the step before, again passing over the map, so the order is what it was.
    dialog.doMoveUp();
    EXPECT_EQ(variables(dialog.workingCopy()), QStringList({"kd", "tint", "specMap", "spec"}));
    // The map row itself moves nowhere.
    select(dialog, inCopy(dialog, "specMap"));
    EXPECT_FALSE(dialog.m_moveUp->isEnabled());
    EXPECT_FALSE(dialog.m_moveToTop->isEnabled());
    EXPECT_FALSE(dialog.m_moveDown->isEnabled());
    EXPECT_EQ(list->topLevelItemCount(), 3);
    oxtest::saveArtefact(dialog.grab().toImage(), QStringLiteral("UserParameters.userParametersDialog.png"));
}

TEST_F(UserParameters, moveToBottomOnTheLastRowModifiesMoveToTopOnTheFirstDoesNot)
{
    build();
    {
        TParameterDlg dialog(block.get(), nullptr);
        select(dialog, inCopy(dialog, "kd"));
        // kd is first already, so nothing moves and accepting the dialog reports no modification.
        dialog.doMoveTop();
        OxQuestions::queueDialogResult(QDialog::Accepted);
        dialog.exec();
        EXPECT_FALSE(dialog.modified());
    }
    TParameterDlg dialog(block.get(), nullptr);
    select(dialog, inCopy(dialog, "spec"));
    EXPECT_FALSE(dialog.m_moveToBottom->isEnabled()); // nothing but its map follows
    // Calls the slot although its button is disabled. spec does move, behind specMap, and that
    // counts as a modification.
    dialog.doMoveBottom();
    OxQuestions::queueDialogResult(QDialog::Accepted);
    dialog.exec();
    EXPECT_TRUE(dialog.modified());
}

TEST_F(UserParameters, aBlockWithoutOutputsShowsAnEmptyListAndStillAddsParameters)
{
    TParameterBlock empty(0, 0, BlockKind::Variable, QString());
    {
        TParameterDlg dialog(&empty, nullptr);
        EXPECT_EQ(dialog.m_propertiesLV->topLevelItemCount(), 0);
        // With no row selected there is nothing to update, yet adding a parameter must still be
        // possible.
        EXPECT_FALSE(dialog.m_updateAttribs->isEnabled());
        EXPECT_TRUE(dialog.m_newProperty->isEnabled());
        EXPECT_TRUE(dialog.m_attributes->getVariableName().isEmpty());
        // Answers the dialog that doNew() opens; the one queued further down is for the parameter
        // dialog itself.
        OxQuestions::queueDialogResult(QDialog::Accepted);
        dialog.doNew();
        ASSERT_EQ(dialog.m_propertiesLV->topLevelItemCount(), 1);
        EXPECT_TRUE(dialog.m_updateAttribs->isEnabled());
        OxQuestions::queueDialogResult(QDialog::Accepted);
        dialog.exec();
        EXPECT_TRUE(dialog.modified());
    }
    // Checked after the inner scope, since the block receives the new parameter only when the
    // dialog is destroyed.
    ASSERT_EQ(empty.outputs.size(), 1);
    EXPECT_EQ(empty.outputs[0]->variable, QStringLiteral("NewParameter"));
    EXPECT_EQ(empty.outputs[0]->name, QStringLiteral("New Parameter"));
}

TEST_F(UserParameters, retypingAConnectedParameterAsksAndDisconnectsOnlyItsInputs)
{
    build();
    {
        TParameterDlg dialog(block.get(), nullptr);
        // An unconnected parameter retypes without a question.
        select(dialog, inCopy(dialog, "spec"));
        dialog.m_attributes->shaderBox()->m_shaderType->setCurrentIndex(5); // color
        // Applies the fields now; otherwise selecting kd below would ask about the unapplied type.
        dialog.doModify();
        EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
        select(dialog, inCopy(dialog, "kd"));
        dialog.m_attributes->shaderBox()->m_shaderType->setCurrentIndex(5);
        // kd feeds an input of the consumer, so its change of type has to be confirmed first.
        OxQuestions::queueButton(QMessageBox::Yes);
        dialog.doModify();
        ASSERT_EQ(OxQuestions::askedQuestions().size(), 1);
        EXPECT_TRUE(OxQuestions::askedQuestions()[0].startsWith(QStringLiteral("Type Change: Changing the type of the \"Kd\"")));
        OxQuestions::queueDialogResult(QDialog::Accepted);
        dialog.exec();
        EXPECT_TRUE(dialog.modified());
        // Until the dialog goes, the network keeps its connections.
        EXPECT_EQ(consumer->inputs[0]->connectedOutput, kd);
    }
    // Looked up by variable after the dialog is gone, because the outputs of the block may no
    // longer be the objects the fixture remembers.
    TShaderOutput* newKd = block->findOutput(QStringLiteral("kd"), true);
    TShaderOutput* newTint = block->findOutput(QStringLiteral("tint"), true);
    EXPECT_EQ(newKd->type, RslType::Color);
    EXPECT_TRUE(newKd->connectedInputs.isEmpty());
    EXPECT_EQ(consumer->inputs[0]->connectedOutput, nullptr);
    // tint was not retyped, so its input must stay connected, and to the output that is now in the
    // block. The next check looks at the same link from the other side.
    EXPECT_EQ(consumer->inputs[1]->connectedOutput, newTint);
    EXPECT_EQ(newTint->connectedInputs, QList<TShaderInput*>({consumer->inputs[1]}));
}

TEST_F(UserParameters, cancelAnsweredYesAppliesEveryEditNoAppliesNone)
{
    for (const bool apply : {true, false}) {
        // Each round needs a block that the round before has not changed.
        build();
        {
            TParameterDlg dialog(block.get(), nullptr);
            select(dialog, inCopy(dialog, "tint"));
            // Two sorts of edits are open at the same time: a move already made in the working
            // copy and a label that so far stands only in its field. The answer has to cover both.
            dialog.doMoveTop();
            dialog.m_attributes->setPropertyLabel(QStringLiteral("Colour"));
            // Cancels the dialog; with changes open this leads to a question, which takes the
            // button queued next.
            OxQuestions::queueDialogResult(QDialog::Rejected);
            OxQuestions::queueButton(apply ? QMessageBox::Yes : QMessageBox::No);
            dialog.exec();
            EXPECT_EQ(dialog.modified(), apply);
            EXPECT_EQ(OxQuestions::askedQuestions().last(),
                      QStringLiteral("Attributes Modified: One or more attributes have been modified.\nWould you like to "
                                     "apply these changes?"));
        }
        EXPECT_EQ(variables(block.get()),
                  apply ? QStringList({"tint", "kd", "spec", "specMap"}) : QStringList({"kd", "tint", "spec", "specMap"}));
        EXPECT_EQ(block->findOutput(QStringLiteral("tint"), true)->label,
                  apply ? QStringLiteral("Colour") : QStringLiteral("Tint"));
        // Holds for both answers: the connection follows tint even where it has moved to the
        // front.
        EXPECT_EQ(consumer->inputs[1]->connectedOutput, block->findOutput(QStringLiteral("tint"), true));
        OxQuestions::reset();
    }
}

TEST_F(UserParameters, okWithARefusedNameKeepsTheDialogOpenWithItsEdits)
{
    build();
    TParameterDlg dialog(block.get(), nullptr);
    select(dialog, inCopy(dialog, "kd"));
    // This variable belongs to another parameter, so OK is refused.
    dialog.m_attributes->setVariableName(QStringLiteral("tint"));
    dialog.m_attributes->setPropertyLabel(QStringLiteral("Diffuse"));
    OxQuestions::queueDialogResult(QDialog::Accepted);
    // The refused OK does not close the dialog as accepted, so exec() reports Rejected. The label
    // typed beside the bad name must still be there for the next try.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.modified());
    EXPECT_EQ(dialog.m_attributes->getPropertyLabel(), QStringLiteral("Diffuse"));
    dialog.m_attributes->setVariableName(QStringLiteral("diffuse"));
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.modified());
    // Found under its new variable name in the working copy, as the dialog is still alive at this
    // point.
    EXPECT_EQ(inCopy(dialog, "diffuse")->label, QStringLiteral("Diffuse"));
}

TEST_F(UserParameters, deletingAParameterKeepsItsMapAndDropsItsConnections)
{
    build();
    {
        TParameterDlg dialog(block.get(), nullptr);
        // Deletes a mapped parameter and then a connected one; each deletion asks and needs its
        // own Yes.
        select(dialog, inCopy(dialog, "spec"));
        OxQuestions::queueButton(QMessageBox::Yes);
        dialog.doDelete();
        select(dialog, inCopy(dialog, "kd"));
        OxQuestions::queueButton(QMessageBox::Yes);
        dialog.doDelete();
        OxQuestions::queueDialogResult(QDialog::Accepted);
        dialog.exec();
    }
    EXPECT_EQ(variables(block.get()), QStringList({"tint", "specMap"}));
    // With spec gone no parameter uses specMap any more, so it remains as an ordinary parameter
    // without the Mapped flag.
    EXPECT_FALSE(block->outputs[1]->hasFlag(PortFlag::Mapped));
    // The input fed by kd ends up unconnected, while the one fed by tint points at the output that
    // is now first.
    EXPECT_EQ(consumer->inputs[0]->connectedOutput, nullptr);
    EXPECT_EQ(consumer->inputs[1]->connectedOutput, block->outputs[0]);
}

TEST_F(UserParameters, aLockedParameterKeepsItsShaderFieldsAndCannotBeDeleted)
{
    build();
    for (const quint32 lock : {quint32(PortFlag::GlobalVariable), quint32(PortFlag::Fixed)}) {
        // Sets the lock as the only flag, so each pass shows that this flag is enough to lock the
        // fields.
        tint->flags = lock;
        TParameterDlg dialog(block.get(), nullptr);
        select(dialog, inCopy(dialog, "tint"));
        const OxParameterAttributesBox* fields = dialog.m_attributes;
        EXPECT_FALSE(dialog.m_removeProperty->isEnabled());
        EXPECT_FALSE(fields->propertyBox()->m_propertyName->isEnabled());
        EXPECT_FALSE(fields->propertyBox()->m_propertyClass->isEnabled());
        EXPECT_FALSE(fields->shaderBox()->m_shaderType->isEnabled());
        EXPECT_FALSE(fields->shaderBox()->m_shaderTypeModifier->isEnabled());
        EXPECT_FALSE(fields->shaderBox()->m_shaderVariableName->isEnabled());
        // The label remains open to change, unlike name, class, type, modifier and variable.
        EXPECT_TRUE(fields->propertyBox()->m_propertyLabel->isEnabled());
        // Moving to an unlocked row must enable the fields again, as the same widgets serve all
        // rows.
        select(dialog, inCopy(dialog, "kd"));
        EXPECT_TRUE(dialog.m_removeProperty->isEnabled());
        EXPECT_TRUE(fields->shaderBox()->m_shaderVariableName->isEnabled());
        // The new-parameter dialog offers every field, also from a locked template.
        OxNewParameterDlg fresh(inCopy(dialog, "tint"), nullptr, dialog.workingCopy());
        EXPECT_TRUE(fresh.attributes()->shaderBox()->m_shaderVariableName->isEnabled());
        EXPECT_TRUE(fresh.attributes()->propertyBox()->m_propertyName->isEnabled());
    }
}

TEST_F(UserParameters, theVariableFieldTakesOnlyNameCharactersAndADeclinedRetypeChangesNothing)
{
    build();
    TParameterDlg dialog(block.get(), nullptr);
    select(dialog, inCopy(dialog, "kd"));
    QLineEdit* variable = dialog.m_attributes->shaderBox()->m_shaderVariableName;
    variable->clear();
    // Typed key by key, because only input from the keyboard is filtered by a validator. The
    // space, the hyphen and the exclamation mark are dropped: "a b-c_1!" becomes "abc_1".
    QTest::keyClicks(variable, QStringLiteral("a b-c_1!"));
    EXPECT_EQ(variable->text(), QStringLiteral("abc_1"));
    // Restores the name, so that the type is the only edit left when doModify() runs.
    variable->setText(QStringLiteral("kd"));

    dialog.m_attributes->shaderBox()->m_shaderType->setCurrentIndex(5); // color
    // kd is connected, so the retype asks; No must leave both the copy and the fields at "float".
    OxQuestions::queueButton(QMessageBox::No);
    dialog.doModify();
    EXPECT_EQ(inCopy(dialog, "kd")->type, RslType::Float);
    // The fields show the parameter again.
    EXPECT_EQ(dialog.m_attributes->getShaderType(), QStringLiteral("float"));
    OxQuestions::queueDialogResult(QDialog::Accepted);
    dialog.exec();
    // A declined change leaves nothing to apply, so accepting the dialog reports no modification.
    EXPECT_FALSE(dialog.modified());
}

TEST_F(UserParameters, theDialogsDeclareTheirSignalsAndSlotsInOrder)
{
    // Compares signatures and order as the meta-object lists them, so adding, renaming or
    // reordering a signal or slot in one of these classes means updating its list here.
    EXPECT_EQ(canvastest::ownMembers(ParameterAttributeGroupBox::staticMetaObject),
              QStringList({"propertyClassChanged(QString)", "propertyClassCurrentIndexChanged(QString)"}));
    EXPECT_EQ(canvastest::ownMembers(ShaderAttributeGroupBox::staticMetaObject),
              QStringList({"shaderTypeChanged(QString)", "classChanged(int)"}));
    EXPECT_EQ(canvastest::ownMembers(OxParameterAttributesBox::staticMetaObject),
              QStringList({"propertyClassChanged(QString)", "shaderTypeChanged(QString)"}));
    EXPECT_EQ(canvastest::ownMembers(VdShaderPropertiesDlg::staticMetaObject), QStringList({"OxDialog_destroyed(QObject*)"}));
    EXPECT_EQ(canvastest::ownMembers(TParameterDlg::staticMetaObject),
              QStringList({"doAccept()", "doReject()", "doModify()", "doMoveUp()", "doMoveDown()", "doMoveTop()",
                           "doMoveBottom()", "currentChanged(QTreeWidgetItem*)", "doMustMap()", "doNew()", "doDelete()",
                           "shaderTypeChanged(QString)", "accept()", "reject()"}));
}

TEST_F(UserParameters, leavingAnEditedRowAsksWhetherToApplyItsEdits)
{
    build();
    TParameterDlg dialog(block.get(), nullptr);
    // Switching rows without edits asks nothing.
    select(dialog, inCopy(dialog, "tint"));
    select(dialog, inCopy(dialog, "kd"));
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());

    dialog.m_attributes->setPropertyLabel(QStringLiteral("Kept"));
    // The question comes up during select(), while the row is changing, so the button must be
    // queued before it.
    OxQuestions::queueButton(QMessageBox::No);
    select(dialog, inCopy(dialog, "tint"));
    EXPECT_EQ(inCopy(dialog, "kd")->label, QStringLiteral("Kd"));
    // The dropped edit must not carry over: the fields show the newly selected parameter.
    EXPECT_EQ(dialog.m_attributes->getPropertyLabel(), QStringLiteral("Tint"));

    // Answered "&Yes", the row left behind shows the applied edits; unmapped, its map row moves out.
    select(dialog, inCopy(dialog, "spec"));
    dialog.m_attributes->setPropertyLabel(QStringLiteral("Shine"));
    // Without mapping, spec gives up its image, so the tree itself has to change while the
    // selection is on its way to another row.
    dialog.m_attributes->propertyBox()->m_propertyMappableGroup->setChecked(false);
    OxQuestions::queueButton(QMessageBox::Yes);
    select(dialog, inCopy(dialog, "kd"));
    // One question for each edited row left behind: the list is not reset in between, so both are
    // counted.
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 2);
    ParameterListViewItem* specRow = dialog.itemOf(inCopy(dialog, "spec"));
    EXPECT_EQ(specRow->text(2), QStringLiteral("Shine"));
    EXPECT_EQ(specRow->childCount(), 0);
    // specMap is now a row of its own, which makes four at the top level in place of three.
    EXPECT_EQ(dialog.m_propertiesLV->topLevelItemCount(), 4);
    // Rebuilding the rows must not take the selection away from the one the user was going to.
    EXPECT_EQ(dialog.m_propertiesLV->currentItem(), dialog.itemOf(inCopy(dialog, "kd")));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
}

TEST_F(UserParameters, anEditedNetworkSavesAndLoadsWithItsOrderFlagsMapsAndConnections)
{
    // Removes networks saved by an earlier run, so that the files read below were written here.
    QDir(getShaderBuilderDataPath() + QStringLiteral("/Shaders")).removeRecursively();
    VDShaderDef category{QStringLiteral("Surface"), QStringLiteral("Surface"), QString(), VDShaderDef::TopCategory};
    category.categoryType = VDShaderDef::Surface;
    const auto definitionNamed = [&category](const QString& name) {
        auto* definition = new VDShaderDef(name, name, QString(), VDShaderDef::Surface);
        // Comes before the file name, which is made from the definition's category path.
        VDShaderDef::addChild(&category, definition);
        definition->fileName = definition->getCategoryPath() + QLatin1Char('/') + name + ".oxs";
        return definition;
    };
    VDShaderDef* saved = definitionNamed(QStringLiteral("Edited"));
    saved->createDefaultBlocks();
    auto* parameters = new TParameterBlock(0, 0, BlockKind::Variable, QString());
    // Put in front, so that the parameter block is number 0 and the root number 1, as the
    // connection texts below expect.
    saved->blocks.prepend(parameters);
    addParameters(parameters);
    TRootBlock* root = saved->findRootBlock(RootKind::None);
    ASSERT_NE(root, nullptr);
    // The surface root takes colours: tint feeds Ci, a last parameter glow feeds Oi.
    TShaderOutput* glow = add(parameters, "glow", "Glow", RslType::Color, PropertyClass::Color);
    ASSERT_GE(root->inputs.size(), 2);
    tint->connectInput(root->inputs[0]);
    glow->connectInput(root->inputs[1]);
    {
        TParameterDlg dialog(parameters, nullptr);
        // The edits cover what the file has to carry: order, flags and mapping mode. Each field
        // edit is applied by doModify() before another row is selected, as leaving it open would
        // raise a question.
        select(dialog, inCopy(dialog, "tint"));
        dialog.doMoveTop();
        select(dialog, inCopy(dialog, "kd"));
        dialog.m_attributes->shaderBox()->m_shaderTypeModifier->setCurrentIndex(2); // uniform
        dialog.m_attributes->propertyBox()->m_propertyHidden->setChecked(true);
        dialog.doModify();
        select(dialog, inCopy(dialog, "spec"));
        dialog.m_attributes->propertyBox()->m_propertyMustMap->setChecked(true);
        dialog.doModify();
        OxQuestions::queueDialogResult(QDialog::Accepted);
        dialog.exec();
        ASSERT_TRUE(dialog.modified());
    }
    ASSERT_TRUE(saved->save());

    // An independent script reads the file, so writing is checked apart from the loader.
    const oxtest::ProcessResult read =
        oxtest::runProgram(QStringLiteral("python3"),
                           {QStringLiteral(OXSHADERBUILDER_TEST_DIR "/oxs_tool.py"), QStringLiteral("read"), saved->fileName});
    ASSERT_EQ(read.exitCode, 0) << read.error.toStdString();
    const QStringList lines = read.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("left=0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("connections=2")));
    // Outputs 0 (tint) and 4 (glow) of block 0 feed the root, block 1.
    EXPECT_TRUE(lines.contains(QStringLiteral("connection0=0.0>1.0")) || lines.contains(QStringLiteral("connection1=0.0>1.0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("connection0=0.4>1.1")) || lines.contains(QStringLiteral("connection1=0.4>1.1")));

    VDShaderDef* loaded = definitionNamed(QStringLiteral("Loaded"));
    qint32 version = 0;
    // Loads the file of the other definition, so none of the objects edited above can be mistaken
    // for loaded ones.
    ASSERT_TRUE(loaded->load(version, saved->fileName));
    TParameterBlock* back = loaded->findParameterBlock();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(variables(back), QStringList({"tint", "kd", "spec", "specMap", "glow"}));
    // Compares with the edited outputs still in memory; the checks after the loop name the
    // expected values, so two equally wrong sides cannot pass.
    for (int k = 0; k < back->outputs.size(); ++k) {
        EXPECT_EQ(back->outputs[k]->flags, parameters->outputs[k]->flags) << k;
        EXPECT_EQ(back->outputs[k]->mappingMode, parameters->outputs[k]->mappingMode) << k;
        EXPECT_EQ(back->outputs[k]->mapVariable, parameters->outputs[k]->mapVariable) << k;
    }
    EXPECT_EQ(back->outputs[1]->flags, quint32(PortFlag::Uniform | PortFlag::Hidden));
    EXPECT_EQ(back->outputs[2]->mappingMode, MappingMode::MustMap);
    EXPECT_EQ(back->outputs[2]->mapVariable, QStringLiteral("specMap"));
    EXPECT_TRUE(back->outputs[3]->hasFlag(PortFlag::Mapped));
    TRootBlock* loadedRoot = loaded->findRootBlock(RootKind::None);
    ASSERT_NE(loadedRoot, nullptr);
    // Connections must lead to the outputs of the loaded block: tint at index 0 after its move,
    // glow at index 4.
    EXPECT_EQ(loadedRoot->inputs[0]->connectedOutput, back->outputs[0]);
    EXPECT_EQ(loadedRoot->inputs[1]->connectedOutput, back->outputs[4]);
}

} // namespace
