#include "oxuvsettingslistviewgb.h"

#include "oxuvsettingslistview.h"

OxUvSettingsListViewGB::OxUvSettingsListViewGB(QWidget* parent, const QString& name) : QGroupBox(parent)
{
    setObjectName(name);
    setCheckable(false);
    buildContents(this);
}

void OxUvSettingsListViewGB::buildContents(QWidget* parent)
{
    // The same object name as the level-of-detail list's.
    m_listView = new OxUvSettingsListView(parent, QStringLiteral("LodSettings_LV"));
    OxSceneSettingsListView::placeOnPage(parent, tr(" Modify the current UV Set: "), m_listView);
}
