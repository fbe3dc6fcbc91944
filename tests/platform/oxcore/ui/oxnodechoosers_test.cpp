/*
 * Checks the two ways of picking a scene node, a dialog and a drop-down menu, against a small
 * scene of three nodes. Both are driven from code: the dialog gets its result from the OxQuestions
 * queue, and the menu's entries are triggered directly. The scene is global, so every test fills
 * it in SetUp() and empties it in TearDown().
 */
#include "oxnodedlg.h"
#include "oxnodemenu.h"

#include "oxcamera.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxscene.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A scene of a root with a hidden child and a camera below the child.
class NodeChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With this set, exec() takes a queued answer or returns as cancelled instead of waiting
        // for a user.
        OxQuestions::setUnattended(true);
        root = new OxNode(QStringLiteral("root"));
        root->setLabel(QStringLiteral("Root"));
        child = new OxNode(QStringLiteral("child"));
        child->setLabel(QStringLiteral("Child"));
        camera = new OxCamera(QStringLiteral("shot"));
        camera->setLabel(QStringLiteral("Shot"));
        root->addNodeChild(child);
        child->addNodeChild(camera);
        oxScene->addNode(root);
        child->setHidden(true, false);
    }
    void TearDown() override
    {
        oxScene->clear();
        OxQuestions::reset();
    }
    OxNode* root = nullptr;
    OxNode* child = nullptr;
    OxCamera* camera = nullptr;
};

TEST_F(NodeChooserTest, DialogOffersNodesOfTheClassAndAnswersThroughTheSeam)
{
    // The last argument lets hidden nodes in. The camera needs it, because its parent is hidden.
    OxNodeDlg cameras(nullptr, nullptr, QStringLiteral("OxCamera"), true);
    EXPECT_FALSE(cameras.isEmpty());
    cameras.selectNode(root);
    EXPECT_EQ(cameras.getNode(), nullptr) << "a root node is no camera";
    cameras.selectNode(camera);
    EXPECT_EQ(cameras.getNode(), camera);

    // Without hidden nodes the camera below the hidden child is out of reach.
    OxNodeDlg visibleCameras(nullptr, camera, QStringLiteral("OxCamera"), false);
    // The camera was passed as the initial node, but a node that is not on offer does not become
    // the selection.
    EXPECT_TRUE(visibleCameras.isEmpty());
    EXPECT_EQ(visibleCameras.getNode(), nullptr);

    OxNodeDlg any(nullptr, root, QStringLiteral("OxNode"), true, OxNodeDlg::MultiSelection,
                  [this](const OxNode* node) { return node != child; });
    any.selectNode(camera);
    any.selectNode(child);
    // The root comes from the constructor and the camera from selectNode(). The root stays first,
    // which is why getNode() returns it below.
    EXPECT_EQ(any.getSelectedNodes(), (QList<OxNode*>{root, camera})) << "the filter keeps the child out";
    any.setWindowTitle(QStringLiteral("Select an item from the scene"));
    // One queued result serves one exec(). The second call finds the queue empty and returns
    // Rejected.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_EQ(any.exec(), int(QDialog::Accepted));
    EXPECT_EQ(any.getNode(), root);
    EXPECT_EQ(any.exec(), int(QDialog::Rejected)) << "unanswered: cancelled, never blocking";
}

TEST_F(NodeChooserTest, MenuOffersTheListAndReportsTheChoice)
{
    OxNodeMenu menu(nullptr, QStringLiteral("NodeMenu"), true);
    EXPECT_EQ(menu.getCurrent(), nullptr);
    EXPECT_EQ(menu.getNodeList(), oxScene->getNodeList());
    menu.setNodeList({camera});
    QSignalSpy chosen(&menu, &OxNodeMenu::selectionChanged);
    std::unique_ptr<QMenu> entries(menu.buildMenu());
    // One node gives two entries: entry 0 stands for no node, and the nodes start at entry 1.
    ASSERT_EQ(entries->actions().size(), 2);
    EXPECT_EQ(entries->actions().at(1)->text(), QStringLiteral("Shot"));
    entries->actions().at(1)->trigger();
    EXPECT_EQ(menu.getCurrent(), camera);
    EXPECT_EQ(menu.text(), QStringLiteral("Shot"));
    ASSERT_EQ(chosen.count(), 1);
    // Choosing no node is a choice too and emits the second signal, hence the count of 2 further
    // down.
    entries->actions().at(0)->trigger();
    EXPECT_EQ(menu.getCurrent(), nullptr);
    // Choosing in code reports nothing.
    menu.selectNode(camera);
    EXPECT_EQ(chosen.count(), 2);
    // A node that goes away leaves the list.
    delete camera;
    // The fixture's pointer would dangle after the delete.
    camera = nullptr;
    EXPECT_TRUE(menu.getNodeList().isEmpty());
}

} // namespace
