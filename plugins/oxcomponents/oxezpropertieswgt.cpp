/*
 * Follows the primary selection and shows its float properties by group, together with the mixers
 * of the selected element. A selection change starts a short timer, whose timeout rebuilds the
 * group tree and, if the element differs, the mixer pages. Activating a group replaces the
 * property pages. Both tab bars drive one stack, ordered as property pages, mixer pages and a
 * blank widget, so tab numbers are turned into stack indices by offsets. Choosing a tab in one bar
 * deselects the other.
 */
#include "oxezpropertieswgt.h"

#include "oxbone.h"
#include "oxdropdownview.h"
#include "oxezicongridwgt.h"
#include "oxezmixer.h"
#include "oxezmixers.h"
#include "oxezmixerwgt.h"
#include "oxezpropertiescontrol.h"
#include "oxezpropertiespage.h"
#include "oxeztabbar.h"
#include "oxfloatproperty.h"
#include "oxpropertygroup.h"
#include "oxpropertygrouptree.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxverify.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The node the last primarySelectionChanged reported, shared by every pane body.
OxNode* s_ezLastSelection = nullptr;
// Where an item of the group model keeps its group's path.
const int kEzGroupPathRole = Qt::UserRole + 1;
// Groups that never offer morph sets.
bool isEzSkippedGroup(const QString& name)
{
    // The name must match exactly. addGroupItems skips such a group before descending, so its
    // subgroups are left out as well.
    return name == QLatin1String("General") || name == QLatin1String("Deformers");
}

} // namespace

OxEzPropertiesWgt::OxEzPropertiesWgt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ShapeProperties"));
    restartTimer = new QTimer(this);
    restartTimer->setSingleShot(true);
    // Connected from the start, so that the pane follows selections made before any scene clear or load.
    timerConnected = true;
    connect(restartTimer, &QTimer::timeout, this, &OxEzPropertiesWgt::timeoutTimer);

    auto* mainLayout = new QVBoxLayout(this);
    auto* selectRow = new QHBoxLayout;
    selectRow->setContentsMargins(0, 0, 0, 0);
    selectRow->addWidget(new QLabel(QStringLiteral("Select Morph Set:"), this), 0, Qt::AlignLeft | Qt::AlignTop);
    groupView = new OxDropDownView(this);
    selectRow->addWidget(groupView, 0);
    mainLayout->addLayout(selectRow);
    groupModel = new QStandardItemModel;
    groupModel->setParent(this);
    groupView->setModel(groupModel);

    pageTabs = new OxEzTabBar(this);
    pageTabs->setUsesScrollButtons(true);
    pageTabs->addTab(QString());

    stack = new QStackedLayout;
    mainPage = new OxEzPropertiesPage(this);
    stack->addWidget(mainPage);
    // Blank widget that stays last, since pages are inserted in front of it. The "+" tab leads
    // here while there is no element to hold mixers.
    stack->addWidget(new QWidget(this));
    pages.append(mainPage);

    mixerTabs = new OxEzTabBar(this);
    mixerTabs->setUsesScrollButtons(true);
    mixerTabs->setShape(QTabBar::RoundedSouth);
    mixerTabs->setContextMenuPolicy(Qt::CustomContextMenu);
    mixerTabs->addTab(QStringLiteral("+"));

    auto* pageLayout = new QVBoxLayout;
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(pageTabs, 0);
    pageLayout->addLayout(stack);
    pageLayout->addWidget(mixerTabs, 0);
    mainLayout->addLayout(pageLayout, 100);

    // Connected after the first tabs are in, because adding a tab to an empty bar makes it current
    // and emits currentChanged.
    connect(pageTabs, &QTabBar::currentChanged, this, &OxEzPropertiesWgt::upperTabChanged);
    connect(mixerTabs, &QTabBar::currentChanged, this, &OxEzPropertiesWgt::lowerTabChanged);
    connect(mixerTabs, &QWidget::customContextMenuRequested, this, &OxEzPropertiesWgt::lowerTabContextMenu);
    if (oxScene) {
        connect(oxScene, &OxScene::sceneClearStarting, this, &OxEzPropertiesWgt::blockTimer);
        connect(oxScene, &OxScene::sceneLoadStarting, this, &OxEzPropertiesWgt::blockTimer);
        connect(oxScene, &OxScene::sceneCleared, this, &OxEzPropertiesWgt::unblockTimer);
        connect(oxScene, &OxScene::sceneLoaded, this, &OxEzPropertiesWgt::unblockTimer);
        connect(oxScene, &OxScene::primarySelectionChanged, this, &OxEzPropertiesWgt::primarySelectionChanged);
    }
    connect(groupView, &QAbstractItemView::activated, this, &OxEzPropertiesWgt::viewActivated);
    setMode(mode);
}

