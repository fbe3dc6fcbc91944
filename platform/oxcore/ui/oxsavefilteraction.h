#pragma once

#include "oxaction.h"

class OxSaveFilter;

// File > Save As > <preset>: runs the save filter of the class named at
// construction, made through its class factory: its pre-save check (a
// problem is shown and ends the save), its options, a file dialog, then
// its writeFile. Every question goes through the question seam.
class OXCORE_EXPORT OxSaveFilterAction : public OxAction {
    Q_OBJECT
public:
    explicit OxSaveFilterAction(const QString& filterClassName);
    ~OxSaveFilterAction() override;

    QString getFilterClassName() const { return m_filterClassName; }
    // A new filter of the class (the caller owns it); null when no factory makes one.
    OxSaveFilter* createFilter() const;

public Q_SLOTS:
    QString getActionGroup() const override;
    QString getDefaultMenuPath() const override;
    void init() override;
    void executeAction() override;

private:
    QString m_filterClassName;
};
