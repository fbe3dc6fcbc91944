/*
 * Builds two trees over the same bone modifiers and lets check states and methods be set singly or
 * in bulk. The constructor fills both through buildTree, which runs a row-adding method for each
 * figure, and the registry gives a modifier the same index in both. Later edits arrive as item
 * changes, delegate signals or menu actions. Bulk changes and collectCheckedChoices go through
 * forEachItem, which sees just the tree shown; the two trees keep separate check states and
 * methods.
 */
#include "oxmorphtreepage.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxhelpmgr.h"
#include "oxmodifier.h"
#include "oxmorphitemdelegate.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxprogresshold.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The index of rows that stand for no modifier. It lies outside the registry, so registeredObject
// gives null for them. It has to be stored explicitly: an item without the data would read as 0,
// the first registered object.
const int kMorphTreeGroupIndex = -1;

// The modifiers a bone contributes to the trees: those of its object, in
// order, without the Poser joints.
QList<OxModifier*> morphTreeBoneModifiers(const OxBone* bone)
{
    QList<OxModifier*> modifiers;
    const OxObject* object = bone->getObject();
    if (!object)
        return modifiers;
    QListIterator<OxModifier*> it = object->modifierIterator();
    while (it.hasNext()) {
        OxModifier* modifier = it.next();
        // Joints are dropped here, before either tree sees them, so they never reach the registry
        // through the rows.
        if (!qobject_cast<OxPoserJoint*>(modifier))
            modifiers.append(modifier);
    }
    return modifiers;
}

QList<OxSkeleton*> morphTreeFigures()
{
    QList<OxSkeleton*> figures;
    if (!oxScene)
        return figures;
    QListIterator<OxSkeleton*> it = oxScene->skeletonListIterator();
    while (it.hasNext())
        figures.append(it.next());
    return figures;
}

QList<OxBone*> morphTreeBones(const OxSkeleton* figure)
{
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    return bones;
}

void registerMorphTreeHelp(QWidget* widget, const QString& title, const QString& whatsThis)
{
    // Without an application object the page still works, just without help texts.
    if (oxApp)
        oxApp->getHelpMgr()->setOnlineHelp(widget, title, whatsThis);
}

} // namespace

// The setup is copied before the body runs, since text() and createTree read it from m_setup. Both
// delegate factories must be set, because createTree calls them without a test.
OxMorphTreePage::OxMorphTreePage(const Setup& setup, int margin, QWidget* parent) : QWidget(parent), m_setup(setup)
{
    setObjectName(setup.pageName);
    auto* row = new QHBoxLayout;
    m_combine = new QCheckBox(text("Combine morphs"));
    m_combine->setObjectName(setup.combineCheckBoxName);
    registerMorphTreeHelp(m_combine, text("Combine morphs"),
                          text("Lists the modifiers by their name, so that one choice covers a morph on every bone."));
    row->addWidget(m_combine);
    // The check box exists in both cases, so combineCheckBox() has something to return. When it is
    // not offered it is hidden and left unconnected, and the stretch takes its place to keep the
    // options button at the far end.
    if (setup.offerCombine)
        connect(m_combine, &QCheckBox::toggled, this, &OxMorphTreePage::toggleModifierList);
    else {
        m_combine->hide();
        row->addStretch();
    }

    // The side length is a custom metric that the style in use has to supply; it makes the button
    // square.
    const int side = style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 10));
    auto* options = new QPushButton;
    options->setObjectName(setup.optionsButtonName);
    options->setFixedSize(side, side);
    options->setIcon(style()->standardIcon(QStyle::StandardPixmap(QStyle::SP_CustomBase + 0x33)));
    registerMorphTreeHelp(options, text("Morph options"), text("Sets the methods and check states of many items at once."));
    connect(options, &QPushButton::clicked, this, &OxMorphTreePage::showAdvancedOptions);
    row->addWidget(options);

    m_pages = new QStackedWidget;
    // The order fixes the page numbers: bone tree 0, name tree 1. toggleModifierList and the
    // initial index below rely on it.
    buildTree(setup.boneTreeName, &OxMorphTreePage::addBoneRows);
    buildTree(setup.nameTreeName, &OxMorphTreePage::addNameRows);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2 * margin, 2 * margin, 2 * margin, 2 * margin);
    column->setSpacing(margin);
    // The check box and the button were created without a parent; adding their row to the page's
    // layout makes them children of the page.
    column->addLayout(row);
    column->addWidget(m_pages);
    // Page 0 agrees with the check box, which starts unchecked.
    m_pages->setCurrentIndex(setup.offerCombine ? 0 : 1);
}

