/*
 * Builds the designer's notebook and connects its parts: a network page with preview, block
 * repository and editor, code pages for the root kinds, and a log. The buttons call the
 * TShaderEditor, which answers through two callbacks, one writing to the code pages and one to the
 * log. loadShaderDef() chooses the code pages that fit the definition, and turning to one of them
 * generates its source. Unsaved work is tracked by the canvas's modified flag alone. The callbacks
 * and the page handler refer to this object, so the destructor detaches them.
 */
#include "oxshaderdesignerui.h"

#include "oxdynamicdivider.h"
#include "oxmessagebox.h"
#include "shadersourceimport.h"
#include "tnotebook.h"
#include "tnotebookpage.h"
#include "toutline.h"
#include "tshadereditor.h"
#include "tshadereditorclient.h"
#include "tshaderkeys.h"
#include "tshaderpreview.h"
#include "vdshaderdef.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace {

// The code pages: title, root kind and the definition type that shows it.
struct CodePage {
    // Kept untranslated: QT_TRANSLATE_NOOP only marks the text, and the constructor passes it
    // through tr() once a designer is built.
    const char* title;
    qint32 rootKind;
    qint32 definitionType;
};
// A row's position is the page number used for codePages, codeViews, codePageTitles and
// codePageShown. Raise codePageCount together with the rows: a missing row would be zero-filled
// and have a null title. Row order is also tab order.
constexpr CodePage codePageTable[OxShaderDesignerUI::codePageCount] = {
    {QT_TRANSLATE_NOOP("OxShaderDesignerUI", "Surface Code"), RootKind::Surface, VDShaderDef::Surface},
    {QT_TRANSLATE_NOOP("OxShaderDesignerUI", "Light Code"), RootKind::Light, VDShaderDef::Light},
    {QT_TRANSLATE_NOOP("OxShaderDesignerUI", "Displacement Code"), RootKind::Displacement, VDShaderDef::Displacement},
    {QT_TRANSLATE_NOOP("OxShaderDesignerUI", "Volume Code"), RootKind::Volume, VDShaderDef::Volume},
    {QT_TRANSLATE_NOOP("OxShaderDesignerUI", "Displacement Code"), RootKind::DisplacementSub, VDShaderDef::Surface},
    {QT_TRANSLATE_NOOP("OxShaderDesignerUI", "Atmosphere Code"), RootKind::AtmosphereSub, VDShaderDef::Surface},
    {QT_TRANSLATE_NOOP("OxShaderDesignerUI", "Interior Code"), RootKind::InteriorSub, VDShaderDef::Surface},
    {QT_TRANSLATE_NOOP("OxShaderDesignerUI", "Exterior Code"), RootKind::ExteriorSub, VDShaderDef::Surface},
    {QT_TRANSLATE_NOOP("OxShaderDesignerUI", "Imager Code"), RootKind::Imager, VDShaderDef::Imager}};

// The code page of a root kind; -1 for a kind without one.
int codePageOf(qint32 rootKind)
{
    for (int page = 0; page < OxShaderDesignerUI::codePageCount; ++page)
        if (codePageTable[page].rootKind == rootKind)
            return page;
    return -1;
}

// Longest log piece; longer lines are cut.
constexpr int logPieceLength = 1023;

// What the log shows of a line: the part after its last "/" or "\", the
// line's first character never counting as one.
QString withoutFolders(const QString& line)
{
    // For example, "C:/shaders/wood.sl: done" is shown as "wood.sl: done", while "/done" stays
    // whole because the loop ends before index 0.
    for (int i = line.size() - 1; i > 0; --i)
        if (line[i] == QLatin1Char('/') || line[i] == QLatin1Char('\\'))
            return line.mid(i + 1);
    return line;
}

QPushButton* commandButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The page must not have a layout yet, since the one made here installs itself on it; the page
// then owns both layout and view.
QPlainTextEdit* readOnlyView(QWidget* page, const QString& name)
{
    auto* view = new QPlainTextEdit(page);
    view->setObjectName(name);
    view->setReadOnly(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(view);
    return view;
}

} // namespace

