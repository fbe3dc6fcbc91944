#pragma once

#include "oxnode.h"

#include <QPointer>

class OxWarpen;

// The anchor of a deformer: where the deformation is measured from.
class OXCORE_EXPORT OxWarpenBase : public OxNode {
    Q_OBJECT
public:
    explicit OxWarpenBase(const QString& name = QString());
    Q_INVOKABLE OxWarpen* getWarpen() const;
    void setWarpen(OxWarpen* warpen);

private:
    QPointer<OxWarpen> m_warpen;
};
