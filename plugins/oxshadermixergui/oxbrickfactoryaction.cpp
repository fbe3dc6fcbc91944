/*
 * Copies the factory into the action and passes the parent to QAction.
 */
#include "oxbrickfactoryaction.h"

OxBrickFactoryAction::OxBrickFactoryAction(const OxBrickFactory& factory, QObject* parent) : QAction(parent), m_factory(factory)
{
}
