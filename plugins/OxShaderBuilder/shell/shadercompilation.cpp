/*
 * Turns a definition's block network into compiled, installed shaders. For each root block, source
 * is generated, written to the category folder, compiled by the active renderer and copied into
 * the compiled shader folder. Roots other than the main kind go first, and support scripts are
 * written only once the main root's shader is installed. The first failure stops the remaining
 * roots, while the messages of those already tried gather in the log.
 */
#include "shadercompilation.h"

#include "compiledshadernames.h"
#include "oxapp.h"
#include "oxfileio.h"
#include "oxmessagebox.h"
#include "oxrenderer.h"
#include "oxrendermgr.h"
#include "shaderbuilderpaths.h"
#include "shaderbuilderutils.h"
#include "shadergenerationerror.h"
#include "trootblock.h"
#include "tshadereditor.h"
#include "vdshaderdef.h"

#include <QFile>

namespace {

OxRenderer* activeRenderer()
{
    // Looked up at each call, so a change of renderer takes effect at once; null when the
    // application, its render manager or an active renderer is missing.
    return oxApp && oxApp->getRenderMgr() ? oxApp->getRenderMgr()->getActiveRenderer() : nullptr;
}

void showCreationError(const QString& text)
{
    OxMessageBox::critical(oxApp->getDialogParent(), QStringLiteral("Shader Creation Error"), text, QMessageBox::Ok);
}

// Replaces the file's content by `text` as 8-bit text; false when it is not
// written whole.
bool writeSourceFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.toLatin1();
    // The count is compared with the converted bytes, not the text, and the flush brings out
    // errors that buffering would hide until the file closes.
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

QString shaderGuardText(const QString& shaderExtension)
{
    // For "slo" the text defines PRMAN unless it is already defined; an extension outside the
    // table adds no text.
    static const struct {
        const char* extension;
        const char* family;
    } guards[] = {{"slo", "PRMAN"}, {"sdl", "DELIGHT"}, {"sdr", "PIXIE"}};
    for (const auto& guard : guards)
        if (shaderExtension == QLatin1String(guard.extension))
            return QStringLiteral("#ifndef %1\n#define %1\n#endif\n").arg(QLatin1String(guard.family));
    return QString();
}

bool generateShaderSource(const TBlockList& networkBlocks, const TUserBlockList* userBlocks, QString& source,
                          TShaderBlock** failingBlock, qint32 rootKind)
{
    const OxRenderer* renderer = activeRenderer();
    if (!renderer)
        return false;
    // Put in front of whatever the caller already has in source; the generated code is appended
    // further down.
    source.prepend(shaderGuardText(renderer->getShaderExtension()));
    // The same blocks go through generation again for each root, so the state of an earlier run
    // has to be cleared first.
    for (TShaderBlock* block : networkBlocks)
        block->resetCodeGeneration();
    if (failingBlock)
        *failingBlock = nullptr;
    TRootBlock* root = nullptr;
    for (TShaderBlock* block : networkBlocks) {
        auto* candidate = dynamic_cast<TRootBlock*>(block);
        // The first root of the kind wins; later ones of the same kind are not looked at.
        if (candidate && candidate->rootKind == rootKind) {
            root = candidate;
            break;
        }
    }
    // A network without such a root counts as success, and source gains nothing but the guard
    // text.
    if (!root)
        return true;
    // No exception leaves this function: each becomes a message box and false. Only a
    // ShaderGenerationError can name the failing block; for others the pointer stays null.
    try {
        source += root->generateShader(networkBlocks, userBlocks);
        return true;
    } catch (const ShaderGenerationError& error) {
        if (failingBlock)
            *failingBlock = error.block();
        showCreationError(error.message());
    } catch (...) {
        showCreationError(QStringLiteral("Exception occured."));
    }
    return false;
}

QString compileShaderSource(const QString& sourceFile, QString& message)
{
    OxRenderer* renderer = activeRenderer();
    if (!renderer)
        return QString();
    const QString compiled = renderer->compileShader(sourceFile, message);
    // A returned path is not enough: the file must exist and be no older than the source, or the
    // result of an earlier compile would pass for this one. Equal times are accepted.
    if (!compiled.isEmpty() && QFile::exists(compiled) && compareFileTimes(compiled, sourceFile) >= 0)
        return compiled;
    // The outdated file is removed, so a later check for existence cannot take it for a fresh
    // result.
    if (!compiled.isEmpty() && QFile::exists(compiled))
        QFile::remove(compiled);
    // That renderer reports its own compile failures.
    if (message.isEmpty() && renderer->getName() != QLatin1String("Lumivane"))
        message = QStringLiteral("Compilation of shader %1 failed.").arg(OxFileIO::getBaseFileName(sourceFile));
    return QString();
}

QString installedShaderFile(const VDShaderDef& definition, const QString& baseName)
{
    const QString extension = activeRenderer()->getShaderExtension();
    // Base name "wood" with extension "slo" gives "wood.slo", or "woodVD.slo" where variant names
    // are in use.
    return definition.getCompiledShaderFolder() + QLatin1Char('/') + baseName +
           (usesVariantShaderNames(activeRenderer(), extension) ? QStringLiteral("VD") : QString()) + QLatin1Char('.') +
           extension;
}

bool compileShaderRoot(TShaderEditor* editor, VDShaderDef& definition, const TBlockList& networkBlocks,
                       const TUserBlockList* userBlocks, QString& message, qint32 rootKind, bool writeScripts)
{
    QString source;
    TShaderBlock* failingBlock = nullptr;
    // With an editor the source comes from the editor, and networkBlocks serves only for the
    // support scripts.
    const bool generated = editor ? editor->generateShaderSource(source, rootKind)
                                  : generateShaderSource(networkBlocks, userBlocks, source, &failingBlock, rootKind);
    if (!generated)
        return false;

    const qint32 mainRootKind = definition.getMainRootKind();
    const QString categoryPath = definition.getCategoryPath();
    forceDirectories(categoryPath);
    // Sources of all roots share one folder, so the suffix keeps another root from overwriting the
    // main root's file.
    const QString sourceFile = categoryPath + QLatin1Char('/') + definition.name +
                               (rootKind != mainRootKind ? subShaderSuffix(rootKind) : QString()) + QStringLiteral(".sl");
    message = QString();
    // Compiling whatever old source lies there would report a stale shader as compiled.
    if (!writeSourceFile(sourceFile, source)) {
        message = QStringLiteral("Cannot write the shader source %1.").arg(sourceFile);
        oxApp->log(message);
        return false;
    }

    const QString compiled = compileShaderSource(sourceFile, message);
    if (compiled.isEmpty() || !QFile::exists(compiled))
        return false;

    forceDirectories(definition.getCompiledShaderFolder());
    const QString base = OxFileIO::getBaseFileName(compiled);
    const QString extension = activeRenderer()->getShaderExtension();
    const QString installed = installedShaderFile(definition, base);
    // QFile::copy does not overwrite, so an earlier installed file has to go first.
    if (QFile::exists(installed))
        QFile::remove(installed);
    QFile::copy(compiled, installed);
    if (!QFile::exists(installed))
        return false;

    // The scripts are given the installed file and its base name, so they are written only after
    // the copy is in place.
    if (rootKind == mainRootKind && writeScripts)
        definition.writeSupportScripts(networkBlocks, installed, base, extension);
    return true;
}

bool compileShaderDef(VDShaderDef& definition, const TBlockList& networkBlocks, const TUserBlockList* userBlocks, QString& log,
                      TShaderEditor* editor)
{
    if (editor && editor->hasCompileStatusReceiver())
        editor->reportCompileStatus(nullptr, QString(), 0);
    const qint32 mainRootKind = definition.getMainRootKind();
    bool success = true;
    // Sub-shaders first, so the main root's scripts only name shaders that exist.
    for (const bool mainPass : {false, true}) {
        for (TShaderBlock* block : networkBlocks) {
            const auto* root = dynamic_cast<const TRootBlock*>(block);
            // Once a root has failed, the rest are skipped in both passes, so a failed sub-shader
            // also keeps the main root from compiling and its scripts from being written. With
            // roots main, A and B in the list, the order is A, B, main.
            if (!success || !root || (root->rootKind == mainRootKind) != mainPass)
                continue;
            QString message;
            success = compileShaderRoot(editor, definition, networkBlocks, userBlocks, message, root->rootKind, mainPass);
            // Collected whether or not the root compiled, so a message that comes with a success
            // also reaches the log.
            if (!message.isEmpty())
                log += QLatin1Char('\n') + message;
        }
    }
    // Still true for a network without root blocks, where neither pass finds anything to compile.
    return success;
}
