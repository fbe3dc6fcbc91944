#pragma once

#include <QByteArray>
#include <QString>

// The user's shader-builder folder in the application-data folder.
QString getShaderBuilderDataPath();
// The folder of the shader sources of a definition type (0 to 7).
QString getShaderSourcePath(int definitionType);
// The user's block library: macros and functions.
QString getMacroBlocksPath();
QString getFunctionBlocksPath();
QString getSupportScriptsPath();
// The content folder that takes shader presets: the documents folder's
// "content" when the content manager has it, else its first content folder.
QString getPresetContentDirectory();
// A preset's path below the shader builder's folder of that content folder.
QString getShaderPresetPath(const QString& name);

// The top folder of each shader-definition type; empty for types without one.
extern const char* const shaderTypeFolderNames[8];

// Creates every missing folder of `path`, level by level; "/" and "\" both
// separate levels. A level that cannot be made is left for the next to fail.
void forceDirectories(const QByteArray& path);
void forceDirectories(const QString& path);
