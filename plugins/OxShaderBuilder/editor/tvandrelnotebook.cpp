/*
 * Runs a two-page notebook: a catalog, with a category tree beside a shader gallery, and a
 * designer page whose tab comes and goes with the picked shader. fillCategories reads the shader
 * folders on disk into a tree of definitions and makes outline rows for the categories. Rows,
 * gallery icons and definitions point at one another, so a change to one has to keep the others in
 * step. A new current row refills the gallery, and a picked icon brings up the designer tab. The
 * outline's folder signals arrive after the disk has changed and update definitions and rows to
 * match.
 */
#include "tvandrelnotebook.h"

#include "oxdynamicdivider.h"
#include "oxshaderdesignertablayout.h"
#include "oxshaderdesignerui.h"
#include "shaderbuilderpaths.h"
#include "tmygridview.h"
#include "tmygridviewitem.h"
#include "tnotebookpage.h"
#include "toutlineitem.h"
#include "tsearchrec.h"
#include "tshadereditoroutline.h"
#include "tshaderview.h"
#include "tuserblock.h"
#include "vddisplacementdef.h"
#include "vdimagerdef.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdvolumedef.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>

namespace {
// While this is null, create makes a plain TVandrelNotebook.
TVandrelNotebook::Maker g_maker = nullptr;

VDShaderDef* notebookRowDefinition(QTreeWidgetItem* item)
{
    auto* row = static_cast<TOutlineItem*>(item);
    return row ? reinterpret_cast<VDShaderDef*>(row->value) : nullptr;
}

bool isFolder(const VDShaderDef* definition)
{
    return definition->type == VDShaderDef::CategoryFolder || definition->type == VDShaderDef::TopCategory;
}

// Ties row and definition both ways: the row's value holds the folder's address, and the folder's
// outlineItem the row. Whoever deletes one has to deal with the other. A null parent makes a top
// row.
TOutlineItem* newOutlineItem(TOutline* outline, TOutlineItem* parent, VDShaderDef* folder)
{
    TOutlineItem* item = parent ? new TOutlineItem(parent, folder->caption, 0, 0) : new TOutlineItem(outline, folder->caption, 0);
    item->value = reinterpret_cast<quintptr>(folder);
    item->setFlags(item->flags() | Qt::ItemIsDropEnabled);
    folder->outlineItem = item;
    return item;
}

// Searches depth first. Top categories are searched through but not matched themselves, and
// shaders are passed over, so the result is a subcategory or null. The path must match exactly.
VDShaderDef* findByPath(const QList<VDShaderDef*>& folders, const QString& path)
{
    for (VDShaderDef* folder : folders) {
        if (!isFolder(folder))
            continue;
        if (folder->type == VDShaderDef::CategoryFolder && folder->fileName == path)
            return folder;
        if (folder->children)
            if (VDShaderDef* found = findByPath(*folder->children, path))
                return found;
    }
    return nullptr;
}

// The names of the entries of `pattern` that carry `attribute` (the search's
// mask too); hidden and dot-named entries are skipped.
QStringList entryNames(const QString& pattern, quint32 attribute)
{
    QStringList names;
    TSearchRec record;
    // A return code of 0 means that a record was found. The attribute is tested on each record as
    // well, so an entry of another sort that the search lets through is not listed.
    for (int rc = findFirstFile(pattern, int(attribute), record); rc == 0; rc = findNextFile(record))
        if ((record.attributes & attribute) && !record.name.startsWith(QLatin1Char('.')))
            names << record.name;
    findClose(record);
    return names;
}

// Each file becomes a duplicate of the folder's own definition, so this works for every kind of
// category without naming a class.
void readShaderFiles(VDShaderDef* folder, const QString& path)
{
    for (const QString& name : entryNames(path + QStringLiteral("/*.oxs"), SearchAttribute::Archive)) {
        const QString file = path + QLatin1Char('/') + name;
        // Detached: a copy attached to the folder would read and write the folder as a file.
        VDShaderDef* shader = folder->duplicate(file, QString(), nullptr, true);
        shader->clearBlocks();
        // Only the last suffix is cut: Wood.v2.oxs gets the caption Wood.v2.
        shader->caption = QFileInfo(name).completeBaseName();
        shader->name = shader->caption;
        // A type left at CategoryFolder would give the shader a row in the outline and keep it out
        // of the gallery.
        shader->type = 0;
        VDShaderDef::addChild(folder, shader);
        qint32 version = 0;
        if (!shader->load(version, file))
            delete shader; // its clearing takes it out of the folder
    }
}

// The directory goes into fileName, where folderOf and findByPath look for it, and the type is set
// so that the copy counts as a subcategory whatever its parent is.
VDShaderDef* newCategoryOf(VDShaderDef* parent, const QString& caption, const QString& path)
{
    VDShaderDef* category = parent->duplicate(QString(), QString(), nullptr, true);
    category->clearBlocks();
    category->caption = caption;
    category->name = caption;
    category->fileName = path;
    category->type = VDShaderDef::CategoryFolder;
    VDShaderDef::addChild(parent, category);
    return category;
}

// Goes down one directory level per call and ends where there are no subfolders. It relies on
// entryNames leaving out dot names: "." and ".." would make it run without end.
void readSubFolders(VDShaderDef* folder, const QString& path)
{
    for (const QString& name : entryNames(path + QStringLiteral("/*"), SearchAttribute::Directory)) {
        const QString subPath = path + QLatin1Char('/') + name;
        VDShaderDef* category = newCategoryOf(folder, name, subPath);
        forceDirectories(subPath);
        readSubFolders(category, subPath);
        readShaderFiles(category, subPath);
    }
}

template <class Category> VDShaderDef* newTopCategory(const char* caption)
{
    const QString text = QLatin1String(caption);
    return new Category(text, text, QString(), VDShaderDef::TopCategory);
}
} // namespace

