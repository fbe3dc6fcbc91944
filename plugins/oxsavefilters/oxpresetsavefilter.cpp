/*
 * Writes a preset by letting the derived filter fill a script and then saving that script to the
 * given path. The warnings use the meta-object's class name, so they name the derived filter.
 */
#include "oxpresetsavefilter.h"

#include "oxscript.h"

#include <QtGlobal>

OxPresetSaveFilter::OxPresetSaveFilter(const QString& description) : OxSaveFilter(description) {}

unsigned OxPresetSaveFilter::writeFile(const QString& path, int, const OxFileIOSettings& options)
{
    OxScript script;
    // Building comes before saving, so a refusal never touches the target path.
    if (!buildScript(script, options)) {
        qWarning("%s wrote no preset to %s: nothing to save", metaObject()->className(), qPrintable(path));
        return WriteFailed;
    }
    if (!script.saveToFile(path)) {
        qWarning("%s cannot write %s: %s", metaObject()->className(), qPrintable(path), qPrintable(script.getError()));
        return WriteFailed;
    }
    return WriteOk;
}

bool OxPresetSaveFilter::buildScript(OxScript&, const OxFileIOSettings&)
{
    return false;
}
