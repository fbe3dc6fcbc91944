#pragma once

#include "oxsavefilter.h"

class OxScript;

// Base of the preset save filters of this library: a filter builds its
// preset as a script, which is saved only when there was something to save;
// otherwise the write fails (WriteFailed) and no file is written.
class OxPresetSaveFilter : public OxSaveFilter {
    Q_OBJECT
public:
    explicit OxPresetSaveFilter(const QString& description);

    unsigned writeFile(const QString& path, int scriptFileMode, const OxFileIOSettings& options) override;

protected:
    // Writes the preset into `script`; false when there is nothing to save.
    // A preset kind without a writer of its own saves nothing.
    virtual bool buildScript(OxScript& script, const OxFileIOSettings& options);
};
