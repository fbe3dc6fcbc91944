#pragma once

#include "oxsavefilter.h"

// Base of the preset save filters of this library: a preset kind whose
// writer the library does not provide refuses to write rather than leave
// an empty or partial file.
class OxPresetSaveFilter : public OxSaveFilter {
    Q_OBJECT
public:
    explicit OxPresetSaveFilter(const QString& description);

    unsigned writeFile(const QString& path, int scriptFileMode, const OxFileIOSettings& options) override;
};
