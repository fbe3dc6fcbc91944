/*
 * Turns search path text into folder lists and finds shaders along them. Text is split by expand;
 * findShader walks a finished list and swaps each kDefault entry for the folders
 * defaultShaderFolders gives at that moment. A lookup that finds nothing yields an empty string.
 */
#include "dlsearchpath.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <cctype>

const std::string DlSearchPath::kDefault = "@";

std::vector<std::string> DlSearchPath::expand(const std::string& text, const std::vector<std::string>& previous,
                                              const std::vector<std::string>& defaults)
{
    std::vector<std::string> out;
    std::string item;
    // Only an item that is exactly "&" or "@" is replaced: "&:/a" with previous {"/b"} gives
    // {"/b", "/a"}, while "/x@" stays a folder name. Empty items add nothing.
    auto flush = [&]() {
        if (item == "&")
            out.insert(out.end(), previous.begin(), previous.end());
        else if (item == "@")
            out.insert(out.end(), defaults.begin(), defaults.end());
        else if (!item.empty())
            out.push_back(item);
        item.clear();
    };
    for (char c : text) {
        // A colon after a lone letter stays in the item, so "C:/a:/b" gives "C:/a" and "/b". A
        // folder named by one letter therefore needs ';' after it.
        if (c == ';' || (c == ':' && !(item.size() == 1 && std::isalpha(static_cast<unsigned char>(item[0])))))
            flush();
        else
            item += c;
    }
    // The last item has no separator behind it to flush it.
    flush();
    return out;
}

std::vector<std::string> DlSearchPath::defaultShaderFolders(const std::string& ribFolder)
{
    std::vector<std::string> folders;
    if (!ribFolder.empty())
        folders.push_back(ribFolder);
    folders.push_back(QDir::currentPath().toStdString());
    const std::string staged = stagedShaderFolder();
    if (!staged.empty())
        folders.push_back(staged);
    return folders;
}

std::string DlSearchPath::stagedShaderFolder()
{
    // The library sits in the stage's lib folder, the shaders in its shaders folder.
    static const std::string folder = [] {
        Dl_info info{};
        // The address of this function itself leads dladdr to the library file holding it.
        if (!dladdr(reinterpret_cast<void*>(&DlSearchPath::stagedShaderFolder), &info) || !info.dli_fname)
            return std::string();
        const QDir lib = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir();
        return QDir::cleanPath(lib.filePath(QStringLiteral("../shaders"))).toStdString();
    }();
    return folder;
}

std::string DlSearchPath::findShader(const std::string& name, const std::vector<std::string>& path, const std::string& ribFolder)
{
    if (name.empty())
        return std::string();
    const QString file =
        QString::fromStdString(name.size() > 4 && name.compare(name.size() - 4, 4, ".sdl") == 0 ? name : name + ".sdl");
    if (QFileInfo(file).isAbsolute())
        return QFileInfo(file).isFile() ? file.toStdString() : std::string();
    auto inFolder = [&](const std::string& folder) {
        const QString candidate = QDir(QString::fromStdString(folder)).filePath(file);
        return QFileInfo(candidate).isFile() ? candidate.toStdString() : std::string();
    };
    for (const std::string& folder : path) {
        if (folder == kDefault) {
            // Built anew on each lookup, since both the RIB folder and the current folder can
            // change between calls.
            for (const std::string& d : defaultShaderFolders(ribFolder))
                if (std::string found = inFolder(d); !found.empty())
                    return found;
        } else if (std::string found = inFolder(folder); !found.empty()) {
            return found;
        }
    }
    return std::string();
}
