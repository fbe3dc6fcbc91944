/*
 * Parses the arguments into texture options and exactly two file names, then has TextureMaker do
 * the conversion. Options and file names may be mixed, and parsing stops at the first bad
 * argument, before a file is touched. Messages go to the given stream, while the exit status tells
 * a bad command line from a failed conversion.
 */
#include "tdlmakecommand.h"

#include "texturemaker.h"

#include <cstdlib>

namespace tdlmakecommand {
const char usage[] = "usage: tdlmake [-mode periodic|clamp|black] [-envlatl] [-ushort] [-nomipmap] "
                     "[-bakeres <N>] <input> <output>";

int usageError(std::ostream& err, const std::string& reason)
{
    err << "tdlmake: " << reason << "\n" << usage << "\n";
    return 2;
}
} // namespace tdlmakecommand

int TdlmakeCommand::run(const std::vector<std::string>& args, std::ostream& err)
{
    TextureMaker::Options options;
    std::vector<std::string> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-mode" || arg == "-bakeres") {
            if (i + 1 >= args.size())
                return tdlmakecommand::usageError(err, arg + " needs a value");
            // Advancing i here keeps the value from being read as an option or a file name in the
            // next round.
            const std::string& value = args[++i];
            if (arg == "-mode") {
                if (!TextureMaker::isMode(value))
                    return tdlmakecommand::usageError(err, "unknown mode \"" + value + "\"");
                options.mode = value;
                continue;
            }
            char* end = nullptr;
            long resolution = std::strtol(value.c_str(), &end, 10);
            // strtol stops at the first character it cannot use, so "512x" leaves end at the x and
            // is refused. A number too big for long comes back as LONG_MAX or LONG_MIN and fails
            // the range test.
            if (value.empty() || *end != '\0' || resolution < 1 || resolution > TextureMaker::maxBakeResolution)
                return tdlmakecommand::usageError(err, "-bakeres needs a size from 1 to " +
                                                           std::to_string(TextureMaker::maxBakeResolution) + ", not \"" + value +
                                                           "\"");
            options.bakeResolution = int(resolution);
        } else if (arg == "-ushort") {
            options.sixteenBit = true;
        } else if (arg == "-nomipmap") {
            options.mipmaps = false;
        } else if (arg == "-envlatl") {
            options.latLong = true;
            // Order matters: this replaces an earlier -mode, while a later -mode replaces
            // periodic.
            options.mode = "periodic";
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" does not get here and counts as a file name.
            return tdlmakecommand::usageError(err, "unknown option " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2)
        return tdlmakecommand::usageError(err, "expected an input and an output file");
    std::string error, warning;
    if (!TextureMaker::make(files[0], files[1], options, error, warning)) {
        err << "tdlmake: " << error << "\n";
        return 1;
    }
    if (!warning.empty())
        err << "tdlmake: warning: " << warning << "\n";
    return 0;
}
