#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;

namespace oxtest {

// Registers the plug-in's classes with the application once, so that scene
// files and scripts can make them.
void registerSaveFiltersClasses();

// Writes `code` as the script `name` in `dir`; returns its path.
QString writeScript(const QTemporaryDir& dir, const char* name, const QByteArray& code);

// Writes a definition script into `dir` that gives the material it runs for
// a "Roughness" property, a surface shader bound to the diffuse colour,
// opacity and roughness, and a displacement shader active in every pass;
// returns its path.
QString writeShaderMaterialDefinition(const QTemporaryDir& dir);

// Expects node to accept `text` as a script (its syntax only), checked as a
// file in `dir`.
void expectScriptParses(const QTemporaryDir& dir, const QString& text);

// Writes a definition script into `dir` that does nothing; returns its path.
QString writeEmptyDefinition(const QTemporaryDir& dir);

// Saves the scene to `path`, puts the file's bytes in `bytes` and clears the
// scene; false when the scene is not saved or read back.
bool saveSceneBytes(const QString& path, QByteArray* bytes);

// Writes `damaged`, resealed, to `path` and loads it into the cleared scene;
// returns what the load returns.
int loadDamagedScene(const QByteArray& damaged, const QString& path);

} // namespace oxtest
