/*
 * Lets renderer messages above severity 0 through, and others when info logging is enabled.
 */
#include "oxrenderermessages.h"

const QLoggingCategory& oxRendererMessages()
{
    static const QLoggingCategory category("nuvora.renderer", QtWarningMsg);
    return category;
}

bool oxReportsRendererMessage(int severity)
{
    return severity > 0 || oxRendererMessages().isInfoEnabled();
}
