/*
 * Advances the garments of a scene by one time step, each against the colliders around it, and
 * folds their results into one status. `Start` has to come first: until then, and again after
 * `Stop`, `Step` reports `StatusNotRunning` and `StepAnimated` returns false.
 */
#include "csimulationmanager.h"

#include "cclothmodel.h"
#include "cclothsolver.h"
#include "cscenegraph3d.h"
#include "cshape.h"

#include <algorithm>
#include <cfenv>
#include <vector>

CSimulationManager::CSimulationManager(CSceneGraph3d* graph, int mode, CClothModel* model)
    : m_graph(graph), m_mode(mode), m_model(model)
{
}

void CSimulationManager::Start(bool resetCounters)
{
    m_started = m_graph != nullptr;
    if (resetCounters)
        m_steps = 0;
    // The simulate flag is not looked at here: unflagged models begin a run too, though `Step`
    // passes over them.
    for (int s = 0; m_started && s < m_graph->ShapeCount(); ++s)
        if (CClothModel* model = m_graph->Shape(s)->Model(); model && (!m_model || model == m_model))
            model->BeginRun();
}

int CSimulationManager::Step(double dt)
{
    if (!m_started)
        return StatusNotRunning;
    std::vector<CClothModel*> models;
    for (int s = 0; s < m_graph->ShapeCount(); ++s) {
        CClothModel* model = m_graph->Shape(s)->Model();
        if (model && model->IsSimulated() && (!m_model || model == m_model))
            models.push_back(model);
    }
    // The caller's environment comes back whole, flags raised inside too:
    // exceptions stay masked as the caller had them.
    std::fenv_t callerEnvironment;
    const bool saved = fegetenv(&callerEnvironment) == 0;
    int status = StatusOk;
    for (CClothModel* model : models) {
        // Gathered anew for each model, because the list must leave out the model being stepped.
        std::vector<const CMesh3d*> bodies;
        for (int s = 0; s < m_graph->ShapeCount(); ++s) {
            const CMesh3d* mesh = m_graph->Shape(s)->Mesh();
            if (mesh && mesh != model && mesh->IsCollider() && mesh->FaceCount() > 0)
                bodies.push_back(mesh);
        }
        // A NaN dt fails the comparison as well and gives the model's own step.
        const double step = dt > 0 ? dt : double(model->TimeStep());
        const int result = model->Solver().Step(step, bodies);
        // A failure replaces any earlier status and is not replaced: inside-body then failed gives
        // failed, and so does the reverse order.
        if (result != StatusOk && (status == StatusOk || result == StatusFailed))
            status = result;
    }
    if (saved)
        fesetenv(&callerEnvironment);
    ++m_steps;
    return status;
}

bool CSimulationManager::StepAnimated(double dt, bool* failed, int* counter, int, int, int, bool)
{
    if (!m_started)
        return false;
    const int status = Step(dt);
    // `StatusInsideBody` counts as failed here too, while the return value stays true.
    if (failed)
        *failed = status != StatusOk;
    if (counter)
        ++*counter;
    return true;
}

void CSimulationManager::Stop(bool)
{
    m_started = false;
}
