#pragma once

#include "oxpane.h"

#include <memory>

class TVandrelPlugIn;

// The pane without widgets that owns the shader builder's plug-in object;
// showing and hiding it switches the object on and off.
class OxShaderBuilder : public OxPane {
    Q_OBJECT
public:
    OxShaderBuilder();
    ~OxShaderBuilder() override;

    TVandrelPlugIn* getPlugIn() const { return m_plugIn.get(); }

public Q_SLOTS:
    void buildOptionsMenu(OxActionMenu* menu) override;
    int getOptionsMenuVersion() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<TVandrelPlugIn> m_plugIn;
};
