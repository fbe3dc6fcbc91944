/*
 * A drag carries a text of process id and key, such as 4711:3, and decode turns it back into the
 * live parameter through a registry that the whole process shares under one mutex.
 */
#include "oxbrickparammime.h"

#include "oxbrickparam.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPointer>

const QString OxBrickParamMime::s_mimeType = QStringLiteral("application/x-nuvora-brick-param");

namespace {
// Parameters handed to drags, by key; a deleted one reads as null.
struct Registry {
    QMutex mutex;
    quint64 next = 1;
    QHash<quint64, QPointer<OxBrickParam>> params;
};

Registry& registry()
{
    static Registry r;
    return r;
}

QByteArray processTag()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}
} // namespace

OxBrickParamMime::OxBrickParamMime(OxBrickParam* param)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // Entries whose parameter has been deleted are cleared at each new drag, so they do not pile
    // up.
    for (auto it = r.params.begin(); it != r.params.end();)
        it = it.value() ? std::next(it) : r.params.erase(it);
    const quint64 key = r.next++;
    r.params.insert(key, param);
    setData(s_mimeType, processTag() + ':' + QByteArray::number(key));
}

OxBrickParam* OxBrickParamMime::decode(const QMimeData* data)
{
    if (!data || !data->hasFormat(s_mimeType))
        return nullptr;
    const QList<QByteArray> parts = data->data(s_mimeType).split(':');
    // Keys count from 1 in every process, so without the process id a drag from another one could
    // name a wrong parameter here.
    if (parts.size() != 2 || parts[0] != processTag())
        return nullptr;
    bool ok = false;
    const quint64 key = parts[1].toULongLong(&ok);
    if (!ok)
        return nullptr;
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.params.value(key);
}
