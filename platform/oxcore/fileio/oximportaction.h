#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

// File > Import...: asks for a file of any importable type and imports it
// through the import manager, with the importer's options dialog.
class OXCORE_EXPORT OxImportAction : public OxAction {
    Q_OBJECT
public:
    OxImportAction();

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    void executeAction() override;
};
