#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>

class OxAbstractTextureBaker;

// The texture bakers of the application, found by class name.
class OXCORE_EXPORT OxTextureBakerMgr : public QObject {
    Q_OBJECT
public:
    OxTextureBakerMgr();
    ~OxTextureBakerMgr() override;

    // Does not take ownership; a baker leaves the list when it is destroyed.
    void addBaker(OxAbstractTextureBaker* baker);
    void removeBaker(OxAbstractTextureBaker* baker);
    OxAbstractTextureBaker* findBaker(const QString& className) const;

private:
    QList<OxAbstractTextureBaker*> m_bakers;
};
