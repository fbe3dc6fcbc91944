/*
 * Presents one set of attribute groups per property type and keeps the creation nodes the property
 * is meant for. The constructor builds every group once and records in m_typedGroups which types
 * each serves; updateDisplay then shows the ones that list the current type and refills the node
 * menus. setVisible runs that refresh on each showing and saves the field values afterwards. Nodes
 * are held through QPointer, so one deleted meanwhile drops out of getCreationNodes.
 */
#include "oxcreatepropertydlg.h"

#include "oxnode.h"
#include "oxnodemenu.h"
#include "oxpropertygrouptree.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The order has to match PropertyType, because the index in the type box is used as the type. The
// macro just marks the texts for translation; buildTypeRow translates them with tr.
const char* const kTypeTexts[OxCreatePropertyDlg::TypeCount] = {
    QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Float"),       QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Int"),
    QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Bool"),        QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Color"),
    QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Enum"),        QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Image"),
    QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Node"),        QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Skeleton"),
    QT_TRANSLATE_NOOP("OxCreatePropertyDlg", "Numeric Node")};

// Copies the skeletons into a list of OxNode pointers so that the node menus take them like any
// other nodes. Empty when there is no scene.
QList<OxNode*> sceneSkeletons()
{
    QList<OxNode*> nodes;
    if (oxScene)
        for (OxSkeleton* skeleton : oxScene->getSkeletonList())
            nodes << skeleton;
    return nodes;
}

QList<OxNode*> sceneNodes()
{
    return oxScene ? oxScene->getNodeList() : QList<OxNode*>();
}

// The node must not be null; a node without a group tree gives an empty list.
QStringList groupPaths(const OxNode* node)
{
    const OxPropertyGroupTree* groups = node->getPropertyGroups();
    return groups ? groups->getAllPaths() : QStringList();
}

} // namespace

OxCreatePropertyDlg::OxCreatePropertyDlg(QWidget* parent, const QString& name, bool fixedType, int typeIndex, bool createOnAccept,
                                         bool resetValuesOnShow)
    : QDialog(parent, Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint), m_fixedType(fixedType),
      m_createOnAccept(createOnAccept), m_resetValuesOnShow(resetValuesOnShow)
{
    setObjectName(name);
    setModal(true);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(5, 5, 5, 5);
    // The dialog shrinks and grows with the groups shown.
    m_mainLayout->setSizeConstraint(QLayout::SetFixedSize);

    m_mainLayout->addWidget(buildTypeRow());
    // The box is connected through activated, which a change from code does not emit, so
    // updateDisplay does not run here while the groups it needs are still missing. The constructor
    // calls it at the end.
    m_typeBox->setCurrentIndex(typeIndex);
    m_mainLayout->addWidget(buildBaseGroup());
    // The order of these calls is the order on screen. A type may be served by several groups:
    // FloatType shows the numeric, float and additional options groups, NumericNodeType the
    // numeric, float and numeric node groups.
    const auto addTyped = [this](QGroupBox* box, QList<int> types) {
        box->hide();
        m_mainLayout->addWidget(box);
        m_typedGroups.append({box, types});
    };
    addTyped(buildImageGroup(), {ImageType});
    addTyped(buildNodeGroup(), {NodeType, SkeletonType});
    addTyped(buildNumericGroup(), {FloatType, IntType, NumericNodeType});
    addTyped(buildFloatGroup(), {FloatType, NumericNodeType});
    addTyped(buildNumericNodeGroup(), {NumericNodeType});
    addTyped(buildIntGroup(), {IntType});
    addTyped(buildBoolGroup(), {BoolType});
    addTyped(buildColorGroup(), {ColorType});
    addTyped(buildEnumGroup(), {EnumType});
    addTyped(buildAdditionalOptions(), {FloatType});
    m_mainLayout->addWidget(buildButtonRow());

    initValues();
    updateDisplay();
}

OxCreatePropertyDlg::~OxCreatePropertyDlg() = default;

QWidget* OxCreatePropertyDlg::buildTypeRow()
{
    m_typeRow = new QWidget(this);
    m_typeRow->setObjectName(QStringLiteral("OxPropTypeBox"));
    m_typeRow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(m_typeRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Property Type: "), m_typeRow);
    label->setObjectName(QStringLiteral("OxPropTypeLabel"));
    row->addWidget(label);
    m_typeBox = new QComboBox(m_typeRow);
    m_typeBox->setObjectName(QStringLiteral("OxCreatePropertyTypeBox"));
    m_typeBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const char* text : kTypeTexts)
        m_typeBox->addItem(tr(text));
    connect(m_typeBox, QOverload<int>::of(&QComboBox::activated), this, &OxCreatePropertyDlg::updateDisplay);
    row->addWidget(m_typeBox);
    row->addWidget(new QWidget(m_typeRow));
    return m_typeRow;
}

int OxCreatePropertyDlg::currentType() const
{
    return m_typeBox->currentIndex();
}

QList<OxNode*> OxCreatePropertyDlg::getCreationNodes() const
{
    QList<OxNode*> nodes;
    for (const QPointer<OxNode>& node : m_creationNodes)
        if (node)
            nodes << node;
    return nodes;
}

void OxCreatePropertyDlg::setVisible(bool visible)
{
    // Calling show() on a dialog already visible skips this block, so edits in progress and the
    // values Cancel restores are left alone. The saving comes last, after the fields and menus
    // have been refreshed.
    if (visible && !isVisible()) {
        updateTitle();
        if (m_resetValuesOnShow)
            initValues();
        updateDisplay();
        saveCurrentValues();
    }
    QDialog::setVisible(visible);
}

