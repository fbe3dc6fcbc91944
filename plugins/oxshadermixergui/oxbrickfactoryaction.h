#pragma once

#include "oxbrickfactory.h"

#include <QAction>

// An entry of the "Insert Brick..." menu: carries its own copy of the factory
// of the brick it inserts.
class OxBrickFactoryAction : public QAction {
    Q_OBJECT
public:
    OxBrickFactoryAction(const OxBrickFactory& factory, QObject* parent);
    const OxBrickFactory& getFactory() const { return m_factory; }

private:
    OxBrickFactory m_factory;
};
