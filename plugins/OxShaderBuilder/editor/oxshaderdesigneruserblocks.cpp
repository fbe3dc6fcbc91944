// The designer's commands on the user's function and macro blocks.
#include "builtinblocks.h"
#include "oxapp.h"
#include "oxfileio.h"
#include "oxmessagebox.h"
#include "oxshaderdesignerui.h"
#include "shaderbuilderpaths.h"
#include "shaderbuilderutils.h"
#include "tfunction.h"
#include "tmacro.h"
#include "toutline.h"
#include "toutlineitem.h"
#include "tshadereditor.h"
#include "tshaderkeys.h"
#include "tuserblock.h"
#include "vdshaderdef.h"

#include <QFile>
#include <QUrl>
#include <memory>

namespace {

// Without an application object the message boxes simply get no parent.
QWidget* userBlockMessageParent()
{
    return oxApp ? oxApp->getDialogParent() : nullptr;
}

// The texts of making a new function or a new macro.
struct NewBlockTexts {
    const char* caption;
    const char* prompt;
    // This goes to the prompt untranslated; the accepted answer becomes both the block's name and
    // its file name.
    const char* defaultName;
    const char* errorTitle;
    const char* existsText;
    // %1 takes the block name and %2 the folder.
    const char* unwritableText;
};
constexpr NewBlockTexts newFunctionTexts = {
    "Create Function",
    "Function name:",
    "MyFunction",
    "Function Creation Error",
    "The function named \"%1\" could not be created! The function already exists. Please choose another name.",
    "The function named \"%1\" could not be written to %2."};
constexpr NewBlockTexts newMacroTexts = {
    "Create Macro",
    "Macro name:",
    "MyMacro",
    "Macro Creation Error",
    "The macro named \"%1\" could not be created! The macro already exists. Please choose another name.",
    "The macro named \"%1\" could not be written to %2."};

} // namespace

// The commands that change block files call this last, once they are done with their block
// pointer, and use no such pointer after it.
void OxShaderDesignerUI::reloadRepository()
{
    if (repository)
        loadUserBlocks(*repository);
    // With no definition loaded, the type passed on is 0.
    const VDShaderDef* definition = editor->getShaderDef();
    fillBlockToolbox(blocksView, repository, definition ? definition->type : 0);
}

TUserBlock* OxShaderDesignerUI::currentUserBlock() const
{
    return userBlockOf(currentItem());
}

qint32 OxShaderDesignerUI::currentUserHeader() const
{
    const TOutlineItem* item = currentItem();
    // A non-zero tag rules the item out even when its value equals one of the two kind codes.
    if (!item || item->tag != 0)
        return 0;
    const auto code = static_cast<qint32>(item->value);
    return code == TUserBlock::FunctionCode || code == TUserBlock::MacroCode ? code : 0;
}

// Names are compared by case: a block "Wood" does not match "wood".
bool OxShaderDesignerUI::refusesBlockName(const QString& name) const
{
    for (int index = 0; index < builtInSlotCount; ++index) {
        const QString builtIn = builtInBlockName(index);
        // A catalogue slot may have an empty name; it is skipped so that it can never count as a
        // match.
        if (!builtIn.isEmpty() && builtIn == name) {
            OxMessageBox::critical(userBlockMessageParent(), tr("Block Name Error"),
                                   tr("A predefined block named \"%1\" already exists! Please choose another name.").arg(name));
            return true;
        }
    }
    // A null repository is walked as an empty list, which leaves only the catalogue names to
    // refuse.
    for (const TUserBlock* block : repository ? *repository : TUserBlockList()) {
        if (block->getName() == name) {
            OxMessageBox::critical(userBlockMessageParent(), tr("Block Name Error"),
                                   tr("A user block named \"%1\" already exists! Please choose another name.").arg(name));
            return true;
        }
    }
    return false;
}

QString OxShaderDesignerUI::askFreeName(const QString& caption, const QString& prompt, const QString& defaultText) const
{
    for (;;) {
        const QString name = inputName(caption, prompt, defaultText);
        // A null string means cancelled, so callers test isNull(). After a refusal the prompt
        // starts again from `defaultText`, not from the refused name.
        if (name.isNull() || !refusesBlockName(name))
            return name;
    }
}

void OxShaderDesignerUI::newTool()
{
    createUserBlock(currentUserHeader());
}

