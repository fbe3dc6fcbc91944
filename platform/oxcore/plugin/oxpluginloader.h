#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QString>
#include <functional>

class OxPlugin;
class QLibrary;

// Loads every plug-in library of a folder: each must export getSDKVersion
// with the core's version and getPluginDefinition. A file that fails any of
// these is reported and skipped; a loaded library stays loaded for the life
// of the process, since its static factories must outlive every instance.
class OXCORE_EXPORT OxPluginLoader {
public:
    using Reporter = std::function<void(const QString&)>;
    explicit OxPluginLoader(Reporter report);

    // Returns the plug-ins loaded from `folder`, in file-name order.
    QList<OxPlugin*> loadFolder(const QString& folder);
    OxPlugin* loadFile(const QString& path);

private:
    Reporter m_report;
};
