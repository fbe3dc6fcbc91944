#pragma once

#include "oxcore_export.h"

#include <QString>

// File-name helpers shared by importers and exporters. They work on the text only (no
// file is touched) and accept both '/' and '\' as folder separators, so paths written
// on any system split the same way. An extension is what follows the last '.' of the
// file name, unless that '.' starts the name (".profile" has none).
class OXCORE_EXPORT OxFileIO {
public:
    // "C:\models\ball.OBJ" -> "OBJ" (case kept, no dot); "" when there is none.
    static QString getFileExtension(const QString& path);
    // The file name with its extension, without the folder.
    static QString getShortFileName(const QString& path);
    // The folder without a trailing separator ("" when there is none), except that a
    // root keeps it: "/a.obj" -> "/", "C:\a.obj" -> "C:\".
    static QString getFilePath(const QString& path);
    // The file name without the folder and without the extension (and its dot).
    static QString getBaseFileName(const QString& path);
    // Replaces (or adds) the extension; `extension` is given without the dot, and an
    // empty one removes the extension.
    static QString changeFileExtension(const QString& path, const QString& extension);

private:
    static int fileNameStart(const QString& path);
    // Index of the dot that starts the extension, or -1.
    static int extensionDot(const QString& path);
};
