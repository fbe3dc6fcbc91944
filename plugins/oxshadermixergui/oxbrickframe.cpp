/*
 * Builds the widget that shows one brick and keeps its title, view flags and menu in step with the
 * brick's settings map. The constructor reads the settings, fills in a missing title and applies
 * the flags; later changes go through hideParams, advanceView and setBrickTitle, which update the
 * widgets and write the value back. The menu is rebuilt from the brick's action list whenever that
 * list changes. Closing and resizing are only signalled, for the owner of the frame to act on.
 */
#include "oxbrickframe.h"

#include "oxapp.h"
#include "oxbrickaction.h"
#include "oxbrickbar.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickoptionsframe.h"
#include "oxbrickparam.h"
#include "oxbrickresizebutton.h"
#include "oxbricktitlebar.h"
#include "oxbrickuserscene.h"
#include "oxclassfactory.h"
#include "oxfiledialog.h"
#include "oxinputbox.h"
#include "oxmainwindow.h"
#include "oxparamproperties.h"
#include "oxproperty.h"
#include "oxshaderbrick.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerfiles.h"
#include "oxshadermixerguikeys.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxshadermixerutility.h"
#include "oxstandardbrickwidget.h"
#include "oxtabbaroptionsbtn.h"

#include <QGridLayout>
#include <QHash>
#include <QMenu>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace OxShaderMixerGuiKeys;

// The widgets belong to their Qt parents and the actions to the menu, so nothing here is deleted
// by hand. The brick and the item are only referred to. The five action pointers are replaced each
// time setUpBrickActions runs, so they must not be kept elsewhere across a rebuild.
struct OxBrickFrame::Data {
    OxBrickResizeButton* resizeButton = nullptr;
    OxBrickTitleBar* titleBar = nullptr;
    OxTabBarOptionsBtn* optionsButton = nullptr;
    OxBrickBar* tabBar = nullptr;
    OxShaderBrick* brick = nullptr;
    OxBrickOptionsFrame* optionsFrame = nullptr;
    QMenu* menu = nullptr;
    QAction* hideParamsAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* showAdvancedAction = nullptr;
    QAction* saveBrickAction = nullptr;
    QAction* changeTitleAction = nullptr;
    OxBrickGraphicsItem* item = nullptr;
};

OxBrickFrame::OxBrickFrame(OxShaderBrick* brick, OxBrickGraphicsItem* item, QWidget* parent) : QFrame(parent), d(new Data)
{
    // Set before anything else, because defaultTitle and makeOptionsFrame below read the brick
    // from here.
    d->brick = brick;
    d->item = item;
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setContentsMargins(0, 0, 0, 0);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 2);

    d->titleBar = new OxBrickTitleBar(this, QStringLiteral("BrickTitleBar"));
    d->tabBar = new OxBrickBar(this, QStringLiteral("BrickTitleBar"));
    const QString title = brick->getBrickSettings().value(kBrickTitle, defaultTitle()).toString();
    d->tabBar->addTab(title);
    // Written back so that a default title is stored too. It then stays as it is even if the
    // brick's id changes later, and setBrickTitle has an old title to compare with.
    brick->getBrickSettings().insert(kBrickTitle, title);

    // Made without a parent; adding it to the row layout below gives it to buttonRow.
    d->optionsButton = new OxTabBarOptionsBtn(nullptr, QStringLiteral("BrickOptionsButton"));
    auto* buttonRow = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(buttonRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addStretch(1);
    rowLayout->addWidget(d->optionsButton);
    auto* tabCell = new QStackedLayout;
    tabCell->setStackingMode(QStackedLayout::StackAll);
    tabCell->setContentsMargins(0, 0, 0, 0);
    tabCell->addWidget(d->tabBar);
    tabCell->addWidget(buttonRow);
    // Every page shows; the button row goes on top of the tab.
    tabCell->setCurrentWidget(buttonRow);

    d->optionsFrame = makeOptionsFrame();
    d->optionsFrame->setBrickFrame(this);
    d->optionsFrame->setBrick(brick);

    column->addWidget(d->titleBar);
    column->addLayout(tabCell);
    column->addWidget(d->optionsFrame, 10);
    column->addLayout(grid);
    d->resizeButton = new OxBrickResizeButton(this);
    // Column 1 is empty but takes all the stretch, which pushes the handle in column 2 to the
    // right edge.
    grid->addWidget(d->resizeButton, 0, 2);

    d->menu = new QMenu(this);
    setLayout(column);

    // Must follow setLayout, because hiding the parameters calls fitHeight, which uses layout().
    hideParams(brick->getBrickSettings().value(kHideParams, false).toBool());
    d->optionsFrame->setHideAdvanced(!brick->getBrickSettings().value(kShowAdvanced, false).toBool());

    fitTitle();
    setUpBrickActions();
    connect(brick, &OxShaderBrick::brickActionListChanged, this, &OxBrickFrame::setUpBrickActions);
    connect(d->optionsButton, &QPushButton::clicked, this, &OxBrickFrame::doMenu);
    connect(d->titleBar, &OxBrickTitleBar::closeClicked, this, &OxBrickFrame::closeClicked);
}

