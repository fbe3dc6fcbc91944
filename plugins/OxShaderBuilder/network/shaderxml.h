#pragma once

#include <QString>

class QDomDocument;
class TShaderInOutBase;

// Pieces of the XML form of blocks.

#include <QDomElement>

// Appends an empty element `name` to `parent` and returns it.
QDomElement appendXmlElement(QDomDocument& document, QDomElement& parent, const QString& name);
// Appends `name` with `text` as a CDATA section; nothing when the text is empty.
void appendCdataElement(QDomDocument& document, QDomElement& parent, const QString& name, const QString& text);
// Sets the attribute to "1" when `set`; a clear flag is left out.
void setFlagAttribute(QDomElement& element, const QString& name, bool set);
// The "uniform", "varying" and "required" flags of a port.
void setPortFlagAttributes(QDomElement& element, const TShaderInOutBase* port);
