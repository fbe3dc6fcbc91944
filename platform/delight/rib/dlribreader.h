#pragma once

#include <functional>
#include <string>
#include <vector>

// One value of a parsed request: a number, a string or an array of either.
struct DlRibValue {
    bool isString = false;
    bool isArray = false;
    std::vector<double> numbers;
    std::vector<std::string> strings;
};

// A request as read from RIB text, before it is replayed.
struct DlRibRequest {
    std::string name;
    std::vector<DlRibValue> values;
    int line = 0;
};

// Reads RIB files (plain or gzip-compressed) and replays their requests
// into the current context through the Ri calls. Syntax errors are reported
// through the error handler as "file:line: reason" and the request is skipped.
class DlRibReader {
public:
    // Finds the file on the search path when it is relative; false when it
    // cannot be read.
    static bool readFile(const std::string& path, const std::vector<std::string>& searchPath = {});
    static bool readString(const std::string& text, const std::string& source = "<string>");

    // Parses without replaying; false with "source:line: reason" on a syntax error.
    static bool parse(const std::string& text, const std::string& source,
                      const std::function<void(const DlRibRequest&)>& onRequest, std::string* error);
    // "file:line" of the request being replayed, empty between requests; lets error
    // handlers locate what a replayed call reports, also from the threads it runs on.
    static std::string location();
    // Replaces that location, returning the one it replaces: a render reports under no request's line.
    static std::string setLocation(const std::string& location);
    // The folder of the file being replayed on this thread, empty when none is.
    static std::string sourceFolder();
    // The file's text, inflated when it is gzip-compressed.
    static bool load(const std::string& path, std::string* text, std::string* error);
};