OxBrickFrame::~OxBrickFrame() = default;

// A brick with the preferred name "Blend" and id 3 gets "Blend (3)".
QString OxBrickFrame::defaultTitle() const
{
    return d->brick->getPreferredName() + QStringLiteral(" (%1)").arg(d->brick->getBrickID(), 0, 10, QLatin1Char(' '));
}

// Looks up the editor class the brick asks for by name. Without an application object, a factory
// or an instance of the right type, the standard editor is used, so the result is never null. The
// standard editor starts without a parent and gets one when the constructor lays it out.
OxBrickOptionsFrame* OxBrickFrame::makeOptionsFrame() const
{
    const OxClassFactory* factory = oxApp ? oxApp->findClassFactory(d->brick->getOptionsFrameClassName()) : nullptr;
    if (factory) {
        QObject* made = factory->newInstance();
        if (auto* frame = qobject_cast<OxBrickOptionsFrame*>(made)) {
            frame->setParent(const_cast<OxBrickFrame*>(this));
            return frame;
        }
        // An object of another type is of no use here and has no owner yet; deleting null is
        // harmless.
        delete made;
    }
    return new OxStandardBrickWidget;
}

OxShaderBrick* OxBrickFrame::getBrick() const
{
    return d->brick;
}

OxBrickOptionsFrame* OxBrickFrame::getOptionFrame() const
{
    return d->optionsFrame;
}

OxBrickTitleBar* OxBrickFrame::getTitleBar() const
{
    return d->titleBar;
}

QMenu* OxBrickFrame::getBrickMenu() const
{
    return d->menu;
}

const OxClassFactory* OxBrickFrame::findBrickActionFactory(const QString& className)
{
    // Shared by all frames for the life of the program. Only factories that were found are stored,
    // so a class that is missing now is looked up again at the next call. Entries are not removed,
    // which requires the factories to outlive the cache.
    static QHash<QString, const OxClassFactory*> cache;
    if (const OxClassFactory* cached = cache.value(className))
        return cached;
    const OxClassFactory* factory = oxApp ? oxApp->findClassFactory(className) : nullptr;
    if (!factory || !factory->provides("OxBrickAction"))
        return nullptr;
    cache.insert(className, factory);
    return factory;
}

// Adds one entry of the brick's action list to the menu. An empty entry stands for a separator,
// and an entry whose class is unknown or makes something other than an OxBrickAction is left out
// without a message.
void OxBrickFrame::addBrickAction(const QString& entry)
{
    if (entry.isEmpty()) {
        d->menu->addSeparator();
        return;
    }
    // "Name::a::b" splits at the first "::" into class "Name" and arguments "a::b". Without "::",
    // or with it at the very start, the whole entry is the class name and the arguments are empty.
    const int split = entry.indexOf(QLatin1String("::"));
    const QString className = split > 0 ? entry.left(split) : entry;
    const QString args = split > 0 ? entry.mid(split + 2) : QString();
    const OxClassFactory* factory = findBrickActionFactory(className);
    if (!factory)
        return;
    QObject* made = factory->newInstance();
    auto* action = qobject_cast<OxBrickAction*>(made);
    if (!action) {
        delete made;
        return;
    }
    // Owned by the menu, so that clearing it at the next build frees the action.
    action->setParent(d->menu);
    action->setOptionsFrame(d->optionsFrame);
    action->setArgs(args);
    d->menu->addAction(action);
}

void OxBrickFrame::setUpBrickActions()
{
    // Clearing deletes the actions the menu owns, the brick actions among them.
    d->menu->clear();
    for (const QString& entry : d->brick->getBrickActionList())
        addBrickAction(entry);
    const QVariantMap& settings = d->brick->getBrickSettings();
    d->menu->addSeparator();
    d->hideParamsAction = d->menu->addAction(tr("Hide Parameters"));
    d->hideParamsAction->setCheckable(true);
    // setChecked does not emit triggered, so rebuilding the menu does not run hideParams or
    // advanceView. When the user picks the entry, triggered passes the new check state to the
    // slot.
    d->hideParamsAction->setChecked(settings.value(kHideParams, false).toBool());
    d->showAdvancedAction = d->menu->addAction(tr("Show Advanced"));
    d->showAdvancedAction->setCheckable(true);
    d->showAdvancedAction->setChecked(settings.value(kShowAdvanced, false).toBool());
    d->menu->addSeparator();
    d->deleteAction = d->menu->addAction(tr("Delete"));
    d->menu->addSeparator();
    d->changeTitleAction = d->menu->addAction(tr("Change Title..."));
    d->saveBrickAction = d->menu->addAction(tr("Save Brick..."));
    connect(d->hideParamsAction, &QAction::triggered, this, &OxBrickFrame::hideParams);
    connect(d->deleteAction, &QAction::triggered, this, &OxBrickFrame::closeClicked);
    connect(d->showAdvancedAction, &QAction::triggered, this, &OxBrickFrame::advanceView);
    connect(d->saveBrickAction, &QAction::triggered, this, &OxBrickFrame::saveBrick);
    connect(d->changeTitleAction, &QAction::triggered, this, &OxBrickFrame::changeTitle);
}

