#pragma once

// The core application for harnesses of readers that load into the scene.
// Linking oxfuzzapp.cpp starts it once per process (LLVMFuzzerInitialize) on
// the offscreen platform and a fresh data folder, unattended.
class OxFuzzApp {
public:
    // Empties the scene, the undo stack and the remembered answers, so that
    // every input starts from the same state. Called at the end of an input:
    // what an input leaves behind counts as its allocations, and libFuzzer
    // then runs the leak check, which on the application's heap costs far
    // more than the input itself.
    static void reset();
};
