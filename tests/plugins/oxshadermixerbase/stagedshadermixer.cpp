/*
 * Loads the staged module and keeps its pointer, so later suites skip the load.
 */
#include "stagedshadermixer.h"

#include "oxstagedplugin.h"

QString StagedShaderMixer::s_path;
OxPlugin* StagedShaderMixer::s_plugin = nullptr;

void StagedShaderMixer::SetUpTestSuite()
{
    if (!s_plugin)
        s_plugin = oxtest::loadStagedPlugin(QStringLiteral("oxshadermixerbase.so"), &s_path);
}