TVandrelNotebook::TVandrelNotebook(QWidget* pane) : TNotebook(pane), m_catalog(addPage(tr("Catalog")))
{
    auto* layout = new QHBoxLayout(m_catalog);
    m_outline = new TShaderEditorOutline;
    m_outline->setMinimumSize(120, 40);
    m_outline->resize(40, 300);
    m_outline->setHeaderLabels({tr("Shader Categories")});
    m_outline->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Never narrower than its header's text.
    m_outline->setMinimumWidth(
        qMax(m_outline->minimumWidth(), m_outline->header()->sectionSizeHint(0) + 2 * m_outline->frameWidth()));
    m_outline->setSortingEnabled(false);
    // Runs before the gallery exists and before the outline's signals are connected, so choosing a
    // row in here shows nothing yet; the end of the constructor does that.
    fillCategories();
    connect(m_outline, &TShaderEditorOutline::folderCreated, this, &TVandrelNotebook::newShaderFolder);
    connect(m_outline, &TShaderEditorOutline::folderRemoved, this, &TVandrelNotebook::removeShaderFolder);
    connect(m_outline, &TShaderEditorOutline::folderNameChanged, this, &TVandrelNotebook::renameShaderFolder);
    connect(m_outline, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { categoryChanged(item); });

    // The gallery keeps a pointer to the block list, so it can be given the list before
    // loadUserBlocks fills it below.
    m_gallery = new TShaderView(nullptr, &m_userBlocks);
    m_gallery->setMinimumSize(150, 40);
    m_gallery->resize(150, 300);
    connect(m_gallery, &TShaderView::shaderViewClicked, this, &TVandrelNotebook::ShaderDoubleClicked);
    connect(m_gallery, &TShaderView::shaderViewOutlineChanged, this, &TVandrelNotebook::OutlineChanged);
    connect(m_gallery, &TShaderView::selectionChanged, this, &TVandrelNotebook::shaderViewSelectionChanged);

    m_divider = new OxDynamicDivider(m_outline, m_gallery, m_catalog, Qt::Vertical, QStringLiteral("divider"));
    m_divider->setMargin(0);
    m_divider->updateLayout();
    m_divider->setToggleOptions(true, false);
    m_divider->setResizeMode(1);
    layout->addWidget(m_divider);

    m_designer = addPage(tr("Designer"));
    m_designerLayout = new OxShaderDesignerTabLayout(m_designer);
    // removeTab takes away the tab without deleting its page, so m_designer and its layout stay
    // ready for shaderViewSelectionChanged to insert again.
    removeTab(1);
    // The Designer page shows only while a shader is picked; the tab says so.
    setTabToolTip(0, tr("Pick a shader in the gallery to edit it on its Designer page."));
    loadUserBlocks(m_userBlocks);
    // setCurrentItem signals only when the current row changes. Filling the gallery here first
    // covers the case where the Surface row is already current.
    OutlineChanged(nullptr);
    m_outline->setCurrentItem(m_topItems[VDShaderDef::Surface]);
    // Passes the tab index on as the page widget itself; with no current tab the index is -1 and
    // the widget null.
    connect(this, qOverload<int>(&QTabWidget::currentChanged), this, [this](int index) { emit currentChanged(widget(index)); });
}

