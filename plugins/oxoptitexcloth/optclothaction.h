#pragma once

#include "oxaction.h"

// Base of the cloth plug-in's actions.
class OptClothAction : public OxAction {
    Q_OBJECT
public:
    explicit OptClothAction(const QString& text = QString(), const QString& description = QString());
};
