/*
 * Gathers the tabs once, at construction, then uses their count when settings are restored.
 */
#include "oxmaterialpane.h"

#include "oxapp.h"
#include "oxmaterialtabplugin.h"

#include <QTabWidget>
#include <QVBoxLayout>

OxMaterialPane::OxMaterialPane() : OxPane(tr("Shader")), m_tabs(new QTabWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // Plug-ins must be loaded before the pane is made, as they are asked only here; one that
    // returns null gets no tab.
    for (int i = 0; oxApp && i < oxApp->getNumPlugins(); ++i)
        if (auto* plugin = qobject_cast<OxMaterialTabPlugin*>(oxApp->getPlugin(i)))
            if (QWidget* tab = plugin->createTabWidget(m_tabs))
                m_tabs->addTab(tab, plugin->getTabTitle());
}

OxMaterialPane::~OxMaterialPane() = default;

void OxMaterialPane::restoreSettings(OxAppSettings& settings)
{
    // The base goes first, so that an empty pane ends hidden whatever was restored.
    OxPane::restoreSettings(settings);
    if (m_tabs->count() == 0)
        hidePane();
}
