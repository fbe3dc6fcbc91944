#pragma once

#include <ostream>
#include <string>
#include <vector>

// The shaderdl command line: shaderdl [-o <target>] [-d <folder>] [-I <folder>]... <source.sl>.
// A relative target, or the source's base name + ".sdl" when -o is absent, goes into the -d folder.
class ShaderdlCommand {
public:
    // Returns the exit status: 0 compiled, 1 compile or write error, 2 bad command line.
    static int run(const std::vector<std::string>& args, std::ostream& err);
};
