/*
 * Parses the two XML files of a tutorials folder from bytes already read. Both readers check the
 * name of the root element and return an empty result when parsing or that check fails, so callers
 * test for a null document or an empty list.
 */
#include "oxtutorialxml.h"

#include "oxboundeddom.h"

namespace OxTutorialXml {

CurrentContent readCurrentContent(const QByteArray& bytes)
{
    CurrentContent content;
    if (!OxBoundedDom::setContent(content.document, bytes))
        return CurrentContent();
    const QDomElement root = content.document.documentElement();
    // The document is already filled at this point, so a new object is returned to give the caller
    // the null document that marks a foreign root.
    if (root.isNull() || root.tagName() != QLatin1String("Content"))
        return CurrentContent();
    for (QDomElement child = root.firstChildElement(QStringLiteral("Filename")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Filename")))
        content.filenames << child.text();
    return content;
}

QList<CatalogueEntry> readCatalogue(const QByteArray& bytes)
{
    QDomDocument document;
    if (!OxBoundedDom::setContent(document, bytes))
        return {};
    const QDomElement root = document.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("Tutorials"))
        return {};
    const QDomNode first = root.firstChild();
    if (!first.isElement() || first.toElement().tagName() != QLatin1String("Tutorial"))
        return {};
    QList<CatalogueEntry> entries;
    // Every sibling adds an entry, even a comment or an element without a file name; its flags
    // then stay false.
    for (QDomNode node = first; !node.isNull(); node = node.nextSibling()) {
        CatalogueEntry entry;
        const QDomNode filename = node.firstChild();
        // Position matters: Filename followed by Description sets both flags, while Description
        // followed by Filename sets neither.
        if (node.isElement() && filename.isElement() && filename.toElement().tagName() == QLatin1String("Filename")) {
            entry.hasFilename = true;
            entry.filename = filename.toElement().text();
            const QDomNode description = filename.nextSibling();
            if (description.isElement() && description.toElement().tagName() == QLatin1String("Description")) {
                entry.hasDescription = true;
                entry.description = description.toElement().text();
            }
        }
        entries << entry;
    }
    return entries;
}

} // namespace OxTutorialXml
