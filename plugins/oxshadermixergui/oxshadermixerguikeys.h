#pragma once

#include <QEvent>
#include <QLatin1String>

// Names and numbers the mixer's widgets share.
namespace OxShaderMixerGuiKeys {
// Events the standard brick widget posts to itself.
const QEvent::Type kRebuildEvent = QEvent::Type(61124);
const QEvent::Type kRefitEvent = QEvent::Type(61125);
// Per-brick interface state kept in the brick's settings.
const QLatin1String kBrickTitle("BrickTitle");
const QLatin1String kHideParams("HideParams");
const QLatin1String kShowAdvanced("ShowAdvanced");
const QLatin1String kPosX("PosX");
const QLatin1String kPosY("PosY");
const QLatin1String kWidth("Width");
const QLatin1String kHeight("Height");
// Application settings of the mixer.
const QLatin1String kBrickYardGroup("BrickYard");
const QLatin1String kTabsRight("TabsRight");
const QLatin1String kDividerCollapsed("DividerCollapsed");
const QLatin1String kRightToLeft("RightToLeft");
// The folders the setup dialogs last saved into and opened from.
const QLatin1String kLastSave("LastSave");
const QLatin1String kLastOpen("LastOpen");
// Read from the first brick of a user opened in a window.
const QLatin1String kBrickIsRightToLeft("BrickIsRightToLeft");
const QLatin1String kAutoArrange("AutoArrange");
// Seconds a preview waits for its shader compile before it renders anyway.
const QLatin1String kPreviewCompileTimeout("PreviewCompileTimeout");
const int kDefaultPreviewCompileTimeout = 30;
// The mixer pane's own actions: their group, and the pane's options menu.
const QLatin1String kPaneActionGroup("Shader Mixer");
const QLatin1String kPaneMenuPath("::OxShaderMixerPane");
const QLatin1String kPaneClassName("OxShaderMixerPane");
} // namespace OxShaderMixerGuiKeys
