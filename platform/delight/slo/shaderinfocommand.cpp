/*
 * Checks the command line, reads the one shader named there and prints its report, with errors
 * going to err.
 */
#include "shaderinfocommand.h"

#include "sdlfile.h"
#include "shaderinfoformatter.h"

#include <QFileInfo>

int ShaderinfoCommand::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1 || args[0].empty()) {
        err << "usage: shaderinfo <compiled shader>\n";
        return 2;
    }
    std::string path = args[0];
    // An exact file name wins over one with the suffix added. If neither exists, path stays as
    // typed and the error shows that.
    if (!QFileInfo(QString::fromStdString(path)).isFile() && QFileInfo(QString::fromStdString(path + ".sdl")).isFile())
        path += ".sdl";
    ShaderDescription description;
    std::string error;
    if (!SdlFile::read(path, description, error)) {
        err << "shaderinfo: " << error << "\n";
        return 1;
    }
    out << ShaderInfoFormatter::format(description);
    return 0;
}
