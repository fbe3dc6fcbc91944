#pragma once

#include "oxbasicdialog.h"
#include "oxcore_export.h"

#include <QList>

class OxDeviceFrame;
class OxDeviceMgr;
class QTabWidget;

// Edit > Devices…: the options frame of every device, one tab each. OK
// applies the frames, hands each device what its frame writes and keeps the
// devices' settings for the next start.
class OXCORE_EXPORT OxDevicesDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxDevicesDlg(OxDeviceMgr* manager, QWidget* parent = nullptr);

    // The frame of the device at `index` of the manager; null when it has none.
    OxDeviceFrame* getFrame(int index) const { return m_frames.value(index); }
    QTabWidget* getTabs() const { return m_tabs; }

protected:
    void apply() override;

private:
    OxDeviceMgr* m_manager;
    QTabWidget* m_tabs;
    QList<OxDeviceFrame*> m_frames;
};
