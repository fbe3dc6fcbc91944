/*
 * Lets the user pick a primitive type, shows the options of that type and turns them into a scene
 * node. The constructor makes one pane per type, and updateType shows the chosen one and refits
 * the window. On OK, accept runs apply, which has buildPrimitiveNode create a shape and let the
 * pane fill its mesh; m_refused carries the outcome back, because apply returns nothing. The enum
 * value doubles as combo index, table row and pane index, so those orders must agree.
 */
#include "oxprimitivedlg.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxconepane.h"
#include "oxcubepane.h"
#include "oxcylinderpane.h"
#include "oxdefaultmaterial.h"
#include "oxhelpmgr.h"
#include "oxmainwindow.h"
#include "oxmap.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxplanepane.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxspherepane.h"
#include "oxstyle.h"
#include "oxtoruspane.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <memory>

namespace {

// Both the settings key of the last type created and the object name of the combo box.
const char kTypeKey[] = "PrimitiveType";

struct TypeEntry {
    const char* text;
    const char* paneName;
    const char* help;
};

// Rows are looked up by enum value and must follow the order of Type. The macro only marks the
// texts for translation; the dialog passes them through tr() when it uses them.
const TypeEntry kTypes[OxPrimitiveDlg::TypeCount] = {
    {QT_TRANSLATE_NOOP("OxPrimitiveDlg", "Cube"), "PrimitiveCube",
     QT_TRANSLATE_NOOP("OxPrimitiveDlg", "The size of the cube's edges and how many divisions each side has.")},
    {QT_TRANSLATE_NOOP("OxPrimitiveDlg", "Cylinder"), "PrimitiveCylinder",
     QT_TRANSLATE_NOOP("OxPrimitiveDlg",
                       "The height and diameter of the cylinder, the segments along its height and the sides around it.")},
    {QT_TRANSLATE_NOOP("OxPrimitiveDlg", "Cone"), "PrimitiveCone",
     QT_TRANSLATE_NOOP("OxPrimitiveDlg",
                       "The height and base diameter of the cone, the segments along its height and the sides around it.")},
    {QT_TRANSLATE_NOOP("OxPrimitiveDlg", "Sphere"), "PrimitiveSphere",
     QT_TRANSLATE_NOOP("OxPrimitiveDlg", "The diameter of the sphere, the segments from pole to pole and the sides around it.")},
    {QT_TRANSLATE_NOOP("OxPrimitiveDlg", "Torus"), "PrimitiveTorus",
     QT_TRANSLATE_NOOP("OxPrimitiveDlg", "The diameter of the torus's hole and of its tube, the segments around the ring "
                                         "and the sides around the tube.")},
    {QT_TRANSLATE_NOOP("OxPrimitiveDlg", "Plane"), "PrimitivePlane",
     QT_TRANSLATE_NOOP("OxPrimitiveDlg", "The size of the square plane and how many divisions it has along each edge.")},
};

// Plane shares the default branch, so a type added to the enum without its own case would get a
// plane pane.
OxPrimitivePane* makePane(int type, QWidget* parent)
{
    switch (type) {
    case OxPrimitiveDlg::Cube:
        return new OxCubePane(parent);
    case OxPrimitiveDlg::Cylinder:
        return new OxCylinderPane(parent);
    case OxPrimitiveDlg::Cone:
        return new OxConePane(parent);
    case OxPrimitiveDlg::Sphere:
        return new OxSpherePane(parent);
    case OxPrimitiveDlg::Torus:
        return new OxTorusPane(parent);
    default:
        return new OxPlanePane(parent);
    }
}

// Shows the 3-D view in the first viewport, where the new shape appears.
void showFirst3DView()
{
    OxMainWindow* window = oxApp ? oxApp->getInterface() : nullptr;
    OxViewportMgr* viewports = window ? window->getViewportMgr() : nullptr;
    if (OxViewport* viewport = viewports ? viewports->getViewport(0) : nullptr)
        viewport->setView(nullptr);
}

// Takes the first free number from 2 upwards, filling gaps: with "Cube" and "Cube 3" in the scene,
// the next one is "Cube 2".
QString freeNodeName(const QString& label)
{
    QString name = label;
    for (int number = 2; oxScene->findNode(name); ++number)
        name = QStringLiteral("%1 %2").arg(label).arg(number);
    return name;
}

} // namespace

