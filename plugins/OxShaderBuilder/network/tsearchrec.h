#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

struct TSearchHandle;

// The attribute bits a folder walk reports and filters on.
namespace SearchAttribute {
enum : quint32 { Hidden = 0x2, System = 0x4, VolumeLabel = 0x8, Directory = 0x10, Archive = 0x20 };
}

// The error codes of a walk that ends: no entry matches, the folder is
// missing, or no further entry is left.
namespace SearchError {
enum : int { FileNotFound = 2, PathNotFound = 3, NoMoreFiles = 18 };
}

// One walk over the entries of a folder that match a pattern, and the
// entry it stands on. A name beginning with "." counts as hidden, a regular
// file carries the archive bit, a folder the directory bit.
struct TSearchRec {
    QString path;
    // The local last-write time as a DOS time and date.
    quint16 time = 0;
    quint16 date = 0;
    // The low 32 bits of the size.
    quint32 size = 0;
    quint32 attributes = 0;
    QString name;
    quint32 excludedAttributes = 0;
    // Null when no walk is open.
    std::shared_ptr<TSearchHandle> findHandle;
};

// Opens a walk over `pattern` (a folder, "/" and a wildcard name such as
// "*.*" or "*.oxb") and settles on its first entry. Mask 16 takes folders
// and files, mask 32 files only; hidden, system and volume-label entries are
// skipped unless named. 0, or an error code with no walk left open.
int findFirstFile(const QString& pattern, int mask, TSearchRec& record);
// Steps to the next entry that is not excluded: 0, or NoMoreFiles.
int findNextFile(TSearchRec& record);
// Ends the walk.
void findClose(TSearchRec& record);
