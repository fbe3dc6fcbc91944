#pragma once

#include "bugtrap_export.h"

#include <string>
#include <vector>

// The crash reporter: installed once at start-up, it turns a fatal error of
// the process into a crash report that names the application log.

extern "C" {
BUGTRAP_EXPORT void BT_InstallSehFilter();
BUGTRAP_EXPORT void BT_SetAppName(const char* name);
BUGTRAP_EXPORT void BT_SetFlags(unsigned int flags);
BUGTRAP_EXPORT void BT_SetDumpType(unsigned int dumpType);
BUGTRAP_EXPORT void BT_SetSupportURL(const char* url);
BUGTRAP_EXPORT void BT_AddLogFile(const char* path);
// `which` is 1 for the first dialog message, 2 for the second.
BUGTRAP_EXPORT void BT_SetDialogMessage(int which, const char* text);
}

// Every call made so far, in order, as "BT_Name(arguments)"; for tests and diagnostics.
BUGTRAP_EXPORT std::vector<std::string> bugtrapCallJournal();
BUGTRAP_EXPORT void bugtrapClearJournal();
// Where the crash report is written: "crash-report.txt" beside the first log file.
BUGTRAP_EXPORT std::string bugtrapReportPath();
