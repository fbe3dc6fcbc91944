/*
 * Forwards show and hide events to the plug-in object before the base class handles them.
 */
#include "oxshaderbuilder.h"

#include "tvandrelplugin.h"

OxShaderBuilder::OxShaderBuilder() : OxPane(QStringLiteral("ShaderBuilder")), m_plugIn(std::make_unique<TVandrelPlugIn>()) {}

// Defined here because unique_ptr needs the complete TVandrelPlugIn to delete it.
OxShaderBuilder::~OxShaderBuilder() = default;

void OxShaderBuilder::buildOptionsMenu(OxActionMenu*) {}

int OxShaderBuilder::getOptionsMenuVersion()
{
    return 2;
}

void OxShaderBuilder::showEvent(QShowEvent* event)
{
    m_plugIn->activate();
    OxPane::showEvent(event);
}

void OxShaderBuilder::hideEvent(QHideEvent* event)
{
    m_plugIn->deactivate();
    OxPane::hideEvent(event);
}
