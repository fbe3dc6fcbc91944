/*
 * Reads values from XML elements with a caller-supplied fallback, and loads documents from files
 * through OxBoundedDom.
 */
#include "kinetraxml.h"

#include "oxboundeddom.h"

#include <QFile>

namespace KinetraXml {

QString textOf(const QDomElement& element, const QString& current)
{
    // Just the first child counts: text that follows a nested element is not seen, and an empty
    // element yields the fallback.
    const QDomNode first = element.firstChild();
    return first.isText() ? first.nodeValue() : current;
}

QString childText(const QDomElement& parent, const char* name, const QString& current)
{
    return textOf(parent.firstChildElement(QLatin1String(name)), current);
}

int childInteger(const QDomElement& parent, const char* name, int current)
{
    const QDomNode first = parent.firstChildElement(QLatin1String(name)).firstChild();
    return first.isText() ? first.nodeValue().toInt() : current;
}

bool readDocument(const QString& path, QDomDocument& document)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    // Parsing is tried after a successful open; the file closes when it goes out of scope.
    return file.open(QIODevice::ReadOnly) && OxBoundedDom::setContent(document, &file);
}

} // namespace KinetraXml
