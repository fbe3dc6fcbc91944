#pragma once

#include "oxeditaction.h"

#include <QList>

class OxSkeleton;

// Edit > Figure Mixer...: Mixes chosen figures into a base figure.
class OxFigureMixer : public OxEditAction {
    Q_OBJECT
public:
    Q_INVOKABLE OxFigureMixer();
    ~OxFigureMixer() override;

    // Prepares `base` and adds the figures to it one by one, the base's label
    // naming each ("A X B X C"); every figure ends with the same weight.
    static void mixFigures(OxSkeleton* base, const QList<OxSkeleton*>& figures);

public Q_SLOTS:
    void executeAction() override;

private:
    // The base the user chooses; null when none is chosen.
    static OxSkeleton* chooseBase();
    // The figures the user chooses to mix with the base.
    static QList<OxSkeleton*> chooseFigures(OxSkeleton* base);
    // The other selected figures that can be mixed with the base.
    static QList<OxSkeleton*> selectedFigures(OxSkeleton* base);
};
