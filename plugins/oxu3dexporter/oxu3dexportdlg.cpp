/*
 * Shows the export options, starting from the stored settings, and stores them again when the user
 * accepts. The constructor loads the members first and builds the widgets from them; the toggle
 * slots then keep the three flags in step with their boxes. The maximum size is different: its
 * member changes only in accept(), which reads the text field. After a cancel the flags may hold
 * unsaved clicks, so a caller should use the getters only once the dialog was accepted.
 */
#include "oxu3dexportdlg.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxhelpmgr.h"
#include "oxstyle.h"
#include "oxu3dexportkeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Applied in accept(). The help text of the size field names the same number and has to change
// with it.
constexpr int g_smallestImageSize = 256;

} // namespace

OxU3DExportDlg::OxU3DExportDlg(QWidget* parent) : OxBasicDialog(parent, QStringLiteral("U3D Export Options"))
{
    setWindowTitle(tr("Export : Universal 3D (.u3d)"));
    const OxAppSettings settings{QLatin1String(OxU3DExportKeys::Group)};
    // The members' initial values from the header go in as the fallbacks.
    m_resampleMaps = settings.getBoolValue(QLatin1String(OxU3DExportKeys::ResampleMaps), m_resampleMaps);
    m_exportLights = settings.getBoolValue(QLatin1String(OxU3DExportKeys::ExportLights), m_exportLights);
    m_exportCameras = settings.getBoolValue(QLatin1String(OxU3DExportKeys::ExportCameras), m_exportCameras);
    m_maximumImageSize = settings.getIntValue(QLatin1String(OxU3DExportKeys::MaxImgSize), m_maximumImageSize);

    auto* grid = new QGridLayout;
    grid->setSpacing(OxStyle::customMetric(OxStyle::MarginMetric));
    addLayout(grid);

    m_resampleBox = new QCheckBox(tr("Resample Maps"), this);
    m_resampleBox->setObjectName(QStringLiteral("OxU3DResampleMapsBtn"));
    m_resampleBox->setChecked(m_resampleMaps);
    grid->addWidget(m_resampleBox, 0, 0, 1, 4);
    // Connected after setChecked(), because updateResample() uses m_maximumSizeEdit, which is not
    // created until further down.
    connect(m_resampleBox, &QCheckBox::toggled, this, &OxU3DExportDlg::updateResample);

    grid->addWidget(new QLabel(tr("Maximum Size:"), this), 1, 1);
    m_maximumSizeEdit = new QLineEdit(QString::number(m_maximumImageSize), this);
    m_maximumSizeEdit->setObjectName(QStringLiteral("OxU3DMaximumSizeEdt"));
    // No toggle has reached the slot yet, so the initial state is set by hand.
    m_maximumSizeEdit->setEnabled(m_resampleMaps);
    grid->addWidget(m_maximumSizeEdit, 1, 2, 1, 2);

    m_lightsBox = new QCheckBox(tr("Export Lights"), this);
    m_lightsBox->setObjectName(QStringLiteral("OxU3DExportLightsBtn"));
    m_lightsBox->setChecked(m_exportLights);
    grid->addWidget(m_lightsBox, 2, 0, 1, 4);
    connect(m_lightsBox, &QCheckBox::toggled, this, &OxU3DExportDlg::updateLights);

    m_camerasBox = new QCheckBox(tr("Export Cameras"), this);
    m_camerasBox->setObjectName(QStringLiteral("OxU3DExportCamerasBtn"));
    m_camerasBox->setChecked(m_exportCameras);
    grid->addWidget(m_camerasBox, 3, 0, 1, 4);
    connect(m_camerasBox, &QCheckBox::toggled, this, &OxU3DExportDlg::updateCameras);
    // The empty row 4 takes up spare height and keeps the options together at the top.
    grid->setRowStretch(4, 1);

    OxHelpMgr::setWidgetHelp(m_resampleBox, tr("Resample Maps"),
                             tr("Scales texture maps down to the maximum size before embedding them."));
    OxHelpMgr::setWidgetHelp(m_maximumSizeEdit, tr("Maximum Size"),
                             tr("The largest width or height of an embedded map, 256 or more."));
    OxHelpMgr::setWidgetHelp(m_lightsBox, tr("Export Lights"), tr("Writes the scene's lights."));
    OxHelpMgr::setWidgetHelp(m_camerasBox, tr("Export Cameras"), tr("Writes the scene's cameras as views."));
}

void OxU3DExportDlg::updateResample(bool onOff)
{
    m_resampleMaps = onOff;
    m_maximumSizeEdit->setEnabled(onOff);
}

void OxU3DExportDlg::updateLights(bool onOff)
{
    m_exportLights = onOff;
}

void OxU3DExportDlg::updateCameras(bool onOff)
{
    m_exportCameras = onOff;
}

void OxU3DExportDlg::accept()
{
    m_resampleMaps = m_resampleBox->isChecked();
    m_exportLights = m_lightsBox->isChecked();
    m_exportCameras = m_camerasBox->isChecked();
    // toInt() gives 0 for empty, non-numeric or overflowing text, so "abc" and "100" both become
    // 256, while "2000" stays 2000. The field is read even while it is disabled, so the size
    // survives an export without resampling.
    m_maximumImageSize = qMax(g_smallestImageSize, m_maximumSizeEdit->text().toInt());

    OxAppSettings settings{QLatin1String(OxU3DExportKeys::Group)};
    settings.setBoolValue(QLatin1String(OxU3DExportKeys::ResampleMaps), m_resampleMaps);
    settings.setBoolValue(QLatin1String(OxU3DExportKeys::ExportLights), m_exportLights);
    settings.setBoolValue(QLatin1String(OxU3DExportKeys::ExportCameras), m_exportCameras);
    settings.setIntValue(QLatin1String(OxU3DExportKeys::MaxImgSize), m_maximumImageSize);
    // Closes the dialog as accepted, after the members and settings are up to date.
    OxBasicDialog::accept();
}
