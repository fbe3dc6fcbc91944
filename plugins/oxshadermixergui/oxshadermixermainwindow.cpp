/*
 * Builds the widgets of the mixer's main window in code. setupUi makes the actions, the two tab
 * widgets and the status bar, nests them in layouts and ends by calling retranslateUi, which sets
 * the texts. Keeping the texts apart lets them be set again without building anything anew. What
 * is made here ends up with a Qt parent, directly or through addTab and addLayout, and is deleted
 * with it. The tree items and the right-hand tab are placeholders that the main widget clears
 * before it adds its own.
 */
#include "oxshadermixermainwindow.h"

#include "oxformhelpers.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Leaves out Qt::ItemIsDragEnabled, so these branch items stay put although the tree allows
// dragging.
const Qt::ItemFlags kTreeItemFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

QFrame* raisedPanel(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Takes up free width. One on either side of the image frame keeps the frame in the middle.
QWidget* filler(const QString& name, QWidget* parent)
{
    auto* widget = oxform::named(new QWidget(parent), name);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return widget;
}
} // namespace

// Call it once per window and before any other use of the members. Later steps rely on earlier
// ones: layouts need their widgets, and the texts need the tree items and tabs.
void OxShaderMixerMainWindow::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("OxShaderMixerMainWindow"));
    window->resize(399, 631);
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks |
                           QMainWindow::ForceTabbedDocks);
    actionNew = oxform::named(new QAction(window), "actionNew");
    actionOpen = oxform::named(new QAction(window), "actionOpen");
    actionPreference = oxform::named(new QAction(window), "actionPreference");
    actionCut = oxform::named(new QAction(window), "actionCut");
    actionCopy = oxform::named(new QAction(window), "actionCopy");
    actionPaste = oxform::named(new QAction(window), "actionPaste");
    actionFromScene = oxform::named(new QAction(window), "actionFromScene");

    centralwidget = oxform::named(new QWidget(window), "centralwidget");
    horizontalLayout_2 = oxform::named(new QHBoxLayout(centralwidget), "horizontalLayout_2");
    oxform::space(horizontalLayout_2, 0, {2, 2, 2, 2});
    lefttabs = oxform::named(new QTabWidget(centralwidget), "lefttabs");
    // Made without a parent; addTab gives the page to the tab widget further down.
    birckyardtab = oxform::named(new QWidget, "birckyardtab");
    horizontalLayout_4 = oxform::named(new QHBoxLayout(birckyardtab), "horizontalLayout_4");
    oxform::space(horizontalLayout_4, 0, {1, 1, 1, 1});
    brickFrame = raisedPanel("brickFrame", birckyardtab);
    verticalLayout_2 = oxform::named(new QVBoxLayout(brickFrame), "verticalLayout_2");
    oxform::space(verticalLayout_2, 0, {0, 2, 0, 2});
    // Keeps the layout from setting a minimum size on the frame from what the frame contains.
    verticalLayout_2->setSizeConstraint(QLayout::SetNoConstraint);
    // Made without a parent because brickFrame already has a layout, and a widget can have just
    // one. The addLayout call below nests it in that layout.
    verticalLayout = oxform::named(new QVBoxLayout, "verticalLayout");
    verticalLayout->setSpacing(0);
    imageWidget = oxform::named(new QWidget(brickFrame), "imageWidget");
    horizontalLayout_3 = oxform::named(new QHBoxLayout(imageWidget), "horizontalLayout_3");
    oxform::space(horizontalLayout_3, 0, {1, 1, 1, 1});
    horizontalLayout = oxform::named(new QHBoxLayout, "horizontalLayout");
    horizontalLayout->setSpacing(0);
    spacerW2 = filler("spacerW2", imageWidget);
    horizontalLayout->addWidget(spacerW2);
    imageFrame = raisedPanel("imageFrame", imageWidget);
    // The minimum keeps a narrow strip of the frame visible; the maximum is wide enough to leave
    // growth to the layout.
    imageFrame->setMinimumSize(64, 8);
    imageFrame->setMaximumSize(10000, 10000);
    horizontalLayout->addWidget(imageFrame);
    spacerW1 = filler("spacerW1", imageWidget);
    spacerW1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout->addWidget(spacerW1);
    horizontalLayout_3->addLayout(horizontalLayout);
    verticalLayout->addWidget(imageWidget);

    brickTree = oxform::named(new QTreeWidget(brickFrame), "brickTree");
    auto* all = new QTreeWidgetItem(brickTree);
    all->setFlags(kTreeItemFlags);
    // These two children are told apart by position alone: retranslateUi names the first "Roots"
    // and the second "Functions".
    for (int i = 0; i < 2; ++i)
        (new QTreeWidgetItem(all))->setFlags(kTreeItemFlags);
    brickTree->setDragDropMode(QAbstractItemView::DragOnly);
    brickTree->setSortingEnabled(true);
    // Whole brick names: the column is as wide as the longest one and the
    // tree scrolls sideways until the divider widens it.
    brickTree->header()->setStretchLastSection(false);
    brickTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    brickTree->setTextElideMode(Qt::ElideNone);
    verticalLayout->addWidget(brickTree);
    verticalLayout_2->addLayout(verticalLayout);
    horizontalLayout_4->addWidget(brickFrame);
    lefttabs->addTab(birckyardtab, QString());
    propertiestab = oxform::named(new QWidget, "propertiestab");
    propertiestab->setEnabled(true);
    lefttabs->addTab(propertiestab, QString());
    horizontalLayout_2->addWidget(lefttabs);

    righttabs = oxform::named(new QTabWidget(centralwidget), "righttabs");
    tab = oxform::named(new QWidget, "tab");
    righttabs->addTab(tab, QString());
    horizontalLayout_2->addWidget(righttabs);
    window->setCentralWidget(centralwidget);
    statusbar = oxform::named(new QStatusBar(window), "statusbar");
    window->setStatusBar(statusbar);

    // Has to follow the building steps, since it uses the tree's header, its items and the tab
    // pages without checking the pointers.
    retranslateUi(window);
    lefttabs->setCurrentIndex(0);
    // Finds slots by object name, so the children must have their names and parents by now.
    QMetaObject::connectSlotsByName(window);
}