OxPrimitiveDlg::OxPrimitiveDlg(QWidget* parent) : OxBasicDialog(parent, QStringLiteral("Primitives")), m_type(new QComboBox)
{
    setWindowTitle(tr("Create New Primitive"));
    auto* typeGroup = new QGroupBox(tr("Type :"), this);
    auto* typeLayout = new QVBoxLayout(typeGroup);
    typeLayout->addWidget(m_type);
    m_type->setObjectName(QLatin1String(kTypeKey));
    for (int type = 0; type < TypeCount; ++type)
        m_type->addItem(OxStyle::icon(QStyle::SP_CustomBase + 0x56 + type), tr(kTypes[type].text));
    addWidget(typeGroup, 0);
    // The activated signal reports only choices made by the user, not setCurrentIndex, which is
    // why the constructor calls updateType itself at the end.
    connect(m_type, QOverload<int>::of(&QComboBox::activated), this, &OxPrimitiveDlg::updateType);
    // All panes exist from the start, so values typed for one type survive a switch to another and
    // back.
    for (int type = 0; type < TypeCount; ++type) {
        m_panes[size_t(type)] = makePane(type, this);
        m_panes[size_t(type)]->setObjectName(QLatin1String(kTypes[type].paneName));
        m_panes[size_t(type)]->setVisible(type == Cube);
        addWidget(m_panes[size_t(type)], 0);
        OxHelpMgr::setWidgetHelp(m_panes[size_t(type)], tr("%1 Options").arg(tr(kTypes[type].text)), tr(kTypes[type].help));
    }
    OxHelpMgr::setWidgetHelp(m_type, tr("Primitive Type"), tr("The kind of shape to create. Its options are shown below."));
    const int type = OxAppSettings(QString()).getIntValue(QLatin1String(kTypeKey), Cube);
    m_type->setCurrentIndex(type);
    updateType(type);
}

OxPrimitivePane* OxPrimitiveDlg::getPane(int index) const
{
    // The range test comes before the cast to size_t, which would turn -1, the index of a combo
    // box without a selection, into a huge number.
    return index >= 0 && index < TypeCount ? m_panes[size_t(index)] : nullptr;
}

void OxPrimitiveDlg::fixSize()
{
    adjustSize();
    // A fixed size stops the user from resizing the dialog, so it has to be set again after each
    // change of pane. Expanding from 0 by 0 replaces the negative parts of an invalid hint.
    setFixedSize(QSize(0, 0).expandedTo(minimumSizeHint()));
}

void OxPrimitiveDlg::updateType(int index)
{
    // Everything is hidden first so that at most one pane is visible when the size is computed.
    for (OxPrimitivePane* pane : m_panes)
        pane->hide();
    if (OxPrimitivePane* pane = getPane(index))
        pane->show();
    fixSize();
}

void OxPrimitiveDlg::accept()
{
    // Cleared on each attempt, since apply sets the flag only when the current index has a pane
    // and an earlier refusal must not linger.
    m_refused = false;
    apply();
    if (!m_refused)
        QDialog::accept();
}

void OxPrimitiveDlg::apply()
{
    const int index = m_type->currentIndex();
    if (OxPrimitivePane* pane = getPane(index))
        m_refused = !buildPrimitiveNode(pane, tr(kTypes[index].text));
    // The type is remembered only after a successful build.
    if (!m_refused)
        OxAppSettings(QString()).setIntValue(QLatin1String(kTypeKey), index);
}

bool OxPrimitiveDlg::buildPrimitiveNode(OxPrimitivePane* pane, const QString& label)
{
    // The shape holds the mesh and the material; nothing reaches the scene
    // until the pane has accepted its options.
    auto shape = std::make_unique<OxPolyShape>();
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    mesh->setUVList(uvs);
    shape->setPolyMesh(mesh);
    auto* material = new OxDefaultMaterial(QStringLiteral("Default"));
    // The material has to be in the shape before findMaterialIndex can look it up below.
    shape->addMaterial(material);
    showFirst3DView();
    if (oxApp)
        oxApp->setBusyCursor();
    mesh->beginEdit(true);
    // Made active before the pane adds faces, so that it is the current material while they are
    // built.
    mesh->activateMaterial(shape->findMaterialIndex(material));
    const QString objectName = pane->buildGeometry(mesh, uvs);
    // Runs after a refusal too, so each beginEdit is matched and the busy cursor is cleared on
    // both paths.
    mesh->finishEdit();
    if (oxApp)
        oxApp->clearBusyCursor();
    // An empty name is how the pane signals refusal. Returning here lets the unique_ptr destroy
    // the unused shape.
    if (objectName.isEmpty())
        return false;
    auto* node = new OxNode(freeNodeName(label));
    auto* object = new OxObject(objectName);
    // release() gives up the unique_ptr's ownership, so the shape is not destroyed when this
    // function returns.
    object->addShape(shape.release(), -1);
    node->setObject(object);
    oxScene->addNode(node);
    return true;
}
