#pragma once

#include "oxaction.h"

class TVandrelNotebook;

// Resets the shader of the selection through the current pane's notebook.
class OxSBResetShaderAction : public OxAction {
    Q_OBJECT
public:
    OxSBResetShaderAction();

    // The notebook of the most recent visible pane still alive; null when
    // there is no plug-in object, pane or notebook.
    static TVandrelNotebook* currentNotebook();

public Q_SLOTS:
    QString getActionGroup() const override;
    void executeAction() override;
};
