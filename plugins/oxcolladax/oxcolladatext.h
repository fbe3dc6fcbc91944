#pragma once

#include <QByteArray>
#include <QString>

// Every text that crosses to the document library: names and ids as UTF-8,
// file paths in the file system's encoding, so that no character is lost
// on the way.
class OxColladaText {
public:
    static QByteArray name(const QString& text) { return text.toUtf8(); }
    static QString fromName(const char* text) { return QString::fromUtf8(text); }
    static QByteArray path(const QString& filename);
    static QString fromPath(const char* path);
    // The word the export's authoring tool begins with, by which a reader
    // knows a file this program wrote.
    static QString toolName() { return QStringLiteral("Nuvora"); }
};
