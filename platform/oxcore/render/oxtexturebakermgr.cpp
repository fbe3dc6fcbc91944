#include "oxtexturebakermgr.h"

#include "oxabstracttexturebaker.h"

OxTextureBakerMgr::OxTextureBakerMgr() = default;
OxTextureBakerMgr::~OxTextureBakerMgr() = default;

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
