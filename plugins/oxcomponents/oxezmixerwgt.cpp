/*
 * Builds a page from its mixer, the driver handle first and then a thumbnail widget for each
 * control. addProperty() extends both, filling in the new control before its widget is made. That
 * order matters because the widget takes its size, mask and place from the control once, on
 * construction.
 */
#include "oxezmixerwgt.h"

#include "oxezmixer.h"
#include "oxezmixercontrol.h"
#include "oxezmixercontrolwgt.h"
#include "oxezmixerdriverwgt.h"

#include <QImage>
#include <QStyle>

namespace {

// Default centres of new controls, repeating every eight.
const QPoint kMixerControlPlaces[8] = {{105, 42}, {168, 127}, {105, 212}, {42, 127}, {149, 66}, {149, 187}, {60, 187}, {60, 66}};

} // namespace

OxEzMixerWgt::OxEzMixerWgt(QWidget* parent, OxEzMixer* mixer) : QFrame(parent), m_mixer(mixer)
{
    setObjectName(QStringLiteral("ShapeMixerPage"));
    setContentsMargins(0, 0, style()->pixelMetric(QStyle::PM_CustomBase, nullptr, this), 0);
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setLineWidth(1);
    m_driverWgt = new OxEzMixerDriverWgt(this, mixer->getDriver());
    for (int i = 0; i < mixer->getNumControls(); ++i)
        createControlWgt(i);
}

OxEzMixerControlWgt* OxEzMixerWgt::createControlWgt(int index)
{
    auto* wgt = new OxEzMixerControlWgt(this, m_mixer->getControl(index));
    wgt->show();
    return wgt;
}

OxEzMixerControlWgt* OxEzMixerWgt::addProperty(OxFloatProperty* property, const QImage& image)
{
    auto* control = new OxEzMixerControl;
    m_mixer->addControl(control);
    const int w = image.width();
    const int h = image.height();
    // A 200 x 100 image is cut from x = 50 to 100 x 100 before scaling. One taller than wide is
    // padded at the sides instead.
    control->setImage(
        image.copy(w / 2 - h / 2, 0, h, h).scaled(85, 85, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    control->setProperty(property);
    // Takes the new control to be the mixer's last; the ninth, index 8, shares the first place
    // (105, 42).
    const int index = m_mixer->getNumControls() - 1;
    const QPoint place = kMixerControlPlaces[index % 8];
    control->setPosition(place.x(), place.y());
    return createControlWgt(index);
}
