/*
 * Turns library files into plug-in descriptions. loadFolder passes each file to loadFile, which
 * loads it, resolves the two entry points, compares versions and only then asks for the
 * definition. A failure at any step goes through one path that reports, unloads and gives null, so
 * one bad file does not stop the rest.
 */
#include "oxpluginloader.h"

#include "oxpluginentry.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

OxPluginLoader::OxPluginLoader(Reporter report) : m_report(std::move(report)) {}

QList<OxPlugin*> OxPluginLoader::loadFolder(const QString& folder)
{
    QList<OxPlugin*> plugins;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& file : files)
        if (OxPlugin* plugin = loadFile(file.absoluteFilePath()))
            plugins.append(plugin);
    return plugins;
}

OxPlugin* OxPluginLoader::loadFile(const QString& path)
{
    // Deleting a QLibrary leaves its library loaded; only an explicit unload drops it.
    QLibrary library(path);
    // The reason is already built as text when this runs, so the unload cannot invalidate it.
    auto skip = [&](const QString& why) -> OxPlugin* {
        m_report(QStringLiteral("Plug-in %1 skipped: %2").arg(QDir::toNativeSeparators(path), why));
        library.unload();
        return nullptr;
    };
    if (!library.load())
        return skip(QStringLiteral("it could not be loaded (%1)").arg(library.errorString()));
    auto version = reinterpret_cast<OxGetSDKVersionFunction>(library.resolve("getSDKVersion"));
    auto definition = reinterpret_cast<OxGetPluginDefinitionFunction>(library.resolve("getPluginDefinition"));
    if (!version || !definition)
        return skip(QStringLiteral("it exports no getSDKVersion or getPluginDefinition"));
    // Compared for exact equality before any OxPlugin is touched, because a library built against
    // another interface may lay that class out differently.
    if (version() != OX_SDK_VERSION)
        return skip(QStringLiteral("it was built for core version 0x%1, this core is 0x%2")
                        .arg(version(), 8, 16, QLatin1Char('0'))
                        .arg(OX_SDK_VERSION, 8, 16, QLatin1Char('0')));
    OxPlugin* plugin = definition();
    if (!plugin)
        return skip(QStringLiteral("it gave no plug-in definition"));
    return plugin;
}
