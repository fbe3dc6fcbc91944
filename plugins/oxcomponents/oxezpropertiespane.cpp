/*
 * Wraps the shape widget in a pane and takes the minimum size from its layout.
 */
#include "oxezpropertiespane.h"

#include "oxezpropertieswgt.h"

#include <QVBoxLayout>

OxEzPropertiesPane::OxEzPropertiesPane() : OxPane(tr("Shape"))
{
    body = new OxEzPropertiesWgt(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body, 0);
    setMinimumSize(minimumSizeHint());
}
