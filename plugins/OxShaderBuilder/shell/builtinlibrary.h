#pragma once

#include <QByteArray>
#include <QString>

// The built-in library on disk: the blocks and example definitions in the
// shader-builder data folder, the default support scripts, the stamp that
// says which plug-in version wrote them, and the script templates in memory.

// The stamp "version.ox" holds this value, little-endian.
constexpr quint32 builtInLibraryVersion = 0x01090008;

// Writes the stamp, the library and the support scripts, all of them when
// the stamp is missing or holds another value, else only missing files;
// then loads the templates. Run once when the plug-in starts.
void installShaderBuilderLibrary();
// Writes the 42 blocks and example definitions.
void installBuiltInLibrary(bool overwrite);
// Writes the resource `key` as `file` in `folder` of the data folder. True
// when the file is there afterwards; false when the resource is missing or
// the file cannot be written. An existing file stays unless `overwrite`.
bool installLibraryFile(const QString& folder, const QString& file, const char* key, bool overwrite);
// Writes the three scripts of the default surface shader.
void installSupportScripts(bool overwrite);
// As installLibraryFile, in the support-scripts folder.
bool installSupportScript(const QString& file, const char* key, bool overwrite);
// Copies the 32 template texts out of the resources.
void loadScriptTemplates();
// Sets `text` to a copy of the resource `key`; false, leaving it, when the
// resource is missing.
bool loadTemplateText(const char* key, QByteArray* text);
// The loaded template `key`; null when it was never loaded or is missing.
QByteArray scriptTemplate(const char* key);
