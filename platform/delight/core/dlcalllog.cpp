/*
 * Keeps a process-wide list of requests behind one mutex, next to an atomic on/off flag that
 * record() does not consult, so testing isEnabled() is left to the caller.
 */
#include "dlcalllog.h"

#include <atomic>
#include <mutex>

namespace {
std::atomic<bool> callLogEnabled{false};
std::mutex callLogMutex;
std::vector<DlRequest>& callLogEntries()
{
    static std::vector<DlRequest> entries;
    return entries;
}
} // namespace

void DlCallLog::enable()
{
    callLogEnabled = true;
}
void DlCallLog::disable()
{
    callLogEnabled = false;
}
bool DlCallLog::isEnabled()
{
    return callLogEnabled;
}

void DlCallLog::clear()
{
    std::lock_guard<std::mutex> lock(callLogMutex);
    callLogEntries().clear();
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on
// recording.
std::vector<DlRequest> DlCallLog::entries()
{
    std::lock_guard<std::mutex> lock(callLogMutex);
    return callLogEntries();
}

void DlCallLog::record(const DlRequest& request)
{
    std::lock_guard<std::mutex> lock(callLogMutex);
    callLogEntries().push_back(request);
}
