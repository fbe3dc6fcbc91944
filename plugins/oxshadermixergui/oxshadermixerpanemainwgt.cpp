#include "oxshadermixerpanemainwgt.h"

#include "ioxbrickuser.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbrickfactorymenu.h"
#include "oxbrickmaterial.h"
#include "oxbrickuserpropertiesview.h"
#include "oxbrickuserscene.h"
#include "oxdynamicdivider.h"
#include "oxgenerealprefdialog.h"
#include "oxmainwindow.h"
#include "oxpreviewbutton.h"
#include "oxpreviewnode.h"
#include "oxquestions.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerguikeys.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QLatin1String kDividerName("BAR");
}

OxShaderMixerPaneMainWgt::OxShaderMixerPaneMainWgt(QWidget* parent) : QMainWindow(parent)
{
    setupUi(this);
    righttabs->setUsesScrollButtons(true);
    setWindowFlags(Qt::WindowFlags());
    setTabPosition(Qt::LeftDockWidgetArea, QTabWidget::North);
    setTabPosition(Qt::RightDockWidgetArea, QTabWidget::North);
    statusBar()->hide();

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menubar"));
    bar->setGeometry(0, 0, 539, 20);
    setMenuBar(bar);
    QMenu* menuFile = bar->addMenu(tr("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuFile->addAction(actionNew);
    menuFile->addAction(actionOpen);
    menuFile->addAction(actionFromScene);
    menuFile->addSeparator();
    menuFile->addAction(actionPreference);
    connect(actionPreference, &QAction::triggered, this, &OxShaderMixerPaneMainWgt::preferences);

    createBrickFactoryMenu();
    m_brickFactoryMenu->clear();
    brickTree->clear();
    brickTree->sortItems(0, Qt::AscendingOrder);

    m_previewButton = new OxPreviewButton;
    auto* previewLayout = new QVBoxLayout(imageFrame);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(m_previewButton);
    connect(m_previewButton, &OxPreviewButton::sizeChanged, this, &OxShaderMixerPaneMainWgt::previewSizeChanged);
    m_propertiesView = new OxBrickUserPropertiesView(propertiestab);
    (new QHBoxLayout(propertiestab))->addWidget(m_propertiesView);

    setUpDivider();
    righttabs->clear();
    connect(righttabs, &QTabWidget::currentChanged, this, &OxShaderMixerPaneMainWgt::currentTabChanged);
    currentTabChanged();
}

OxShaderMixerPaneMainWgt::~OxShaderMixerPaneMainWgt()
{
    // The windows go with this widget; each user is released after them.
    const QList<IOxBrickUser*> users = m_openedUsers;
    m_openedUsers.clear();
    m_openWindows.clear();
    qDeleteAll(findChildren<OxShaderMixerDockWidget*>());
    for (int i = users.size() - 1; i >= 0; --i)
        users.at(i)->release();
}

void OxShaderMixerPaneMainWgt::setUpDivider()
{
    const OxAppSettings settings(OxShaderMixerGuiKeys::kBrickYardGroup);
    const bool tabsRight = settings.getBoolValue(OxShaderMixerGuiKeys::kTabsRight, true);
    const bool collapsed = settings.getBoolValue(OxShaderMixerGuiKeys::kDividerCollapsed, false);
    // The brick-yard side is the one that folds away and keeps its width.
    auto* divider = tabsRight
                        ? new OxDynamicDivider(lefttabs, righttabs, this, Qt::Vertical, kDividerName, OxDividerBar::SunkenBar)
                        : new OxDynamicDivider(righttabs, lefttabs, this, Qt::Vertical, kDividerName, OxDividerBar::SunkenBar);
    divider->setToggleOptions(tabsRight, !tabsRight);
    divider->setResizeMode(tabsRight ? 1 : 0);
    if (collapsed)
        divider->toggleWidget();
    QWidget* previous = takeCentralWidget();
    setCentralWidget(divider);
    if (previous)
        previous->deleteLater();
    m_divider = divider;
}

void OxShaderMixerPaneMainWgt::saveDividerState()
{
    if (m_divider)
        OxAppSettings(OxShaderMixerGuiKeys::kBrickYardGroup)
            .setBoolValue(OxShaderMixerGuiKeys::kDividerCollapsed, m_divider->isToggled());
}

OxBrickFactoryMenu* OxShaderMixerPaneMainWgt::getBrickFactoryMenu() const
{
    return m_brickFactoryMenu;
}

void OxShaderMixerPaneMainWgt::createBrickFactoryMenu()
{
    m_brickFactoryMenu = new OxBrickFactoryMenu(tr("Insert Brick..."), this);
}

QString OxShaderMixerPaneMainWgt::uniqueUserName(const QString& base) const
{
    QString candidate = base;
    for (int counter = 0;;) {
        const bool taken = std::any_of(m_openedUsers.cbegin(), m_openedUsers.cend(),
                                       [&candidate](IOxBrickUser* user) { return user->getName() == candidate; });
        if (!taken)
            return candidate;
        candidate = QStringLiteral("%1_%2").arg(base).arg(counter++);
    }
}

void OxShaderMixerPaneMainWgt::addWindow(IOxBrickUser* user, OxShaderMixerDockWidget* window)
{
    m_openedUsers.append(user);
    m_openWindows.append(window);
    connect(window, &OxShaderMixerDockWidget::nameChanged, this, &OxShaderMixerPaneMainWgt::nameChanged);
    righttabs->setCurrentIndex(righttabs->addTab(window, user->getName()));
}

void OxShaderMixerPaneMainWgt::windowClosed(OxShaderMixerDockWidget* window)
{
    const int index = m_openWindows.indexOf(window);
    if (index < 0)
        return;
    m_openWindows.removeAt(index);
    m_openedUsers.removeAt(index);
    righttabs->removeTab(righttabs->indexOf(window));
}

QList<IOxBrickUser*> OxShaderMixerPaneMainWgt::getOpenedUsers() const
{
    return m_openedUsers;
}

QList<OxShaderMixerDockWidget*> OxShaderMixerPaneMainWgt::getOpenWindows() const
{
    return m_openWindows;
}

OxDynamicDivider* OxShaderMixerPaneMainWgt::getDivider() const
{
    return m_divider;
}

QTabWidget* OxShaderMixerPaneMainWgt::getWindowTabs() const
{
    return righttabs;
}

QTabWidget* OxShaderMixerPaneMainWgt::getBrickYardTabs() const
{
    return lefttabs;
}

OxBrickUserPropertiesView* OxShaderMixerPaneMainWgt::getPropertiesView() const
{
    return m_propertiesView;
}

OxPreviewButton* OxShaderMixerPaneMainWgt::getPreviewButton() const
{
    return m_previewButton;
}

void OxShaderMixerPaneMainWgt::nameChanged(QString newName)
{
    auto* page = qobject_cast<QWidget*>(sender());
    const int index = page ? righttabs->indexOf(page) : -1;
    if (index >= 0)
        righttabs->setTabText(index, newName);
}

void OxShaderMixerPaneMainWgt::preferences()
{
    OxGenerealPrefDialog dialog(tr("Brickyard Preferences..."), oxApp ? oxApp->getInterface() : nullptr);
    if (OxQuestions::execDialog(&dialog) == QDialog::Accepted)
        setUpDivider();
}

void OxShaderMixerPaneMainWgt::currentTabChanged()
{
    auto* window = qobject_cast<OxShaderMixerDockWidget*>(righttabs->currentWidget());
    OxElement* element = window ? window->getBrickScene()->getBrickUser()->getElement() : nullptr;
    auto* material = qobject_cast<OxBrickMaterial*>(element);
    m_propertiesView->setElement(element);
    m_previewButton->getPreviewNode()->setMaterialPreview(material);
    m_previewButton->setEnabled(material != nullptr);
}

void OxShaderMixerPaneMainWgt::previewSizeChanged()
{
    if (!m_divider)
        return;
    m_divider->toggleWidget();
    m_divider->toggleWidget();
}