TVandrelNotebook::~TVandrelNotebook()
{
    // The gallery's items point into the tree; empty it first.
    m_gallery->showFolder(nullptr);
    qDeleteAll(m_topCategories);
    qDeleteAll(m_userBlocks);
}

// Affects only later calls of create; a notebook that already exists stays as it is. Null brings
// back the plain notebook.
void TVandrelNotebook::setMaker(Maker maker)
{
    g_maker = maker;
}

TVandrelNotebook* TVandrelNotebook::create(QWidget* pane)
{
    return g_maker ? g_maker(pane) : new TVandrelNotebook(pane);
}

QWidget* TVandrelNotebook::catalogPage() const
{
    return m_catalog;
}

QWidget* TVandrelNotebook::designerPage() const
{
    return m_designer;
}

OxShaderDesignerUI* TVandrelNotebook::designerUI() const
{
    return m_designerLayout ? m_designerLayout->designer() : nullptr;
}

VDShaderDef* TVandrelNotebook::selectedDefinition() const
{
    // Gives null both before the gallery is built and when no icon is current.
    TMyGridViewItem* item = m_gallery ? m_gallery->iconView()->currentShaderItem() : nullptr;
    return item ? item->definition() : nullptr;
}

VDShaderDef* TVandrelNotebook::shownCategory() const
{
    return m_gallery ? m_gallery->shownFolder() : nullptr;
}

VDShaderDef* TVandrelNotebook::resetEntry() const
{
    return m_gallery ? m_gallery->resetDefinition() : nullptr;
}

TOutlineItem* TVandrelNotebook::topCategoryItem(int definitionType) const
{
    // The table has places for types 0 to 7, so -1 and 8 give null, as does a type within the
    // range that has no category.
    return definitionType >= 0 && definitionType < 8 ? m_topItems[definitionType] : nullptr;
}