OxEzPropertiesWgt::~OxEzPropertiesWgt() = default;

void OxEzPropertiesWgt::setMode(int newMode)
{
    mode = newMode;
    // The mixer bar belongs to the image view, so list mode hides it.
    mixerTabs->setVisible(mode == 0);
    for (OxEzPropertiesPage* page : qAsConst(pages))
        page->setMode(mode);
}

void OxEzPropertiesWgt::primarySelectionChanged(OxNode* node)
{
    if (node != s_ezLastSelection) {
        s_ezLastSelection = node;
        startTimer();
    }
    // Pending thumbnails are dropped on every page at once, without waiting for the timer.
    for (OxEzPropertiesPage* page : qAsConst(pages))
        page->getGrid()->cancelMakeImages();
}

// Gathers a burst of changes into one rebuild: starts at 0, 10 and 15 ms give a single timeout at
// 35 ms.
void OxEzPropertiesWgt::startTimer()
{
    restartTimer->stop();
    restartTimer->start(20);
}

// Cuts the timeout off while the scene is cleared or loaded. A selection change may still start
// the timer meanwhile, but the timeout then does nothing.
void OxEzPropertiesWgt::blockTimer()
{
    if (!timerConnected)
        return;
    timerConnected = false;
    disconnect(restartTimer, &QTimer::timeout, this, &OxEzPropertiesWgt::timeoutTimer);
    restartTimer->stop();
}

void OxEzPropertiesWgt::unblockTimer()
{
    // The flag prevents a second connection when unblocking is called twice; timeoutTimer would
    // otherwise run twice per timeout.
    if (!timerConnected) {
        timerConnected = true;
        connect(restartTimer, &QTimer::timeout, this, &OxEzPropertiesWgt::timeoutTimer);
    }
    // Catches up with selection changes made while the timeout was cut off.
    startTimer();
}

void OxEzPropertiesWgt::timeoutTimer()
{
    OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
    if (node == lastNode)
        return;
    lastNode = node;

    groupModel->clear();
    if (OxPropertyGroupTree* tree = node ? node->getPropertyGroups() : nullptr)
        addGroupItems(tree->getFirstChild(), groupModel->invisibleRootItem());

    OxNode* element = node;
    // Mixers belong to the skeleton, not to a bone. Moving from one bone to another of the same
    // figure therefore renews the group tree but keeps the mixer pages.
    if (qobject_cast<OxBone*>(node))
        element = node->getSkeleton();
    if (element == mixerElement)
        return;

    // The old pages go before the data is switched, as addMixerPage relies on mixerPages starting
    // empty.
    removeMixerPages();
    mixerElement = element;
    setMixerData(element ? qobject_cast<OxEzMixers*>(element->findDataItem(QStringLiteral("OxEzMixers"))) : nullptr);
    // Keeps tab insertions from reaching lowerTabChanged while the pages are still being added.
    const QSignalBlocker blocker(mixerTabs);
    for (int i = 0; mixerData && i < mixerData->getNumMixers(); ++i)
        addMixerPage(i);
}

void OxEzPropertiesWgt::setMixerData(OxEzMixers* data)
{
    // The old data's destruction must no longer remove pages, which by then may belong to another
    // element.
    if (mixerData)
        disconnect(mixerData, &QObject::destroyed, this, &OxEzPropertiesWgt::removeMixerPages);
    mixerData = data;
    if (data)
        connect(data, &QObject::destroyed, this, &OxEzPropertiesWgt::removeMixerPages);
}

void OxEzPropertiesWgt::removeMixerPages()
{
    const QSignalBlocker blocker(mixerTabs);
    for (int i = mixerPages.size() - 1; i >= 0; --i)
        delete mixerPages.at(i);
    // Starts at count - 2 to spare the "+" tab: with 3 mixers there are 4 tabs, and 2, 1 and 0 are
    // removed.
    for (int i = mixerTabs->count() - 2; i >= 0; --i)
        mixerTabs->removeTab(i);
    mixerPages.clear();
}

// Needs mixerData set and mixers added in order, so that the index equals the number of mixer
// pages so far. With 3 property pages, mixer 1 goes to stack index 4 and gets tab 1, titled "Mixer
// 2", just before "+".
void OxEzPropertiesWgt::addMixerPage(int mixerIndex)
{
    auto* page = new OxEzMixerWgt(this, mixerData->getMixer(mixerIndex));
    mixerPages.append(page);
    stack->insertWidget(pages.size() + mixerIndex, page);
    const int count = mixerPages.size();
    mixerTabs->insertTab(count - 1, QStringLiteral("Mixer %1").arg(count));
}

