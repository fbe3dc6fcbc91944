/*
 * Walks a RIB file without rendering it and gathers the files it refers to. readRib() parses one
 * file and passes each request to visit(), which updates the search paths, resolves names through
 * find() and records the outcome with add() or addMissing(). Archives found on the way are read by
 * the same route after the file that names them. One Collector carries the search paths and lists
 * through the whole walk, so a search path applies to what is visited after it. run() prints the
 * result and can copy the files into one folder.
 */
#include "dlribdepends.h"

#include "dllight.h"
#include "dlribreader.h"
#include "dlsearchpath.h"
#include "dlsurfaceshaders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <set>

namespace dlribdepends {

const char* const kShaderCalls[] = {"Surface",    "Displacement", "LightSource", "AreaLightSource",
                                    "Atmosphere", "Imager",       "Interior",    "Exterior"};
// String values with these extensions name files (textures, shadow and point
// maps); other strings (coordinate systems, wrap modes, names) are not files.
const char* const kMapExtensions[] = {"tex", "tdl", "tx",  "tif", "tiff", "png", "jpg", "jpeg", "exr", "hdr",
                                      "bmp", "tga", "shd", "sm",  "dsm",  "z",   "ptc", "bkm",  "bake"};

// Only files directly in the staged folder count, not those in its subfolders.
bool isStaged(const std::string& file)
{
    const std::string staged = DlSearchPath::stagedShaderFolder();
    return !staged.empty() && QFileInfo(QString::fromStdString(file)).absolutePath() == QString::fromStdString(staged);
}

bool looksLikeMapFile(const std::string& value)
{
    // The suffix is what follows the last dot, in lower case: "maps/Wood.TEX" gives "tex" and
    // counts as a map, while "periodic" has none.
    const QString suffix = QFileInfo(QString::fromStdString(value)).suffix().toLower();
    for (const char* extension : kMapExtensions)
        if (suffix == QLatin1String(extension))
            return true;
    return false;
}

// Shaders the renderer has without a file: its surface models and light kinds.
bool isBuiltInShader(const std::string& call, const std::string& name)
{
    // The factories themselves are asked, with an empty parameter list, so what counts as built in
    // stays in step with them. For the other shader calls only a file will do.
    if (call == "Surface")
        return dlCreateSurfaceShader(name, DlParamList()) != nullptr;
    if (call == "LightSource" || call == "AreaLightSource") {
        bool known = false;
        DlLight::create(name, DlParamList(), DlMatrix(), &known);
        return known;
    }
    return false;
}

// The sets keep the lists free of duplicates, while the vectors keep the order in which things
// were first seen.
struct Collector {
    std::vector<std::string> files;
    std::set<std::string> seen;
    std::vector<std::string> shaderPath{DlSearchPath::kDefault}, texturePath, archivePath;
    std::vector<std::string> missing;
    std::set<std::string> seenMissing;
    std::string error;

    bool exists(const QString& path) const { return QFileInfo(path).isFile(); }

    // The file as found relative to the RIB's folder or on a search path.
    QString find(const std::string& name, const QString& ribDir, const std::vector<std::string>& path) const
    {
        const QString n = QString::fromStdString(name);
        // An absolute name is tried as it stands and not looked up on the path. A relative one is
        // tried in the RIB's folder before the path. The result is empty when nothing is found.
        if (QFileInfo(n).isAbsolute())
            return exists(n) ? n : QString();
        if (exists(QDir(ribDir).filePath(n)))
            return QDir(ribDir).filePath(n);
        for (const std::string& dir : path) {
            const QString candidate = QDir(QString::fromStdString(dir)).filePath(n);
            if (exists(candidate))
                return candidate;
        }
        return QString();
    }

    void add(const QString& file)
    {
        const std::string f = QFileInfo(file).absoluteFilePath().toStdString();
        // The insert tests and marks the file in one step; an empty name, which find() returns for
        // a miss, is not listed.
        if (!file.isEmpty() && seen.insert(f).second)
            files.push_back(f);
    }

    void addMissing(const char* kind, const std::string& name)
    {
        const std::string message = std::string(kind) + " \"" + name + "\" not found";
        if (seenMissing.insert(message).second)
            missing.push_back(message);
    }

    bool readRib(const std::string& path, int depth)
    {
        std::string text;
        if (depth > 32 || !DlRibReader::load(path, &text, &error))
            return depth <= 32;
        const QString ribDir = QFileInfo(QString::fromStdString(path)).absolutePath();
        // Collected during the parse and read after it, so the first archive starts from the
        // search paths as this file left them at its end.
        std::vector<std::string> archives;
        const bool ok = DlRibReader::parse(
            text, path, [&](const DlRibRequest& r) { visit(r, ribDir, archives); }, &error);
        for (const std::string& archive : archives)
            if (!readRib(archive, depth + 1))
                return false;
        return ok;
    }

