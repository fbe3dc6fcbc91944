/*
 * Entry points for a host: one builds the application object, the other reports a version number.
 */
#include "ioxzr.h"
#include "oxzrapp.h"
#include "oxzrcreate.h"

IOxZRApp* CreateIOxZRApp()
{
    return oxZRCreate<OxZRApp>();
}

int GetWrapperVersion()
{
    return 103;
}