OxMorphTreePage::~OxMorphTreePage() = default;

// The setup holds the context as a bare pointer, so the string must outlive the page; a literal
// does.
QString OxMorphTreePage::text(const char* source) const
{
    return QCoreApplication::translate(m_setup.context, source);
}

QTreeWidget* OxMorphTreePage::currentTree() const
{
    return qobject_cast<QTreeWidget*>(m_pages->currentWidget());
}

// Looks the object up before appending, so a modifier met in both trees keeps one index. With
// three objects registered, a new one gets 3, and registering it again returns 3. Entries are not
// removed or reordered here, which keeps the indices stored in the items valid.
int OxMorphTreePage::registerObject(QObject* object)
{
    const int index = m_registry.indexOf(object);
    if (index >= 0)
        return index;
    m_registry.append(object);
    return m_registry.size() - 1;
}

QObject* OxMorphTreePage::registeredObject(int index) const
{
    return index >= 0 && index < m_registry.size() ? m_registry.at(index) : nullptr;
}

void OxMorphTreePage::collectCheckedChoices(QObjectList& bake, QObjectList& exported) const
{
    bake.clear();
    exported.clear();
    forEachItem(QTreeWidgetItemIterator::Checked, [&](QTreeWidgetItem* item) {
        QObject* object = registeredObject(item->data(0, Qt::UserRole).toInt());
        // Figure, bone and label rows end here, so a checked parent adds nothing by itself; just
        // its checked modifier rows count.
        if (!object)
            return;
        // The comparison works because the column holds the untranslated words. "Ignore" matches
        // neither branch and the modifier is left out of both lists.
        const QString method = item->text(MethodColumn);
        if (method == QLatin1String(BakeMethod))
            bake.append(object);
        else if (method == QLatin1String(ExportMethod))
            exported.append(object);
    });
}

QTreeWidget* OxMorphTreePage::createTree(const QString& name)
{
    auto* tree = new QTreeWidget;
    tree->setObjectName(name);
    tree->setColumnCount(2);
    tree->setAllColumnsShowFocus(true);
    tree->setHeaderLabels({text("Name/Relationship"), text("Method")});
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Editing starts with a click on an item that is already selected, so the first click merely
    // selects.
    tree->setEditTriggers(QAbstractItemView::SelectedClicked);
    // The view does not take ownership of a delegate, so the tree is passed to the factory as the
    // parent that should delete it.
    OxMorphItemDelegate* methods = m_setup.createMethodDelegate(tree);
    tree->setItemDelegateForColumn(MethodColumn, methods);
    connect(methods, &OxMorphItemDelegate::itemModified, this, &OxMorphTreePage::updateChildrenExportMethod);
    // The editable flag belongs to the whole item, not to a column; the name column therefore
    // needs a delegate of its own to refuse the editor.
    tree->setItemDelegateForColumn(0, m_setup.createNameDelegate(tree));
    registerMorphTreeHelp(tree, text("Morphs"),
                          text("The modifiers of the figures' bones. Checked items are exported with their method: "
                               "baked into the mesh, exported as a morph, or ignored."));
    connect(tree, &QTreeWidget::customContextMenuRequested, this, &OxMorphTreePage::showAdvancedOptions);
    // This also fires while the rows are being built, which is harmless since a new item has no
    // children to update.
    connect(tree, &QTreeWidget::itemChanged, this, &OxMorphTreePage::updateItemChildCheckState);
    return tree;
}

// With a parent the item joins it at once; with null the caller owns the item until it adds it
// somewhere or deletes it. New rows start checked and set to "Bake".
QTreeWidgetItem* OxMorphTreePage::createItem(QTreeWidgetItem* parent, const QString& label, int index) const
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
    item->setCheckState(0, Qt::Checked);
    item->setText(0, label);
    item->setData(0, Qt::UserRole, index);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(MethodColumn, QLatin1String(BakeMethod));
    return item;
}

void OxMorphTreePage::buildTree(const QString& name, FigureRows addRows)
{
    QTreeWidget* tree = createTree(name);
    for (OxSkeleton* figure : morphTreeFigures()) {
        QTreeWidgetItem* figureItem = createItem(nullptr, figure->getLabel(), kMorphTreeGroupIndex);
        tree->addTopLevelItem(figureItem);
        const QList<OxBone*> bones = morphTreeBones(figure);
        // The progress covers one figure, counted in bones, and ends with this pass of the loop.
        OxProgressHold progress(text("Building morphs for: ") + figure->getLabel() + QStringLiteral("..."), bones.size(), false,
                                true);
        (this->*addRows)(figureItem, bones, progress);
        // A figure without a single listed modifier gets no row; deleting the item also takes it
        // out of the tree.
        if (figureItem->childCount() == 0)
            delete figureItem;
    }
    // The column width is measured over expanded rows only, so the tree is opened for the
    // measurement and closed again afterwards.
    tree->expandAll();
    tree->resizeColumnToContents(0);
    tree->collapseAll();
    m_pages->addWidget(tree);
}

