/*
 * Keeps a layout's name as its object name, with the path of its file beside it.
 */
#include "oxpanelayout.h"

OxPaneLayout::OxPaneLayout(const QString& name, const QString& file, QObject* parent) : QObject(parent), m_file(file)
{
    setObjectName(name);
}

QString OxPaneLayout::fileExtension()
{
    return QStringLiteral("layout");
}
