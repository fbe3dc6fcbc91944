#include "oxpresetsavefilter.h"

#include <QtGlobal>

OxPresetSaveFilter::OxPresetSaveFilter(const QString& description) : OxSaveFilter(description) {}

unsigned OxPresetSaveFilter::writeFile(const QString& path, int, const OxFileIOSettings&)
{
    qWarning("%s cannot write %s: this preset kind has no writer", metaObject()->className(), qPrintable(path));
    return WriteFailed;
}
