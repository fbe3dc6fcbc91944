#pragma once

#include "optclothaction.h"

#include <QPointer>

class OptClothPane;

// "Freeze Simulation": turns the affected cloth items into props with morphs.
class OptFreezeAction : public OptClothAction {
    Q_OBJECT
public:
    OptFreezeAction();

    void executeAction() override;

private:
    QPointer<OptClothPane> m_pane;
};
