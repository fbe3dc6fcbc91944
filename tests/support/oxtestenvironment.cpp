#include "oxtestenvironment.h"

#include "oxapp.h"

namespace {
QString g_appDataPath;
char g_programName[] = "nuvora-test";
char* g_argv[] = {g_programName, nullptr};

// Registered at load time so that every test binary linking the support gets the application.
const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new OxTestEnvironment);
} // namespace

void OxTestEnvironment::SetUp()
{
    m_appData = std::make_unique<QTemporaryDir>();
    g_appDataPath = m_appData->path();
    qputenv("NUVORA_APPDATA", g_appDataPath.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("NUVORA_STAGE"))
        qputenv("NUVORA_STAGE", NUVORA_STAGE_DIR);
    m_app = std::make_unique<OxApp>(1, g_argv, true, false);
}

void OxTestEnvironment::TearDown()
{
    m_app.reset();
    m_appData.reset();
}

QString OxTestEnvironment::appDataPath()
{
    return g_appDataPath;
}
