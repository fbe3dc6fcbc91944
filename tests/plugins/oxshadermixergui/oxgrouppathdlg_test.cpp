// The text-with-defaults dialog: picking a default fills the text, the
// caller's text replaces it selected, and an accepted dialog gives the text.
#include "oxgrouppathdlg.h"
#include "oxpathselectionwgt.h"
#include "oxquestions.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The widget is driven through the combo box and line edit found inside it by type, so the checks
// see what a user would see. Order matters here: a non-empty list of defaults writes its first
// entry over the text, and a later setText writes over that.
TEST(PathSelection, DefaultsFillTheTextUntilTheCallerSetsIt)
{
    OxPathSelectionWgt selection(nullptr, QStringLiteral("Path:"), QStringLiteral("Path Defaults:"), QStringLiteral("Sel"));
    auto* combo = selection.findChild<QComboBox*>();
    auto* edit = selection.findChild<QLineEdit*>();
    ASSERT_TRUE(combo && edit);
    EXPECT_EQ(selection.objectName(), QStringLiteral("Sel"));

    selection.setText(QStringLiteral("typed"));
    selection.setDefaults({});
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(selection.getText(), QStringLiteral("typed")) << "no defaults leave the text alone";

    selection.setDefaults({QStringLiteral("Surface"), QStringLiteral("Surface/Bump")});
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(selection.getText(), QStringLiteral("Surface"));
    // The signal is emitted by hand because QComboBox sends activated only for a user's pick, not
    // for an index set from code.
    emit combo->activated(QStringLiteral("Surface/Bump"));
    EXPECT_EQ(selection.getText(), QStringLiteral("Surface/Bump"));

    selection.setText(QStringLiteral("Mine"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Mine")) << "typing replaces the whole text";
}

TEST(GroupPathDialog, AnswersThroughTheQuestionSeam)
{
    // The question state is static, so it is reset at both ends of the test; a result or question
    // left behind would reach the next one.
    OxQuestions::reset();
    OxGroupPathDlg dialog(nullptr, QStringLiteral("Path:"), QStringLiteral("Path Defaults:"), QStringLiteral("PathDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create New Property Group Path..."));
    dialog.setDefaults({QStringLiteral("Surface")});
    // The path has to come after the defaults. The other way round, "Surface" would replace
    // "Lighting".
    dialog.setPath(QStringLiteral("Lighting"));
    // The answer must be queued before exec, which then returns it without a user at the screen.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.getPath(), QStringLiteral("Lighting"));
    ASSERT_EQ(OxQuestions::askedQuestions().size(), 1);
    EXPECT_TRUE(OxQuestions::askedQuestions().first().contains(dialog.windowTitle()));
    OxQuestions::reset();
}

} // namespace
