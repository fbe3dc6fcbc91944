#pragma once

#include "oxbasicdialog.h"

class QCheckBox;
class QLineEdit;

// The options of a U3D export, kept in the settings group "U3DExport":
// resampling of texture maps with their maximum size, and whether lights and
// cameras are written.
class OxU3DExportDlg : public OxBasicDialog {
    Q_OBJECT
public:
    explicit OxU3DExportDlg(QWidget* parent = nullptr);

    bool resampleMaps() const { return m_resampleMaps; }
    bool exportLights() const { return m_exportLights; }
    bool exportCameras() const { return m_exportCameras; }
    int maximumImageSize() const { return m_maximumImageSize; }

public Q_SLOTS:
    // Stores the choices; a maximum size below 256, or one that is no
    // number, becomes 256.
    void accept() override;
    void updateResample(bool onOff);
    void updateLights(bool onOff);
    void updateCameras(bool onOff);

private:
    bool m_resampleMaps = true;
    bool m_exportLights = true;
    bool m_exportCameras = true;
    int m_maximumImageSize = 1024;
    QCheckBox* m_resampleBox;
    QCheckBox* m_lightsBox;
    QCheckBox* m_camerasBox;
    QLineEdit* m_maximumSizeEdit;
};
