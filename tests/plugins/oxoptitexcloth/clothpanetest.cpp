/*
 * Prepares a cloth pane for each test and stands in for the user's hands on it. SetUp clears the
 * settings and the recorded questions before it makes the pane, and TearDown destroys the pane
 * before the scene fixture beneath it ends. The helpers add garments to the open scene, fit them
 * to figures, switch tabs, type into sliders and collect the questions asked so far.
 */
#include "clothpanetest.h"

#include "oco.h"
#include "optclothpane.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxslider.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace oxtest {

void ClothPaneTest::SetUp()
{
    ClothTest::SetUp();
    clearClothSettings();
    OxQuestions::reset();
    OxQuestions::setUnattended(true);
    restartPane();
}

void ClothPaneTest::restartPane()
{
    // The old pane is destroyed first; assigning alone would build the new one while the old still
    // exists.
    pane.reset();
    pane = std::make_unique<OptClothPane>();
    pane->resize(320, 900);
    pane->show();
}

void ClothPaneTest::TearDown()
{
    pane.reset();
    OxQuestions::reset();
    ClothTest::TearDown();
}

Garment ClothPaneTest::makeClothItem(const QString& name)
{
    Garment garment = makeGarment(name);
    garment.node->ensureNodeData();
    return garment;
}

OxNode* ClothPaneTest::fitToFigure(const Garment& garment, OxNode* figure)
{
    auto* follower = new OxSkeleton(garment.node->getName() + QStringLiteral("Fit"));
    follower->setFollowTarget(qobject_cast<OxSkeleton*>(figure));
    oxScene->addNode(follower);
    garment.node->addNodeChild(follower);
    return follower;
}

void ClothPaneTest::showTab(QWidget* tab) const
{
    auto* tabs = pane->findChild<QTabWidget*>(QStringLiteral("clothPaneTabWidget"));
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentWidget(tab);
}

void ClothPaneTest::typeIntoSlider(OxSlider* slider, const QString& text)
{
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible());
    // The editor exists just after this click, so it is looked up afterwards.
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, slider->textRect().center());
    auto* editor = slider->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The finished editor goes away on the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList ClothPaneTest::takeQuestions()
{
    const QStringList asked = OxQuestions::askedQuestions();
    OxQuestions::reset();
    // Unattended mode is set again after each reset, as in SetUp.
    OxQuestions::setUnattended(true);
    return asked;
}

} // namespace oxtest
