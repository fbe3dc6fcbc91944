// The Align pane as a user meets it: two props imported and picked in the
// viewport, the second stacked to the right of the first by Apply, and
// Edit > Undo Align putting it back.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxbox3.h"
#include "oxmainwindow.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxtesthelpers.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

class AlignInTheWindow : public oxtest::ApplicationTest {
protected:
    // A box prop from `lo` to `hi` written as OBJ (in the importer's units of 8 ft). The props are tall and
    // narrow, so that the framed view holds them side by side.
    static QString writeBoxObj(const QString& path, const OxVec3& lo, const OxVec3& hi)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return QString();
        QTextStream out(&file);
        for (int i = 0; i < 8; ++i)
            out << "v " << (i & 1 ? hi.x : lo.x) << ' ' << (i & 2 ? hi.y : lo.y) << ' ' << (i & 4 ? hi.z : lo.z) << '\n';
        out << "f 1 3 4 2\nf 5 6 8 7\nf 1 2 6 5\nf 3 7 8 4\nf 1 5 7 3\nf 2 4 8 6\n";
        return path;
    }
    static int colourDistance(const QColor& a, const QColor& b)
    {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    }
};

TEST_F(AlignInTheWindow, StackToTheRightPutsTheSecondPropBesideTheFirstAndUndoTakesItBack)
{
    QTemporaryDir folder;
    const int before = oxScene->getNodeList().size();
    importFile(writeBoxObj(folder.filePath(QStringLiteral("anchor.obj")), OxVec3(-0.05f, 0, -0.05f), OxVec3(0, 0.6f, 0)));
    importFile(writeBoxObj(folder.filePath(QStringLiteral("mover.obj")), OxVec3(-0.2f, 0, -0.05f), OxVec3(-0.15f, 0.5f, 0)));
    const QList<OxNode*> nodes = oxScene->getNodeList();
    ASSERT_EQ(nodes.size(), before + 2);
    OxNode* anchor = nodes.at(before);
    OxNode* mover = nodes.at(before + 1);
    viewport()->frameCamera();
    settle();
    click(viewportPoint(anchor->getWSBoundingBox().getCenter()));
    // The pick tool adds to the selection with Ctrl.
    click(viewportPoint(mover->getWSBoundingBox().getCenter()), Qt::ControlModifier);
    ASSERT_EQ(oxScene->getNumSelectedNodes(), 2);
    ASSERT_EQ(oxScene->getSelectedNode(0), anchor);
    ASSERT_EQ(oxScene->getSelectedNode(1), mover);

    QWidget* pane = showPane(QStringLiteral("Align"));
    ASSERT_NE(pane, nullptr);
    auto* xChoice = pane->findChild<QGroupBox*>(QStringLiteral("TruvoX"))->findChild<QComboBox*>();
    ASSERT_NE(xChoice, nullptr);
    const int stackRight = xChoice->findText(QStringLiteral("Stack : To Right (+X)"));
    ASSERT_EQ(stackRight, 6);
    xChoice->setCurrentIndex(stackRight);
    emit xChoice->activated(stackRight);
    auto* apply = pane->findChild<QPushButton*>(QStringLiteral("TruvoApply"));
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(apply->isEnabled());

    const OxBox3 moverBefore = mover->getWSBoundingBox();
    const OxVec3 moverPosition = mover->getWSPos();
    // Where the mover will stand: its box's left side on the anchor's right side.
    const float width = moverBefore.getMax().x - moverBefore.getMin().x;
    const OxVec3 target(anchor->getWSBoundingBox().getMax().x + width / 2, moverBefore.getCenter().y, moverBefore.getCenter().z);
    QImage shown;
    oxtest::grabWindowOnceDrawn(window, viewport(), &shown, [](const QImage&) { return true; });
    const QPoint targetPoint = viewportPoint(target);
    const QColor emptyThere = shown.pixelColor(targetPoint);
    apply->click();
    settle();
    EXPECT_NEAR(mover->getWSBoundingBox().getMin().x, anchor->getWSBoundingBox().getMax().x, 1e-3);
    EXPECT_EQ(mover->getWSPos().y, moverPosition.y);
    EXPECT_EQ(mover->getWSPos().z, moverPosition.z);
    EXPECT_GT(viewportPoint(mover->getWSBoundingBox().getCenter()).x(),
              viewportPoint(anchor->getWSBoundingBox().getCenter()).x());
    oxtest::grabWindowOnceDrawn(window, viewport(), &shown, [&](const QImage& image) {
        return colourDistance(image.pixelColor(targetPoint), emptyThere) > 40;
    });
    EXPECT_GT(colourDistance(shown.pixelColor(targetPoint), emptyThere), 40) << "the mover shows right of the anchor";
    screenshot(QStringLiteral("stacked"));

    triggerMenu(QStringLiteral("Edit/Undo Align"));
    EXPECT_EQ(mover->getWSPos(), moverPosition);
    EXPECT_EQ(mover->getWSBoundingBox().getMin().x, moverBefore.getMin().x);
    screenshot(QStringLiteral("undone"));
}

} // namespace
