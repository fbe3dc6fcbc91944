#pragma once

#include "oxcore_export.h"

#include <QObject>

// Base of the texture bakers that register with the texture-baker manager.
class OXCORE_EXPORT OxAbstractTextureBaker : public QObject {
    Q_OBJECT
public:
    OxAbstractTextureBaker();
    ~OxAbstractTextureBaker() override;

public Q_SLOTS:
    // Told when the image file of a bake has been written.
    virtual void saveFileFinished();
};
