/*
 * Fills in the pane hooks of the toggle base: which signal to follow, which state to show and what
 * to flip.
 */
#include "oxmouseoverslideraction.h"

#include "oxpropertiespane.h"

OxMouseOverSliderAction::OxMouseOverSliderAction()
    : OxPaneToggleAction(tr("Mouse-Over Slider"), tr("Hide the sliders until the mouse is over them."))
{
}

void OxMouseOverSliderAction::connectPane(OxPropertiesPane* pane)
{
    // A repeated init() would otherwise connect the same pane twice.
    connect(pane, &OxPropertiesPane::mouseOverSliderChanged, this, &QAction::setChecked, Qt::UniqueConnection);
}

bool OxMouseOverSliderAction::paneState(const OxPropertiesPane* pane) const
{
    return pane->isSliderMouseOver();
}

void OxMouseOverSliderAction::togglePane(OxPropertiesPane* pane)
{
    pane->toggleMouseOverSlider();
}
