// The designer's block repository: its items, adding them to the network and
// its context menus.
#include "builtinblocks.h"
#include "oxapp.h"
#include "oxnameblockdlg.h"
#include "oxshaderdesignerui.h"
#include "tblocklist.h"
#include "toutline.h"
#include "toutlineitem.h"
#include "tshaderblock.h"
#include "tshadereditor.h"
#include "tshadereditorclient.h"
#include "tshaderkeys.h"
#include "tuserblock.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegExpValidator>
#include <QTreeWidgetItemIterator>

namespace {

// Item indices of the repository besides the catalogue's.
constexpr qint32 headerItem = 0;
// Lies in the gap between the operations, 118 to 131, and the variables, 134 to 161, so it clashes
// with no catalogue range listed below.
constexpr qint32 userVariableItem = 133;

// The output roots a surface adds: index and text; -1 to -4 stand for the
// canvas's sub-outputs 0 to 3.
struct OutputItem {
    qint32 index;
    const char* text;
};
constexpr OutputItem outputItems[] = {{-1, "Atmosphere"}, {-2, "Interior"}, {-3, "Exterior"}, {-4, "Displacement/Bump"}};

bool isUserBlockIndex(qint32 index)
{
    return index == TUserBlock::FunctionCode || index == TUserBlock::MacroCode;
}

// Items whose data may be a user block.
bool holdsUserBlockIndex(qint32 index)
{
    // The user variable item is included although fillBlockToolbox() gives it the value 0:
    // userBlockOf() then returns null for it, and the click asks for a new variable instead.
    return isUserBlockIndex(index) || index == 98 || index == 117 || index == userVariableItem;
}

// Adds one item per index, both ends included. An index whose built-in name is empty is a gap in
// the numbering and gets no row. The index becomes the item's tag, from which createBuiltInBlock()
// later makes the block.
void addCatalogueRange(TOutlineItem* parent, int first, int last)
{
    for (int index = first; index <= last; ++index) {
        const QString name = builtInBlockName(index);
        if (!name.isEmpty())
            new TOutlineItem(parent, name, index, 0);
    }
}

// Stores the address of each matching block in its item's value. The item does not own the block,
// so the tree has to be refilled once a block is deleted, or its row keeps a dangling pointer. A
// null repository adds no rows.
void addUserBlocks(TOutlineItem* parent, const TUserBlockList* repository, qint32 kindCode)
{
    if (!repository)
        return;
    for (TUserBlock* block : *repository)
        if (block->kindCode == kindCode)
            new TOutlineItem(parent, block->getName(), kindCode, reinterpret_cast<quintptr>(block));
}

// Null when no top-level row has exactly this text. The cast relies on the view holding
// TOutlineItem rows only, so add no plain QTreeWidgetItem to it.
TOutlineItem* topItem(const TOutline* view, const QString& text)
{
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        if (view->topLevelItem(i)->text(0) == text)
            return static_cast<TOutlineItem*>(view->topLevelItem(i));
    return nullptr;
}

// A null parent is accepted and gives null, so groupItem() can pass on a header that is not there,
// as on the first fill, when the view is still empty.
TOutlineItem* childItem(const QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return static_cast<TOutlineItem*>(parent->child(i));
    return nullptr;
}

// The groups whose open state survives a refill, as (header, child) texts;
// an empty child stands for the header itself.
const QList<QPair<QString, QString>>& rememberedGroups()
{
    // Built once. Positions in this list are the keys of the open states in fillBlockToolbox():
    // the six headers take 0 to 5, Functions with Default and User 6 and 7, Macros with Default
    // and User 8 and 9.
    static const QList<QPair<QString, QString>> groups = [] {
        QList<QPair<QString, QString>> made;
        for (const char* header : {"Functions", "Operations", "Noises", "Variables", "Macros", "Output"})
            made.append({QLatin1String(header), QString()});
        for (const char* header : {"Functions", "Macros"})
            for (const char* child : {"Default", "User"})
                made.append({QLatin1String(header), QLatin1String(child)});
        return made;
    }();
    return groups;
}

// Null when the group is not in the view, as with "Output" for a definition type other than 1;
// callers have to test for it.
TOutlineItem* groupItem(const TOutline* view, const QPair<QString, QString>& group)
{
    TOutlineItem* header = topItem(view, group.first);
    return group.second.isEmpty() ? header : childItem(header, group.second);
}

TOutlineItem* addGroup(TOutline* view, const char* text)
{
    return new TOutlineItem(view, QLatin1String(text), headerItem);
}

} // namespace

