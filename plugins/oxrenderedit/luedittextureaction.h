#pragma once

#include "oxaction.h"

// "Render Editor...": opens a new, empty render editor on the main window,
// modal, or non-modal with minimize and maximize buttons while Control is
// held. Each editor deletes itself when closed.
class LuEditTextureAction : public OxAction {
    Q_OBJECT
public:
    LuEditTextureAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    QString getDefaultToolBar() const override;
    void init() override;
    void executeAction() override;
};
