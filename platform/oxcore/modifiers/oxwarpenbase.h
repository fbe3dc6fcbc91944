#pragma once

#include "oxnode.h"

#include <QPointer>

class OxWarpen;

// The anchor of a deformer: where the deformation is measured from.
class OXCORE_EXPORT OxWarpenBase : public OxNode {
    Q_OBJECT
public:
    explicit OxWarpenBase(const QString& name = QString());
    Q_INVOKABLE OxWarpen* getWarpen() const { return m_warpen; }
    void setWarpen(OxWarpen* warpen) { m_warpen = warpen; }

private:
    QPointer<OxWarpen> m_warpen;
};