OxShaderDesignerUI::Hooks& OxShaderDesignerUI::hooks()
{
    // Made on the first call and shared by all designers, so a hook replaced through the returned
    // reference changes for every one of them.
    static Hooks instance = [] {
        Hooks made;
        // The designer's import adds the macro to the repository only.
        made.importShaderSource = [](TShaderEditorClient* canvas) { importShaderSource(canvas, true, false); };
        return made;
    }();
    return instance;
}

// The designer has no QObject parent: the dialog and the tab layout own it through a unique_ptr,
// while its widgets end up in the tree under parent. The inner widgets come first, because the
// dividers and the editor take them as arguments.
OxShaderDesignerUI::OxShaderDesignerUI(QWidget* parent) : QObject(nullptr), mainLayout(new QVBoxLayout(parent))
{
    notebook = new TNotebook(parent, "m_notebook");
    notebook->setUsesScrollButtons(true);
    networkPage = notebook->addPage(QString());
    auto* networkLayout = new QVBoxLayout(networkPage);

    preview = new TShaderPreview;
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    blocksView = new TOutline;
    blocksView->setObjectName(QStringLiteral("m_blocksLV"));
    blocksView->setHeaderLabel(tr("Block Repository"));
    blocksView->setAllColumnsShowFocus(true);
    blocksView->setRootIsDecorated(true);
    blocksView->header()->setStretchLastSection(true);
    // The repository lists its items sorted by text, as its rows always were.
    blocksView->setSortingEnabled(true);
    blocksView->sortByColumn(0, Qt::AscendingOrder);
    // Without this policy the view would not emit customContextMenuRequested, to which the context
    // menu is connected further down.
    blocksView->setContextMenuPolicy(Qt::CustomContextMenu);

    // The inner of two nested dividers: it joins preview and repository, and editorDivider below
    // sets this pair against the editor area.
    previewDivider = new OxDynamicDivider(preview, blocksView, nullptr, Qt::Horizontal, QStringLiteral("m_previewDivider"));
    previewDivider->setObjectName(QStringLiteral("m_previewDivider"));
    previewDivider->setToggleOptions(true, false);
    previewDivider->setResizeMode(1);
    previewDivider->updateLayout();

    auto* editorArea = new QWidget;
    editorArea->setObjectName(QStringLiteral("editorAreaWgt"));
    auto* grid = new QGridLayout(editorArea);
    grid->setContentsMargins(0, 0, 0, 0);
    compileButton = commandButton(editorArea, "m_compileShaderBtn");
    saveButton = commandButton(editorArea, "m_saveNetworkBtn");
    renderButton = commandButton(editorArea, "m_renderPreviewBtn");
    thumbnailButton = commandButton(editorArea, "m_renderThumbBtn");
    grid->addWidget(compileButton, 0, 0);
    grid->addWidget(saveButton, 0, 1);
    grid->addItem(new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addWidget(renderButton, 0, 3);
    grid->addWidget(thumbnailButton, 0, 4);
    editor = new TShaderEditor(editorArea, blocksView);
    grid->addWidget(editor, 1, 0, 1, 5);
    connect(compileButton, &QPushButton::clicked, this, &OxShaderDesignerUI::compile);
    connect(saveButton, &QPushButton::clicked, this, &OxShaderDesignerUI::save);
    connect(renderButton, &QPushButton::clicked, this, &OxShaderDesignerUI::render);
    connect(thumbnailButton, &QPushButton::clicked, this, &OxShaderDesignerUI::renderThumb);
    editor->setCompileStatusCallback(
        [this](TShaderEditor* from, const QString& text, qint32 rootKind) { showCompileMessage(from, text, rootKind); });
    editor->setLogCallback([this](TShaderEditor* from, const QString& text) { appendLog(from, text); });

    editorDivider =
        new OxDynamicDivider(previewDivider, editorArea, networkPage, Qt::Vertical, QStringLiteral("m_editorDivider"));
    editorDivider->setObjectName(QStringLiteral("m_editorDivider"));
    editorDivider->setToggleOptions(true, false);
    editorDivider->setResizeMode(1);
    editorDivider->updateLayout();
    networkLayout->addWidget(editorDivider);

    for (int page = 0; page < codePageCount; ++page) {
        codePages[page] = notebook->addPage(QString());
        codeViews[page] = readOnlyView(codePages[page], QStringLiteral("m_codeViews%1").arg(page));
        codePageTitles[page] = tr(codePageTable[page].title);
    }
    // The code pages were added only to have them created. Taking the tabs off leaves the page
    // widgets alive, and loadShaderDef() inserts those it needs. The log page follows afterwards
    // and so stays behind them.
    for (QWidget* page : codePages)
        notebook->removeTab(notebook->indexOf(page));
    logPage = notebook->addPage(QString());
    log = readOnlyView(logPage, QStringLiteral("m_log"));
    mainLayout->addWidget(notebook);
    // Connected only now that the tabs are in place: adding and removing them can change the
    // current page, and the handler would then ask the editor for source.
    notebook->onPageChange = TEventHandler<TNotebook>(this, &OxShaderDesignerUI::notebookPageChanged);

    connect(blocksView, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int column) { toolBoxItemClicked(item, QCursor::pos(), column); });
    // The position is in viewport coordinates, so itemAt() takes it as it is and the viewport maps
    // it to the screen. Over empty space itemAt() gives null, which toolBoxRightMouseDown()
    // ignores.
    connect(blocksView, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        toolBoxRightMouseDown(blocksView->itemAt(position), blocksView->viewport()->mapToGlobal(position), 0);
    });

    blocksView->setWhatsThis(tr("Block repository containing all available shader blocks"));
    compileButton->setWhatsThis(
        tr("Compiles the Shader generated by the current Block Network using the current renderer's shader compiler."));
    renderButton->setWhatsThis(tr("Render a preview from the output of the Block Network to the current viewport."));
    thumbnailButton->setWhatsThis(
        tr("Render a thumbnail image of the output from the Block Network and assign it to the Shader."));
    saveButton->setWhatsThis(tr("Save the current Shader Block Network"));
    networkPage->setWhatsThis(tr("The Designer Working Area. Context menus provide a wealth of functionality in this area."));
    compileButton->setText(tr("Compile Shader"));
    saveButton->setText(tr("Save Network"));
    renderButton->setText(tr("Render Preview"));
    thumbnailButton->setText(tr("Create Thumbnail"));
}

