#include "oxeasyposingpane.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "bonedynamicsfile.h"
#include "kinetrastatescript.h"
#include "movanaviewports.h"
#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxeasyposingtool.h"
#include "oxfiledialog.h"
#include "oxfloatslider.h"
#include "oxhelpmgr.h"
#include "oxintslider.h"
#include "oxkinetrakeys.h"
#include "oxmessagebox.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

namespace {

using MovanaViewports::active3DViewport;
using MovanaViewports::viewportMgr;

constexpr int RowHeight = 20;
constexpr int Margin = 5;
constexpr float MinimumStiffness = 0.001f;
constexpr float MaximumStiffness = 200.0f;

void redrawActiveViewport()
{
    if (Ox3DViewport* viewport = active3DViewport())
        viewport->update();
}

QWidget* makeRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    parent->layout()->addWidget(row);
    return row;
}

} // namespace

OxEasyPosingPane::OxEasyPosingPane(QWidget* parent, OxEasyPosingTool* tool) : QFrame(parent), m_tool(tool)
{
    setObjectName(QStringLiteral("MovanaOptions"));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_contents = new QWidget;
    m_scroll->setWidget(m_contents);
    QPalette palette = m_scroll->viewport()->palette();
    palette.setBrush(QPalette::Window, this->palette().brush(QPalette::Window));
    m_scroll->viewport()->setPalette(palette);

    QGroupBox* pinning = addGroup(QStringLiteral("Pinning Options"));
    const int spacing = style()->pixelMetric(QStyle::PM_CustomBase);
    pinning->layout()->setContentsMargins(spacing, spacing, spacing, spacing);
    pinning->layout()->setSpacing(spacing);
    QPushButton* toggle = addButton(pinning, "EPPTogglePin", tr("Toggle Pins"));
    connect(toggle, &QPushButton::clicked, this, &OxEasyPosingPane::togglePins);
    QPushButton* unpin = addButton(pinning, "EPPUnPinAll", tr("Un-Pin All"));
    connect(unpin, &QPushButton::clicked, this, &OxEasyPosingPane::unPinAll);
    m_pinPosition =
        addCombo(pinning, "EPPPinPosition", tr("Pin Position:"), {tr("Pin at Origin"), tr("Pin at End"), tr("Pin at Both")});
    connect(m_pinPosition, QOverload<int>::of(&QComboBox::activated), this, &OxEasyPosingPane::setPinPosition);

    QGroupBox* dragging = addGroup(QStringLiteral("Dragging Options"));
    m_dragPosition = addCombo(dragging, "EPPDragPosition", tr("Drag Position:"),
                              {tr("Drag at Center"), tr("Drag at Origin"), tr("Drag at End")});
    connect(m_dragPosition, QOverload<int>::of(&QComboBox::activated), this, &OxEasyPosingPane::setDragPosition);
    m_gizmo = addCombo(dragging, "EPPGizmoCombo", tr("Transform Gizmo:"), {tr("Off"), tr("On")});
    connect(m_gizmo, QOverload<int>::of(&QComboBox::activated), this, &OxEasyPosingPane::setGizmo);

    QGroupBox* drawing = addGroup(QStringLiteral("Drawing Options"));
    QWidget* speedRow = makeRow(drawing);
    speedRow->setObjectName(QStringLiteral("EPPSpeedBox"));
    auto* accurate = new QLabel(tr("Accurate"), speedRow);
    m_speed = new OxIntSlider(speedRow);
    m_speed->setMinMax(1, 100);
    m_speed->setClamped(true);
    m_speed->setTextVisible(false);
    m_speed->setValue(speedOption(tool ? tool->dragLoop().stepSize() : 0.15f));
    auto* fast = new QLabel(tr("Fast  "), speedRow);
    fast->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* speedLayout = static_cast<QHBoxLayout*>(speedRow->layout());
    speedLayout->addWidget(accurate, 2);
    speedLayout->addWidget(m_speed, 3);
    speedLayout->addWidget(fast, 2);
    m_fixedRows << speedRow;
    connect(m_speed, &OxIntSlider::valueChanged, this, &OxEasyPosingPane::setSpeed);

    m_stiffnessGroup = addGroup(QStringLiteral("Selected Bone Stiffness Properties"));
    QWidget* stiffnessRow = makeRow(m_stiffnessGroup);
    m_stiffness = new OxFloatSlider(stiffnessRow);
    m_stiffness->setObjectName(QStringLiteral("EPPStiffnessSlider"));
    m_stiffness->setMinMax(MinimumStiffness, MaximumStiffness);
    m_stiffness->setSensitivity(1.0f);
    m_stiffness->setTextEditable(true);
    m_stiffness->setClamped(true);
    stiffnessRow->layout()->addWidget(m_stiffness);
    m_fixedRows << stiffnessRow;
    connect(m_stiffness, &OxFloatSlider::valueChanged, this, &OxEasyPosingPane::setStiffness);
    QPushButton* resetBone = addButton(m_stiffnessGroup, "EPPResetStiffness", tr("Reset Bone Stiffness"));
    connect(resetBone, &QPushButton::clicked, this, &OxEasyPosingPane::resetBoneStiffness);
    QPushButton* resetFigure = addButton(m_stiffnessGroup, "EPPResetFigStiffness", tr("Reset Figure Stiffness"));
    connect(resetFigure, &QPushButton::clicked, this, &OxEasyPosingPane::resetFigrStiffness);
    QPushButton* load = addButton(m_stiffnessGroup, "EPPLoadStiffness", tr("Load Stiffness File"));
    connect(load, &QPushButton::clicked, this, &OxEasyPosingPane::selectStiffnessFile);
    m_fixedRows.removeOne(load);

    if (tool) {
        m_pinPosition->setCurrentIndex(tool->model().pinPosition());
        m_dragPosition->setCurrentIndex(tool->dragLoop().dragPosition());
        m_gizmo->setCurrentIndex(tool->getGizmo());
    }
    addHelp(toggle, tr("Toggle Pins"), tr("Pins the selected bones, or frees them when they are pinned."));
    addHelp(unpin, tr("Un-Pin All"), tr("Frees every pinned bone of the scene."));
    addHelp(m_pinPosition, tr("Pin Position"), tr("Where a pinned bone is held: at its origin, at its end, or at both."));
    addHelp(m_dragPosition, tr("Drag Position"), tr("Which point of the bone the mouse pulls."));
    addHelp(m_gizmo, tr("Transform Gizmo"), tr("Shows the move gizmo on the dragged bone."));
    addHelp(speedRow, tr("Speed"), tr("Smaller steps pose more accurately, larger ones follow the mouse faster."));
    addHelp(m_stiffness, tr("Stiffness"), tr("How strongly the selected bones resist being turned."));
    addHelp(resetBone, tr("Reset Bone Stiffness"), tr("Gives the selected bones their stiffness from the dynamics file."));
    addHelp(resetFigure, tr("Reset Figure Stiffness"),
            tr("Gives every bone of the selected figures its stiffness from the dynamics file."));
    addHelp(load, tr("Load Stiffness File"), tr("Reads the default stiffnesses from another dynamics file."));
    if (oxApp)
        connect(oxApp, &OxApp::saveStateScript, this, &OxEasyPosingPane::saveState);
}

