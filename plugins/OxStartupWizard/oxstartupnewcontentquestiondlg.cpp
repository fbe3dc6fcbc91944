/*
 * Supplies the question and the settings key for announcing new tutorials, and on Yes opens their
 * folder through OxStartupContentBrowser.
 */
#include "oxstartupnewcontentquestiondlg.h"

#include "oxstartupcontentbrowser.h"

OxStartupNewContentQuestionDlg::OxStartupNewContentQuestionDlg(QWidget* parent)
    : OxStartupQuestionDlg(parent, tr("There are new Tutorials available for Nuvora.\nDo you want to view the new listings?"),
                           QStringLiteral("DontShowNewContentDlg"))
{
}

void OxStartupNewContentQuestionDlg::onYes()
{
    OxStartupContentBrowser().browseTutorials();
}
