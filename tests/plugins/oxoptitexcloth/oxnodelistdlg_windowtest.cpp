// The node-list dialog over the shown main window, as the collision-list
// edit opens it: a figure, a prop and a light in the scene.
#include "drapescene.h"
#include "linkedplugin.h"
#include "optmultinodelistitem.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxnodelistdlg.h"
#include "oxpointlight.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Adds nothing to the fixture; it gives the suite its own name, while the main window and settle
// come from the base class.
class NodeListDialogInTheWindow : public oxtest::MainWindowTest {};

TEST_F(NodeListDialogInTheWindow, showsTheFigureClosedAndTristateThePropAndNoLight)
{
    oxtest::registerLinkedPlugin();
    oxtest::addFigure(QStringLiteral("Figure"));
    OxNode* box = oxtest::addBox(QStringLiteral("Box"));
    auto* light = new OxPointLight;
    light->setLabel(QStringLiteral("Light"));
    // The light has to be in the scene for its absence from the rows to mean that the dialog
    // leaves it out.
    oxScene->addNode(light);

    OxNodeListDlg dialog(window, {box}, false);
    dialog.setWindowTitle(QStringLiteral("Select items that will interact with cloth"));
    dialog.show();
    // The picture is grabbed only once the window is exposed and settled, so that it shows a
    // painted dialog.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    settle();
    oxtest::saveArtefact(dialog.grab().toImage(), QStringLiteral("NodeListDialogInTheWindow.dialog.png"));

    QStringList rows;
    OptMultiNodeListItem* figure = nullptr;
    // The iterator also visits children of collapsed items, so Chest and Hip are listed although
    // Figure is closed.
    for (QTreeWidgetItemIterator it(dialog.getListView()); *it; ++it) {
        rows << (*it)->text(0);
        if ((*it)->text(0) == QStringLiteral("Figure"))
            figure = dynamic_cast<OptMultiNodeListItem*>(*it);
    }
    // The whole list is compared, which fixes the order too: Box comes before Figure although the
    // figure was added first.
    EXPECT_EQ(rows, (QStringList{"Everything", "Box", "Figure", "Chest", "Hip"}));
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->isTristate());
    EXPECT_FALSE(figure->isExpanded());
    EXPECT_TRUE(dialog.getListView()->isHeaderHidden());
    for (const char* name : {"AcceptDialog", "CancelDialog"})
        EXPECT_TRUE(dialog.findChild<QPushButton*>(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_NE(dialog.findChild<QWidget*>(QStringLiteral("WhatsThis")), nullptr);
}

} // namespace
