#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

class OxSkeleton;

// An action on the figure of the primary selection (the figure itself or one
// of its bones); enabled while there is one.
class OXCORE_EXPORT OxFigureAction : public OxAction {
    Q_OBJECT
public:
    OxFigureAction(const QString& text, const QString& description);

    // The figure the primary selection belongs to; null for none.
    static OxSkeleton* selectedFigure();

public Q_SLOTS:
    void init() override;
    void executeAction() override;

protected:
    virtual void actOn(OxSkeleton* figure) = 0;

private Q_SLOTS:
    void updateEnabled();
};
