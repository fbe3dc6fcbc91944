/*
 * Matches files to an importer by extension; with the defaults here the list is empty, so a
 * subclass accepts nothing until it overrides them.
 */
#include "oximporter.h"

OxImporter::OxImporter(QObject* parent) : OxFileIO(parent) {}

OxImporter::~OxImporter() = default;

bool OxImporter::acceptsFile(const QString& path)
{
    const QString extension = getFileExtension(path);
    // Without this, an empty getExtension() would match a file that has no extension.
    if (extension.isEmpty())
        return false;
    for (int i = 0; i < getExtensionCount(); ++i)
        if (extension.compare(getExtension(i), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int OxImporter::getExtensionCount()
{
    return 0;
}

QString OxImporter::getExtension(int)
{
    return QString();
}

QString OxImporter::getFilterDescription()
{
    return QString();
}
