/*
 * Writes the slider's value to a pose dot's image scale while it moves and repaints the layer's
 * view. The scale found at construction is kept for reject to restore, while accept writes the
 * slider's value once more. The pose and layer are guarded pointers, tested before use because
 * either may be deleted while the dialog is open.
 */
#include "oxfloatvaluedlg.h"

#include "oxfloatslider.h"
#include "oxstrinderlayer.h"
#include "oxstrinderlayerview.h"
#include "oxstrinderpose.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

OxFloatValueDlg::OxFloatValueDlg(OxStrinderPose* pose, OxStrinderLayer* layer, QWidget* parent, const QString& name)
    : OxBasicDialog(parent, name), m_pose(pose), m_layer(layer), m_openingScale(pose ? pose->getImageScale() : 1.0)
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QWidget(content);
    auto* grid = new QGridLayout(row);
    grid->setSpacing(5);
    grid->addWidget(new QLabel(tr("Scale:"), row), 0, 0);
    m_slider = new OxFloatSlider(row);
    m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_slider->setTextEditable(true);
    // A clamped slider would cut scales above 100% (and typed negative ones)
    // down to its range: OK would change a scale nobody touched.
    m_slider->setClamped(false);
    // Set before valueChanged is connected, so filling the dialog does not write to the pose.
    m_slider->setValue(float(m_openingScale));
    m_slider->setDisplayAsPercent(true);
    grid->addWidget(m_slider, 0, 1);
    column->addWidget(row);
    addWidget(content);
    connect(m_slider, &OxFloatSlider::valueChanged, this, &OxFloatValueDlg::refreshLayer);
    setWindowTitle(tr("Set Image Scale"));
    setMinimumWidth(350);
}

// Callers must have checked m_pose; a missing layer or view just means no repaint.
void OxFloatValueDlg::setScale(double scale)
{
    m_pose->setImageScale(scale);
    if (m_layer && m_layer->getView())
        m_layer->getView()->update();
}

void OxFloatValueDlg::refreshLayer(float val)
{
    // Live changes need a layer and a picture; accept needs just the pose, so the chosen scale is
    // stored even without them.
    if (m_pose && m_layer && !m_pose->getImage().isNull())
        setScale(std::fabs(double(val)));
}

void OxFloatValueDlg::accept()
{
    // A typed -50% is stored as 0.5.
    if (m_pose)
        setScale(std::fabs(double(m_slider->getValue())));
    OxBasicDialog::accept();
}

void OxFloatValueDlg::reject()
{
    if (m_pose)
        setScale(m_openingScale);
    OxBasicDialog::reject();
}
