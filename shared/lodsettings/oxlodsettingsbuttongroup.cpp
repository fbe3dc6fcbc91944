#include "oxlodsettingsbuttongroup.h"

#include "oxlodsettingslistview.h"

OxLodSettingsButtonGroup::OxLodSettingsButtonGroup(QWidget* parent, const QString& name) : QGroupBox(parent)
{
    setObjectName(name);
    buildContents(this);
}

void OxLodSettingsButtonGroup::buildContents(QWidget* parent)
{
    m_listView = new OxLodSettingsListView(parent, QStringLiteral("LodSettings_LV"));
    OxSceneSettingsListView::placeOnPage(parent, tr(" Modify the LOD export level: "), m_listView);
}
