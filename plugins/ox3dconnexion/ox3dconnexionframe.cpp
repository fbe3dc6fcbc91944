/*
 * Builds the page on which the user sees the controller's connection and picks what its motion
 * drives. A click on a radio button goes through its slot to setDeviceMode and straight into the
 * device, and refresh carries state the other way, from the device into the label and buttons. The
 * page keeps no copy of the mode, so what it shows is as recent as the last refresh.
 */
#include "ox3dconnexionframe.h"

#include "ox3ddevice.h"
#include "oxapp.h"
#include "oxhelpmgr.h"
#include "oxq3buttongroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

struct Ox3DConnexionFrame::Private {
    // Borrowed, not owned: the page never deletes it, so it must outlive the page or be null.
    Ox3DDevice* device = nullptr;
    QLabel* state = nullptr;
    QRadioButton* orbit = nullptr;
    QRadioButton* rotate = nullptr;
    QRadioButton* transform = nullptr;
};

namespace ox3dconnexionframe {

QRadioButton* modeButton(OxQ3ButtonGroup* group, const QString& text, const QString& name, const QString& help)
{
    auto* button = new QRadioButton(text, group);
    button->setObjectName(name);
    group->addButton(button);
    // The button works without the application object or its help manager; it just gets no help
    // text.
    if (oxApp && oxApp->getHelpMgr())
        oxApp->getHelpMgr()->setOnlineHelp(button, text, help);
    return button;
}

} // namespace ox3dconnexionframe

using namespace ox3dconnexionframe;

Ox3DConnexionFrame::Ox3DConnexionFrame(Ox3DDevice* device)
    : OxDeviceFrame(QStringLiteral("3D Connexion"), nullptr, QString()), d(std::make_unique<Private>())
{
    d->device = device;
    auto* layout = new QVBoxLayout(this);
    // One style metric serves as both margin and spacing, so the page follows the active style.
    const int metric = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 0), nullptr, this);
    layout->setContentsMargins(metric, metric, metric, metric);
    layout->setSpacing(metric);
    layout->addLayout(new QHBoxLayout);
    d->state = new QLabel(this);
    d->state->setObjectName(QStringLiteral("Ox3DMouseDeviceName"));
    layout->addWidget(d->state);
    auto* group = new OxQ3ButtonGroup(QStringLiteral("Mode"), Qt::Vertical, this);
    d->orbit = modeButton(group, QStringLiteral("Orbit Camera"), QStringLiteral("3DMOrbitCameraRBtn"),
                          QStringLiteral("The controller turns the view's camera around its focal point."));
    d->rotate = modeButton(group, QStringLiteral("Rotate Camera"), QStringLiteral("3DMRotateCameraRBtn"),
                           QStringLiteral("The controller turns the view's camera about its own position."));
    d->transform = modeButton(group, QStringLiteral("Transform Scene Item"), QStringLiteral("3DMTransformRBtn"),
                              QStringLiteral("The controller moves and turns the selected item in the view's frame."));
    // Uses clicked rather than toggled because setChecked does not emit it: refresh can set the
    // buttons without writing the mode back to the device.
    connect(d->orbit, &QRadioButton::clicked, this, &Ox3DConnexionFrame::setModeOrbit);
    connect(d->rotate, &QRadioButton::clicked, this, &Ox3DConnexionFrame::setModeRotate);
    connect(d->transform, &QRadioButton::clicked, this, &Ox3DConnexionFrame::setModeTransform);
    layout->addWidget(group);
    layout->addStretch(100);
    // Must come last, as it uses the label and all three buttons.
    refresh();
}

Ox3DConnexionFrame::~Ox3DConnexionFrame() = default;

void Ox3DConnexionFrame::setModeOrbit()
{
    setDeviceMode(Ox3DDevice::OrbitCamera);
}

void Ox3DConnexionFrame::setModeRotate()
{
    setDeviceMode(Ox3DDevice::RotateCamera);
}

void Ox3DConnexionFrame::setModeTransform()
{
    setDeviceMode(Ox3DDevice::TransformSceneItem);
}

void Ox3DConnexionFrame::setDeviceMode(int mode)
{
    if (d->device)
        d->device->setMode(mode);
}

void Ox3DConnexionFrame::refresh()
{
    // Also guards the next statement: the device's name is asked for just when the pointer is set
    // and the device is connected.
    const bool connected = d->device && d->device->isConnected();
    d->state->setText(connected ? d->device->getDeviceName() + QStringLiteral(" connected")
                                : QStringLiteral("No device connected"));
    // -1 equals none of the modes, so without a device no button gets checked.
    const int mode = d->device ? d->device->getMode() : -1;
    const std::pair<QRadioButton*, int> buttons[] = {{d->orbit, Ox3DDevice::OrbitCamera},
                                                     {d->rotate, Ox3DDevice::RotateCamera},
                                                     {d->transform, Ox3DDevice::TransformSceneItem}};
    for (const auto& [button, buttonMode] : buttons) {
        // A device that is present but not connected still shows its mode, on buttons that cannot
        // be clicked.
        button->setEnabled(connected);
        button->setChecked(buttonMode == mode);
    }
}
