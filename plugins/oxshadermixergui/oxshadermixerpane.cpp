/*
 * Creates the pane's main widget and keeps the brick-user kinds for as long as the pane lives.
 */
#include "oxshadermixerpane.h"

#include "ioxbrickuser.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxshadermixerutility.h"

#include <QVBoxLayout>

// Owns one reference to each kind and gives them back from the last to the first.
struct OxShaderMixerPane::Private {
    OxShaderMixerPaneMainWgt* mainWidget = nullptr;
    QList<IOxBrickUser*> brickUserKinds;

    ~Private()
    {
        while (!brickUserKinds.isEmpty())
            brickUserKinds.takeLast()->release();
    }
};

OxShaderMixerPane::OxShaderMixerPane() : OxPane(tr("Shader Mixer[BETA]")), d(new Private)
{
    // Fetched before the main widget is made, because that widget's constructor already asks this
    // pane for the kinds. While it runs, getMainWidget still returns null.
    d->brickUserKinds = OxShaderMixerUtility::getBrickUserList();
    auto* layout = new QVBoxLayout;
    d->mainWidget = new OxShaderMixerPaneMainWgt(this);
    layout->addWidget(d->mainWidget);
    setLayout(layout);
    setMinimumSize(165, 165);
}

// The kinds go before the pane's widgets do.
OxShaderMixerPane::~OxShaderMixerPane() = default;

OxShaderMixerPaneMainWgt* OxShaderMixerPane::getMainWidget() const
{
    return d->mainWidget;
}

// The list is a copy, but the kinds in it stay the pane's: callers must not release them.
QList<IOxBrickUser*> OxShaderMixerPane::getBrickUserKinds() const
{
    return d->brickUserKinds;
}

void OxShaderMixerPane::saveSettings(OxAppSettings&)
{
    d->mainWidget->saveDividerState();
}
