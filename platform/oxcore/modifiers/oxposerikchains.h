#pragma once

#include "oxelementdata.h"

#include <QList>

class OxPoserIKChain;

// The IK chains of a figure, kept as the skeleton's data item "PoserIKChains".
class OXCORE_EXPORT OxPoserIKChains : public OxElementData {
    Q_OBJECT
public:
    OxPoserIKChains();
    ~OxPoserIKChains() override;

    // Takes ownership.
    Q_INVOKABLE void addChain(OxPoserIKChain* chain);
    Q_INVOKABLE int getNumChains() const { return m_chains.size(); }
    Q_INVOKABLE OxPoserIKChain* getChain(int index) const { return m_chains.value(index); }

    OX_SAVES_SECTIONS

    enum ChainsSection : short { SectionChains = 820 };

private:
    QList<OxPoserIKChain*> m_chains;
};
