#pragma once

#include "oxbrickfactory.h"

#include <QMenu>

// The "Insert Brick..." menu: each entry carries the factory of one kind of
// brick, and choosing one asks the canvas for a brick of that kind.
class OxBrickFactoryMenu : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

Q_SIGNALS:
    void factoryTriggered(const OxBrickFactory& m_factory);

public Q_SLOTS:
    // Emits factoryTriggered when the sender is an entry with a factory;
    // other senders are ignored.
    void triggered(bool checked);
};
