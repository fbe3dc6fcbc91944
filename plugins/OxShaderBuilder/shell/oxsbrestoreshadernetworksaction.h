#pragma once

#include "oxaction.h"

// Writes the built-in examples back as they were shipped, without asking,
// and rebuilds the catalogue; the user's own definitions stay.
class OxSBRestoreShaderNetworksAction : public OxAction {
    Q_OBJECT
public:
    OxSBRestoreShaderNetworksAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    void executeAction() override;
};
