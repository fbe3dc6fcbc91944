#pragma once

#include "oxplugin.h"

class QWidget;

// A plug-in that adds a tab to the material pane: the pane asks every loaded
// plug-in of this kind for its tab when it is made.
class OXCORE_EXPORT OxMaterialTabPlugin : public OxPlugin {
    Q_OBJECT
public:
    using OxPlugin::OxPlugin;
    ~OxMaterialTabPlugin() override;

    // A new tab with that parent, which owns it.
    virtual QWidget* createTabWidget(QWidget* parent) = 0;
    virtual QString getTabTitle() = 0;
};
