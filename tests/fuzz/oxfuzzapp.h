#pragma once

// The core application for harnesses of readers that load into the scene.
// Linking oxfuzzapp.cpp starts it once per process (LLVMFuzzerInitialize) on
// the offscreen platform and a fresh data folder, unattended.
class OxFuzzApp {
public:
    // Empties the scene, the undo stack and the remembered answers, so that
    // every input starts from the same state.
    static void reset();
};
