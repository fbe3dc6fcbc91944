#pragma once

#include "oxcore_export.h"
#include "oxoptionsframe.h"

class OxSettings;

// The options page of a device. The devices dialog shows the device's
// settings in it as it opens and hands what it writes back on OK; a frame
// that changes its device at once writes nothing.
class OXCORE_EXPORT OxDeviceFrame : public OxOptionsFrame {
    Q_OBJECT
public:
    explicit OxDeviceFrame(const QString& name, QWidget* parent = nullptr, const QString& objectName = QString());
    ~OxDeviceFrame() override;

    virtual void setSettings(const OxSettings& settings);
    virtual void getSettings(OxSettings& settings) const;
};
