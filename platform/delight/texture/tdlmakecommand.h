#pragma once

#include <ostream>
#include <string>
#include <vector>

// The tdlmake command line:
//   tdlmake [-mode periodic|clamp|black] [-envlatl] [-ushort] [-nomipmap] <image> <texture>
//   tdlmake [-ushort] [-nomipmap] -bakeres <N> <file.bake> <image>
class TdlmakeCommand {
public:
    // Returns the exit status: 0 written, 1 unreadable input or unwritable output, 2 bad command line.
    static int run(const std::vector<std::string>& args, std::ostream& err);
};