// Rebuilds the whole tree from disk and then goes back to the row that was current. The old
// definitions are deleted on the way, so that row is remembered by value: a top category by its
// name, a subcategory by its path.
void TVandrelNotebook::fillCategories()
{
    const VDShaderDef* current = notebookRowDefinition(m_outline->currentItem());
    const int rememberedType = current ? current->type : 0;
    const int rememberedCategoryType = current ? current->categoryType : 0;
    const QString remembered = !current                                    ? QString()
                               : current->type == VDShaderDef::TopCategory ? current->name
                                                                           : current->fileName;

    // The icons point at definitions that are about to be deleted, so the gallery is emptied
    // first.
    if (m_gallery)
        m_gallery->showFolder(nullptr);
    qDeleteAll(m_topCategories);
    m_topCategories.clear();
    m_outline->clear();
    // The rows are gone, so their old addresses must not stay in the table.
    std::fill(std::begin(m_topItems), std::end(m_topItems), nullptr);

    addCategory(VDShaderDef::Surface, newTopCategory<VDMaterialDef>("Surface"));
    addCategory(VDShaderDef::Light, newTopCategory<VDLightDef>("Light"));
    addCategory(VDShaderDef::Displacement, newTopCategory<VDDisplacementDef>("Displacement/Bump"));
    addCategory(VDShaderDef::Volume, newTopCategory<VDVolumeDef>("Volume"));
    addCategory(VDShaderDef::Imager, newTopCategory<VDImagerDef>("Imager"));
    // Rows are made from the last category to the first: Imager, Volume, Displacement/Bump, Light,
    // Surface. createOutlineItems walks the children backwards in the same way.
    for (int i = m_topCategories.size() - 1; i >= 0; --i) {
        VDShaderDef* category = m_topCategories.at(i);
        TOutlineItem* item = newOutlineItem(m_outline, nullptr, category);
        m_topItems[category->categoryType] = item;
        createOutlineItems(category, item);
    }

    VDShaderDef* found = nullptr;
    if (rememberedType == VDShaderDef::TopCategory) {
        for (VDShaderDef* category : qAsConst(m_topCategories))
            if (category->name == remembered)
                found = category;
    } else if (!remembered.isEmpty()) {
        found = findByPath(m_topCategories, remembered);
    }
    // If the remembered folder is no longer there, the top row of the same categoryType is chosen
    // instead.
    TOutlineItem* item = found ? static_cast<TOutlineItem*>(found->outlineItem) : topCategoryItem(rememberedCategoryType);
    if (item) {
        m_outline->setCurrentItem(item);
        m_outline->scrollToItem(item);
    }
}

// The type also serves as an index into m_topItems, so it must lie between 0 and 7.
void TVandrelNotebook::addCategory(int type, VDShaderDef* category)
{
    // Set before the reading below, because the subcategories and shaders are duplicated from this
    // definition.
    category->categoryType = type;
    m_topCategories.append(category);
    const QString path = getShaderSourcePath(type);
    // Creates the directory if it is missing, so that the category has a place for new shaders.
    forceDirectories(path);
    readSubFolders(category, path);
    readShaderFiles(category, path);
}

void TVandrelNotebook::createOutlineItems(VDShaderDef* folder, TOutlineItem* item)
{
    if (!folder->children)
        return;
    for (int i = folder->children->size() - 1; i >= 0; --i) {
        VDShaderDef* child = folder->children->at(i);
        // Shaders have no row of their own; a null outlineItem says so.
        if (child->type != VDShaderDef::CategoryFolder) {
            child->outlineItem = nullptr;
            continue;
        }
        createOutlineItems(child, newOutlineItem(m_outline, item, child));
    }
}

// The outline has already created the directory; this adds the definition and its row below the
// current row. The current row does not change.
void TVandrelNotebook::newShaderFolder(QString folderName)
{
    VDShaderDef* folder = notebookRowDefinition(m_outline->currentItem());
    if (!folder)
        return;
    VDShaderDef* category = newCategoryOf(folder, folderName, folder->getCategoryPath() + QLatin1Char('/') + folderName);
    newOutlineItem(m_outline, static_cast<TOutlineItem*>(folder->outlineItem), category);
}

// Works on the current row and not on the signal's argument. A top category is left alone.
void TVandrelNotebook::removeShaderFolder(VDShaderDef*)
{
    QTreeWidgetItem* item = m_outline->currentItem();
    VDShaderDef* folder = notebookRowDefinition(item);
    if (!folder || folder->type != VDShaderDef::CategoryFolder)
        return;
    // Read now, because the folder is deleted before its parent's row is selected.
    VDShaderDef* parent = folder->parent;
    if (m_gallery->shownFolder() == folder)
        m_gallery->showFolder(nullptr);
    // The row is deleted separately below, so the folder lets go of it first.
    folder->outlineItem = nullptr;
    delete folder; // its clearing takes it out of the parent
    delete item;
    if (parent && parent->outlineItem)
        m_outline->setCurrentItem(static_cast<TOutlineItem*>(parent->outlineItem));
}

