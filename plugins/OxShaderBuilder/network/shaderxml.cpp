#include "shaderxml.h"

#include "tshaderinoutbase.h"
#include "tshaderkeys.h"

#include <QDomDocument>

QDomElement appendXmlElement(QDomDocument& document, QDomElement& parent, const QString& name)
{
    QDomElement element = document.createElement(name);
    parent.appendChild(element);
    return element;
}

void appendCdataElement(QDomDocument& document, QDomElement& parent, const QString& name, const QString& text)
{
    if (text.isEmpty())
        return;
    QDomElement element = document.createElement(name);
    element.appendChild(document.createCDATASection(text));
    parent.appendChild(element);
}

void setFlagAttribute(QDomElement& element, const QString& name, bool set)
{
    if (set)
        element.setAttribute(name, QStringLiteral("1"));
}

void setPortFlagAttributes(QDomElement& element, const TShaderInOutBase* port)
{
    setFlagAttribute(element, QStringLiteral("uniform"), port->hasFlag(PortFlag::Uniform));
    setFlagAttribute(element, QStringLiteral("varying"), port->hasFlag(PortFlag::Varying));
    setFlagAttribute(element, QStringLiteral("required"), port->hasFlag(PortFlag::Required));
}
