#pragma once

#include "oxmaterialtabplugin.h"

// The plug-in that gives the material pane its "Shader Baker" tab.
class OxManualShaderBaker : public OxMaterialTabPlugin {
    Q_OBJECT
public:
    OxManualShaderBaker();

    QWidget* createTabWidget(QWidget* parent) override;
    QString getTabTitle() override;
};
