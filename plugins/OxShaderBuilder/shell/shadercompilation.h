#pragma once

#include "tblocklist.h"
#include "userblocklibrary.h"

#include <QString>
#include <QtGlobal>

class TShaderEditor;
class VDShaderDef;

// Turning a definition's network into installed compiled shaders through the
// active renderer, root by root. Generation errors are shown in a message
// box; compiler messages go into the caller's message text or log.

// The lines put before every generated source for the renderer family of a
// compiled-shader extension ("slo", "sdl", "sdr"); empty for any other.
QString shaderGuardText(const QString& shaderExtension);

// The source of the first root of `rootKind` in `networkBlocks`, behind the
// guard, appended to `source`. False without a message when there is no
// active renderer; false after a "Shader Creation Error" box when
// generation fails, with the failing block (if any) in `failingBlock`.
bool generateShaderSource(const TBlockList& networkBlocks, const TUserBlockList* userBlocks, QString& source,
                          TShaderBlock** failingBlock, qint32 rootKind);

// Compiles `sourceFile` with the active renderer; the compiled file when it
// exists and is not older than the source, else the empty text with a stale
// compiled file removed and `message` telling why.
QString compileShaderSource(const QString& sourceFile, QString& message);

// Where a compiled shader named `baseName` of `definition` is installed for
// the active renderer.
QString installedShaderFile(const VDShaderDef& definition, const QString& baseName);

// Generates (through `editor` when given), writes, compiles and installs the
// root of `rootKind`; after the main root, with `writeScripts`, writes the
// definition's support scripts.
bool compileShaderRoot(TShaderEditor* editor, VDShaderDef& definition, const TBlockList& networkBlocks,
                       const TUserBlockList* userBlocks, QString& message, qint32 rootKind, bool writeScripts);

// Compiles every root of `networkBlocks`, the sub-shaders before the main
// root, stopping at the first failure; each root's message is appended to
// `log` after a line feed.
bool compileShaderDef(VDShaderDef& definition, const TBlockList& networkBlocks, const TUserBlockList* userBlocks, QString& log,
                      TShaderEditor* editor);