int OxEasyPosingPane::speedOption(float stepSize)
{
    return int((stepSize - 0.01f) / 0.0025f);
}

QGroupBox* OxEasyPosingPane::addGroup(const QString& title)
{
    auto* group = new QGroupBox(title, m_contents);
    new QVBoxLayout(group);
    m_groups << group;
    return group;
}

QPushButton* OxEasyPosingPane::addButton(QGroupBox* group, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, group);
    button->setObjectName(QLatin1String(name));
    group->layout()->addWidget(button);
    m_fixedRows << button;
    return button;
}

QComboBox* OxEasyPosingPane::addCombo(QGroupBox* group, const char* name, const QString& label, const QStringList& items)
{
    QWidget* row = makeRow(group);
    row->layout()->addWidget(new QLabel(label, row));
    auto* combo = new QComboBox(row);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    row->layout()->addWidget(combo);
    m_fixedRows << row;
    return combo;
}

void OxEasyPosingPane::addHelp(QWidget* widget, const QString& title, const QString& text) const
{
    OxHelpMgr::setWidgetHelp(widget, title, text);
}

void OxEasyPosingPane::saveState(OxScript& script)
{
    KinetraStateScript::addBanner(script, QStringLiteral("Movana Tool State"));
    script.addLine(QStringLiteral("var o_movanaTool = MainWindow.getViewportMgr().findTool( \"OxEasyPosingTool\" );"), 0);
    script.addLine(QStringLiteral("var o_movanaPane;"), 0);
    script.addLine(QStringLiteral("if( o_movanaTool != undefined )"), 0);
    script.addLine(QStringLiteral("\to_movanaPane = o_movanaTool.getPane();"), 0);
    script.addLine(QStringLiteral("if( o_movanaPane != undefined ) {"), 0);
    if (m_tool) {
        script.addLine(QStringLiteral("\to_movanaPane.setAutoManipMode( %1 );")
                           .arg(KinetraStateScript::boolText(m_tool->autoManipulation())),
                       0);
        script.addLine(QStringLiteral("\to_movanaPane.setDragPosition( %1 );").arg(m_tool->dragLoop().dragPosition()), 0);
        script.addLine(QStringLiteral("\to_movanaPane.setPinPosition( %1 );").arg(m_tool->model().pinPosition()), 0);
        script.addLine(QStringLiteral("\to_movanaPane.setGizmo( %1 );").arg(m_tool->getGizmo()), 0);
        script.addLine(QStringLiteral("\to_movanaPane.setSpeedOption( %1 );").arg(speedOption(m_tool->dragLoop().stepSize())), 0);
        script.addLine(QStringLiteral("\to_movanaPane.update();"), 0);
    }
    script.addLine(QStringLiteral("}\n"), 0);
}

