#pragma once

#include <QString>
#include <QtGlobal>

class TShaderBlock;

// A block of the user's library, kept in a block file (".oxb"): its name, its
// file and the prototype the designer places and code generation looks up.
class TUserBlock {
public:
    // Kind codes of the library; any other makes a plain user block.
    enum : qint32 { FunctionCode = 1, MacroCode = 169 };

    // The prototype is a custom block of kind "function" for the function
    // code and "macro" otherwise, with the single output "Result".
    TUserBlock(qint32 resultType, const QString& fileName, const QString& evaluateCode, qint32 kindCode,
               const QString& requiredBlocks, const QString& name);
    virtual ~TUserBlock();
    TUserBlock(const TUserBlock&) = delete;
    TUserBlock& operator=(const TUserBlock&) = delete;

    QString getName() const { return name; }

    // Reads the block file: the stored kind code, name and prototype replace
    // the block's only when the whole file reads; false otherwise.
    bool load();
    // Writes the block file whole, or leaves it untouched and gives false.
    bool save();
    // Renames the block file to the new name; an existing file of that name
    // is refused with a message. The caller writes the block again.
    bool rename(const QString& newName);
    // Opens the function or macro editor on the prototype, modally; true when
    // it ended with OK. The dialog writes the edits into the prototype only.
    bool editParameters();
    // Writes the custom-block document "<base name>.kyx" beside the block
    // file, whole or not at all (an older export is kept then); false on failure.
    bool exportXml() const;
    // A copy of a function or macro, written to `newFileName` and named after
    // it; null for any other source. The caller owns it.
    static TUserBlock* duplicate(const TUserBlock* source, const QString& newFileName);

    qint32 kindCode;
    QString name;
    QString fileName;
    TShaderBlock* prototype;
};
