/*
 * Describes the plug-in to its base class and, on each createTabWidget call, makes a new
 * OxShaderBakerTap under the given parent; getTabTitle returns the translated title.
 */
#include "oxmanualshaderbaker.h"

#include "oxshaderbakertap.h"

OxManualShaderBaker::OxManualShaderBaker()
    : OxMaterialTabPlugin(tr("Auto Shader Baker Actions"), tr("Oxa 3D, Inc"),
                          tr("Adds a panel to the Shader Pane that allows manual shader baking."), 0x01000520)
{
}

QWidget* OxManualShaderBaker::createTabWidget(QWidget* parent)
{
    return new OxShaderBakerTap(parent, tr("ShaderBaker"));
}

QString OxManualShaderBaker::getTabTitle()
{
    return tr("Shader Baker");
}
