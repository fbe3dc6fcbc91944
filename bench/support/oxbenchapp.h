#pragma once

#include "oxapp.h"

#include <QTemporaryDir>
#include <memory>

// The application a benchmark runs in, not interactive; its data go to a
// folder of their own unless NUVORA_APPDATA names one.
class OxBenchApp {
public:
    OxBenchApp(int argc, char** argv);

private:
    QTemporaryDir m_appData; // made before the application, removed after it
    std::unique_ptr<OxApp> m_app;
};
