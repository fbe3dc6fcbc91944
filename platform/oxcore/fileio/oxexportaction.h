#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// File > Export...: asks for a file of a type an exporter writes and exports
// the scene to it through the export manager, with the exporter's options dialog.
class OXCORE_EXPORT OxExportAction : public OxAction {
    Q_OBJECT
public:
    OxExportAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    void executeAction() override;
};
