/*
 * Takes a ready-made preset widget into a layout without margins and resets its minimum size to
 * the current size hint whenever that widget signals showSettingsToggled.
 */
#include "oxobjexportpresetoptions.h"

#include "oxobjexportpresetwgt.h"

#include <QVBoxLayout>

OxObjExportPresetOptions::OxObjExportPresetOptions(QWidget* parent, OxObjExportPresetWgt* presetWidget)
    : OxFileIOFrame(tr("Presets"), parent, QStringLiteral("ObjExPresetTab"))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // From here the tab owns the widget.
    presetWidget->setParent(this);
    layout->addWidget(presetWidget, 1);
    connect(presetWidget, &OxFileIOPresetWidget::showSettingsToggled, this, &OxObjExportPresetOptions::onShowSettingsToggled);
}

void OxObjExportPresetOptions::onShowSettingsToggled()
{
    setMinimumSize(sizeHint());
}