// Can run again at any time after setupUi. Tabs are looked up by their page, so a changed tab
// order does no harm; a page that was removed gives index -1, which setTabText ignores.
void OxShaderMixerMainWindow::retranslateUi(QMainWindow* window)
{
    window->setWindowTitle(tr("ShaderMixerMainWindow"));
    actionNew->setText(tr("&New..."));
    actionOpen->setText(tr("&Open..."));
    actionPreference->setText(tr("Preferences..."));
    actionCut->setText(tr("Cut"));
    actionCopy->setText(tr("Copy"));
    actionPaste->setText(tr("Paste"));
    actionFromScene->setText(tr("From &Scene..."));
    brickTree->headerItem()->setText(0, tr("Bricks"));
    const bool sorting = brickTree->isSortingEnabled();
    // With sorting on, a new text can move an item at once. Naming child 0 could then put it in
    // second place, and the next line would rename the same item. The former setting is restored
    // afterwards.
    brickTree->setSortingEnabled(false);
    QTreeWidgetItem* all = brickTree->topLevelItem(0);
    // An empty tree has no top item and skips this step. A top item that is there must have at
    // least two children.
    if (all) {
        all->setText(0, tr("!All Bricks"));
        all->child(0)->setText(0, tr("Roots"));
        all->child(1)->setText(0, tr("Functions"));
    }
    brickTree->setSortingEnabled(sorting);
    lefttabs->setTabText(lefttabs->indexOf(birckyardtab), tr("Brickyard"));
    lefttabs->setTabText(lefttabs->indexOf(propertiestab), tr("Properties"));
    righttabs->setTabText(righttabs->indexOf(tab), tr("Tab 1"));
}
