#pragma once

#include "oxelementdata.h"

#include <QList>

class OxEzMixer;

// The element data holding every shape mixer of one element, saved with it
// under the name "OxEzMixers".
class OxEzMixers : public OxElementData {
    Q_OBJECT
public:
    OxEzMixers();
    ~OxEzMixers() override;

    void addMixer(OxEzMixer* mixer);
    OxEzMixer* getMixer(int index) const { return m_mixers.value(index); }
    int getNumMixers() const { return m_mixers.size(); }
    // Removes the mixer and deletes it later; nothing when it is not here.
    void removeMixer(OxEzMixer* mixer);

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    // Leaves out the mixers whose stored references were of the wrong class.
    void postLoadFile(OxInFile* file) override;

    enum MixersSection : short { SectionMixers = 0x210 };

private:
    void reportDroppedMixer(const QString& fileName);
    QList<OxEzMixer*> m_mixers;
};