QVector<OxProperty*> OxEzPropertiesWgt::visibleFloats(const OxPropertyGroup* group)
{
    QVector<OxProperty*> floats;
    for (OxProperty* property : group->getProperties())
        if (!property->isHidden() && qobject_cast<OxFloatProperty*>(property))
            floats.append(property);
    return floats;
}

// Adds an item for each group that has a visible float property itself or somewhere below it, and
// returns whether it added one. That result lets a parent without floats of its own stay as the
// way to its subgroups.
bool OxEzPropertiesWgt::addGroupItems(OxPropertyGroup* first, QStandardItem* parent)
{
    bool appended = false;
    for (OxPropertyGroup* group = first; group; group = group->getNextSibling()) {
        if (isEzSkippedGroup(group->getName()))
            continue;
        auto* item = new QStandardItem(group->getName());
        item->setData(group->getPath(), kEzGroupPathRole);
        const QList<OxProperty*>& own = group->getProperties();
        bool hasFloats = std::any_of(own.cbegin(), own.cend(), [](const OxProperty* property) {
            return !property->isHidden() && qobject_cast<const OxFloatProperty*>(property);
        });
        // The recursive call stands on the left of the || so that it runs even when the group has
        // floats itself; the other way round its subgroups would be missing.
        hasFloats = addGroupItems(group->getFirstChild(), item) || hasFloats;
        if (hasFloats) {
            parent->appendRow(item);
            appended = true;
        } else {
            // The item was not handed to a parent, so it is still owned here.
            delete item;
        }
    }
    return appended;
}

void OxEzPropertiesWgt::viewActivated(const QModelIndex& index)
{
    pageTabs->selectTab(0);
    const QString path = groupModel->data(index, kEzGroupPathRole).toString();
    QVector<OxProperty*> mainProperties;
    QString mainTitle;

    {
        // The tabs, pages and stack disagree while they are rebuilt, so tab signals are held back
        // and upperTabChanged is called by hand afterwards.
        const QSignalBlocker pageBlocker(pageTabs);
        const QSignalBlocker mixerBlocker(mixerTabs);
        // Puts the main tab back if it was taken out, so that tab i and pages[i] match again for
        // the removal below.
        if (!mainTabShown)
            pageTabs->insertTab(0, QString());
        for (int i = pages.size() - 1; i >= 1; --i) {
            pageTabs->removeTab(i);
            // Out of the stack now, so that new pages and mixer pages keep their places.
            stack->removeWidget(pages.at(i));
            pages.at(i)->hide();
            pages.at(i)->deleteLater();
        }
        pages = {mainPage};

        bool found = false;
        const OxNode* node = oxScene ? oxScene->getPrimarySelection() : nullptr;
        if (const OxPropertyGroupTree* tree = node ? node->getPropertyGroups() : nullptr) {
            // With no path, or one this node does not have, the top-level groups become the pages
            // and the main page stays empty.
            const OxPropertyGroup* group = path.isEmpty() ? nullptr : tree->findChild(path);
            OxPropertyGroup* start = tree->getFirstChild();
            if (group) {
                mainTitle = group->getName();
                mainProperties = visibleFloats(group);
                start = group->getFirstChild();
            }
            for (OxPropertyGroup* sub = start; sub; sub = sub->getNextSibling()) {
                const QVector<OxProperty*> properties = visibleFloats(sub);
                if (properties.isEmpty())
                    continue;
                auto* page = new OxEzPropertiesPage(this);
                // Inserted at pages.size(), before the append, which places the page after the
                // property pages and ahead of the mixer pages.
                stack->insertWidget(pages.size(), page);
                pageTabs->addTab(sub->getName());
                page->setProperties(properties);
                pages.append(page);
                found = true;
            }
        }
        mainTabShown = true;
        pageTabs->setTabText(0, mainTitle);
        mainPage->setProperties(mainProperties);
        // An empty main page loses its tab if there are subgroup pages, but stays in pages and in
        // the stack. With no pages found, the tab stays and the main page shows its hint.
        if (found && mainProperties.isEmpty()) {
            mainTabShown = false;
            pageTabs->removeTab(0);
        }
    }
    pageTabs->selectTab(0);
    // Called directly because tab 0 may already be current, in which case no change would be
    // signalled.
    upperTabChanged(0);
    updateGeometry();
    update();
}

