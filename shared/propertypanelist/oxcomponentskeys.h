#pragma once

#include <QEvent>
#include <QLatin1String>

// Names the interface components share with the core and with each other.
namespace OxComponentsKeys {
const QLatin1String kPropertiesPaneClass("OxPropertiesPane");
const QLatin1String kLocalFavorites("Local Favorites");
const QLatin1String kFigureFavorites("Figure Favorites");
// The name of the figure's own subgroup under "Figure Favorites".
const QLatin1String kFigureSubgroup("Figure");
const QLatin1String kFloatWidgetClass("OxFloatPropertyWgt");
const QLatin1String kIntWidgetClass("OxIntPropertyWgt");
// Pane settings.
const QLatin1String kShowHidden("ShowHidden");
const QLatin1String kMouseOverSliders("MouseOverSliders");
const QLatin1String kMinimizeFavorites("MinimizeFavorites");
// Posted events.
const QEvent::Type kRefreshEvent = QEvent::Type(QEvent::User + 4);
const QEvent::Type kScrollEvent = QEvent::Type(QEvent::User + 24);
} // namespace OxComponentsKeys
