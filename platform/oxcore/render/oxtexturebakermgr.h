#pragma once

#include "oxbakeroptions.h"
#include "oxcore_export.h"

#include <QList>
#include <QObject>
#include <QString>

class OxAbstractTextureBaker;

// The texture bakers of the application, found by class name, and the bake
// options they share.
class OXCORE_EXPORT OxTextureBakerMgr : public QObject {
    Q_OBJECT
public:
    OxTextureBakerMgr();
    ~OxTextureBakerMgr() override;

    // Creates one baker of every registered class that is a texture baker and
    // has none yet; the manager owns those.
    void createBakers();
    // Does not take ownership; a baker leaves the list when it is destroyed.
    void addBaker(OxAbstractTextureBaker* baker);
    void removeBaker(OxAbstractTextureBaker* baker);
    Q_INVOKABLE OxAbstractTextureBaker* findBaker(const QString& className) const;

    // The options every baker bakes with.
    OxBakerOptions* getBakerOptions() { return &m_options; }
    void setBakerOptions(const OxBakerOptions& options) { m_options.copyFrom(options); }

    // Writes the options' choices to `path` as settings text, whole or not at
    // all; false when the file could not be written.
    bool saveConfiguration(const QString& path) const;
    // Reads options written by saveConfiguration; a file that does not read
    // as one leaves the options as they were and gives false.
    bool loadConfiguration(const QString& path);

private:
    QList<OxAbstractTextureBaker*> m_bakers;
    OxBakerOptions m_options;
};
