#pragma once

#include <QHash>
#include <QString>

class OxTexture;

// JPEG copies of texture maps for the modeller, in "TessaroMaps" under the
// application's temporary folder. A copy is named after its source's base
// name and a short hash of the source's full path, so two maps of one base
// name in different folders keep apart; it is made again when the source is
// newer than it. Each source converts once per set of copies.
class OxBridgeMapCopies {
public:
    static QString folder();
    // The copy's file name for a source path.
    static QString copyName(const QString& sourcePath);

    // The path of the texture's up-to-date copy; empty when there is no
    // texture, its image cannot be read or the copy cannot be saved.
    QString copyOf(const OxTexture* texture);

private:
    static QString makeCopy(const QString& sourcePath);

    QHash<QString, QString> m_copies;
};
