/*
 * Answers an action's group and menu path with fixed constants, so subclasses share both unless
 * they override them.
 */
#include "oxshadermixerpanemenuaction.h"

#include "oxshadermixerguikeys.h"

QString OxShaderMixerPaneMenuAction::getActionGroup() const
{
    return OxShaderMixerGuiKeys::kPaneActionGroup;
}

QString OxShaderMixerPaneMenuAction::getDefaultMenuPath() const
{
    return OxShaderMixerGuiKeys::kPaneMenuPath;
}
