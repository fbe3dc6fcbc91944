/*
 * Turns one gravity slider and the scene's wind nodes into force values written straight into the
 * cloth items' parameter sets. Gravity is pushed to all cloth in the scene when the slider moves
 * and is stored as an application setting, which the constructor reads back. Wind has no control
 * here beyond a button that adds a node: applyWind sums the wind nodes present at the time of the
 * call, so it has to run again after one is added, turned or given another velocity.
 */
#include "optphysicstab.h"

#include "csimparams.h"
#include "optclothnodedata.h"
#include "optclothpane.h"
#include "optclothsettings.h"
#include "optclothwidgets.h"
#include "optwindnode.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxfloatslider.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxscene.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using namespace OptClothWidgets;

namespace {

constexpr float kDefaultGravity = 1.0f;

QVBoxLayout* addColumnGroup(QVBoxLayout* layout, const QString& title, const char* name)
{
    return static_cast<QVBoxLayout*>(addGroup(layout, title, name)->layout());
}

void writeWind(CSimParams& params, const OxVec3& direction, float speed)
{
    params.WindDirection[0] = direction.x;
    params.WindDirection[1] = direction.y;
    params.WindDirection[2] = direction.z;
    params.WindSpeed = speed;
}

} // namespace

// Builds both groups and loads the stored gravity before connecting the slider, so gravityChanged
// is called by hand to bring the garments already in the scene to that value.
OptPhysicsTab::OptPhysicsTab(OptClothPane* pane) : QScrollArea(pane), m_pane(pane)
{
    setObjectName(QStringLiteral("clothPanePhysicsTab"));
    QVBoxLayout* layout = makeScrollContents(this, "OptPhysicsTabScrollContents");

    QVBoxLayout* gravity = addColumnGroup(layout, tr("Gravity"), "OptPhysicsTabGravityGroup");
    m_gravity = addFloatSlider(gravity, tr("X times Earth gravity"), "OptPhysicsTabGravitySlider", -10, 10, 0.1f);
    auto* restore = named(new QPushButton(tr("Restore Default")), "OptPhysicsTabGravityRestoreDeafultsButton");
    gravity->addWidget(restore);

    QVBoxLayout* wind = addColumnGroup(layout, tr("Cloth Wind"), "OptPhysicsTabWindGroup");
    auto* addWind = named(new QPushButton(tr("Add Wind Direction")), "OptPhysicsTabAddWindNodeBtn");
    wind->addWidget(addWind);
    // The empty widget takes the spare height, which keeps the groups at the top.
    layout->addWidget(new QWidget, 100);

    m_gravity->setValue(OxAppSettings(OptClothSettings::Group).getFloatValue(OptClothSettings::GravityKey, kDefaultGravity));
    gravityChanged();

    registerHelp(m_gravity, tr("Gravity"), tr("The gravity of every cloth item, in multiples of Earth gravity."));
    registerHelp(restore, tr("Restore Default"), tr("Sets gravity back to Earth gravity."));
    registerHelp(addWind, tr("Add Wind Direction"),
                 tr("Adds a wind node; its orientation is the wind's direction, its Velocity the wind's strength."));

    connect(m_gravity, &OxFloatSlider::valueChanged, this, &OptPhysicsTab::gravityChanged);
    connect(restore, &QPushButton::clicked, this, &OptPhysicsTab::setGlobalDefaults);
    connect(addWind, &QPushButton::clicked, this, &OptPhysicsTab::addWindNode);
}

// A slider value of 0.5 gives 0.5 * -981 = -490.5, and a negative value gives a positive Gravity,
// which pulls upwards. The setting keeps the slider's multiple, not the engine value.
void OptPhysicsTab::gravityChanged()
{
    const float gravity = m_gravity->getValue();
    QList<OxNode*> items;
    m_pane->getAffectedNodes(items, OptClothPane::AllClothInScene);
    for (const OxNode* item : qAsConst(items))
        if (CSimParams* params = OptClothPane::getNodeGarmentParams(item))
            params->Gravity = gravity * kEarthGravity;
    OxAppSettings(OptClothSettings::Group).setFloatValue(OptClothSettings::GravityKey, gravity);
}

void OptPhysicsTab::setGlobalDefaults()
{
    // The slot is called as well, so the default reaches the garments and the setting even if the
    // slider already stood there.
    m_gravity->setValue(kDefaultGravity);
    gravityChanged();
}

void OptPhysicsTab::addWindNode()
{
    if (!oxScene)
        return;
    auto* wind = new OptWindNode;
    oxScene->addNode(wind);
    OxMessageBox::information(
        oxApp ? oxApp->getInterface() : nullptr, tr("Added Wind Direction"),
        tr("Wind direction \"%1\" added.\nWind settings can be changed through Parameters Tab.").arg(wind->getLabel()));
}

// The match is by class name and takes in subclasses; applyWind relies on this filter for its
// static_cast.
void OptPhysicsTab::collectWindNodes(QList<OxNode*>& nodes)
{
    if (oxScene)
        for (OxNode* node : oxScene->getNodeList())
            if (node->inherits("OptWindNode"))
                nodes.append(node);
}

void OptPhysicsTab::applyWind(OxNode* item)
{
    QList<OxNode*> windNodes;
    collectWindNodes(windNodes);
    OxVec3 sum(0, 0, 0);
    for (const OxNode* node : qAsConst(windNodes)) {
        const auto* wind = static_cast<const OptWindNode*>(node);
        // The sign of the velocity is dropped, so -3 blows the same way as 3. Opposing nodes
        // weaken each other.
        sum += wind->getWindDirection() * std::abs(wind->getVelocity());
    }
    OxVec3 direction = sum;
    // normalize leaves the unit direction and returns the former length: winds of 3 along x and 4
    // along y sum to (3, 4, 0), giving speed 5 and direction (0.6, 0.8, 0).
    const float speed = direction.normalize();
    QList<OxNode*> items;
    if (item)
        items.append(item);
    else
        m_pane->getAffectedNodes(items, OptClothPane::AllClothInScene);
    for (const OxNode* node : qAsConst(items))
        if (CSimParams* params = OptClothPane::getNodeGarmentParams(node))
            writeWind(*params, direction, speed);
}
