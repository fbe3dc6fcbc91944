#pragma once

#include <QWidget>
#include <functional>

class OxBone;
class OxMorphItemDelegate;
class OxProgressHold;
class QCheckBox;
class QMenu;
class QModelIndex;
class QStackedWidget;
class QStyledItemDelegate;
class QTreeWidget;
class QTreeWidgetItem;

// The morphs page of an exporter's options: every figure's bone modifiers
// (Poser joints left out) with a check box and a method each, "Bake",
// "Export" or "Ignore", in two trees: page 0 by figure, bone and modifier,
// page 1 by figure, modifier label and bone. Both trees are built once from
// the scene. Each modifier is entered once into the page's object registry;
// an item holds its modifier's registry index under Qt::UserRole (-1 on
// figure, bone and label items). Bulk slots and the context menu work on the
// tree shown.
class OxMorphTreePage : public QWidget {
    Q_OBJECT
public:
    // What differs between the exporters that show the page.
    struct Setup {
        // Translation context of the page's captions (the frame's class).
        const char* context = "OxMorphTreePage";
        QString pageName;
        QString combineCheckBoxName;
        QString optionsButtonName;
        QString boneTreeName;
        QString nameTreeName;
        // Without the combine check box, the page always shows the tree by label.
        bool offerCombine = true;
        std::function<OxMorphItemDelegate*(QObject* parent)> createMethodDelegate;
        std::function<QStyledItemDelegate*(QObject* parent)> createNameDelegate;
    };

    OxMorphTreePage(const Setup& setup, int margin, QWidget* parent);
    ~OxMorphTreePage() override;

    QCheckBox* combineCheckBox() const { return m_combine; }
    QStackedWidget* treePages() const { return m_pages; }
    // The tree shown, page 0 or page 1.
    QTreeWidget* currentTree() const;

    // The registry index of `object`, appending it when it is new.
    int registerObject(QObject* object);
    // The object of a registry index; null when out of range.
    QObject* registeredObject(int index) const;
    // The objects of the checked rows of the tree shown, in tree order, by
    // their method: "Bake" into `bake`, "Export" into `exported`, any other
    // method into neither. Both lists are emptied first.
    void collectCheckedChoices(QObjectList& bake, QObjectList& exported) const;

    static const int MethodColumn = 1;
    // The method words the method column holds, never translated.
    static constexpr const char* BakeMethod = "Bake";
    static constexpr const char* ExportMethod = "Export";
    static constexpr const char* IgnoreMethod = "Ignore";

public Q_SLOTS:
    void showAdvancedOptions();
    void toggleModifierList(bool on);
    void setCheckedMethod(const QString& method);
    void bakeAllChecked() { setCheckedMethod(QLatin1String(BakeMethod)); }
    void morphAllChecked() { setCheckedMethod(QLatin1String(ExportMethod)); }
    void ignoreAllChecked() { setCheckedMethod(QLatin1String(IgnoreMethod)); }
    void setSelectedMethod(const QString& method);
    void bakeAllSelected() { setSelectedMethod(QLatin1String(BakeMethod)); }
    void morphAllSelected() { setSelectedMethod(QLatin1String(ExportMethod)); }
    void ignoreAllSelected() { setSelectedMethod(QLatin1String(IgnoreMethod)); }
    void checkAllSelected();
    void uncheckAllSelected();
    void selectAllChecked();
    void selectAllUnchecked();
    void checkAllItems();
    void uncheckAllItems();
    void updateItemChildCheckState(QTreeWidgetItem* item, int column);
    void updateChildrenExportMethod(const QModelIndex& index);

private:
    QString text(const char* source) const;
    QTreeWidget* createTree(const QString& name);
    // The rows of one figure's bones under its item, the progress stepped once a bone.
    using FigureRows = void (OxMorphTreePage::*)(QTreeWidgetItem* figureItem, const QList<OxBone*>& bones,
                                                 OxProgressHold& progress);
    // A page of one item per figure that gets rows from `addRows`.
    void buildTree(const QString& name, FigureRows addRows);
    void addBoneRows(QTreeWidgetItem* figureItem, const QList<OxBone*>& bones, OxProgressHold& progress);
    void addNameRows(QTreeWidgetItem* figureItem, const QList<OxBone*>& bones, OxProgressHold& progress);
    QTreeWidgetItem* createItem(QTreeWidgetItem* parent, const QString& label, int index) const;
    QMenu* createMenu(bool methods, bool checks);
    // Visits the items of the tree shown that have `flags` (QTreeWidgetItemIterator flags).
    void forEachItem(int flags, const std::function<void(QTreeWidgetItem*)>& visit) const;

    Setup m_setup;
    QCheckBox* m_combine = nullptr;
    QStackedWidget* m_pages = nullptr;
    QObjectList m_registry;
};

// One slot handing over to the same slot of `page`.
#define OX_MORPH_TREE_PAGE_FORWARD(page, slot, parameters, arguments)                                                            \
    void slot parameters                                                                                                         \
    {                                                                                                                            \
        page->slot arguments;                                                                                                    \
    }

// The page's bulk slots published again in the meta-object of a frame that
// shows the page, for the scripts that call them on the frame.
#define OX_MORPH_TREE_PAGE_FORWARDED_SLOTS(page)                                                                                 \
    OX_MORPH_TREE_PAGE_FORWARD(page, updateItemChildCheckState, (QTreeWidgetItem * item, int column), (item, column))            \
    OX_MORPH_TREE_PAGE_FORWARD(page, showAdvancedOptions, (), ())                                                                \
    OX_MORPH_TREE_PAGE_FORWARD(page, setCheckedMethod, (const QString& method), (method))                                        \
    OX_MORPH_TREE_PAGE_FORWARD(page, bakeAllChecked, (), ())                                                                     \
    OX_MORPH_TREE_PAGE_FORWARD(page, morphAllChecked, (), ())                                                                    \
    OX_MORPH_TREE_PAGE_FORWARD(page, ignoreAllChecked, (), ())                                                                   \
    OX_MORPH_TREE_PAGE_FORWARD(page, setSelectedMethod, (const QString& method), (method))                                       \
    OX_MORPH_TREE_PAGE_FORWARD(page, bakeAllSelected, (), ())                                                                    \
    OX_MORPH_TREE_PAGE_FORWARD(page, morphAllSelected, (), ())                                                                   \
    OX_MORPH_TREE_PAGE_FORWARD(page, ignoreAllSelected, (), ())                                                                  \
    OX_MORPH_TREE_PAGE_FORWARD(page, checkAllSelected, (), ())                                                                   \
    OX_MORPH_TREE_PAGE_FORWARD(page, uncheckAllSelected, (), ())                                                                 \
    OX_MORPH_TREE_PAGE_FORWARD(page, selectAllChecked, (), ())                                                                   \
    OX_MORPH_TREE_PAGE_FORWARD(page, selectAllUnchecked, (), ())                                                                 \
    OX_MORPH_TREE_PAGE_FORWARD(page, checkAllItems, (), ())                                                                      \
    OX_MORPH_TREE_PAGE_FORWARD(page, uncheckAllItems, (), ())                                                                    \
    OX_MORPH_TREE_PAGE_FORWARD(page, updateChildrenExportMethod, (const QModelIndex& index), (index))
