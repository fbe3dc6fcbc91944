/*
 * Builds a tab for each device that offers a frame, and on apply passes settings from frame to
 * device to store.
 */
#include "oxdevicesdlg.h"

#include "oxdevice.h"
#include "oxdeviceframe.h"
#include "oxdevicemgr.h"
#include "oxsettings.h"

#include <QTabWidget>

OxDevicesDlg::OxDevicesDlg(OxDeviceMgr* manager, QWidget* parent)
    : OxBasicDialog(parent, QStringLiteral("Devices")), m_manager(manager), m_tabs(new QTabWidget(this))
{
    setWindowTitle(tr("Devices"));
    m_tabs->setObjectName(QStringLiteral("deviceTabs"));
    for (int i = 0; i < manager->getNumDevices(); ++i) {
        OxDevice* device = manager->getDevice(i);
        OxDeviceFrame* frame = device->createOptionsFrame();
        // Null frames are kept too, so that index i means the same device here and in the manager.
        m_frames.append(frame);
        if (!frame)
            continue;
        OxSettings settings;
        device->getSettings(&settings);
        frame->setSettings(settings);
        m_tabs->addTab(frame, frame->getLabel().isEmpty() ? device->getName() : frame->getLabel());
    }
    addWidget(m_tabs, 1);
}

void OxDevicesDlg::apply()
{
    for (int i = 0; i < m_frames.size(); ++i) {
        OxDevice* device = m_manager->getDevice(i);
        OxDeviceFrame* frame = m_frames.at(i);
        if (!device || !frame || !frame->applyValid())
            continue;
        frame->applyChanges();
        OxSettings settings;
        frame->getSettings(settings);
        // A frame that wrote nothing leaves the device's settings alone instead of replacing them
        // with an empty set.
        if (settings.getNumValues() > 0)
            device->setSettings(&settings);
        // Saves what the device now reports, which also covers frames that changed it directly.
        m_manager->storeSettings(device);
    }
}
