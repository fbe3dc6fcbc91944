#pragma once

#include <QDomDocument>
#include <QString>

// Reading the plug-in's XML data files: values are the text of an element's
// first child, taken as it stands.
namespace KinetraXml {
// The value of `element`'s first child when that is a text node; else `current`.
QString textOf(const QDomElement& element, const QString& current);
// The first child element of `parent` named `name`, read as textOf does.
QString childText(const QDomElement& parent, const char* name, const QString& current);
// The child text as a decimal integer: a text that is no integer gives 0.
int childInteger(const QDomElement& parent, const char* name, int current);
// The document in the file at `path`, parsed without namespaces; false when
// it cannot be opened or is not well-formed.
bool readDocument(const QString& path, QDomDocument& document);
} // namespace KinetraXml
