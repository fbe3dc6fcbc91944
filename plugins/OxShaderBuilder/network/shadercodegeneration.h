#pragma once

#include "tblocklist.h"
#include "userblocklibrary.h"

#include <QList>
#include <QString>

class TRootBlock;
class TShaderInOutBase;

// Adds the block a required-blocks entry names to `definitionBlocks`: the
// first network block with that evaluate code, else the prototype of the
// first user block of that name; only when it has a definition to write.
void addRequiredBlock(const QString& name, TBlockList& definitionBlocks, const TBlockList& networkBlocks,
                      const TUserBlockList* userBlocks);

// How often `part` occurs in `text`, case-sensitively and without overlaps.
int countOccurrences(const QString& part, const QString& text);

// Appends the ports that become parameters of the root's shader, without
// making code; `subShader` keeps only the parameter outputs in use. Throws
// ShaderGenerationError on a cycle.
void collectShaderParameters(TRootBlock* root, QList<TShaderInOutBase*>& ports, bool subShader);

// The name a declaration of that type writes ("float", "color", ...; "?" for none).
QString declarationTypeName(qint32 type);
// A temporary's fresh name, "___t" and the next variable name; in macro
// creation written as a local-variable marker.
QString newTemporaryName();
// `name` as a local-variable marker in macro creation, else as it is.
QString localVariableText(const QString& name);
