#pragma once

#include <string>
#include <vector>

// The folder lists of the "searchpath" option and how a shader is found
// along them; the renderer, ribdepends and the renderer plug-in all find a
// shader through findShader, so a RIB file renders as it was listed.
class DlSearchPath {
public:
    // Stands for the default folders in a stored shader path: they depend on
    // the RIB file being read when a shader is looked up.
    static const std::string kDefault;

    // Expands the text of a "searchpath" option: folders separated by ':' or
    // ';' (a drive letter's colon excepted), '&' standing for the path as it
    // was and '@' for `defaults`.
    static std::vector<std::string> expand(const std::string& text, const std::vector<std::string>& previous,
                                           const std::vector<std::string>& defaults);
    // The default shader folders: the RIB file's folder (none when no file
    // is read), the current folder, then the staged shaders folder.
    static std::vector<std::string> defaultShaderFolders(const std::string& ribFolder);
    // The staged "shaders" folder beside the folder of the renderer library.
    static std::string stagedShaderFolder();
    // The compiled shader a name stands for ("plastic", "plastic.sdl" or a
    // path): as given when absolute, else the first found along the path,
    // whose kDefault entries stand for the default folders. Empty when none.
    static std::string findShader(const std::string& name, const std::vector<std::string>& path, const std::string& ribFolder);
};
