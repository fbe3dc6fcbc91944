/*
 * Helpers that code generation shares: finding the block behind a required name, counting text,
 * gathering parameters and naming temporaries. The naming functions look at macroCreationMode on
 * each call, so the same call gives a marker inside a MacroCreationScope and a plain name outside
 * it.
 */
#include "shadercodegeneration.h"

#include "macrocreationscope.h"
#include "trootblock.h"
#include "tshaderinoutbase.h"
#include "tshaderkeys.h"
#include "tuserblock.h"

void addRequiredBlock(const QString& name, TBlockList& definitionBlocks, const TBlockList& networkBlocks,
                      const TUserBlockList* userBlocks)
{
    // Null blocks, blocks without initialize code and blocks already listed are passed over, so
    // the list stays free of duplicates and keeps the order of first request.
    auto addDefinition = [&definitionBlocks](TShaderBlock* block) {
        if (block && !block->initializeCode.isEmpty() && !definitionBlocks.contains(block))
            definitionBlocks.append(block);
    };
    for (TShaderBlock* block : networkBlocks)
        if (block->evaluateCode == name) {
            // The first match ends the search even when it adds nothing, so a network block hides
            // a user block of the same name.
            addDefinition(block);
            return;
        }
    if (!userBlocks)
        return;
    for (TUserBlock* userBlock : *userBlocks)
        if (userBlock->name == name) {
            addDefinition(userBlock->prototype);
            return;
        }
}

int countOccurrences(const QString& part, const QString& text)
{
    // An empty part would match without moving the search forward, and the loop would not end.
    if (part.isEmpty())
        return 0;
    int count = 0;
    // Stepping by the length of `part` rules out overlaps: "aa" in "aaaa" is found at 0 and 2 and
    // counts 2.
    for (int position = text.indexOf(part); position >= 0; position = text.indexOf(part, position + part.size()))
        ++count;
    return count;
}

void collectShaderParameters(TRootBlock* root, QList<TShaderInOutBase*>& ports, bool subShader)
{
    root->collectParameterPorts(ports, TBlockList(), subShader);
}

QString declarationTypeName(qint32 type)
{
    return QLatin1String(type >= 0 && type < RslType::Count ? rslDeclarationTypeNames[type] : "?");
}

QString newTemporaryName()
{
    return localVariableText(QStringLiteral("___t") + newVariableName());
}

QString localVariableText(const QString& name)
{
    // createMacroFromInput searches for this same sign when it numbers the markers, so the two
    // must change together.
    const QChar sectionSign(0x00A7);
    return macroCreationMode ? sectionSign + name + sectionSign : name;
}
