/*
 * Declares the form as public pointers that are null until setupUi fills them. The Qt parents own
 * the widgets and actions, so this class deletes nothing. A window class can inherit from it next
 * to QMainWindow and pass itself to setupUi, which makes the members its own.
 */
#pragma once

#include <QCoreApplication>

class QAction;
class QFrame;
class QHBoxLayout;
class QMainWindow;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

// The form of the mixer's main widget: the brick yard and properties tabs on
// one side, the brick-user windows' tabs on the other.
class OxShaderMixerMainWindow {
    Q_DECLARE_TR_FUNCTIONS(OxShaderMixerMainWindow)
public:
    // setupUi only creates and names the actions; the window that uses the form puts them into
    // menus and connects them.
    QAction* actionNew = nullptr;
    QAction* actionOpen = nullptr;
    QAction* actionPreference = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionFromScene = nullptr;
    QWidget* centralwidget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QTabWidget* lefttabs = nullptr;
    QWidget* birckyardtab = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QFrame* brickFrame = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* imageWidget = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* spacerW2 = nullptr;
    QFrame* imageFrame = nullptr;
    QWidget* spacerW1 = nullptr;
    QTreeWidget* brickTree = nullptr;
    QWidget* propertiestab = nullptr;
    QTabWidget* righttabs = nullptr;
    // Placeholder page, removed by the main widget before it opens windows.
    QWidget* tab = nullptr;
    QStatusBar* statusbar = nullptr;

    void setupUi(QMainWindow* window);
    // Needs a finished setupUi, which also calls it once.
    void retranslateUi(QMainWindow* window);
};