void OxMorphTreePage::addBoneRows(QTreeWidgetItem* figureItem, const QList<OxBone*>& bones, OxProgressHold& progress)
{
    for (OxBone* bone : bones) {
        // The bone's item stays outside the tree until it is known to have modifiers; otherwise it
        // is deleted here, as nobody else owns it.
        QTreeWidgetItem* boneItem = createItem(nullptr, bone->getLabel(), kMorphTreeGroupIndex);
        for (OxModifier* modifier : morphTreeBoneModifiers(bone))
            createItem(boneItem, modifier->getLabel(), registerObject(modifier));
        if (boneItem->childCount() > 0)
            figureItem->addChild(boneItem);
        else
            delete boneItem;
        // Bones without modifiers are stepped as well, since the total is the number of bones.
        progress.step(1);
    }
}

void OxMorphTreePage::addNameRows(QTreeWidgetItem* figureItem, const QList<OxBone*>& bones, OxProgressHold& progress)
{
    // The groups live for one figure, so equal labels on two figures stay apart. If Head and Jaw
    // each have a modifier "Smile", the figure gets one row "Smile" with the rows Head and Jaw
    // below it.
    QHash<QString, QTreeWidgetItem*> groups;
    for (OxBone* bone : bones) {
        for (OxModifier* modifier : morphTreeBoneModifiers(bone)) {
            const QString label = modifier->getLabel();
            // Looking up a new label inserts a null entry, and the reference lets the group
            // created below be stored in it. The reference must not be used after another
            // insertion into the hash.
            QTreeWidgetItem*& group = groups[label];
            if (!group)
                group = createItem(figureItem, label, kMorphTreeGroupIndex);
            // The row shows the bone but carries the modifier's index, the same one the bone tree
            // stored earlier.
            createItem(group, bone->getLabel(), registerObject(modifier));
        }
        progress.step(1);
    }
}

void OxMorphTreePage::toggleModifierList(bool on)
{
    // Only the page changes; checks and methods set in one tree are not carried over to the other.
    m_pages->setCurrentIndex(on ? 1 : 0);
}

void OxMorphTreePage::forEachItem(int flags, const std::function<void(QTreeWidgetItem*)>& visit) const
{
    QTreeWidget* tree = currentTree();
    if (!tree)
        return;
    // Collected first: a visit can change the check states the iterator filters on.
    QList<QTreeWidgetItem*> items;
    // The iterator also reaches rows under collapsed parents, so a bulk action can change rows the
    // user does not see.
    for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::IteratorFlags(flags)); *it; ++it)
        items.append(*it);
    for (QTreeWidgetItem* item : qAsConst(items))
        visit(item);
}

// Writes straight into the items, bypassing the delegate, so the method is not passed down: an
// unchecked child of a checked row keeps its own method.
void OxMorphTreePage::setCheckedMethod(const QString& method)
{
    forEachItem(QTreeWidgetItemIterator::Checked, [&](QTreeWidgetItem* item) { item->setText(MethodColumn, method); });
}

// Affects exactly the selected rows; a selected bone row does not hand the method to its
// modifiers, unlike a choice made in the combo box.
void OxMorphTreePage::setSelectedMethod(const QString& method)
{
    forEachItem(QTreeWidgetItemIterator::Selected, [&](QTreeWidgetItem* item) { item->setText(MethodColumn, method); });
}

void OxMorphTreePage::checkAllSelected()
{
    forEachItem(QTreeWidgetItemIterator::Selected, [](QTreeWidgetItem* item) { item->setCheckState(0, Qt::Checked); });
}

// Each change of state raises itemChanged, so children of a selected row follow it even when they
// are not selected themselves.
void OxMorphTreePage::uncheckAllSelected()
{
    forEachItem(QTreeWidgetItemIterator::Selected, [](QTreeWidgetItem* item) { item->setCheckState(0, Qt::Unchecked); });
}

// Adds to the selection without clearing it, so rows selected before stay selected.
void OxMorphTreePage::selectAllChecked()
{
    forEachItem(QTreeWidgetItemIterator::Checked, [](QTreeWidgetItem* item) { item->setSelected(true); });
}

void OxMorphTreePage::selectAllUnchecked()
{
    forEachItem(QTreeWidgetItemIterator::NotChecked, [](QTreeWidgetItem* item) { item->setSelected(true); });
}

