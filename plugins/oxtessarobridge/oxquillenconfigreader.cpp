/*
 * Turns the bytes of a configuration file into plain option data, or throws OxReadError. Reading
 * goes from the file through a bounded DOM to a check of the root and its first child, whose kind
 * decides whether options or object paths are gathered. Both gatherers walk the elements
 * recursively under the same depth limit. A fault inside parse does not know the file; read adds
 * its name on the way out.
 */
#include "oxquillenconfigreader.h"

#include "oxboundeddom.h"
#include "oxreaderror.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>

namespace {
const QString configRootTag = QStringLiteral("OxaQuillenPro");
const QString configValueAttribute = QStringLiteral("Value");
// Deeper than any option tree: a file cannot make reading recurse without end.
const int kMaxOptionDepth = 64;
// Far beyond any configuration (a few kilobytes of options): the DOM of a
// file of tens of megabytes takes gigabytes.
const qint64 kMaxFileSize = 4 << 20;

OxReadError notXml()
{
    return OxReadError(QStringLiteral("Error: Document could not set as xml."));
}

OxReadError improperType()
{
    return OxReadError(QStringLiteral("XML Parse error, Improper Configuration type."));
}
} // namespace

OxQuillenConfiguration OxQuillenConfigReader::read(const QString& fileName, bool projectAllowed)
{
    QFile file(fileName);
    // This throw stands outside the try block, so it has to name the file itself.
    if (!file.open(QIODevice::ReadOnly))
        throw OxReadError(QStringLiteral("Error: Could not open file")).inFile(fileName);
    try {
        // Checking the size before readAll keeps an oversized file out of memory.
        if (file.size() > kMaxFileSize)
            throw notXml();
        return parse(file.readAll(), projectAllowed);
    } catch (OxReadError& error) {
        throw error.inFile(fileName);
    }
}

OxQuillenConfiguration OxQuillenConfigReader::parse(const QByteArray& content, bool projectAllowed)
{
    QDomDocument document;
    // The size is checked again for callers that come with bytes instead of a file. The limit is 4
    // << 20, that is 4194304 bytes; content of exactly that size still passes.
    if (content.size() > kMaxFileSize || !OxBoundedDom::setContent(document, content))
        throw notXml();
    const QDomElement root = document.documentElement();
    if (root.isNull())
        throw OxReadError(QStringLiteral("No Root Element Found"));
    if (root.tagName() != configRootTag)
        throw OxReadError(QStringLiteral("Unexpected Root tag name '%1'...Expected '%2'").arg(root.tagName(), configRootTag));
    if (!root.hasChildNodes())
        throw OxReadError(QStringLiteral("Root Element Has No Children"));
    // Only the first child names the kind: a comment there is no kind at all.
    const QDomElement fileType = root.firstChild().toElement();
    // If the first child is no element, fileType is null and its attribute empty, which ends in
    // the improper type error below.
    const QString type = fileType.attribute(QStringLiteral("Type"));
    OxQuillenConfiguration configuration;
    // With projectAllowed false a project falls through to that error as well, so a project cannot
    // lead to another project.
    if (type == QLatin1String("Project") && projectAllowed) {
        configuration.type = OxQuillenConfiguration::Project;
        readObjects(fileType, configuration.objectPaths, 0);
    } else if (type == QLatin1String("Object")) {
        configuration.type = OxQuillenConfiguration::Object;
        // The options become children of an unnamed holder, whose own name and value stay empty.
        readOptions(fileType, configuration.options, 0);
    } else {
        throw improperType();
    }
    return configuration;
}

void OxQuillenConfigReader::readOptions(const QDomElement& element, OxQuillenConfigOption& option, int depth)
{
    // The type element comes in at depth 0, so an option nested 64 levels below it is refused even
    // if it holds nothing.
    if (depth >= kMaxOptionDepth)
        throw improperType();
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        OxQuillenConfigOption read;
        read.name = child.tagName();
        read.value = child.attribute(configValueAttribute);
        if (read.name == QLatin1String("Property")) {
            // What lies inside a Property element is settings, not options, so it goes to fromDOM
            // and not through this recursion. An empty one leaves hasProperty false, and the row's
            // control property is then left alone.
            read.hasProperty = child.hasChildNodes();
            if (read.hasProperty && !read.property.fromDOM(child))
                throw OxReadError(QStringLiteral("Error: The control property settings could not be read."));
        } else {
            readOptions(child, read, depth + 1);
        }
        option.children.append(read);
    }
}

void OxQuillenConfigReader::readObjects(const QDomElement& element, QStringList& paths, int depth)
{
    if (depth >= kMaxOptionDepth)
        throw improperType();
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // A missing Path still adds an empty string; the dialog skips it when it goes through the
        // list.
        if (child.tagName() == QLatin1String("Object"))
            paths << child.attribute(QStringLiteral("Path"));
        // The descent goes through elements of other names too, and an Object's own path comes
        // before those nested in it.
        readObjects(child, paths, depth + 1);
    }
}
