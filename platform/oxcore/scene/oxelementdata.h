#pragma once

#include "oxbase.h"

class OxElement;

// Named data an element owns; persistent items are saved with the element.
class OXCORE_EXPORT OxElementData : public OxBase {
    Q_OBJECT
public:
    explicit OxElementData(const QString& name = QString(), bool persistent = true);

    bool isPersistent() const { return m_persistent; }
    void setPersistent(bool persistent) { m_persistent = persistent; }
    OxElement* getOwner() const;

private:
    bool m_persistent;
};