void OxEasyPosingPane::setDragPosition(int position)
{
    if (!m_tool || m_tool->dragLoop().dragPosition() == position)
        return;
    m_tool->dragLoop().setDragPosition(position);
    redrawActiveViewport();
}

void OxEasyPosingPane::setPinPosition(int position)
{
    if (!m_tool || m_tool->model().pinPosition() == position)
        return;
    m_tool->model().setPinPosition(position);
    redrawActiveViewport();
}

void OxEasyPosingPane::setAutoManipMode(bool on)
{
    if (m_tool)
        m_tool->setAutoManipulation(on);
}

void OxEasyPosingPane::setGizmo(int gizmo)
{
    if (m_tool)
        m_tool->setGizmo(gizmo);
}

void OxEasyPosingPane::setSpeedOption(int option)
{
    // The slider tells only of the user's changes.
    m_speed->setValue(option);
    setSpeed(m_speed->getValue());
}

void OxEasyPosingPane::setHoldDrag(bool hold)
{
    if (m_tool)
        m_tool->model().setHoldDrag(hold);
}

void OxEasyPosingPane::setDragMode(int gizmo)
{
    setGizmo(gizmo);
}

void OxEasyPosingPane::setSpeedOptions(int solver)
{
    if (m_tool)
        m_tool->dragLoop().setSolver(solver);
}

void OxEasyPosingPane::togglePins()
{
    if (m_tool)
        m_tool->toggleSelectedPins(active3DViewport());
}

void OxEasyPosingPane::unPinAll()
{
    if (m_tool)
        m_tool->clearAllPins(active3DViewport());
}

void OxEasyPosingPane::setNumSteps(int steps)
{
    if (m_tool)
        m_tool->dragLoop().setNumberOfSteps(steps);
}

