#pragma once

#include "oxtextinputfile.h"

#include <QVector>

// One input of a Poser read (the file itself or a readScript include) with
// the line count and the lines of its open braces, which messages, block
// closing and the end-of-file check use.
struct OxPz3Input {
    OxPz3Input(const QString& path, bool compressed) : file(path, compressed, true) {}

    OxTextInputFile file;
    int lineCount = 0;
    QVector<int> openBraceLines;
};
