/*
 * Supplies the question and settings key for listing the installed tutorials; Yes runs the list
 * dialog on the same parent before the question itself closes.
 */
#include "oxstartupviewcontentquestiondlg.h"

#include "oxquestions.h"
#include "oxstartupviewtutorialsdlg.h"

OxStartupViewContentQuestionDlg::OxStartupViewContentQuestionDlg(QWidget* parent)
    : OxStartupQuestionDlg(parent, tr(" Would you like to view a listing of installed tutorials for Nuvora?"),
                           QStringLiteral("DontShowStartupWizardDlg"))
{
}

void OxStartupViewContentQuestionDlg::onYes()
{
    OxStartupViewTutorialsDlg tutorials(parentWidget());
    OxQuestions::execDialog(&tutorials);
}
