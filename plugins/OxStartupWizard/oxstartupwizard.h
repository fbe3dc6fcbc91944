#pragma once

#include "oxplugin.h"

// The start-up wizard's plug-in object: once start-up is complete it offers
// the installed tutorials, or announces new ones.
class OxStartupWizard : public OxPlugin {
    Q_OBJECT
public:
    OxStartupWizard();

    bool startup() override;

public Q_SLOTS:
    void launchDialogs();
};
