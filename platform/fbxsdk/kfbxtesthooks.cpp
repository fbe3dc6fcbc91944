/*
 * Keeps the test switches and the fixed clock in one shared state, which the setters change and
 * the queries read.
 */
#include "kfbxtesthooks.h"

namespace {

struct Hooks {
    bool managerCreationFails = false;
    bool initializeFails = false;
    bool exportFails = false;
    QDateTime clock;
};

// The state is built on the first call, so it is ready even for callers that run during static
// initialisation.
Hooks& hooks()
{
    static Hooks state;
    return state;
}

} // namespace

void KFbxTestHooks::setManagerCreationFails(bool fails)
{
    hooks().managerCreationFails = fails;
}

void KFbxTestHooks::setInitializeFails(bool fails)
{
    hooks().initializeFails = fails;
}

void KFbxTestHooks::setExportFails(bool fails)
{
    hooks().exportFails = fails;
}

void KFbxTestHooks::setClock(const QDateTime& fixedTime)
{
    hooks().clock = fixedTime;
}

void KFbxTestHooks::reset()
{
    // A fresh Hooks has its switches off and a null clock, which is invalid, so now() returns to
    // real time.
    hooks() = Hooks();
}

bool KFbxTestHooks::managerCreationFails()
{
    return hooks().managerCreationFails;
}

bool KFbxTestHooks::initializeFails()
{
    return hooks().initializeFails;
}

bool KFbxTestHooks::exportFails()
{
    return hooks().exportFails;
}

QDateTime KFbxTestHooks::now()
{
    // The real time is in UTC; a fixed time is returned just as it was set.
    return hooks().clock.isValid() ? hooks().clock : QDateTime::currentDateTimeUtc();
}
