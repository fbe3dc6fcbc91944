#pragma once

#include "oxcore_export.h"
#include "oxoptionsframe.h"

class OxFileIOSettings;
class OxSettings;

// The options page of an importer or exporter: shows a settings object and
// writes the user's choices back into it.
class OXCORE_EXPORT OxFileIOFrame : public OxOptionsFrame {
    Q_OBJECT
public:
    explicit OxFileIOFrame(const QString& label = QString(), QWidget* parent = nullptr, const QString& name = QString());

    // Shows `settings` in the frame.
    virtual void setFrameOptions(OxSettings& settings);
    // Writes the frame's choices into `settings`.
    virtual void getFrameOptions(OxSettings& settings);
    // Takes over (hands out) a copy of the frame's own settings object.
    virtual void copySettingsFrom(const OxFileIOSettings* settings);
    virtual void copySettingsTo(OxFileIOSettings* settings);
};
