#include "oxtexturebakermgr.h"

#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxclassfactory.h"

OxTextureBakerMgr::OxTextureBakerMgr() = default;
OxTextureBakerMgr::~OxTextureBakerMgr()
{
    // Its own bakers go while the options they point to are still there.
    qDeleteAll(findChildren<OxAbstractTextureBaker*>(QString(), Qt::FindDirectChildrenOnly));
}

void OxTextureBakerMgr::createBakers()
{
    for (int i = 0; i < oxApp->getNumClassFactories(); ++i) {
        OxClassFactory* factory = oxApp->getClassFactory(i);
        if (!factory->provides("OxAbstractTextureBaker") || findBaker(factory->className()))
            continue;
        QObject* object = factory->newInstance();
        if (auto* baker = qobject_cast<OxAbstractTextureBaker*>(object)) {
            baker->setParent(this);
            addBaker(baker);
        } else {
            delete object;
        }
    }
}

void OxTextureBakerMgr::addBaker(OxAbstractTextureBaker* baker)
{
    if (!baker || m_bakers.contains(baker))
        return;
    m_bakers.append(baker);
    connect(baker, &QObject::destroyed, this, [this, baker] { m_bakers.removeAll(baker); });
}

void OxTextureBakerMgr::removeBaker(OxAbstractTextureBaker* baker)
{
    m_bakers.removeAll(baker);
}

OxAbstractTextureBaker* OxTextureBakerMgr::findBaker(const QString& className) const
{
    for (OxAbstractTextureBaker* baker : m_bakers)
        if (className == QLatin1String(baker->metaObject()->className()))
            return baker;
    return nullptr;
}