void OxEzPropertiesWgt::upperTabChanged(int index)
{
    // Index -1 comes from the bars deselecting each other and names no page, so the stack is left
    // as it is.
    if (index == -1)
        return;
    // Without the main tab the numbers are off by one: tab 0 stands for pages[1].
    const int pageIndex = mainTabShown ? index : index + 1;
    stack->setCurrentIndex(pageIndex);
    if (mixerTabs->selectedTab() == -1)
        if (OxEzPropertiesPage* page = pages.value(pageIndex))
            page->getGrid()->scheduleMakeImages();
    mixerTabs->selectTab(-1);
}

void OxEzPropertiesWgt::lowerTabChanged(int index)
{
    if (index == -1)
        return;
    const int numPages = pages.size();
    // The "+" tab comes right after the mixer tabs, so its index equals the number of mixer pages.
    // Without an element the code falls through to the blank widget.
    if (index == mixerPages.size() && mixerElement) {
        // The data item is created with the first mixer, so an element gets none until "+" is
        // used.
        if (!mixerData) {
            auto* data = new OxEzMixers;
            if (!mixerElement->addDataItem(data)) {
                // The element holds other data under the mixers' name.
                delete data;
                oxReportProgrammingError(__FILE__, __LINE__,
                                         QStringLiteral("Cannot add shape mixers to %1.").arg(mixerElement->getName()));
                return;
            }
            setMixerData(data);
        }
        mixerData->addMixer(new OxEzMixer);
        {
            // The block ends before the selectTab below, so that its signal can come back here
            // with the new index. With 2 mixers, "+" is 2; after the insertion tab 2 is the new
            // mixer and the stack shows numPages + 2.
            const QSignalBlocker blocker(mixerTabs);
            addMixerPage(mixerData->getNumMixers() - 1);
        }
        mixerTabs->selectTab(mixerPages.size() - 1);
        return;
    }
    stack->setCurrentIndex(numPages + index);
    pageTabs->selectTab(-1);
}

void OxEzPropertiesWgt::lowerTabContextMenu(const QPoint& pos)
{
    const int tab = mixerTabs->tabAt(pos);
    // The "+" tab and the empty part of the bar have no menu.
    if (tab < 0 || tab == mixerTabs->count() - 1)
        return;
    mixerTabs->selectTab(tab);
    // popup returns at once and lowerTabRemove takes no argument, so the tab is remembered here.
    menuTab = tab;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Delete"), this, &OxEzPropertiesWgt::lowerTabRemove);
    menu->popup(QCursor::pos());
}

void OxEzPropertiesWgt::lowerTabRemove()
{
    const int i = menuTab;
    // Checked again, since the mixer pages may have been rebuilt while the menu was open.
    if (i < 0 || i >= mixerPages.size())
        return;
    OxEzMixerWgt* page = mixerPages.takeAt(i);
    // Taken out of the stack at once because deleteLater leaves the page alive for a while, which
    // would shift the indices of later pages.
    stack->removeWidget(page);
    page->deleteLater();
    if (OxEzMixer* mixer = mixerData ? mixerData->getMixer(i) : nullptr)
        mixerData->removeMixer(mixer);
    {
        // Removing the current tab makes another one current. After the last mixer this could be
        // "+", at index 0 and equal to the now empty page count, and lowerTabChanged would create
        // a new mixer.
        const QSignalBlocker blocker(mixerTabs);
        mixerTabs->removeTab(i);
    }
    // A count below 2 means that just "+" is left, so the view returns to the property pages.
    if (mixerTabs->count() < 2)
        pageTabs->selectTab(pageTabs->currentIndex());
    else
        mixerTabs->selectTab(i - 1);
}

void OxEzPropertiesWgt::addToMixer(OxEzPropertiesControl* control)
{
    if (!control)
        return;
    // The target is the current mixer, or the first one if "+" or no tab is chosen. Without
    // mixers, tab 0 is "+" itself, and choosing it lets lowerTabChanged create one.
    int m = 0;
    if (mixerTabs->count() > 1 && mixerTabs->selectedTab() != mixerTabs->count() - 1 && mixerTabs->currentIndex() != -1)
        m = mixerTabs->currentIndex();
    // Noted first, because choosing a mixer tab deselects the upper bar; the page is brought back
    // at the end.
    const int pageTab = pageTabs->selectedTab();
    mixerTabs->selectTab(m);
    // Creating a mixer may have failed, for instance with no element selected. The page check also
    // guards the at(m) below.
    if (!mixerData || !mixerData->getMixer(m) || !mixerPages.value(m))
        return;
    if (OxFloatProperty* property = control->getProperty())
        mixerPages.at(m)->addProperty(property, control->getImage());
    if (pageTab != -1)
        pageTabs->selectTab(pageTab);
}
