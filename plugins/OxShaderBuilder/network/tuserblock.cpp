/*
 * Ties a library block to its file, which holds a version, the kind code, the name and the
 * prototype's record, in the order that both save and load follow. The prototype lives as long as
 * the block and is owned by it. It repeats the block's name, so rename and duplicate set the name
 * in both places. Edits and renames reach the stored record with the next save.
 */
#include "tuserblock.h"

#include "oxapp.h"
#include "oxfileio.h"
#include "oxfunctionparameterdlg.h"
#include "oxmacroparameterdlg.h"
#include "oxmessagebox.h"
#include "oxreaderror.h"
#include "shaderbuilderutils.h"
#include "shaderstream.h"
#include "shaderxml.h"
#include "tblocklist.h"
#include "tfunction.h"
#include "tmacro.h"
#include "tshaderblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <memory>

namespace {

constexpr qint32 blockFileVersion = 1;

// A block without outputs gives None, as taking the first of an empty list is not allowed.
qint32 firstOutputType(const TShaderBlock* block)
{
    return block->outputs.isEmpty() ? RslType::None : block->outputs.first()->type;
}

} // namespace

TUserBlock::TUserBlock(qint32 resultType, const QString& fileName, const QString& evaluateCode, qint32 kindCode,
                       const QString& requiredBlocks, const QString& name)
    : kindCode(kindCode), name(name), fileName(fileName),
      prototype(
          new TShaderBlock(name, 0, 0, kindCode == FunctionCode ? BlockKind::Function : BlockKind::Macro, evaluateCode, true))
{
    prototype->requiredBlocks = requiredBlocks;
    prototype->addOutput(0, QStringLiteral("Result"), resultType, 0, QString());
}

TUserBlock::~TUserBlock()
{
    delete prototype;
}

bool TUserBlock::load()
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    try {
        // The value is dropped, but the read is needed to move on to the kind code.
        readInt32(&file); // The file version tells nothing more yet.
        const qint32 storedKindCode = readInt32(&file);
        const QString storedName = readString(&file);
        // The record replaces the prototype only when it reads whole.
        prototype->loadFromStream(&file);
        // Assigned after the last read that can throw, so a failed load leaves the old code and
        // name in place.
        kindCode = storedKindCode;
        name = storedName;
        return true;
    } catch (const OxReadError&) {
        return false;
    }
}

bool TUserBlock::save()
{
    // Unbuffered: a save file does not count a failed flush at commit, so a
    // full disk would replace the block file with a truncated one.
    QSaveFile file(fileName);
    // The name is tested before the file is opened, so a refused name leaves no writing to cancel.
    if (!fitsStream(name) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    writeInt32(blockFileVersion, &file);
    writeInt32(kindCode, &file);
    writeBlockText(&file, name);
    if (!prototype->saveToStream(&file)) {
        file.cancelWriting();
        return false;
    }
    // The commit also fails when an earlier write did, which covers the writes above whose results
    // are not looked at.
    return file.commit();
}

bool TUserBlock::exportXml() const
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    startShaderBuilderDocument(writer, QStringLiteral("CustomBlock"));
    prototype->writeXmlHeader(writer, nullptr);
    writer.writeEndElement();
    writer.writeEndElement();
    // The document begins with its root element, with no declaration before it.
    document = document.trimmed() + '\n';

    // The base name ends at the first dot: "wood.v2.oxb" is exported as "wood.kyx".
    const QFileInfo info(fileName);
    return writeWholeFile(QStringLiteral("%1/%2.kyx").arg(info.path(), info.baseName()), document);
}

bool TUserBlock::editParameters()
{
    QWidget* parent = oxApp ? oxApp->getDialogParent() : nullptr;
    std::unique_ptr<OxUserBlockEditorDlg> dialog;
    if (kindCode == FunctionCode)
        dialog = std::make_unique<OxFunctionParameterDlg>(prototype, parent);
    else
        dialog = std::make_unique<OxMacroParameterDlg>(prototype, parent);
    // The dialog writes its edits back when it is destroyed.
    return dialog->exec() == QDialog::Accepted;
}

bool TUserBlock::rename(const QString& newName)
{
    // This must come before the test for an existing file, which would find the block's own file
    // and refuse the name.
    if (newName == name)
        return true;
    const QString newFile = OxFileIO::getFilePath(fileName) + QLatin1Char('/') + newName + QStringLiteral(".oxb");
    if (QFile::exists(newFile)) {
        OxMessageBox::critical(nullptr, QStringLiteral("Block Creation Error"),
                               QStringLiteral("The block named \"%1\" already exists! Please choose another name.").arg(newName));
        return false;
    }
    if (!QFile::rename(fileName, newFile))
        return false;
    // The members change after the file has moved, so a failed rename leaves the block pointing at
    // its old file.
    fileName = newFile;
    name = newName;
    prototype->name = newName;
    return true;
}

TUserBlock* TUserBlock::duplicate(const TUserBlock* source, const QString& newFileName)
{
    const QString base = OxFileIO::getBaseFileName(newFileName);
    const TShaderBlock* original = source->prototype;
    TUserBlock* copy = nullptr;
    // The class of the source decides, not its kind code: a plain user block gives null even with
    // the function code.
    if (dynamic_cast<const TFunction*>(source))
        copy = new TFunction(firstOutputType(original), newFileName, base, original->requiredBlocks, base);
    else if (dynamic_cast<const TMacro*>(source))
        copy = new TMacro(original->evaluateCode, newFileName, base, firstOutputType(original), original->initializeCode,
                          original->macroCount, original->requiredBlocks);
    else
        return nullptr;
    // The constructor has already made a prototype, which would leak if the clone simply took its
    // place.
    delete copy->prototype;
    copy->prototype = cloneShaderBlock(original, nullptr, false);
    copy->prototype->name = base;
    copy->save();
    return copy;
}