// Rebuilds the whole tree but keeps the user's place in it. The open groups and the current row
// are noted as texts and numbers, the tree is cleared and refilled, and both are then looked up
// again among the new items.
void OxShaderDesignerUI::fillBlockToolbox(TOutline* view, const TUserBlockList* repository, qint32 definitionType)
{
    QHash<int, bool> open;
    for (int g = 0; g < rememberedGroups().size(); ++g)
        if (const TOutlineItem* item = groupItem(view, rememberedGroups()[g]))
            open.insert(g, item->isExpanded());
    // Copies are taken because clear() deletes the item that current points to; after it only
    // hadCurrent and the copied text and tag may be used.
    const auto* current = static_cast<const TOutlineItem*>(view->currentItem());
    const bool hadCurrent = current != nullptr;
    const QString currentText = current ? current->text(0) : QString();
    const qint32 currentIndex = current ? current->tag : 0;

    view->clear();
    TOutlineItem* functions = addGroup(view, "Functions");
    addCatalogueRange(new TOutlineItem(functions, QStringLiteral("Default"), headerItem, 0), 2, 96);
    // A "User" header carries its kind code as value, by which createToolBoxMenu() picks the
    // commands for it. The "Default" headers carry 0 and so get no menu.
    addUserBlocks(new TOutlineItem(functions, QStringLiteral("User"), headerItem, TUserBlock::FunctionCode), repository,
                  TUserBlock::FunctionCode);
    addCatalogueRange(addGroup(view, "Operations"), 118, 131);
    addCatalogueRange(addGroup(view, "Noises"), 99, 111);
    TOutlineItem* variables = addGroup(view, "Variables");
    addCatalogueRange(variables, 134, 161);
    new TOutlineItem(variables, QStringLiteral("User Variable"), userVariableItem, 0);
    TOutlineItem* macros = addGroup(view, "Macros");
    addCatalogueRange(new TOutlineItem(macros, QStringLiteral("Default"), headerItem, 0), 170, 200);
    addUserBlocks(new TOutlineItem(macros, QStringLiteral("User"), headerItem, TUserBlock::MacroCode), repository,
                  TUserBlock::MacroCode);
    if (definitionType == 1) {
        TOutlineItem* output = addGroup(view, "Output");
        for (const OutputItem& item : outputItems)
            new TOutlineItem(output, QLatin1String(item.text), item.index, 0);
    }

    // A group that was not there before the refill has no entry and keeps its initial state; one
    // that is gone now, such as "Output" after leaving a surface, is passed over.
    for (auto g = open.cbegin(); g != open.cend(); ++g)
        if (TOutlineItem* item = groupItem(view, rememberedGroups()[g.key()]))
            item->setExpanded(g.value());
    if (!hadCurrent)
        return;
    // User blocks of one kind share a tag, so their text must match too; for a built-in block the
    // tag is enough. If a user block was renamed or deleted meanwhile, no row matches and none is
    // made current here.
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        auto* item = static_cast<TOutlineItem*>(*it);
        if (item->tag == currentIndex && (!isUserBlockIndex(currentIndex) || item->text(0) == currentText)) {
            view->setCurrentItem(item);
            view->scrollToItem(item);
            return;
        }
    }
}

// Asks for a name and a type, then adds a variable block with one input and one output of that
// type. Without a canvas, or when the dialog is cancelled, nothing is added.
void OxShaderDesignerUI::newUserVariable(TShaderEditorClient* canvas)
{
    struct VariableType {
        const char* name;
        qint32 type;
    };
    static constexpr VariableType types[] = {
        {"float", RslType::Float},   {"color", RslType::Color},     {"normal", RslType::Normal},
        {"point", RslType::Point},   {"vector", RslType::Vector},   {"matrix", RslType::Matrix},
        {"string", RslType::String}, {"texture", RslType::Texture}, {"environment", RslType::Environment}};
    if (!canvas)
        return;
    OxNameBlockDlg dialog(oxApp ? oxApp->getDialogParent() : nullptr);
    dialog.setWindowTitle(tr("Shader Builder : New User Variable"));
    dialog.lbl->setText(tr("Enter a name for the variable:"));
    // The type box is refilled so that its rows follow the order of types and the chosen row can
    // index it directly: row 3, "point", gives types[3] and so RslType::Point.
    dialog.m_type->clear();
    for (const VariableType& type : types)
        dialog.m_type->addItem(QLatin1String(type.name));
    // The validator turns away other characters while typing, but an empty field is merely
    // unfinished to it and does not by itself stop the dialog from being accepted; hence the test
    // of the name after exec(). The dialog owns the validator.
    dialog.m_name->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[A-Za-z0-9_ ]+$")), &dialog));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.m_name->text();
    const int chosen = dialog.m_type->currentIndex();
    // A variable needs a name to be declared by.
    if (name.isEmpty() || chosen < 0)
        return;
    // Starts at 23, 0, the same spot that toolBoxItemClicked() gives to cloned and built-in
    // blocks.
    auto* block = new TShaderBlock(name, 23, 0, BlockKind::Variable, name, false);
    block->addInput(QStringLiteral("In"), types[chosen].type, 0);
    block->addOutput(0, QStringLiteral("Out"), types[chosen].type, 0, QString());
    canvas->addNewBlock(block);
}

