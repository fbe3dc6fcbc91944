/*
 * Checks the dialogs that ask for a name or an annotation: which characters they let in, what the
 * caller gets back, and their texts and sizes. A dialog is driven in one of two ways. Either a
 * zero timer, armed before the blocking call, fills in the open dialog and closes it, or a result
 * queued in OxQuestions answers in its place. The remaining tests build the dialogs directly and
 * look at their widgets without running them.
 */
#include "oxmainwindowtest.h"
#include "oxnameblockdlg.h"
#include "oxquestions.h"
#include "oxshaderbuildernamedlg.h"
#include "shaderbuilderutils.h"
#include "tmultitextdlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace {

class NamingDialogs : public oxtest::MainWindowTest {
protected:
    // Runs `fill` on the naming dialog once it is shown, then closes it with OK or Cancel.
    static void namingDialogsWhenShown(const std::function<void(OxShaderBuilderNameDlg*)>& fill, bool accept)
    {
        // With unattended mode off the dialog really opens, so the timer finds it as the active
        // modal widget.
        OxQuestions::setUnattended(false);
        // Arm this before the blocking call: the timer fires inside the dialog's own event loop.
        // `fill` and `accept` are captured by copy because this function has returned by then.
        // Locals that `fill` refers to are still alive, since the test body is waiting in
        // inputName().
        QTimer::singleShot(0, [fill, accept] {
            auto* dialog = qobject_cast<OxShaderBuilderNameDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            fill(dialog);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
    }
};

TEST_F(NamingDialogs, inputNameTakesOnlyNameCharactersAndGivesNullForEmptyOrCancel)
{
    QString caption;
    QString prompt;
    QString shownDefault;
    namingDialogsWhenShown(
        [&](OxShaderBuilderNameDlg* dialog) {
            caption = dialog->windowTitle();
            prompt = dialog->m_lbl->text();
            shownDefault = dialog->m_name->text();
            // The default was set by the program and still holds characters that typing would not
            // let in, so it is cleared before the keys are sent.
            dialog->m_name->clear();
            // Single key presses go through the field's filter, which setText() would not show.
            // The "-" and the "!" are dropped while letters, digit, space and underscore stay,
            // giving "myblock 2_x".
            QTest::keyClicks(dialog->m_name, QStringLiteral("my-block 2!_x"));
        },
        true);
    EXPECT_EQ(inputName(QStringLiteral("New Block"), QStringLiteral("Name:"), QStringLiteral("bad-default!")),
              QStringLiteral("myblock 2_x"));
    EXPECT_EQ(caption, QStringLiteral("New Block"));
    EXPECT_EQ(prompt, QStringLiteral("Name:"));
    EXPECT_EQ(shownDefault, QStringLiteral("bad-default!"));

    namingDialogsWhenShown([](OxShaderBuilderNameDlg* dialog) { dialog->m_name->clear(); }, true);
    EXPECT_TRUE(inputName(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("x")).isNull());
    // Cancel gives a null string even though the field still holds a usable default, so a caller
    // can test isNull() for both ways of getting no name.
    namingDialogsWhenShown([](OxShaderBuilderNameDlg*) {}, false);
    EXPECT_TRUE(inputName(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("kept")).isNull());

    // With a queued result nobody types anything, and the default comes back unchanged.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_EQ(inputName(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("as is")), QStringLiteral("as is"));
}

TEST_F(NamingDialogs, theNameDialogsHaveTheirTextsAndAFixedSize)
{
    OxNameBlockDlg block;
    EXPECT_EQ(block.objectName(), QStringLiteral("OxNameBlockDlg"));
    EXPECT_EQ(block.windowTitle(), QStringLiteral("Shader Builder : New Light Shader"));
    EXPECT_EQ(block.lbl->text(), QStringLiteral("Enter a name for the light shader:"));
    EXPECT_EQ(block.m_typeLbl->text(), QStringLiteral("Type:"));
    EXPECT_TRUE(block.m_name->text().isEmpty());
    ASSERT_EQ(block.m_type->count(), 4);
    EXPECT_EQ(block.m_type->currentText(), QStringLiteral("Null (GI/Area/Etc.)"));
    EXPECT_EQ(block.m_type->itemText(3), QStringLiteral("Point"));
    block.m_name->setText(QStringLiteral("typed"));
    block.m_type->clear();
    block.m_type->addItem(QStringLiteral("float"));
    // The call sets the texts anew and refills the type list: the typed name is lost, and the
    // added "float" gives way to the four standard entries.
    block.languageChange();
    EXPECT_TRUE(block.m_name->text().isEmpty());
    EXPECT_EQ(block.m_type->count(), 4);

    OxShaderBuilderNameDlg name;
    EXPECT_EQ(name.objectName(), QStringLiteral("OxShaderBuilderNameDlg"));
    EXPECT_EQ(name.m_lbl->objectName(), QStringLiteral("m_lbl"));
    EXPECT_EQ(name.m_name->objectName(), QStringLiteral("m_name"));
    EXPECT_TRUE(name.m_lbl->text().isEmpty());
    for (QDialog* dialog : {static_cast<QDialog*>(&block), static_cast<QDialog*>(&name)}) {
        const QSize size = dialog->size();
        // The width is 400 unless the contents need more, as wide fonts or a different style may.
        EXPECT_EQ(size.width(), qMax(400, dialog->minimumSizeHint().width()));
        // Equal minimum and maximum sizes pin the dialog, so the larger size asked for has no
        // effect.
        dialog->resize(size + QSize(200, 200));
        EXPECT_EQ(dialog->size(), size);
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    }
}

TEST_F(NamingDialogs, theAnnotationDialogEditsTextAndACancelKeepsTheOldText)
{
    TMultiTextDlg dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("VDAnnotateDlg"));
    // The object name and the class name differ here, so code that looks the dialog up must use
    // the right one of the two.
    EXPECT_STREQ(dialog.metaObject()->className(), "TMultiTextDlg");
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Shader Builder : Annotate (%BlockName%)"));
    EXPECT_EQ(dialog.m_lbl->text(), QStringLiteral("Annotation:"));
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    EXPECT_GE(dialog.width(), 415);
    EXPECT_GE(dialog.height(), 180);
    dialog.setAnnotation(QStringLiteral("line one\nline two"));
    EXPECT_EQ(dialog.getAnnotation(), QStringLiteral("line one\nline two"));

    QString annotation = QStringLiteral("old");
    dialog.setAnnotation(annotation);
    dialog.m_annotation->setPlainText(QStringLiteral("edited"));
    OxQuestions::queueDialogResult(QDialog::Rejected);
    // The dialog itself keeps the edited text after a cancel. The old annotation survives only
    // because the caller reads the dialog back on Accepted alone.
    if (OxQuestions::execDialog(&dialog) == QDialog::Accepted)
        annotation = dialog.getAnnotation();
    EXPECT_EQ(annotation, QStringLiteral("old"));
}

TEST_F(NamingDialogs, theUnusedDestroyedSlotsOnlyWarn)
{
    // The catcher comes before the dialogs, so a warning from their construction would also land
    // in the list. The whole list is compared, which fixes the order of the three calls as well.
    oxtest::WarningCatcher catcher;
    VDAnnotateDlg annotate;
    OxNameBlockDlg block;
    OxShaderBuilderNameDlg name;
    annotate.OxDialog_destroyed(nullptr);
    block.OxDialog_destroyed(nullptr);
    name.OxDialog_destroyed(nullptr);
    EXPECT_EQ(catcher.warnings(), QStringList({"VDAnnotateDlg::OxDialog_destroyed(QObject*): Not implemented yet",
                                               "OxNameBlockDlg::OxDialog_destroyed(QObject*): Not implemented yet",
                                               "OxShaderBuilderNameDlg::OxDialog_destroyed(QObject*): Not implemented yet"}));
}

} // namespace
