#pragma once

#include "optitex_export.h"

class CSceneGraph3d;
class CClothModel;

// Steps the garments of a scene graph: with a model, only that one; without,
// every model whose simulate flag is set (a limited manager also needs the
// flag). Colliders are every collide-flagged body and every other
// collide-flagged model. A step hands the caller its floating-point
// environment back as it was: masks, rounding and flags.
class OPTITEX_EXPORT CSimulationManager {
public:
    // StatusInsideBody: stepped, but a garment stays inside a body (its
    // solver's `StuckInside` names the body).
    enum Status { StatusOk = 0, StatusFailed = 1, StatusInsideBody = 2, StatusNotRunning = 3 };

    CSimulationManager(CSceneGraph3d* graph, int mode, CClothModel* model = nullptr);

    void Start(bool resetCounters);
    // dt <= 0: each model's own time step. The worst status of the models.
    int Step(double dt);
    // One sub-step j of n of an animated frame; true while started, failed
    // set when the step failed, counter counting the steps.
    bool StepAnimated(double dt, bool* failed, int* counter, int frame, int subStep, int subSteps, bool wait);
    void Stop(bool wait);
    bool IsStarted() const { return m_started; }

private:
    CSceneGraph3d* m_graph;
    int m_mode;
    CClothModel* m_model;
    bool m_started = false;
    int m_steps = 0;
};
