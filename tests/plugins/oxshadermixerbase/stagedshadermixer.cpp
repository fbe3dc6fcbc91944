#include "stagedshadermixer.h"

#include "oxapp.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>

QString StagedShaderMixer::s_path;
OxPlugin* StagedShaderMixer::s_plugin = nullptr;

void StagedShaderMixer::SetUpTestSuite()
{
    if (s_plugin)
        return;
    static QTemporaryDir folder;
    const QString name = QStringLiteral("oxshadermixerbase.so");
    s_path = folder.filePath(name);
    if (!QFile::copy(oxtest::stageFolder() + QStringLiteral("/plugins/") + name, s_path))
        return;
    const int before = oxApp->getNumPlugins();
    if (oxApp->loadPlugins(folder.path()) == 1)
        s_plugin = oxApp->getPlugin(before);
}