void OxBrickFrame::doMenu()
{
    // Opens at the button's top left corner and returns once the menu has closed.
    d->menu->exec(d->optionsButton->mapToGlobal(QPoint(0, 0)));
}

// Shrinks the frame to the least height its layout allows and keeps the width. The layout is
// invalidated first, since its cached sizes could still count a part that has just been hidden.
void OxBrickFrame::fitHeight()
{
    layout()->invalidate();
    setMinimumHeight(layout()->totalMinimumSize().height());
    setMaximumHeight(layout()->totalMaximumSize().height());
    resize(width(), minimumHeight());
}

void OxBrickFrame::hideParams(bool onOff)
{
    d->optionsFrame->setVisible(!onOff);
    // Only hiding frees space, so only then is the height fitted; advanceView does the same.
    if (onOff)
        fitHeight();
    d->brick->getBrickSettings().insert(kHideParams, onOff);
}

void OxBrickFrame::advanceView(bool onOff)
{
    d->optionsFrame->setHideAdvanced(!onOff);
    if (!onOff)
        fitHeight();
    d->brick->getBrickSettings().insert(kShowAdvanced, onOff);
}

void OxBrickFrame::changeTitle()
{
    const QString current = d->brick->getBrickSettings().value(kBrickTitle, defaultTitle()).toString();
    bool ok = false;
    const QString title =
        OxInputBox::getText(oxApp ? oxApp->getInterface() : nullptr, tr("Set Title"), tr("Title"), current, &ok);
    // Cancelling or entering an empty title leaves the old one in place.
    if (ok && !title.isEmpty())
        setBrickTitle(title);
}

void OxBrickFrame::fitTitle()
{
    // The whole title beside the options button that sits over the tab's row.
    d->tabBar->setMinimumWidth(d->tabBar->tabRect(0).width() + d->optionsButton->sizeHint().width());
}

// Stores and shows a new title, then renames the property paths that begin with the old one, so
// that the brick's properties stay grouped under its title.
void OxBrickFrame::setBrickTitle(const QString& title)
{
    const QString old = d->brick->getBrickSettings().value(kBrickTitle, QString()).toString();
    // Ends here for an unchanged title, before any path is touched.
    if (old == title)
        return;
    d->brick->getBrickSettings().insert(kBrickTitle, title);
    d->tabBar->setTabText(0, title);
    fitTitle();
    // Without an old title there is no prefix to look for.
    if (old.isEmpty())
        return;
    const QString root = QLatin1Char('/') + old;
    for (QListIterator<OxBrickParam*> it = d->brick->getParameterIterator(); it.hasNext();) {
        for (OxProperty* property : oxParamProperties(it.next())) {
            const QString path = property->getPath();
            // The slash after the root keeps longer names apart: renaming "Old" to "New" turns
            // "/Old/color" into "/New/color" but leaves "/Older/color" alone. A path equal to the
            // root has an empty rest and becomes "/New".
            if (path == root || path.startsWith(root + QLatin1Char('/')))
                property->setPath(QLatin1Char('/') + title + path.mid(root.size()));
        }
    }
}

void OxBrickFrame::saveBrick()
{
    const QString folder = OxShaderMixerUtility::getCustomBrickPath();
    // The folder is made first, so that the dialog can open in it.
    OxShaderMixerUtility::createDirs(folder);
    const QString proposed =
        OxShaderMixerFiles::proposedBrickFile(folder, d->brick->getBrickSettings().value(kBrickTitle).toString());
    const QString path = OxFileDialog::getSaveFileName(this, tr("Save brick.."), proposed, tr("Bricks(*.wcb)"));
    if (path.isEmpty())
        return;
    // An empty text means there is nothing to save, and no file is then written.
    const QString text = OxShaderMixerFiles::brickFileText(d->brick);
    if (!text.isEmpty())
        OxShaderMixerFiles::writeTextFile(path, text, this);
    // The catalogue is listed anew whether or not the file was written.
    OxBrickUserScene* scene = d->item ? d->item->getScene() : nullptr;
    // Any link from the item to the main widget may be null; the listing is then skipped.
    OxShaderMixerDockWidget* window = scene ? scene->getDockWindow() : nullptr;
    if (OxShaderMixerPaneMainWgt* main = window ? window->getMainParent() : nullptr)
        main->createUserMenuAndTree();
}

void OxBrickFrame::resizeEvent(QResizeEvent* event)
{
    // The frame already has its new size here, so a slot may read width() and height().
    emit resized();
    QFrame::resizeEvent(event);
}