// Writes the block's file first, then edits its parameters, and keeps or removes the file by the
// outcome. The object made here is temporary: the repository gets its own through the reload at
// the end.
void OxShaderDesignerUI::createUserBlock(qint32 kindCode)
{
    if (!kindCode)
        return;
    // Any other non-zero code is handled as a macro; newTool() passes only the two kind codes or
    // 0.
    const bool function = kindCode == TUserBlock::FunctionCode;
    const NewBlockTexts& texts = function ? newFunctionTexts : newMacroTexts;
    const QString folder = function ? getFunctionBlocksPath() : getMacroBlocksPath();
    for (;;) {
        const QString name = askFreeName(tr(texts.caption), tr(texts.prompt), QLatin1String(texts.defaultName));
        if (name.isNull())
            return;
        forceDirectories(folder);
        const QString file = folder + QStringLiteral("/%1.oxb").arg(name);
        // askFreeName() knows only the loaded blocks, so a file that lies in the folder without
        // being loaded is caught here. "MyMacro" is looked for as MyMacro.oxb in the macro folder.
        if (QFile::exists(file)) {
            OxMessageBox::critical(userBlockMessageParent(), tr(texts.errorTitle), tr(texts.existsText).arg(name));
            continue;
        }
        // The cast gives both branches the common type TUserBlock*, which the conditional
        // expression needs.
        const std::unique_ptr<TUserBlock> block(
            function ? static_cast<TUserBlock*>(new TFunction(RslType::Float, file, name, QString(), name))
                     : new TMacro(QString(), file, name, RslType::Float, QString(), 0, QString()));
        // Unlike a name that is taken, a failed write ends the command without asking again.
        if (!block->save()) {
            OxMessageBox::critical(userBlockMessageParent(), tr(texts.errorTitle), tr(texts.unwritableText).arg(name, folder));
            return;
        }
        // A cancelled edit removes the file just written, so no half-made block stays behind. The
        // reload follows in both cases.
        if (block->editParameters())
            block->save();
        else
            QFile::remove(file);
        break;
    }
    reloadRepository();
}

void OxShaderDesignerUI::newToolFromShaderSource()
{
    if (!hooks().importShaderSource)
        return;
    hooks().importShaderSource(editor->getCanvas());
    reloadRepository();
}

void OxShaderDesignerUI::toolRename()
{
    TUserBlock* block = currentUserBlock();
    if (!block)
        return;
    for (;;) {
        const QString name =
            askFreeName(tr("Rename Block (%1)").arg(block->getName()), tr("Enter new name of block:"), QString());
        if (name.isNull())
            return;
        // A rename that returns false asks for another name; only cancelling leaves the loop
        // without renaming.
        if (block->rename(name))
            break;
    }
    // The renamed block has to be saved before the reload reads the blocks again.
    block->save();
    // The refill re-selects the item by its new name.
    currentItem()->setText(0, block->getName());
    reloadRepository();
}

void OxShaderDesignerUI::toolDuplicate()
{
    const TUserBlock* block = currentUserBlock();
    if (!block)
        return;
    for (;;) {
        const QString name =
            askFreeName(tr("Duplicate Block (%1)").arg(block->getName()), tr("Enter new name of block:"), QString());
        if (name.isNull())
            return;
        // The copy goes beside the original: duplicating wood.oxb as "oak" gives oak.oxb in the
        // same folder.
        const QString file = OxFileIO::getFilePath(block->fileName) + QLatin1Char('/') + name + QStringLiteral(".oxb");
        if (QFile::exists(file)) {
            OxMessageBox::critical(userBlockMessageParent(), tr("Block Creation Error"),
                                   tr("The block named \"%1\" already exists! Please choose another name.").arg(name),
                                   QMessageBox::Ok | QMessageBox::Cancel);
            continue;
        }
        // Only the file written for the copy is needed; the returned object is deleted at once,
        // and the reload brings the block into the repository.
        delete TUserBlock::duplicate(block, file);
        break;
    }
    reloadRepository();
}

void OxShaderDesignerUI::toolDelete()
{
    const TUserBlock* block = currentUserBlock();
    if (!block)
        return;
    if (OxMessageBox::ask(QMessageBox::Information, userBlockMessageParent(), tr("Delete Block"),
                          tr("This will delete block \"%1\". Are you sure?").arg(block->getName()),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // The block leaves the toolbox through its file: once that is gone, the reload no longer finds
    // it.
    QFile::remove(block->fileName);
    reloadRepository();
}

void OxShaderDesignerUI::toolprops()
{
    TUserBlock* block = currentUserBlock();
    if (!block)
        return;
    block->editParameters();
    block->save();
    reloadRepository();
}

void OxShaderDesignerUI::exportXML()
{
    // Exporting leaves the repository as it is, so no reload follows.
    if (const TUserBlock* block = currentUserBlock())
        block->exportXml();
}

void OxShaderDesignerUI::browseToFolder()
{
    const qint32 header = currentUserHeader();
    // For a block or any other item the header code is 0 and nothing opens.
    if (header && oxApp)
        oxApp->showURL(QUrl::fromLocalFile(header == TUserBlock::FunctionCode ? getFunctionBlocksPath() : getMacroBlocksPath()));
}
