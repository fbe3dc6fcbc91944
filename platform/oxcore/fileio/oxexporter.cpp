/*
 * Supplies the defaults an exporter may override: the upper-cased extension as description ("obj"
 * gives "OBJ").
 */
#include "oxexporter.h"

OxExporter::OxExporter(const QString& extension, QObject* parent) : OxFileIO(parent), m_extension(extension) {}

OxExporter::~OxExporter() = default;

QString OxExporter::getDescription()
{
    return m_extension.toUpper();
}

bool OxExporter::canExport(OxScene*)
{
    return true;
}