namespace {
// Keeps the paths of the definitions below a renamed category on the new folder.
void movePaths(VDShaderDef* folder, const QString& oldPath, const QString& newPath)
{
    if (!folder->children)
        return;
    for (VDShaderDef* child : qAsConst(*folder->children)) {
        // The slash in the test keeps similar names apart. Renaming /s/Wood to /s/Oak turns
        // /s/Wood/Fir.oxs into /s/Oak/Fir.oxs, since mid(7) leaves /Fir.oxs, but does not touch
        // /s/Woodwork/Fir.oxs.
        if (child->fileName.startsWith(oldPath + QLatin1Char('/')))
            child->fileName = newPath + child->fileName.mid(oldPath.size());
        movePaths(child, oldPath, newPath);
    }
}
} // namespace

void TVandrelNotebook::renameShaderFolder(VDShaderDef* definition, QString newName)
{
    if (QTreeWidgetItem* item = m_outline->currentItem())
        item->setText(0, newName);
    if (!definition)
        return;
    // Both paths are worked out before fileName is overwritten, because movePaths needs the old
    // one to recognize what lies below the folder.
    const QString oldPath = definition->getCategoryPath();
    const QString newPath = QFileInfo(oldPath).path() + QLatin1Char('/') + newName;
    definition->caption = newName;
    definition->name = newName;
    definition->fileName = newPath;
    movePaths(definition, oldPath, newPath);
}

void TVandrelNotebook::OutlineDblclk(QTreeWidgetItem* Sender)
{
    VDShaderDef* definition = notebookRowDefinition(Sender);
    if (definition && !isFolder(definition))
        applyShader(definition, 0);
}

void TVandrelNotebook::categoryChanged(QTreeWidgetItem* item)
{
    // With no current row the definition is null, which empties the gallery.
    if (m_gallery)
        m_gallery->showFolder(notebookRowDefinition(item));
    // The shader that the designer tab was named after belongs to the folder just left.
    removeDesignerTab();
}

void TVandrelNotebook::OutlineChanged(QObject*)
{
    VDShaderDef* definition = notebookRowDefinition(m_outline->currentItem());
    if (!definition)
        return;
    VDShaderDef* folder = definition;
    // Climbs from a shader to the nearest folder above it; a folder is its own answer.
    while (folder && !isFolder(folder))
        folder = folder->parent;
    if (!folder)
        return;
    // showFolder makes this item the current one, so clearing it refills the gallery with nothing
    // picked.
    folder->galleryItem = nullptr;
    m_gallery->showFolder(folder);
}

void TVandrelNotebook::ShaderDoubleClicked(TMyGridViewItem* Sender, int data)
{
    if (Sender)
        applyShader(Sender->definition(), data);
}

// Keeps the designer tab in step with the picked icon. No pick and the reset entry, which has the
// type CategoryFolder, both take the tab away.
void TVandrelNotebook::shaderViewSelectionChanged(TMyGridViewItem* item)
{
    if (!item || item->definition()->type == VDShaderDef::CategoryFolder) {
        removeDesignerTab();
        return;
    }
    const QString title = tr("Designer (%1)").arg(item->definition()->caption);
    const int index = indexOf(m_designer);
    if (index >= 0)
        setTabText(index, title);
    else
        insertTab(1, m_designer, title);
}

void TVandrelNotebook::removeDesignerTab()
{
    // The index is -1 when the tab is already out, so repeated calls do nothing.
    const int index = indexOf(m_designer);
    if (index >= 0)
        removeTab(index);
}
