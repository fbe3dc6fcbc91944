// A figure's Visible ticked off in the Parameters pane hides the whole
// figure in the viewport, its bones too.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxboolproperty.h"
#include "oxmainwindowtest.h"
#include "oxpropertywgt.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QCheckBox>
#include <QTest>

namespace {

// Judges by colour whether hiding a figure really empties the viewport. The one test imports the
// sample figure, grabs the window until enough shirt colour shows, clicks the check box in the
// pane and grabs again until that colour is nearly gone. The first grab matters: without it a
// viewport that never drew the figure would pass the second check as well.
class FigureVisibilityInTheWindow : public oxtest::ApplicationTest {};

TEST_F(FigureVisibilityInTheWindow, untickingVisibleOnTheFigureHidesItsBones)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    viewport()->frameCamera();
    settle();
    QImage shown;
    oxtest::grabWindowOnceDrawn(window, viewport(), &shown,
                                [](const QImage& image) { return oxtest::sampleShirtShare(image) >= 0.005; });
    ASSERT_GE(oxtest::sampleShirtShare(shown), 0.005) << "the figure shows in its blue shirt";

    oxScene->selectNode(figure);
    QWidget* pane = showPane(QStringLiteral("Parameters"));
    ASSERT_NE(pane, nullptr);
    auto* visible = qobject_cast<OxBoolProperty*>(figure->findPropertyByLabel(QStringLiteral("Visible")));
    ASSERT_NE(visible, nullptr);
    QCheckBox* box = nullptr;
    // Rows are matched by the property they edit, not by their label, and hidden rows are passed
    // over, so another node's Visible is not clicked instead.
    for (OxPropertyWgt* row : pane->findChildren<OxPropertyWgt*>())
        if (row->isVisible() && row->getProperties().contains(visible))
            box = row->findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr) << "the Parameters pane shows the figure's Visible";
    box->click();
    settle();
    ASSERT_FALSE(visible->getBoolValue());
    oxtest::grabWindowOnceDrawn(window, viewport(), &shown,
                                [](const QImage& image) { return oxtest::sampleShirtShare(image) < 0.0005; });
    screenshot(QStringLiteral("hidden"));
    EXPECT_LT(oxtest::sampleShirtShare(shown), 0.0005) << "no bone of the hidden figure is drawn";
}

} // namespace
