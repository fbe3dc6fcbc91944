#include "bugtrap.h"

#include "crashreport.h"

#include <mutex>

namespace {

std::mutex g_journalMutex;
std::vector<std::string>& journal()
{
    static std::vector<std::string> calls;
    return calls;
}

void record(const std::string& call)
{
    std::lock_guard<std::mutex> lock(g_journalMutex);
    journal().push_back(call);
}

std::string text(const char* value)
{
    return value ? std::string(value) : std::string();
}

} // namespace

void BT_InstallSehFilter()
{
    record("BT_InstallSehFilter()");
    CrashReport::instance().installSignalHandlers();
}

void BT_SetAppName(const char* name)
{
    record("BT_SetAppName(" + text(name) + ")");
    CrashReport::instance().setAppName(text(name));
}

void BT_SetFlags(unsigned int flags)
{
    record("BT_SetFlags(" + std::to_string(flags) + ")");
}

void BT_SetDumpType(unsigned int dumpType)
{
    record("BT_SetDumpType(" + std::to_string(dumpType) + ")");
}

void BT_SetSupportURL(const char* url)
{
    record("BT_SetSupportURL(" + text(url) + ")");
    CrashReport::instance().setSupportUrl(text(url));
}

void BT_AddLogFile(const char* path)
{
    record("BT_AddLogFile(" + text(path) + ")");
    CrashReport::instance().addLogFile(text(path));
}

void BT_SetDialogMessage(int which, const char* message)
{
    record("BT_SetDialogMessage(" + std::to_string(which) + ", " + text(message) + ")");
    CrashReport::instance().setDialogMessage(which, text(message));
}

std::vector<std::string> bugtrapCallJournal()
{
    std::lock_guard<std::mutex> lock(g_journalMutex);
    return journal();
}

void bugtrapClearJournal()
{
    std::lock_guard<std::mutex> lock(g_journalMutex);
    journal().clear();
}

std::string bugtrapReportPath()
{
    return CrashReport::instance().reportPath();
}
