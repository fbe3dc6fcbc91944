/*
 * Gives an engine analysis back when its owner ends, unless release() came first.
 */
#include "parloanalysis.h"

#include "parloengine.h"

ParloAnalysis::~ParloAnalysis()
{
    if (m_handle)
        release();
}

int ParloAnalysis::release()
{
    const int result = m_engine.release(&m_handle);
    // Cleared even when the engine reports an error, so the destructor does not release the handle
    // again.
    m_handle = nullptr;
    return result;
}
