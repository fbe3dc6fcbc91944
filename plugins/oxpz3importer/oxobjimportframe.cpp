/*
 * Lays out the options page and passes settings between its caller and the preset widget.
 * setFrameOptions fills the widget and getFrameOptions reads it back, while the choice to show
 * individual settings travels separately, through the application settings.
 */
#include "oxobjimportframe.h"

#include <QGridLayout>
#include <QStyle>

#include "oxappsettings.h"

#include "oxobjimportkeys.h"
#include "oxobjimportpresetwgt.h"

OxObjImportFrame::OxObjImportFrame() : OxFileIOFrame(tr("OBJ Import Options"), nullptr, QString())
{
    setWindowTitle(tr("Import : Wavefront Object (.obj)"));
    // PM_CustomBase is where Qt leaves metric numbers to custom styles, so the margin depends on
    // the style in use.
    const int margin = style()->pixelMetric(QStyle::PM_CustomBase, nullptr, this);
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(margin, margin, margin, margin);
    m_layout->setSpacing(margin);
    m_layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The preset widget sits in row 0, so spare height goes to the empty row 1 below it.
    m_layout->setRowStretch(1, 1);
    m_layout->setColumnStretch(1, 1);
    m_presetWidget = new OxObjImportPresetWgt(this, QStringLiteral("ObjImpPresetWgt"));
    m_layout->addWidget(m_presetWidget, 0, 0, 1, 3);
    setMinimumSize(minimumSizeHint());
    connect(m_presetWidget, &OxObjImportPresetWgt::showSettingsToggled, this, &OxObjImportFrame::onShowSettingsToggled);
}

void OxObjImportFrame::applyChanges() {}

void OxObjImportFrame::resetOptions() {}

void OxObjImportFrame::setFrameOptions(OxSettings& settings)
{
    const OxAppSettings appSettings{QLatin1String(OxObjImportKeys::SettingsGroup)};
    m_presetWidget->setShowIndividualSettings(
        appSettings.getBoolValue(QLatin1String(OxObjImportKeys::ShowIndividualSettings), false));
    m_presetWidget->setSettings(settings);
}

void OxObjImportFrame::getFrameOptions(OxSettings& settings)
{
    // The choice is stored here, when the options are collected; the toggle slot only adjusts the
    // size.
    OxAppSettings(QLatin1String(OxObjImportKeys::SettingsGroup))
        .setBoolValue(QLatin1String(OxObjImportKeys::ShowIndividualSettings), m_presetWidget->showIndividualSettings());
    m_presetWidget->getAllSettings(settings, true);
}

void OxObjImportFrame::onShowSettingsToggled()
{
    setMinimumSize(sizeHint());
}
