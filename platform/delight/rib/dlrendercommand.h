#pragma once

#include <ostream>
#include <string>
#include <vector>

// The renderdl command line: renderdl [-progress] <file.rib>... renders each
// RIB file through the reader to the displays it names. Messages go to err,
// each error located as "file:line: ..."; -progress prints the percent done to out.
class DlRenderCommand {
public:
    // Returns the exit status: 0 rendered, 1 a file was refused or could not be read.
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
