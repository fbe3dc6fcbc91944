// The "Create Morph" dialog the bridge shows for a shape sent back.
#include "oxbridgemorphdlg.h"

#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxpropertygrouptree.h"
#include "oxquestions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Finds the dialog's widgets by object name. A lookup gives null when a name is missing, so
// found() has to be asserted before the pointers are used. The widgets belong to the dialog, which
// must outlive this struct.
struct Fields {
    explicit Fields(OxBridgeMorphDlg& dialog)
        : action(dialog.findChild<QComboBox*>(QStringLiteral("TsBridgehAction"))),
          group(dialog.findChild<QComboBox*>(QStringLiteral("TsBridgeMorphGroup"))),
          name(dialog.findChild<QLineEdit*>(QStringLiteral("TsBridgeMorphName"))),
          overrideCheck(dialog.findChild<QCheckBox*>(QStringLiteral("TsOverrideExistingCheck")))
    {
    }
    bool found() const { return action && group && name && overrideCheck; }
    // The user picking `text` in the action box.
    void choose(const QString& text)
    {
        // Setting the text in code selects the item but does not emit textActivated, which Qt
        // keeps for the user's own choice. It is therefore emitted by hand, or a slot connected to
        // it would not run.
        action->setCurrentText(text);
        emit action->textActivated(text);
    }
    QComboBox* action;
    QComboBox* group;
    QLineEdit* name;
    QCheckBox* overrideCheck;
};

// Runs the dialog as if the user pressed its accept button. The result has to be queued before
// exec(), and the reset first drops answers left from earlier so that this one is the next taken.
int accept(OxBridgeMorphDlg& dialog)
{
    OxQuestions::reset();
    OxQuestions::queueDialogResult(QDialog::Accepted);
    return dialog.exec();
}

// Checks the labels, the minimum size and the offered choices first, then what the getters return
// when nothing was changed.
TEST(BridgeMorphDlg, anUntouchedAcceptGivesAMorphOfTheDefaultNameAndPath)
{
    OxBridgeMorphDlg dialog(QStringLiteral("Lamp"), nullptr, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Action for Lamp"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Create Morph"));
    EXPECT_GE(dialog.width(), 300);
    EXPECT_GE(dialog.height(), 100);
    Fields fields(dialog);
    ASSERT_TRUE(fields.found());
    EXPECT_EQ(fields.action->count(), 4);
    EXPECT_EQ(fields.action->itemText(2), QStringLiteral("Create Morph And Copy Materials"));
    EXPECT_FALSE(fields.action->isEditable());
    EXPECT_TRUE(fields.group->isEditable());
    EXPECT_EQ(fields.group->count(), 1) << "without a node's property groups one path is offered";

    // The name and path are read from the fields on acceptance, so the getters are checked after
    // this call.
    ASSERT_EQ(accept(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.getAction(), QStringLiteral("Create Morph"));
    EXPECT_EQ(dialog.getGroupPath(), QStringLiteral("Morphs/TessaroBridge"));
    EXPECT_EQ(dialog.getMorphName(), QStringLiteral("My Morph"));
    EXPECT_FALSE(dialog.getOverrideExisting());
}

// The group box offers the default path first and the node's own paths after it, and it also takes
// free text.
TEST(BridgeMorphDlg, theNodesGroupPathsFollowTheDefaultAndBackslashesComeOutAsSlashes)
{
    OxNode node;
    auto* smile = new OxFloatProperty(QStringLiteral("Smile"));
    smile->setPath(QStringLiteral("Morphs/Face"));
    node.addProperty(smile);
    OxBridgeMorphDlg dialog(QStringLiteral("Lamp"), nullptr, &node);
    Fields fields(dialog);
    ASSERT_TRUE(fields.found());
    // One entry for the default path plus one for each path of the node.
    ASSERT_EQ(fields.group->count(), 1 + node.getPropertyGroups()->getAllPaths().size());
    EXPECT_EQ(fields.group->itemText(0), QStringLiteral("Morphs/TessaroBridge"));
    EXPECT_EQ(fields.group->currentIndex(), 0);
    // findText() gives -1 when the text is missing and 0 is the default entry, so a result above 0
    // means the path is listed after the default.
    EXPECT_TRUE(fields.group->findText(QStringLiteral("Morphs/Face")) > 0);

    // Typed text that is not in the list. The doubled backslashes are C++ escapes, so the box
    // holds single ones.
    fields.group->setEditText(QStringLiteral("Morphs\\Face\\Eyes"));
    fields.name->setText(QStringLiteral("Wink"));
    fields.overrideCheck->setChecked(true);
    ASSERT_EQ(accept(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.getGroupPath(), QStringLiteral("Morphs/Face/Eyes"));
    EXPECT_EQ(dialog.getMorphName(), QStringLiteral("Wink"));
    EXPECT_TRUE(dialog.getOverrideExisting());
}

// The morph name, group and override check only matter to actions that make a morph, so they are
// disabled for the others without losing their contents.
TEST(BridgeMorphDlg, actionsWithoutAMorphGreyTheMorphFieldsAndKeepTheirValues)
{
    OxBridgeMorphDlg dialog(QString(), nullptr, nullptr);
    Fields fields(dialog);
    ASSERT_TRUE(fields.found());
    fields.name->setText(QStringLiteral("Kept"));
    // The cases alternate between off and on, so each one has to change the state the previous one
    // left.
    const struct {
        const char* action;
        bool enabled;
    } cases[] = {
        {"Copy Materials", false}, {"Create Morph", true}, {"Create Prop", false}, {"Create Morph And Copy Materials", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        fields.choose(QLatin1String(c.action));
        // The action is readable at once, before the dialog is accepted.
        EXPECT_EQ(dialog.getAction(), QLatin1String(c.action));
        EXPECT_EQ(fields.name->isEnabled(), c.enabled);
        EXPECT_EQ(fields.group->isEnabled(), c.enabled);
        EXPECT_EQ(fields.overrideCheck->isEnabled(), c.enabled);
        // The action box must stay usable, or the user could not get back to a morph action.
        EXPECT_TRUE(fields.action->isEnabled());
    }
    // The last case in the table left the fields enabled. They are disabled again here so that the
    // accept below reads greyed fields.
    fields.choose(QStringLiteral("Copy Materials"));
    ASSERT_EQ(accept(dialog), QDialog::Accepted);
    EXPECT_EQ(dialog.getMorphName(), QStringLiteral("Kept")) << "a greyed field is still read";
    EXPECT_EQ(dialog.getGroupPath(), QStringLiteral("Morphs/TessaroBridge"));
}

// An untouched accept would give "My Morph" and the default path. After a rejection both stay
// empty, so a caller has to look at the result of exec() first.
TEST(BridgeMorphDlg, cancelKeepsTheChoicesUnread)
{
    OxBridgeMorphDlg dialog(QString(), nullptr, nullptr);
    OxQuestions::reset();
    OxQuestions::queueDialogResult(QDialog::Rejected);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(dialog.getMorphName().isEmpty());
    EXPECT_TRUE(dialog.getGroupPath().isEmpty());
}

} // namespace
