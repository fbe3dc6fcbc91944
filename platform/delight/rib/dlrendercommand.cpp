/*
 * Runs the command line by wiring the renderer's C callbacks to the caller's streams. run() points
 * the shared streams at its arguments before it installs onError, then gives each file its own
 * RiBegin and RiEnd. Errors counted by the handler turn the exit status to 1 even when every file
 * was read to its end.
 */
#include "dlrendercommand.h"

#include "dlribreader.h"
#include "ri.h"

#include <cmath>

namespace dlrendercommand {

// The error handler is a plain function, so the streams of the running command live here.
std::ostream* errStream = nullptr;
std::ostream* outStream = nullptr;
int errors = 0;
int lastPercent = -1;

void onError(RtInt, RtInt severity, char* message)
{
    const std::string text = message ? message : "";
    const std::string where = DlRibReader::location();
    // The reader's own messages may begin with the location already, so it is added only where it
    // is not there yet.
    const bool located = !where.empty() && text.compare(0, where.size(), where) != 0;
    const char* level = severity >= RIE_ERROR ? "error: " : severity == RIE_WARNING ? "warning: " : "info: ";
    *errStream << "renderdl: " << level << (located ? where + ": " : "") << text << "\n";
    if (severity >= RIE_ERROR)
        ++errors;
}

// Called under the renderer's delivery lock, so one bucket at a time.
void onProgress(float percent)
{
    const int whole = int(std::floor(percent));
    if (whole == lastPercent)
        return;
    lastPercent = whole;
    *outStream << whole << "%\n" << std::flush;
}

} // namespace dlrendercommand

int DlRenderCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    using namespace dlrendercommand;
    bool progress = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "-progress") {
            progress = true;
        } else if (!arg.empty() && arg[0] == '-') {
            err << "renderdl: unknown option \"" << arg << "\"\nusage: renderdl [-progress] <file.rib>...\n";
            return 1;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        err << "usage: renderdl [-progress] <file.rib>...\n";
        return 1;
    }
    errStream = &err;
    outStream = &out;
    errors = 0;
    RiErrorHandler(&onError);
    bool ok = true;
    for (const std::string& file : files) {
        // -1 matches no percentage, so each file can report its 0% again.
        lastPercent = -1;
        RiBegin(nullptr);
        if (progress) {
            RtPointer callback = reinterpret_cast<RtPointer>(&onProgress);
            RiOption((RtToken) "statistics", (RtToken) "progresscallback", &callback, RI_NULL);
        }
        // readFile stands first in the &&, so a failed file does not keep later ones from being
        // read.
        ok = DlRibReader::readFile(file) && ok;
        RiEnd();
    }
    // The streams belong to the caller, so the handler that writes to them is replaced before
    // returning.
    RiErrorHandler(&RiErrorPrint);
    return ok && errors == 0 ? 0 : 1;
}