void OxCreatePropertyDlg::updateTitle()
{
    // A fixed type hides the type row, so the title names the type instead, as in "Create Float
    // Property".
    if (m_fixedType)
        setWindowTitle(tr("Create %1 Property").arg(m_typeBox->currentText()));
    else
        setWindowTitle(tr("Create Property"));
}

void OxCreatePropertyDlg::updateDisplay()
{
    m_typeRow->setVisible(!m_fixedType);
    const int type = currentType();
    for (const TypedGroup& group : m_typedGroups)
        group.box->setVisible(group.types.contains(type));
    // Nodes and skeletons share one group and its two menus; just the wording and the listed nodes
    // differ.
    const bool skeleton = type == SkeletonType;
    m_nodeGroup->setTitle(skeleton ? tr("Skeleton Attributes") : tr("Node Attributes"));
    m_nodeLabel->setText(skeleton ? tr("Skeleton:") : tr("Node:"));
    m_defaultNodeLabel->setText(skeleton ? tr("Default Skeleton:") : tr("Default Node:"));
    fillNodeMenus(type);
}

void OxCreatePropertyDlg::fillNodeMenus(int type)
{
    if (type == NumericNodeType) {
        m_numericNode->setNodeList(sceneNodes());
    } else if (type == NodeType || type == SkeletonType) {
        const QList<OxNode*> nodes = type == NodeType ? sceneNodes() : sceneSkeletons();
        m_node->setNodeList(nodes);
        m_defaultNode->setNodeList(nodes);
    }
    // Reached for every type, so picking another entry in the type box also clears the node and
    // default node chosen before.
    m_node->selectNode(nullptr);
    m_defaultNode->selectNode(nullptr);
}

void OxCreatePropertyDlg::setDefaultName(const QString& name)
{
    m_name->setText(name);
    m_defaultNameGiven = true;
}

void OxCreatePropertyDlg::setDefaultLabel(const QString& name)
{
    m_label->setText(name);
    m_defaultLabelGiven = true;
}

void OxCreatePropertyDlg::setPathDefaults(const QStringList& list)
{
    m_pathDefaults->clear();
    m_pathDefaults->addItems(list);
    // For an empty list value(0) is an empty string, which setDefaultPath then adds as the one
    // entry.
    setDefaultPath(list.value(0));
}

void OxCreatePropertyDlg::setPathDefaults()
{
    QStringList paths;
    const QList<OxNode*> nodes = getCreationNodes();
    if (!nodes.isEmpty()) {
        paths = groupPaths(nodes.first());
        for (int i = 1; i < nodes.size(); ++i) {
            const QStringList more = groupPaths(nodes[i]);
            if (!more.isEmpty() && !paths.contains(more.first()))
                paths << more.first();
        }
        // Sorting also decides the default, since the list's first entry is selected. If the first
        // node has "Morphs" and "General" and the second node's first path is "Actor", the list is
        // "Actor", "General", "Morphs" and "Actor" becomes the default.
        std::sort(paths.begin(), paths.end());
    }
    setPathDefaults(paths);
}

void OxCreatePropertyDlg::setDefaultPath(const QString& path)
{
    // Case counts, so "morphs" does not match "Morphs". A path not yet listed is appended, which
    // keeps the drop-down and the path field on the same text.
    int index = m_pathDefaults->findText(path, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        m_pathDefaults->addItem(path);
        index = m_pathDefaults->count() - 1;
    }
    m_pathDefaults->setCurrentIndex(index);
    m_path->setText(path);
}

// Hides the path field and its label; m_pathDefaults is not touched.
void OxCreatePropertyDlg::setPathReadOnly(bool readOnly)
{
    m_pathLabel->setVisible(!readOnly);
    m_path->setVisible(!readOnly);
}

void OxCreatePropertyDlg::setCreationNodes(const QList<OxNode*>& list)
{
    m_creationNodes.clear();
    for (OxNode* node : list)
        m_creationNodes << node;
}

void OxCreatePropertyDlg::insertCreationNode(OxNode* node)
{
    // Null and nodes already present are ignored. New ones go to the end, so the first node, whose
    // paths setPathDefaults takes in full, stays first.
    if (node && !getCreationNodes().contains(node))
        m_creationNodes << node;
}

void OxCreatePropertyDlg::setCreationNode(OxNode* node)
{
    // Null leaves the present list as it is; it does not clear it.
    if (node)
        setCreationNodes({node});
}

void OxCreatePropertyDlg::setNodeMenu(QListIterator<OxNode*>&) {}

void OxCreatePropertyDlg::setNodeMenu(const QList<OxNode*>&) {}

void OxCreatePropertyDlg::setSkeletonMenu(QListIterator<OxSkeleton*>&) {}

void OxCreatePropertyDlg::setSkeletonMenu(const QList<OxSkeleton*>&) {}

bool OxCreatePropertyDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts when the user leaves the name field. The event is still passed on, because the line
    // edit needs it for its own focus handling.
    if (watched == m_name && event->type() == QEvent::FocusOut)
        autoFillPropLabel();
    return QDialog::eventFilter(watched, event);
}

void OxCreatePropertyDlg::autoFillPropLabel()
{
    // Fills an empty label only, so a label the user typed is kept. Once filled, it does not
    // follow later changes of the name.
    if (m_label->text().isEmpty())
        m_label->setText(m_name->text());
}
