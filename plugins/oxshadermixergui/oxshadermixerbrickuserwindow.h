#pragma once

#include <QCoreApplication>

class QDockWidget;
class QDoubleSpinBox;
class QFrame;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The form of a brick-user window: a place for the tool bar, the canvas
// view, and a row with the zoom box and the Apply button.
class OxShaderMixerBrickUserWindow {
    Q_DECLARE_TR_FUNCTIONS(OxShaderMixerBrickUserWindow)
public:
    QWidget* dockWidgetContents = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* topFunctions = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QGraphicsView* graphicsView = nullptr;
    QFrame* controlFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* label_2 = nullptr;
    QDoubleSpinBox* zoomSpin = nullptr;
    QWidget* widget = nullptr;
    QPushButton* applyButton = nullptr;

    void setupUi(QDockWidget* window);
    void retranslateUi(QDockWidget* window);
};
