#pragma once

#include "oxeditaction.h"

class OxFigureMixerHub;
class OxSkeleton;

// Edit > Figure Mixer Freeze...: Bakes the mix of the selected base figure into a plain figure.
class OxFigureMixerFreeze : public OxEditAction {
    Q_OBJECT
public:
    Q_INVOKABLE OxFigureMixerFreeze();
    ~OxFigureMixerFreeze() override;

    // The first "mix<k>_<name>" without a folder of that name in `folder`.
    static QString proposeFrozenName(const QString& folder, const QString& name);
    // Freezes the mix under `name` and removes the hub, unless the freeze
    // fails; nothing of it can be undone.
    static void freeze(OxSkeleton* skeleton, OxFigureMixerHub* hub, const QString& name);

public Q_SLOTS:
    void executeAction() override;
};
