/*
 * Pairs one start of the application's progress with one finish through a scope, and forwards
 * steps and cancel queries in between. Without an application object nothing is reported and
 * isCancelled() gives false.
 */
#include "oxprogresshold.h"

#include "oxapp.h"

OxProgressHold::OxProgressHold(const QString& text, int steps, bool canCancel, bool showBar)
{
    if (oxApp)
        oxApp->startProgress(text, steps, canCancel, showBar);
}

OxProgressHold::~OxProgressHold()
{
    if (oxApp)
        oxApp->finishProgress();
}

void OxProgressHold::step(int steps)
{
    if (oxApp)
        oxApp->stepProgress(steps);
}

bool OxProgressHold::isCancelled() const
{
    return oxApp && oxApp->progressIsCancelled();
}

void OxProgressHold::runUncancellable(const std::function<void()>& work)
{
    // The work still has to happen without an application, so it runs directly here.
    if (!oxApp) {
        work();
        return;
    }
    // The operation this one runs inside takes its Cancel back afterwards.
    const bool couldCancel = oxApp->progressCanCancel();
    oxApp->enableProgressCancel(false);
    oxApp->runResponsively(work);
    if (couldCancel)
        oxApp->enableProgressCancel(true);
}