OxShaderDesignerUI::~OxShaderDesignerUI()
{
    // The widgets may outlive the designer while their parent goes.
    if (notebook)
        notebook->onPageChange = TEventHandler<TNotebook>();
    if (editor) {
        editor->setCompileStatusCallback(nullptr);
        editor->setLogCallback(nullptr);
    }
}

// The constructor leaves the network and log tabs untitled, so whoever creates a designer calls
// this afterwards. A code page that is not shown has no tab to name and is skipped.
void OxShaderDesignerUI::setTabTitles()
{
    notebook->setTabText(notebook->indexOf(networkPage), tr("Block Network"));
    for (int page = 0; page < codePageCount; ++page)
        if (codePageShown[page])
            notebook->setTabText(notebook->indexOf(codePages[page]), codePageTitles[page]);
    notebook->setTabText(notebook->indexOf(logPage), tr("Log"));
}

bool OxShaderDesignerUI::isModified() const
{
    return editor->getCanvas()->modified;
}

// Switches to another definition: the editor gets it first, then the old code tabs are taken off
// and those of its type put in. With a null definition no code page is shown.
void OxShaderDesignerUI::loadShaderDef(VDShaderDef* definition, const TUserBlockList& userBlocks)
{
    // The notebook owns the list; the designer reloads it after block edits.
    repository = const_cast<TUserBlockList*>(&userBlocks);
    // Taking a current code page off would make the next one current and generate it.
    notebook->setCurrentWidget(networkPage);
    editor->setShaderDef(definition, repository);
    for (int page = 0; page < codePageCount; ++page) {
        if (codePageShown[page])
            notebook->removeTab(notebook->indexOf(codePages[page]));
        codePageShown[page] = false;
    }
    // The new tabs go directly behind the network page. With that page at 0, the five pages of a
    // surface take 1 to 5 and the log moves to 6.
    int index = notebook->indexOf(networkPage);
    for (int page = 0; page < codePageCount; ++page) {
        if (!definition || codePageTable[page].definitionType != definition->type)
            continue;
        notebook->insertTab(++index, codePages[page], codePageTitles[page]);
        codePageShown[page] = true;
    }
    notebook->setCurrentWidget(networkPage);
    notebook->tabBar()->update();
}

