#pragma once

#include "talkback.h"

class ParloEngine;

// One analysis of the engine, released when it goes out of scope unless
// release() did so already: a run that stops early leaves none behind.
class ParloAnalysis {
public:
    explicit ParloAnalysis(ParloEngine& engine) : m_engine(engine) {}
    ~ParloAnalysis();
    ParloAnalysis(const ParloAnalysis&) = delete;
    ParloAnalysis& operator=(const ParloAnalysis&) = delete;

    TALKBACK_ANALYSIS* get() const { return m_handle; }
    TALKBACK_ANALYSIS** address() { return &m_handle; }
    // The engine's result of the release; the handle is gone either way.
    int release();

private:
    ParloEngine& m_engine;
    TALKBACK_ANALYSIS* m_handle = nullptr;
};
