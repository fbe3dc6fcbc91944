#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class TUserBlock;

// The user's block library: functions first, then macros; it owns its blocks.
using TUserBlockList = QList<TUserBlock*>;

// Empties the library and loads it again from the functions and macros folders.
void loadUserBlocks(TUserBlockList& library);
// Appends the blocks of `folder` and of its sub-folders (those first, depth
// first; folders beginning with "." are skipped), each with the folder's
// kind code whatever its file stores.
void loadUserBlockFolder(TUserBlockList& library, const QString& folder, qint32 kindCode);