// Source is generated anew each time a code page becomes current, so it follows the edits made
// since the last visit. The network and log pages match no entry and cause no work.
void OxShaderDesignerUI::notebookPageChanged(TNotebook*)
{
    QWidget* current = notebook->currentWidget();
    for (int page = 0; page < codePageCount; ++page) {
        if (codePages[page] != current)
            continue;
        // Cleared before generating, because showCompileMessage() appends and would otherwise add
        // the new text below the old.
        codeViews[page]->clear();
        QString source;
        // The text arrives through showCompileMessage.
        editor->generateShaderSource(source, codePageTable[page].rootKind);
    }
}

// A null sender with a null text is a request to clear: root kind 0 empties all code pages,
// another kind just its own. An empty but non-null text is no such request and is appended as a
// blank line. Text for a kind without a page is dropped.
void OxShaderDesignerUI::showCompileMessage(TShaderEditor* from, const QString& text, qint32 rootKind)
{
    const int page = codePageOf(rootKind);
    if (!from && text.isNull()) {
        if (rootKind == 0) {
            for (QPlainTextEdit* view : codeViews)
                view->clear();
        } else if (page >= 0) {
            codeViews[page]->clear();
        }
        return;
    }
    if (page >= 0)
        codeViews[page]->appendPlainText(text);
}

// Uses the same clearing signal as showCompileMessage(). Any other text is appended line by line,
// after which the log page is brought to the front.
void OxShaderDesignerUI::appendLog(TShaderEditor* from, const QString& text)
{
    if (!from && text.isNull()) {
        log->clear();
        return;
    }
    // "\r\n" has to come first in the pattern; otherwise such a line end would count as two breaks
    // and leave a blank line between.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        int start = 0;
        // Runs at least once, so blank lines are kept. A line of 2000 characters gives two pieces,
        // of 1023 and 977, and folders are cut from each piece on its own.
        do {
            log->appendPlainText(withoutFolders(line.mid(start, logPieceLength)));
            start += logPieceLength;
        } while (start < line.size());
    }
    notebook->setCurrentWidget(logPage);
}

// True when the caller may go on: nothing was modified, the changes were saved and compiled, or
// they were discarded. False after a cancel and when saving or compiling failed;
// OxShaderDesignerDlg::done() then stays open.
bool OxShaderDesignerUI::querySaveChanges(QWidget* parent)
{
    if (!isModified())
        return true;
    // The answer is the button's position in the list: 0 saves and compiles, 1 discards, 2
    // cancels.
    const int answer = OxMessageBox::askChoice(QMessageBox::Question, parent, tr("Save Changes"),
                                               tr("The shader has been modified. Save and compile to prepare it for use."),
                                               {tr("&Save and Compile"), tr("&Discard Changes"), tr("Cancel")}, 0, 2);
    // A network compiled as it stands is only saved: a second compile would change nothing.
    if (answer == 0)
        return editor->save() && (editor->isCompiledAsShown() || editor->compile());
    // Cancel (and Escape) keeps the designer open with its changes.
    if (answer != 1)
        return false;
    // Discarding does not undo the edits in the canvas; it only clears the flag, so that
    // isModified() turns false and the next close does not ask.
    editor->getCanvas()->modified = false;
    return true;
}

void OxShaderDesignerUI::toolHelp()
{
    QWhatsThis::enterWhatsThisMode();
}

// The result is dropped here, unlike in querySaveChanges(), where a false from compile() keeps the
// designer open.
void OxShaderDesignerUI::compile()
{
    editor->compile();
}

void OxShaderDesignerUI::render()
{
    editor->render();
}

void OxShaderDesignerUI::renderThumb()
{
    editor->renderThumbnail();
}

void OxShaderDesignerUI::save()
{
    editor->save();
}
