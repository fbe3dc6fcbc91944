/*
 * Runs the editor window of one brick user. The constructor prepares the user, builds a scene on
 * it and shows its bricks; the tool bar's actions then work on that scene or on the user, with
 * copy and paste passing bricks through the clipboard as settings text. Closing goes through
 * closeForSceneChange, which only marks the user for release and schedules the deletion; the
 * destructor then takes down the scene first and the user last.
 */
#include "oxshadermixerdockwidget.h"

#include "ioxbrickuser.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickparam.h"
#include "oxbrickprefdialog.h"
#include "oxbrickset.h"
#include "oxbrickuserscene.h"
#include "oxdefaultbrickuser.h"
#include "oxfilefilter.h"
#include "oxfileio.h"
#include "oxmainwindow.h"
#include "oxmessagebox.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxsettings.h"
#include "oxshaderbrick.h"
#include "oxshadermixerfiles.h"
#include "oxshadermixerguikeys.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxstyle.h"
#include "oxundostackhold.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <algorithm>

// Deleting the data deletes the scene, which lets the window's destructor choose the moment. The
// user and the main widget are not deleted here.
struct OxShaderMixerDockWidget::Data {
    ~Data() { delete scene; }
    IOxBrickUser* user = nullptr;
    OxShaderMixerPaneMainWgt* mainParent = nullptr;
    OxBrickUserScene* scene = nullptr;
    QAction* saveAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* cutAction = nullptr;
    QAction* preferencesAction = nullptr;
    QAction* importAction = nullptr;
    // Set by a confirmed close: the user goes when the window does.
    bool releaseUser = false;
};

OxShaderMixerDockWidget::OxShaderMixerDockWidget(IOxBrickUser* user, QWidget* parent, bool rightToLeft)
    : QDockWidget(parent, Qt::WindowFlags()), d(new Data)
{
    // Creates the form's widgets, so it must come before any use of graphicsView, applyButton,
    // zoomSpin or topFunctions.
    setupUi(this);
    graphicsView->setFocusPolicy(Qt::StrongFocus);
    d->user = user;
    // Done before the scene is built and the bricks are read.
    user->prepareForEditing();
    setWindowTitle(user->getTypeName());
    // Null when the parent is of another class; closeForSceneChange checks for that.
    d->mainParent = qobject_cast<OxShaderMixerPaneMainWgt*>(parent);
    d->scene = new OxBrickUserScene(user, graphicsView, this);
    if (qobject_cast<OxNode*>(user->getElement()))
        applyButton->setText(tr("Create"));
    connect(applyButton, &QPushButton::clicked, this, &OxShaderMixerDockWidget::apply);
    graphicsView->setScene(d->scene);
    d->scene->setIsRightToLeft(rightToLeft);
    setUpToolBar();

    // The orientation the bricks were laid out in. The first brick in key order speaks for all of
    // them, and the scene's own orientation stands in when that brick has none stored.
    bool bricksRightToLeft = d->scene->isRightToLeft();
    const QMap<int, OxShaderBrick*> bricks = user->getBricks();
    for (auto it = bricks.cbegin(); it != bricks.cend(); ++it) {
        if (it == bricks.cbegin())
            bricksRightToLeft =
                it.value()->getBrickSettings().value(OxShaderMixerGuiKeys::kBrickIsRightToLeft, bricksRightToLeft).toBool();
        d->scene->addBrickFromSettings(it.value());
    }
    connect(zoomSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &OxShaderMixerDockWidget::updateZoom);

    OxBrickSet* firstSet = user->getNumBrickSets() > 0 ? user->getBrickSet(0) : nullptr;
    if (!firstSet)
        return;
    if (OxShaderBrick* root = firstSet->getRoot()) {
        // A reference, so the remove below changes the brick's own settings and a later opening
        // keeps the positions.
        QVariantMap& settings = root->getBrickSettings();
        // Arranged once, when a network made elsewhere is first shown.
        if (settings.value(OxShaderMixerGuiKeys::kAutoArrange, false).toBool())
            d->scene->autoArrange();
        settings.remove(OxShaderMixerGuiKeys::kAutoArrange);
    }
    // Bricks laid out right to left in a left-to-right scene, or the reverse, are mirrored to fit;
    // the scene's orientation stays as it is.
    if (bricksRightToLeft != d->scene->isRightToLeft())
        d->scene->flipBricksAboutCenter();
}

// The user and the flag are copied out first because d.reset() frees them. The scene goes before
// the user it was built on. Without a close that set the flag, the user is left alone.
OxShaderMixerDockWidget::~OxShaderMixerDockWidget()
{
    IOxBrickUser* user = d->user;
    const bool release = d->releaseUser;
    d.reset();
    if (release)
        user->release();
}

