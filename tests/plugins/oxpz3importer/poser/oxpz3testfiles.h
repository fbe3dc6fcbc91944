#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class OxPZ3Importer;

// A content folder for one test: files written below a temporary folder that
// holds a "Runtime" folder, plain or gzip-compressed.
class OxPz3TestFolder {
public:
    // Writes `text` to `relativePath` (folders made as needed); returns the full path.
    QString write(const QString& relativePath, const QByteArray& text) const;
    // Writes `text` gzip-compressed; a `keep` of 0 or more keeps only that many bytes.
    QString writeGzip(const QString& relativePath, const QByteArray& text, int keep = -1) const;
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

namespace oxpz3test {

// The test figure's geometry: one quad per body part in groups hip, abdomen,
// chest, head, lArm and rArm; materials Skin (arms, head) and Shirt.
QByteArray figureObj();
// The test figure: six actors with origins and end points in Poser units,
// geometry from :Runtime:Geometries:test:fig.obj.
QByteArray figureCr2();
// Reads the file with default options; the importer's code.
unsigned importFile(OxPZ3Importer& importer, const QString& path);
// Everything logged since the last call (messages of the import).
QString takeLog();

} // namespace oxpz3test
