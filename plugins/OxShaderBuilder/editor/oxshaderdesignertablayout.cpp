/*
 * Embeds a designer in a page through a container widget, folding the preview at its divider
 * before the toggle options are switched off, then labels the tabs.
 */
#include "oxshaderdesignertablayout.h"

#include "oxdynamicdivider.h"
#include "oxshaderdesignerui.h"
#include "tcontrol.h"

OxShaderDesignerTabLayout::OxShaderDesignerTabLayout(QWidget* page) : QHBoxLayout(page)
{
    auto* container = new TControl(page);
    ui = std::make_unique<OxShaderDesignerUI>(container);
    OxDynamicDivider* divider = ui->getPreviewDivider();
    divider->toggleWidget();
    divider->setToggleOptions(false, false);
    addWidget(container);
    ui->setTabTitles();
}

OxShaderDesignerTabLayout::~OxShaderDesignerTabLayout() = default;
