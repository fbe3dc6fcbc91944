/*
 * Static helpers for brick editing: process-wide unique tokens, freshly allocated editor copies of
 * brick users, and directory handling.
 */
#include "oxshadermixerutility.h"

#include "oxapp.h"
#include "oxbrickcamera.h"
#include "oxbricklight.h"
#include "oxbrickmaterial.h"

#include <QDir>
#include <atomic>

QString OxShaderMixerUtility::getNewToken()
{
    // The atomic counter gives concurrent callers different names; the first is oxtoken1, and
    // counting restarts with each process.
    static std::atomic<quint64> counter{0};
    return QStringLiteral("oxtoken%1").arg(++counter);
}

QList<IOxBrickUser*> OxShaderMixerUtility::getBrickUserList()
{
    qRegisterMetaType<IOxBrickUser*>("IOxBrickUser*");
    QList<OxDefaultBrickUser*> kinds{new OxBrickMaterial(QStringLiteral("Material")), new OxBrickLight(QStringLiteral("Light")),
                                     new OxBrickCamera};
    QList<IOxBrickUser*> users;
    for (OxDefaultBrickUser* kind : kinds) {
        kind->setEditorCopy(true);
        users << kind;
    }
    return users;
}

IOxBrickUser* OxShaderMixerUtility::toBrickUser(QObject* object)
{
    // Casts across from QObject to the interface; a null object, or one that does not implement
    // it, gives null.
    return dynamic_cast<IOxBrickUser*>(object);
}

QString OxShaderMixerUtility::getCustomBrickPath()
{
    return QDir(oxApp ? oxApp->getAppDataPath() : QDir::homePath()).filePath(QStringLiteral("bricks/custom"));
}

bool OxShaderMixerUtility::createDirs(const QString& path)
{
    // An empty path is refused; mkpath also succeeds when the directory already exists.
    return !path.isEmpty() && QDir().mkpath(path);
}
