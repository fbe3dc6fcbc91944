/*
 * Hooks the wizard into the end of start-up and decides which of two questions to ask. startup()
 * only makes the connection, and launchDialogs does the work when the signal comes. A run asks one
 * question at most: new tutorials are announced only if the listing question was not shown.
 */
#include "oxstartupwizard.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxstartupcontentmgr.h"
#include "oxstartupnewcontentquestiondlg.h"
#include "oxstartupviewcontentquestiondlg.h"

OxStartupWizard::OxStartupWizard() : OxPlugin(QStringLiteral("Nuvora Startup Wizard"))
{
    setAuthor(tr("Oxa 3D, Inc"));
    setVersion(0x01090820);
    // The plug-in object is a global, so oxApp may still be null here; the link then starts with
    // an empty path.
    setDescription(tr("<a href=\"%1/OxStartupWizard/index.htm\">Documentation</a><br><br>This plug-in executes on startup "
                      "and is used to allow the user to view selected tutorial content.")
                       .arg(oxApp ? oxApp->getDocumentationPath() : QString()));
}

bool OxStartupWizard::startup()
{
    // The unique connection keeps a repeated startup() from launching the dialogs twice for one
    // signal.
    connect(oxApp, &OxApp::setupWizardComplete, this, &OxStartupWizard::launchDialogs, Qt::UniqueConnection);
    return true;
}

void OxStartupWizard::launchDialogs()
{
    // A headless run has no interface to ask in; a run with one may not have
    // built its window yet.
    if (oxApp->isHeadless())
        return;
    OxMainWindow* window = oxApp->getInterface();
    if (!window) {
        oxApp->warning(tr("OxStartupWizard Error - The main window has not been created yet."));
        return;
    }
    bool shown = false;
    if (!OxAppSettings(QStringLiteral("Wizard")).getBoolValue(QStringLiteral("DontShowStartupWizardDlg"), true)) {
        OxStartupViewContentQuestionDlg question(window);
        OxQuestions::execDialog(&question);
        shown = true;
    }
    OxStartupContentMgr content;
    // Runs even after the first question; the result is then not saved, so the same scripts still
    // count as new next time.
    const bool news = content.checkForNewContent();
    if (!shown && news && !OxAppSettings(QStringLiteral("Wizard")).getBoolValue(QStringLiteral("DontShowNewContentDlg"), true)) {
        OxStartupNewContentQuestionDlg question(window);
        // Known from now on, whatever the answer.
        content.saveCurrentContent();
        OxQuestions::execDialog(&question);
    }
}
