#pragma once

#include "oxapp.h"

#include <QTemporaryDir>
#include <memory>

// The application a benchmark runs in, not interactive; its data go to a
// folder of their own unless NUVORA_APPDATA names one.
class OxPlugin;

class OxBenchApp {
public:
    OxBenchApp(int argc, char** argv);
    // Registers the class factories of a plug-in linked into the benchmark.
    void registerPlugin(const OxPlugin* plugin);

private:
    QTemporaryDir m_appData; // made before the application, removed after it
    std::unique_ptr<OxApp> m_app;
};