// The tag is checked before the value is read as a pointer, because in a "User" header the value
// is a kind code and not an address. Null for a null item too.
TUserBlock* OxShaderDesignerUI::userBlockOf(const QTreeWidgetItem* i)
{
    const auto* item = static_cast<const TOutlineItem*>(i);
    return item && holdsUserBlockIndex(item->tag) ? reinterpret_cast<TUserBlock*>(item->value) : nullptr;
}

TOutlineItem* OxShaderDesignerUI::currentItem() const
{
    return static_cast<TOutlineItem*>(blocksView->currentItem());
}

// Adds what a row stands for to the network; a double click and toolAdd() both end here. The tag
// decides: headers do nothing, negative tags make sub-outputs, tags that may hold a user block
// clone it, and the rest go to the built-in catalogue. The point and the column are not used.
void OxShaderDesignerUI::toolBoxItemClicked(QTreeWidgetItem* i, QPoint, int)
{
    const auto* item = static_cast<const TOutlineItem*>(i);
    TShaderEditorClient* canvas = editor->getCanvas();
    if (!item || item->tag == headerItem)
        return;
    if (item->tag < 0) {
        // menuPosition is set to the canvas's top left corner in screen coordinates before the
        // block is made. The tag is then turned into a sub-output number: -1 gives 0, -4 gives 3.
        canvas->menuPosition = canvas->mapToGlobal(QPoint(0, 0));
        canvas->createNewSubOutputBlock(-item->tag - 1);
    } else if (holdsUserBlockIndex(item->tag)) {
        if (const TUserBlock* block = userBlockOf(item)) {
            // The network gets a clone, so the prototype stays with the repository and the same
            // block can be placed again.
            TShaderBlock* placed = cloneShaderBlock(block->prototype, nullptr, false);
            placed->x = 23;
            placed->y = 0;
            canvas->addNewBlock(placed);
        } else if (item->tag == userVariableItem) {
            newUserVariable(canvas);
        }
    } else if (TShaderBlock* block = createBuiltInBlock(item->tag, 23, 0)) {
        // The repository adds at one spot; each new block moves clear of those there.
        canvas->addNewBlock(block);
    }
}

void OxShaderDesignerUI::toolAdd()
{
    toolBoxItemClicked(currentItem(), QPoint(), 0);
}

// Returns null where there is nothing to offer: no item, or a header without a user kind code.
// Otherwise the menu has no parent and belongs to the caller, which must delete it.
QMenu* OxShaderDesignerUI::createToolBoxMenu(QTreeWidgetItem* i)
{
    const auto* item = static_cast<const TOutlineItem*>(i);
    if (!item)
        return nullptr;
    // The kind code of a "User" header, otherwise 0. Once the check below has passed, 0 means a
    // block row and anything else a "User" header.
    const qint32 header = item->tag == headerItem ? static_cast<qint32>(item->value) : 0;
    const bool userBlock = isUserBlockIndex(item->tag) && item->value;
    if (item->tag == headerItem && !isUserBlockIndex(header))
        return nullptr;
    auto* menu = new QMenu;
    if (header == TUserBlock::FunctionCode) {
        menu->addAction(tr("New Function..."), this, &OxShaderDesignerUI::newTool);
    } else if (header == TUserBlock::MacroCode) {
        menu->addAction(tr("New Macro..."), this, &OxShaderDesignerUI::newTool);
        menu->addSeparator();
        menu->addAction(tr("Macro from shader source (*.sl)..."), this, &OxShaderDesignerUI::newToolFromShaderSource);
    }
    if (header != 0) {
        menu->addSeparator();
        menu->addAction(tr("Browse to folder location..."), this, &OxShaderDesignerUI::browseToFolder);
        return menu;
    }
    menu->addAction(tr("Add to Network"), this, &OxShaderDesignerUI::toolAdd);
    // Built-in blocks, output roots and the user variable item end here, as the commands that
    // follow need a block from the repository.
    if (!userBlock)
        return menu;
    const QString kind = item->tag == TUserBlock::FunctionCode ? tr("Function") : tr("Macro");
    menu->addSeparator();
    menu->addAction(tr("Edit %1...").arg(kind), this, &OxShaderDesignerUI::toolprops);
    menu->addSeparator();
    menu->addAction(tr("Rename %1...").arg(kind), this, &OxShaderDesignerUI::toolRename);
    menu->addAction(tr("Duplicate %1...").arg(kind), this, &OxShaderDesignerUI::toolDuplicate);
    menu->addAction(tr("Delete %1").arg(kind), this, &OxShaderDesignerUI::toolDelete);
    menu->addSeparator();
    menu->addAction(tr("Export %1 to XML...").arg(kind), this, &OxShaderDesignerUI::exportXML);
    return menu;
}

void OxShaderDesignerUI::toolBoxRightMouseDown(QTreeWidgetItem* i, QPoint pt, int)
{
    if (!i)
        return;
    // The commands act on the current item.
    blocksView->setCurrentItem(i);
    // exec() returns only when the menu has closed. A command may have refilled the tree by then
    // and deleted the item, so i must not be used after it.
    if (QMenu* menu = createToolBoxMenu(i)) {
        menu->exec(pt);
        delete menu;
    }
}
