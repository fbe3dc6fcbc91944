/*
 * Builds the widgets of a brick-user window: a holder for the tool bar, the canvas view, and a row
 * with zoom and Apply, stacked in the dock widget. setupUi creates and names them, then has
 * retranslateUi fill in the texts. The widgets end up owned by the window through Qt's parent
 * chain, so the member pointers are valid only after setupUi and while the window lives.
 */
#include "oxshadermixerbrickuserwindow.h"

#include "oxformhelpers.h"

#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void OxShaderMixerBrickUserWindow::setupUi(QDockWidget* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("OxShaderMixerBrickUserWindow"));
    window->resize(503, 286);
    window->setFeatures(QDockWidget::DockWidgetClosable);
    window->setAllowedAreas(Qt::LeftDockWidgetArea);
    // Made without a parent; setWidget below hands it to the window.
    dockWidgetContents = oxform::named(new QWidget, "dockWidgetContents");
    verticalLayout_2 = oxform::named(new QVBoxLayout(dockWidgetContents), "verticalLayout_2");
    verticalLayout = oxform::named(new QVBoxLayout, "verticalLayout");
    verticalLayout->setSpacing(2);
    topFunctions = oxform::named(new QWidget(dockWidgetContents), "topFunctions");
    horizontalLayout_2 = oxform::named(new QHBoxLayout(topFunctions), "horizontalLayout_2");
    oxform::space(horizontalLayout_2, 0, {0, 0, 0, 0});
    verticalLayout->addWidget(topFunctions);

    graphicsView = oxform::named(new QGraphicsView(dockWidgetContents), "graphicsView");
    graphicsView->setAcceptDrops(true);
    // A fixed scene rectangle keeps the scroll range from following the items.
    graphicsView->setSceneRect(QRectF(0, 0, 5000, 5000));
    // High-quality antialiasing and a non-cosmetic default pen are what
    // Antialiasing and the default pen already give.
    graphicsView->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    graphicsView->setDragMode(QGraphicsView::RubberBandDrag);
    // Without an anchor the view does not scroll by itself to hold a point in place when it is
    // zoomed or resized.
    graphicsView->setTransformationAnchor(QGraphicsView::NoAnchor);
    graphicsView->setResizeAnchor(QGraphicsView::NoAnchor);
    graphicsView->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    verticalLayout->addWidget(graphicsView);

    controlFrame = oxform::named(new QFrame(dockWidgetContents), "controlFrame");
    controlFrame->setFrameShape(QFrame::StyledPanel);
    controlFrame->setFrameShadow(QFrame::Raised);
    horizontalLayout = oxform::named(new QHBoxLayout(controlFrame), "horizontalLayout");
    oxform::space(horizontalLayout, 1, {0, 1, 0, 0});
    label_2 = oxform::named(new QLabel(controlFrame), "label_2");
    horizontalLayout->addWidget(label_2);
    zoomSpin = oxform::named(new QDoubleSpinBox(controlFrame), "zoomSpin");
    zoomSpin->setDecimals(1);
    // The range comes before the value because a spin box clamps setValue to its current range.
    zoomSpin->setMinimum(1.0);
    zoomSpin->setMaximum(500.0);
    zoomSpin->setSingleStep(10.0);
    zoomSpin->setValue(100.0);
    horizontalLayout->addWidget(zoomSpin);
    widget = oxform::named(new QWidget(controlFrame), "widget");
    // The empty widget takes the spare width and pushes Apply to the right edge.
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(widget);
    applyButton = oxform::named(new QPushButton(controlFrame), "applyButton");
    horizontalLayout->addWidget(applyButton);
    verticalLayout->addWidget(controlFrame);
    verticalLayout_2->addLayout(verticalLayout);
    window->setWidget(dockWidgetContents);

    // Needs the label, spin box and button to exist already.
    retranslateUi(window);
    // Matches slots by object name, so it has to follow the naming above.
    QMetaObject::connectSlotsByName(window);
}

// Calling it again puts back the default title and button text, replacing those a window has set
// since.
void OxShaderMixerBrickUserWindow::retranslateUi(QDockWidget* window)
{
    window->setWindowTitle(tr("MyMaterial"));
    label_2->setText(tr("Zoom:"));
    zoomSpin->setSuffix(tr("%"));
    applyButton->setText(tr("Apply"));
}
