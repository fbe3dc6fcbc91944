/*
 * Builds the two-tab options dialog page and passes settings between the caller and the tabs. The
 * frame keeps no option values itself: setFrameOptions() hands them to the level-of-detail tab and
 * the preset widget, and getFrameOptions() collects them again. The one thing it stores, in the
 * application settings, is whether the individual controls are shown.
 */
#include "oxobjexportframe.h"

#include "oxappsettings.h"
#include "oxobjexportlodoptions.h"
#include "oxobjexportpresetoptions.h"
#include "oxobjexportpresetwgt.h"

#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Group and key under which the choice outlives the dialog. Renaming either loses what users have
// stored.
const char kSettingsGroup[] = "ExportWavefrontOBJ";
const char kShowIndividualKey[] = "ShowIndividualSettings";
} // namespace

OxOBJExportFrame::OxOBJExportFrame() : OxFileIOFrame(tr("OBJ Export Options"), nullptr, QString())
{
    // PM_CustomBase begins the range Qt leaves to a style's own metrics, so the margin comes from
    // the application's style.
    const int margin = style()->pixelMetric(QStyle::PM_CustomBase, nullptr, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    setWindowTitle(tr("Export : Wavefront Object (.obj)"));
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    // Made before the preset tab, whose constructor takes it.
    m_presetWidget = new OxObjExportPresetWgt;
    connect(m_presetWidget, &OxFileIOPresetWidget::showSettingsToggled, this, &OxOBJExportFrame::onShowSettingsToggled);
    m_presetOptions = new OxObjExportPresetOptions(m_tabs, m_presetWidget);
    m_tabs->addTab(m_presetOptions, m_presetOptions->getLabel());
    m_lodOptions = new OxObjExportLodOptions(m_tabs);
    m_tabs->addTab(m_lodOptions, m_lodOptions->getLabel());
}

void OxOBJExportFrame::setFrameOptions(OxSettings& settings)
{
    m_lodOptions->setFrameOptions(settings);
    m_presetWidget->setShowIndividualSettings(
        OxAppSettings(QLatin1String(kSettingsGroup)).getBoolValue(QLatin1String(kShowIndividualKey), false));
    m_presetWidget->setSettings(settings);
}

void OxOBJExportFrame::getFrameOptions(OxSettings& settings)
{
    m_lodOptions->getFrameOptions(settings);
    // Stored when the options are collected, so a dialog that is cancelled before that leaves the
    // old choice in place.
    OxAppSettings(QLatin1String(kSettingsGroup))
        .setBoolValue(QLatin1String(kShowIndividualKey), m_presetWidget->showIndividualSettings());
    // Runs last, so for a key that both tabs write, the preset widget's value stands.
    m_presetWidget->getAllSettings(settings, true);
}

void OxOBJExportFrame::getLodSettings(OxTArray<OxLodSetting>& out, bool changedOnly) const
{
    m_lodOptions->getLodSettings(out, changedOnly);
}

void OxOBJExportFrame::onShowSettingsToggled()
{
    // Once the settings have been shown or hidden, the dialog takes the room they need.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, after the toggle has been handled, when the size hint can
        // reflect the new contents. With the frame as context object, the call is dropped if the
        // frame is destroyed first.
        setMinimumSize(sizeHint());
        // Resizes the top-level window, as the frame is only a part of it.
        window()->adjustSize();
    });
}
