#pragma once

#include "oxbase.h"

// One category of a garment's styles (a sleeve length, a collar ...).
class OptStyleCategory : public OxBase {
    Q_OBJECT
public:
    OptStyleCategory();

Q_SIGNALS:
    void currentStyleChanged();
};
