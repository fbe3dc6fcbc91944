// Prints the document tree of one of our FBX files, binary or text, in the text form.
#include <QFile>

#include <cstdio>

#include "fbxasciireader.h"
#include "fbxasciiwriter.h"
#include "fbxbinaryreader.h"
#include "fbxreaderror.h"
#include "fbxtreequery.h"

// Exits with 0 once the text is out, 1 when the file cannot be opened or read as FBX, and 2 for a
// wrong call.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fbxdump FILE.fbx\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fbxdump: %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    try {
        const QByteArray bytes = file.readAll();
        // Parsing finishes before anything is printed, so a damaged file leaves standard output
        // empty.
        const FbxRecord document = FbxBinaryReader::isBinary(bytes) ? FbxBinaryReader::read(bytes) : FbxAsciiReader::read(bytes);
        const FbxRecord* header = document.child("FBXHeaderExtension");
        const std::vector<double> version = header ? FbxTreeQuery::childNumbers(*header, "FBXVersion") : std::vector<double>();
        // A document without the header record or its FBXVersion is written as 7400, version 7.4.
        const QByteArray text = FbxAsciiWriter::write(document, version.empty() ? 7400 : int(version[0]));
        // Written by size, so a zero byte in the text does not cut it short.
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    } catch (const FbxReadError& error) {
        std::fprintf(stderr, "fbxdump: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