void OxShaderMixerDockWidget::setUpToolBar()
{
    auto* toolBar = new QToolBar(topFunctions);
    topFunctions->layout()->addWidget(toolBar);
    d->saveAction = toolBar->addAction(tr("Save"));
    toolBar->addSeparator();
    d->copyAction = toolBar->addAction(tr("Copy"));
    d->cutAction = toolBar->addAction(tr("Cut"));
    d->pasteAction = toolBar->addAction(tr("Paste"));
    toolBar->addSeparator();
    d->importAction = toolBar->addAction(tr("Import"));
    toolBar->addSeparator();
    d->preferencesAction = toolBar->addAction(tr("Preferences"));
    connect(d->saveAction, &QAction::triggered, this, &OxShaderMixerDockWidget::save);
    connect(d->copyAction, &QAction::triggered, this, &OxShaderMixerDockWidget::copy);
    connect(d->cutAction, &QAction::triggered, this, &OxShaderMixerDockWidget::cut);
    connect(d->pasteAction, &QAction::triggered, this, &OxShaderMixerDockWidget::paste);
    connect(d->preferencesAction, &QAction::triggered, this, &OxShaderMixerDockWidget::preferences);
    connect(d->importAction, &QAction::triggered, this, &OxShaderMixerDockWidget::import);

    // Each tool looks and answers like the application's action of that class.
    const QList<QPair<QAction*, QString>> tools = {{d->saveAction, QStringLiteral("OxSaveAction")},
                                                   {d->copyAction, QStringLiteral("OxCopyAction")},
                                                   {d->cutAction, QStringLiteral("OxSICutAction")},
                                                   {d->pasteAction, QStringLiteral("OxPasteAction")},
                                                   {d->preferencesAction, QStringLiteral("OxCustomizeAction")},
                                                   {d->importAction, QStringLiteral("OxImportAction")}};
    // Without an action manager the tools still work, only without shortcuts.
    OxActionMgr* manager = oxApp ? oxApp->getActionMgr() : nullptr;
    for (const auto& tool : tools) {
        tool.first->setIcon(OxStyle::actionIcon(tool.second));
        // A shortcut with the context set below answers only through a widget that holds the
        // action, so the window itself needs it as well as the tool bar.
        addAction(tool.first);
        if (QAction* core = manager ? manager->findAction(tool.second) : nullptr)
            tool.first->setShortcut(core->shortcut());
        // Limits the keys to when the focus is inside this window, so other editors and the
        // application's own action keep theirs.
        tool.first->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    d->importAction->setVisible(false);
}

bool OxShaderMixerDockWidget::isRightToLeft() const
{
    return d->scene->isRightToLeft();
}

// With doFlip false only the orientation changes and the bricks stay where they are. The
// comparison needs the old orientation, so it comes before the scene is updated.
void OxShaderMixerDockWidget::setIsRightToLeft(bool onOff, bool doFlip)
{
    if (onOff != d->scene->isRightToLeft() && doFlip)
        d->scene->flipBricksAboutCenter();
    d->scene->setIsRightToLeft(onOff);
}

OxShaderMixerPaneMainWgt* OxShaderMixerDockWidget::getMainParent() const
{
    return d->mainParent;
}

// These are the tool bar's own actions, so menu and tool bar run the same slots.
void OxShaderMixerDockWidget::addEditItemsToMenu(QMenu* menu)
{
    menu->addAction(d->copyAction);
    menu->addAction(d->cutAction);
    menu->addAction(d->pasteAction);
}

OxBrickUserScene* OxShaderMixerDockWidget::getBrickScene() const
{
    return d->scene;
}

// Writes nothing when there is no main window, the file dialog is cancelled, the path is empty or
// overwriting is refused.
void OxShaderMixerDockWidget::save()
{
    OxAppSettings settings(OxShaderMixerGuiKeys::kBrickYardGroup);
    const QString folder = settings.getStringValue(OxShaderMixerGuiKeys::kLastSave, OxShaderMixerFiles::defaultFolder());
    const QString typeName = d->user->getTypeName();
    const OxFileFilter filter(tr("Oxa Brick %1").arg(typeName), d->user->getSetupExtension());
    OxMainWindow* mainWindow = oxApp ? oxApp->getInterface() : nullptr;
    QString path;
    if (!mainWindow || !mainWindow->doFileDialog(false, tr("Save %1 setup...").arg(typeName), folder, filter, path) ||
        path.isEmpty())
        return;
    if (QFileInfo::exists(path) &&
        OxMessageBox::question(mainWindow, tr("File Already Exists..."),
                               tr("Would you like to overwrite %1?").arg(OxFileIO::getShortFileName(path)),
                               QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // The folder is remembered only for a file that was written.
    if (OxShaderMixerFiles::writeTextFile(path, OxShaderMixerFiles::setupFileText(d->user), mainWindow))
        settings.setStringValue(OxShaderMixerGuiKeys::kLastSave, OxFileIO::getFilePath(path));
}

void OxShaderMixerDockWidget::apply()
{
    d->user->applyBricks();
}

void OxShaderMixerDockWidget::import() {}

void OxShaderMixerDockWidget::copy()
{
    copyOrCut(false);
}

void OxShaderMixerDockWidget::cut()
{
    copyOrCut(true);
}

// The clipboard is filled before anything is removed, so a cut stores the bricks while they are
// still connected.
void OxShaderMixerDockWidget::copyOrCut(bool delBricks)
{
    QList<OxBrickGraphicsItem*> items;
    QList<int> ids;
    d->scene->selectedBricks(items, ids, false);
    OxSettings settings;
    OxDefaultBrickUser::getAttributesHelper(d->user, ids, &settings, true);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(settings.toString());
    if (!delBricks)
        return;
    // Gathers the changes that follow until accept names them as a single step.
    OxUndoStackHold hold;
    // Connections are cleared on every selected item before the first is removed, so no item goes
    // while still linked to another.
    for (OxBrickGraphicsItem* item : qAsConst(items))
        item->clearConections();
    while (!items.isEmpty())
        d->scene->removeBrickItem(items.takeLast());
    hold.accept(tr("Cut Bricks"));
}

void OxShaderMixerDockWidget::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    OxSettings settings;
    // Text that is not in the settings format is ignored, so pasting from elsewhere changes
    // nothing.
    if (text.isEmpty() || !settings.fromString(text))
        return;
    QHash<QString, OxShaderBrick*> names;
    // Collects the new bricks in names, which the loop below walks.
    OxDefaultBrickUser::setAttributesHelper(d->user, &settings, names, true);
    // Tokens name shader variables, so a pasted parameter must not share one.
    for (OxShaderBrick* brick : qAsConst(names)) {
        QListIterator<OxBrickParam*> params = brick->getParameterIterator();
        while (params.hasNext()) {
            OxBrickParam* param = params.next();
            param->clearTokens();
            // Called for its effect, as the result is not used: the parameter gets its new token
            // now.
            param->getToken(0);
        }
    }
    // Runs once, after the last token has changed.
    d->scene->updateBricks();
}

// Cancelling leaves both name and orientation untouched. The signal carries the name read back
// from the user, so listeners see what it really holds.
void OxShaderMixerDockWidget::preferences()
{
    OxBrickPrefDialog dialog(tr("Preferences..."), this, oxApp ? oxApp->getInterface() : nullptr);
    if (OxQuestions::execDialog(&dialog) != QDialog::Accepted)
        return;
    d->user->setName(dialog.getName());
    setIsRightToLeft(dialog.outputsLeft(), true);
    emit nameChanged(d->user->getName());
}

// The box holds a percentage: 250 gives a scale of 2.5. The transform is reset first because scale
// multiplies the current one; going from 200 to 150 would otherwise give 3.0 instead of 1.5.
void OxShaderMixerDockWidget::updateZoom()
{
    const qreal scale = zoomSpin->value() / 100.0;
    graphicsView->resetTransform();
    graphicsView->scale(scale, scale);
}

void OxShaderMixerDockWidget::closeEvent(QCloseEvent* event)
{
    const OxMessageBox::Button answer = OxMessageBox::warning(oxApp ? oxApp->getInterface() : nullptr, tr("Close..."),
                                                              tr("Are you sure you want to close %1?").arg(d->user->getName()),
                                                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        // An ignored close event keeps the window open.
        event->ignore();
        return;
    }
    closeForSceneChange();
}

// The main widget is told first, while the window is still whole. Deletion is deferred because
// closeEvent may still be running on this object; the user is released later, in the destructor.
void OxShaderMixerDockWidget::closeForSceneChange()
{
    if (d->mainParent)
        d->mainParent->windowClosed(this);
    d->releaseUser = true;
    deleteLater();
}

// mapToScene accounts for zoom and scrolling. The position lies 100 units left of and above the
// centre but never below 10 on either axis: a centre of (400, 60) gives (300, 10).
void OxShaderMixerDockWidget::addBrickInCenter(OxShaderBrick* brick)
{
    const QRect area = graphicsView->rect();
    const QPointF centre = graphicsView->mapToScene(QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2));
    QPointF pos(std::max(10.0f, float(centre.x()) - 100.0f), std::max(10.0f, float(centre.y()) - 100.0f));
    d->scene->insertBrick(brick, pos);
}