void OxMorphTreePage::checkAllItems()
{
    forEachItem(QTreeWidgetItemIterator::All, [](QTreeWidgetItem* item) { item->setCheckState(0, Qt::Checked); });
}

void OxMorphTreePage::uncheckAllItems()
{
    forEachItem(QTreeWidgetItemIterator::All, [](QTreeWidgetItem* item) { item->setCheckState(0, Qt::Unchecked); });
}

// Passes a check state down one level; each child whose state changes raises itemChanged again and
// so brings its own children along. Unchecking a figure thus reaches bones and then modifiers.
// Nothing goes upwards: a parent stays checked when a child is unchecked.
void OxMorphTreePage::updateItemChildCheckState(QTreeWidgetItem* item, int column)
{
    // Method changes arrive here too, as changes of column 1, and must not touch the check states.
    if (column != 0 || !item || item->childCount() == 0)
        return;
    const Qt::CheckState state = item->checkState(0);
    for (int i = 0; i < item->childCount(); ++i)
        item->child(i)->setCheckState(0, state);
}

// Copies the method of a row to its whole subtree by calling itself for each child. It is started
// by the delegate's itemModified, after the new method is in the model.
void OxMorphTreePage::updateChildrenExportMethod(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString method = index.data(Qt::DisplayRole).toString();
    // An index gives out its model as const, while the children have to be written.
    QAbstractItemModel* model = const_cast<QAbstractItemModel*>(index.model());
    // In this model the children hang under column 0, so the edited method cell is swapped for the
    // name cell of its row before asking for them.
    const QModelIndex parent = index.sibling(index.row(), 0);
    for (int row = 0;; ++row) {
        const QModelIndex child = model->index(row, MethodColumn, parent);
        // The loop has no row count; the model returns an invalid index past the last child, and a
        // row without children ends at once.
        if (!child.isValid())
            break;
        model->setData(child, method, Qt::DisplayRole);
        updateChildrenExportMethod(child);
    }
}

void OxMorphTreePage::showAdvancedOptions()
{
    // Called from the options button or directly, the menu gets both sections; a right click in
    // the tree narrows it to the column under the cursor.
    bool methods = true;
    bool checks = true;
    QTreeWidget* tree = currentTree();
    if (tree && sender() == tree) {
        const QPoint point = tree->viewport()->mapFromGlobal(QCursor::pos());
        // The header maps the horizontal position to a column, so the empty area below the rows
        // works as well. A position that is not over the name column counts as the method column.
        const bool nameColumn = tree->header()->logicalIndexAt(point.x()) == 0;
        methods = !nameColumn;
        checks = nameColumn;
    }
    QMenu* menu = createMenu(methods, checks);
    // popup returns at once, before the user chooses, so nothing after it may rely on a choice.
    menu->popup(QCursor::pos());
}

QMenu* OxMorphTreePage::createMenu(bool methods, bool checks)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(objectName() + QStringLiteral("Menu"));
    // A new menu is made for each request, and it deletes itself on closing; without this, menus
    // would pile up as children of the page.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (methods) {
        menu->addAction(text("Bake all checked items"), this, &OxMorphTreePage::bakeAllChecked);
        menu->addAction(text("Export all checked items"), this, &OxMorphTreePage::morphAllChecked);
        menu->addAction(text("Ignore all checked items"), this, &OxMorphTreePage::ignoreAllChecked);
        menu->addSeparator();
        menu->addAction(text("Bake all selected items"), this, &OxMorphTreePage::bakeAllSelected);
        menu->addAction(text("Export all selected items"), this, &OxMorphTreePage::morphAllSelected);
        menu->addAction(text("Ignore all selected items"), this, &OxMorphTreePage::ignoreAllSelected);
    }
    // The separator is needed only between two sections; a menu with one section would otherwise
    // begin or end with it.
    if (methods && checks)
        menu->addSeparator();
    if (checks) {
        menu->addAction(text("Check all selected items"), this, &OxMorphTreePage::checkAllSelected);
        menu->addAction(text("Uncheck all selected items"), this, &OxMorphTreePage::uncheckAllSelected);
        menu->addSeparator();
        menu->addAction(text("Select all checked items"), this, &OxMorphTreePage::selectAllChecked);
        menu->addAction(text("Select all unchecked items"), this, &OxMorphTreePage::selectAllUnchecked);
        menu->addSeparator();
        menu->addAction(text("Check all items"), this, &OxMorphTreePage::checkAllItems);
        menu->addAction(text("Uncheck all items"), this, &OxMorphTreePage::uncheckAllItems);
    }
    return menu;
}
