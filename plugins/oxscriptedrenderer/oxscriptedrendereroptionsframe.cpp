#include "oxscriptedrendereroptionsframe.h"

#include "oxapp.h"
#include "oxelement.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxpropertypanelist.h"
#include "oxscriptedrenderer.h"

#include <QVBoxLayout>

struct OxScriptedRendererOptionsFrame::Private {
    OxScriptedRenderer* renderer = nullptr;
    OxPropertyPaneList* list = nullptr;
};

OxScriptedRendererOptionsFrame::OxScriptedRendererOptionsFrame(OxScriptedRenderer* renderer)
    : OxOptionsFrame(QStringLiteral("ScriptedRendererOptionsFrame"), nullptr, QString()), d(new Private)
{
    d->renderer = renderer;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d->list = new OxPropertyPaneList(this, QString());
    d->list->setFavoritesMode(false);
    d->list->setShowAllMode(true);
    d->list->setMouseOverSliders(false);
    fill();
    layout->addWidget(d->list, 1);
    connect(renderer->getPropertyHolder(), &OxElement::propertyTreeChanged, this, &OxScriptedRendererOptionsFrame::refresh);
}

OxScriptedRendererOptionsFrame::~OxScriptedRendererOptionsFrame() = default;

void OxScriptedRendererOptionsFrame::fill()
{
    d->list->addPropertyGroups(d->renderer->getPropertyHolder()->getPropertyGroups(), false);
    d->list->finishUpdate();
}

void OxScriptedRendererOptionsFrame::refresh()
{
    if (oxApp && oxApp->isClosing())
        return;
    d->list->resetList();
    fill();
    updateGeometry();
}

void OxScriptedRendererOptionsFrame::applyChanges() {}

void OxScriptedRendererOptionsFrame::resetOptions()
{
    for (OxProperty* property : d->renderer->getPropertyHolder()->propertyList()) {
        if (auto* floatProperty = qobject_cast<OxFloatProperty*>(property))
            floatProperty->setValue(floatProperty->getDefaultValue());
        else if (auto* intProperty = qobject_cast<OxIntProperty*>(property))
            intProperty->setValue(intProperty->getDefaultValue());
    }
}
