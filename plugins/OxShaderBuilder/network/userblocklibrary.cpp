/*
 * Builds the user's library by walking the function and macro folders and making a block for each
 * block file found. The folder tree, not the file, decides the kind. A reload deletes the old
 * blocks first, so pointers taken from the library before it no longer hold.
 */
#include "userblocklibrary.h"

#include "oxfileio.h"
#include "shaderbuilderpaths.h"
#include "tfunction.h"
#include "tmacro.h"
#include "tsearchrec.h"
#include "tshaderkeys.h"

#include <QStringList>

namespace {

// The names of the entries of `pattern` that carry `attribute`, in walk order.
QStringList entriesWith(const QString& pattern, int mask, quint32 attribute)
{
    QStringList names;
    TSearchRec record;
    // The names are gathered and the search closed before the caller acts on them, so the
    // recursion does not run inside an open search.
    for (int result = findFirstFile(pattern, mask, record); result == 0; result = findNextFile(record))
        if (record.attributes & attribute)
            names.append(record.name);
    findClose(record);
    return names;
}

// The block starts with empty code and the name of its file, which is what remains when the load
// fails.
TUserBlock* newUserBlock(qint32 kindCode, const QString& file, const QString& name)
{
    switch (kindCode) {
    case TUserBlock::FunctionCode:
        return new TFunction(RslType::None, file, name, QString(), name);
    case TUserBlock::MacroCode:
        return new TMacro(QString(), file, name, RslType::None, QString(), 0, QString());
    default:
        return new TUserBlock(RslType::None, file, name, kindCode, QString(), name);
    }
}

} // namespace

void loadUserBlocks(TUserBlockList& library)
{
    qDeleteAll(library);
    library.clear();
    loadUserBlockFolder(library, getFunctionBlocksPath(), TUserBlock::FunctionCode);
    loadUserBlockFolder(library, getMacroBlocksPath(), TUserBlock::MacroCode);
}

void loadUserBlockFolder(TUserBlockList& library, const QString& folder, qint32 kindCode)
{
    forceDirectories(folder);
    // Skipping names with a leading dot also keeps out "." and "..", through which the recursion
    // would never end.
    for (const QString& subFolder : entriesWith(folder + QStringLiteral("/*.*"), 16, SearchAttribute::Directory))
        if (!subFolder.startsWith(QLatin1Char('.')))
            loadUserBlockFolder(library, folder + QLatin1Char('/') + subFolder, kindCode);
    for (const QString& entry : entriesWith(folder + QStringLiteral("/*.oxb"), 32, SearchAttribute::Archive)) {
        TUserBlock* block = newUserBlock(kindCode, folder + QLatin1Char('/') + entry, OxFileIO::getBaseFileName(entry));
        block->load(); // A file that cannot be read leaves the block as made.
        // Has to follow the load, which sets the code stored in the file.
        block->kindCode = kindCode;
        library.append(block);
    }
}