void OxEasyPosingPane::setStepSize(float size)
{
    if (m_tool)
        m_tool->dragLoop().setStepSize(size);
}

void OxEasyPosingPane::setSpeed(int speed)
{
    if (!m_tool)
        return;
    m_tool->dragLoop().setNumberOfSteps(5);
    m_tool->dragLoop().setStepSize(float(speed) * 0.0025f + 0.01f);
}

void OxEasyPosingPane::setSpongy(int value)
{
    if (m_tool)
        m_tool->model().setSponginess(float(value) / 100000.0f);
}

void OxEasyPosingPane::setSpringy(int value)
{
    if (m_tool)
        m_tool->model().setSpringiness(float(value) / 1000.0f);
}

void OxEasyPosingPane::setStiffness(float stiffness)
{
    if (m_tool)
        m_tool->applyStiffness(qBound(m_stiffness->getMin(), stiffness, m_stiffness->getMax()));
}

void OxEasyPosingPane::setMass(float mass)
{
    if (m_tool)
        m_tool->applyMass(mass);
}

void OxEasyPosingPane::resetBoneStiffness()
{
    if (!m_tool)
        return;
    m_tool->resetSelectedStiffness();
    refresh();
}

void OxEasyPosingPane::resetFigrStiffness()
{
    if (!m_tool)
        return;
    m_tool->resetFigureStiffness();
    refresh();
}

void OxEasyPosingPane::selectStiffnessFile()
{
    QWidget* parent = oxApp ? oxApp->getDialogParent() : nullptr;
    const QString folder = BoneDynamicsFile::dataFolder();
    const QString chosen = OxFileDialog::getOpenFileName(parent, QStringLiteral("Choose an existing data file."), folder,
                                                         QStringLiteral("Data File(*.kyx)"));
    if (chosen.isEmpty())
        return;
    // Another extension stands for the data file of the same name.
    QString file = chosen;
    const QFileInfo info(chosen);
    if (info.suffix() != QLatin1String("kyx"))
        file = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".kyx");
    if (!QFileInfo::exists(file)) {
        OxMessageBox::warning(parent, tr("File doesn't exist"), tr("The file you selected does not exist. Choose another file."),
                              QMessageBox::Ok);
        return;
    }
    BoneDynamicsFile::createInstance()->useDynamicsFile(file, false);
    if (!m_tool)
        return;
    m_tool->resetFigureStiffness();
    refresh();
}

void OxEasyPosingPane::paintEvent(QPaintEvent*)
{
    refresh();
}

void OxEasyPosingPane::refresh()
{
    if (!m_tool)
        return;
    m_pinPosition->setCurrentIndex(m_tool->model().pinPosition());
    m_dragPosition->setCurrentIndex(m_tool->dragLoop().dragPosition());
    m_gizmo->setCurrentIndex(m_tool->getGizmo());
    if (!qobject_cast<OxBone*>(oxScene ? oxScene->getPrimarySelection() : nullptr)) {
        m_stiffnessGroup->hide();
        return;
    }
    m_stiffnessGroup->show();
    const float stiffness = m_tool->selectionStiffness();
    if (stiffness == -1.0f)
        return;
    const QSignalBlocker quiet(m_stiffness);
    if (stiffness == 0.0f) {
        m_stiffness->setIndeterminate(true);
    } else {
        m_stiffness->setIndeterminate(false);
        m_stiffness->setValue(stiffness);
    }
}

void OxEasyPosingPane::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    for (QWidget* row : qAsConst(m_fixedRows))
        row->setFixedHeight(RowHeight);
    const int width = this->width();
    int y = Margin;
    for (QGroupBox* group : qAsConst(m_groups)) {
        const int height = qMax(group->childrenRect().height() + 30, group->sizeHint().height());
        group->setGeometry(Margin, y, width - 20, height);
        y += height + Margin;
    }
    m_scroll->setGeometry(0, 0, width, this->height());
    m_contents->resize(width - 20, y - Margin);
    m_scroll->ensureVisible(0, 0);
}
