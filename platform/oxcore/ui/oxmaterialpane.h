#pragma once

#include "oxpane.h"

class QTabWidget;

// The material (shader) pane: one tab for each loaded plug-in that adds a
// tab to it, titled as the plug-in says. Without such a plug-in it has
// nothing to show and starts hidden.
class OXCORE_EXPORT OxMaterialPane : public OxPane {
    Q_OBJECT
public:
    OxMaterialPane();
    ~OxMaterialPane() override;

    QTabWidget* getTabWidget() const { return m_tabs; }

public Q_SLOTS:
    void restoreSettings(OxAppSettings& settings) override;

private:
    QTabWidget* m_tabs;
};
