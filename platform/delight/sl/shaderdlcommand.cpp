/*
 * Turns command line arguments into one compile and one output file. The whole line is parsed
 * first, so a bad option ends the run with status 2 before a file is read or written. Then the
 * target path is settled, the source compiled and the description written together with the
 * program's text. Messages go to err.
 */
#include "shaderdlcommand.h"

#include "sdlfile.h"
#include "slcompiler.h"
#include "slerror.h"

#include <QDir>
#include <QFileInfo>

namespace shaderdlcommand {
const char usage[] = "usage: shaderdl [-o <target>] [-d <folder>] [-I <folder>]... <source.sl>";
}

int ShaderdlCommand::run(const std::vector<std::string>& args, std::ostream& err)
{
    std::string target, folder, source;
    std::vector<std::string> includeDirs;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The value is whatever argument follows, even one that starts with a dash; the check
        // below guards each ++i.
        bool takesValue = arg == "-o" || arg == "-d" || arg == "-I";
        if (takesValue && i + 1 >= args.size()) {
            err << "shaderdl: " << arg << " needs a value\n" << shaderdlcommand::usage << "\n";
            return 2;
        }
        if (arg == "-o") {
            target = args[++i];
        } else if (arg == "-d") {
            folder = args[++i];
        } else if (arg == "-I") {
            includeDirs.push_back(args[++i]);
        } else if (arg.size() > 2 && arg.compare(0, 2, "-I") == 0) {
            // The joined form: -Iinclude gives include.
            includeDirs.push_back(arg.substr(2));
        } else if (!arg.empty() && arg[0] == '-') {
            err << "shaderdl: unknown option " << arg << "\n" << shaderdlcommand::usage << "\n";
            return 2;
        } else if (source.empty()) {
            source = arg;
        } else {
            err << "shaderdl: more than one source file\n" << shaderdlcommand::usage << "\n";
            return 2;
        }
    }
    if (source.empty()) {
        err << shaderdlcommand::usage << "\n";
        return 2;
    }
    // Only the last suffix is dropped, and the source's folder is left out: lib/wood.v2.sl gives
    // wood.v2.sdl.
    if (target.empty())
        target = QFileInfo(QString::fromStdString(source)).completeBaseName().toStdString() + ".sdl";
    // An absolute -o target ignores the -d folder.
    if (!folder.empty() && QFileInfo(QString::fromStdString(target)).isRelative())
        target = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(target)).toStdString();

    SlCompiler compiler(includeDirs);
    ShaderDescription description;
    try {
        description = compiler.compileFile(source);
    } catch (const SlError& error) {
        err << error.what() << "\n";
        return 1;
    }
    // Warnings leave the exit status alone; after a compile error this point is not reached and
    // they are not printed.
    for (const std::string& warning : compiler.warnings())
        err << warning << "\n";
    std::string error;
    if (!SdlFile::write(description, target, error, compiler.program().toText())) {
        err << "shaderdl: cannot write " << error << "\n";
        return 1;
    }
    return 0;
}
