#pragma once

#include "oxpane.h"

#include <QList>
#include <memory>

class IOxBrickUser;
class OxShaderMixerPaneMainWgt;

// The shader mixer as a pane of the main window: holds the mixer's main
// widget and the kinds of brick users that new windows are made from.
class OxShaderMixerPane : public OxPane {
    Q_OBJECT
public:
    OxShaderMixerPane();
    ~OxShaderMixerPane() override;

    OxShaderMixerPaneMainWgt* getMainWidget() const;
    QList<IOxBrickUser*> getBrickUserKinds() const;

public Q_SLOTS:
    void saveSettings(OxAppSettings& settings) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
