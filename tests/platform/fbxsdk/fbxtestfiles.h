#pragma once

#include <QByteArray>
#include <QString>

#include "fbxrecord.h"

struct FbxSampleScene;

// Writing sample scenes through the exporter and reading the files back.
namespace FbxTestFiles {
// The index of the registry's writer whose description contains `word` ("ascii", "binary").
int writerIndex(const QString& word);
// Builds the scene with a fresh manager, images in `imageFolder`, and writes it; false on any failure.
bool write(const FbxSampleScene& sample, const QString& path, int writer, const QString& imageFolder, bool embed = false);
QByteArray bytes(const QString& path);
// The file read back by the reader of its form.
FbxRecord read(const QString& path);
} // namespace FbxTestFiles
