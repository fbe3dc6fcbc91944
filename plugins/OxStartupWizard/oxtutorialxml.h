#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>

// The two files of a tutorials folder as plain lists: the first stage of
// reading them, which never touches the content library or the scene.
namespace OxTutorialXml {

// "CurrentContent.xml": the document (null when the bytes are no document
// whose element is "Content") and the text of each "Filename" child.
struct CurrentContent {
    QDomDocument document;
    QStringList filenames;
};
CurrentContent readCurrentContent(const QByteArray& bytes);

// One child of the catalogue's "Tutorials" element, in document order.
struct CatalogueEntry {
    bool hasFilename = false; // an element whose first child is a "Filename" element
    QString filename;
    bool hasDescription = false; // the "Filename" element's next sibling is a "Description"
    QString description;
};
// "TutorialsDB.xml": its entries when its element is "Tutorials" and the
// first child is a "Tutorial" element; empty otherwise.
QList<CatalogueEntry> readCatalogue(const QByteArray& bytes);

} // namespace OxTutorialXml