    void visit(const DlRibRequest& r, const QString& ribDir, std::vector<std::string>& archives)
    {
        // Gives an empty string for a missing or numeric value, so the code below needs no checks
        // of its own.
        auto firstString = [&](size_t i) -> std::string {
            return i < r.values.size() && r.values[i].isString && !r.values[i].strings.empty() ? r.values[i].strings[0]
                                                                                               : std::string();
        };
        if (r.name == "Option" && firstString(0) == "searchpath") {
            // Names and values alternate from index 1, after "searchpath" itself. Looking for the
            // word inside the key also accepts an inline declaration such as "string shader"; a
            // key with neither word sets the archive path.
            for (size_t i = 1; i + 1 < r.values.size(); i += 2) {
                const std::string key = firstString(i), value = firstString(i + 1);
                const bool shaders = key.find("shader") != std::string::npos;
                std::vector<std::string>& target = shaders                                    ? shaderPath
                                                   : key.find("texture") != std::string::npos ? texturePath
                                                                                              : archivePath;
                target = DlSearchPath::expand(
                    value, target, shaders ? std::vector<std::string>{DlSearchPath::kDefault} : std::vector<std::string>());
            }
            return;
        }
        if (r.name == "ReadArchive" || (r.name == "Procedural" && firstString(0) == "DelayedReadArchive")) {
            const std::string name = r.name == "ReadArchive" ? firstString(0) : firstString(1);
            const QString found = find(name, ribDir, archivePath);
            if (found.isEmpty() && !name.empty())
                addMissing("archive", name);
            if (!found.isEmpty()) {
                // Has to be asked before add() marks the file as seen. Only a first sighting is
                // queued, which also ends a chain of archives that read each other.
                const bool fresh = !seen.count(QFileInfo(found).absoluteFilePath().toStdString());
                add(found);
                if (fresh)
                    archives.push_back(found.toStdString());
            }
            return;
        }
        for (const char* call : kShaderCalls)
            if (r.name == call) {
                // No return follows a shader call, because the shader's string parameters are
                // still to be scanned below.
                const std::string shader = firstString(0);
                const std::string file = DlSearchPath::findShader(shader, shaderPath, ribDir.toStdString());
                // The staged shaders come with the renderer wherever the file is rendered.
                if (!file.empty() && !isStaged(file))
                    add(QString::fromStdString(file));
                if (file.empty() && !shader.empty() && !isBuiltInShader(r.name, shader))
                    addMissing("shader", shader);
            }
        // Any string value naming an existing file: textures, shadow maps, ...
        for (size_t i = 1; i < r.values.size(); ++i)
            if (r.values[i].isString && r.values[i - 1].isString)
                for (const std::string& s : r.values[i].strings) {
                    if (s.empty())
                        continue;
                    // For Surface "paintedplastic" "texturename" ["grid.tex"] both later strings
                    // are tried. "texturename" has no map extension, so it is dropped unless a
                    // file of that name exists; "grid.tex" is either added or reported missing.
                    const QString found = find(s, ribDir, texturePath);
                    if (!found.isEmpty())
                        add(found);
                    else if (looksLikeMapFile(s))
                        addMissing("texture", s);
                }
    }
};

} // namespace dlribdepends

bool DlRibDepends::collect(const std::string& ribFile, std::vector<std::string>* files, std::vector<std::string>* missing,
                           std::string* error)
{
    dlribdepends::Collector collector;
    // The lists are handed over even when the walk fails, with what had been gathered by then.
    const bool ok = collector.readRib(ribFile, 0);
    *files = collector.files;
    *missing = collector.missing;
    *error = collector.error;
    return ok;
}

int DlRibDepends::run(int argc, char** argv)
{
    std::string packageDir, rib;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-noinit")
            continue;
        // As the last argument, with no folder after it, -package ends up among the unknown
        // options.
        if (arg == "-package" && i + 1 < argc)
            packageDir = argv[++i];
        else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "ribdepends: unknown option %s\n", arg.c_str());
            return 2;
        } else
            rib = arg;
    }
    if (rib.empty()) {
        std::fprintf(stderr, "usage: ribdepends [-noinit] [-package <dir>] <rib file>\n");
        return 2;
    }
    std::vector<std::string> files, missing;
    std::string error;
    if (!collect(rib, &files, &missing, &error)) {
        std::fprintf(stderr, "ribdepends: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& message : missing)
        std::fprintf(stderr, "ribdepends: %s\n", message.c_str());
    int status = 0;
    if (!packageDir.empty() && !QDir().mkpath(QString::fromStdString(packageDir))) {
        std::fprintf(stderr, "ribdepends: cannot make %s\n", packageDir.c_str());
        return 1;
    }
    for (const std::string& f : files) {
        std::printf("%s\n", f.c_str());
        if (packageDir.empty())
            continue;
        const QString target = QDir(QString::fromStdString(packageDir)).filePath(QFileInfo(QString::fromStdString(f)).fileName());
        // QFile::copy refuses to overwrite, so a copy from an earlier run has to go first.
        QFile::remove(target);
        if (!QFile::copy(QString::fromStdString(f), target)) {
            std::fprintf(stderr, "ribdepends: cannot copy %s\n", f.c_str());
            // One failed copy sets the status but does not stop the others.
            status = 1;
        }
    }
    return status;
}
