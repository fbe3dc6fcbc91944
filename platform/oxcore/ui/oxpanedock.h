#pragma once

#include <QDockWidget>

class OxPane;
class QToolButton;

// The dock that holds one pane in the main window: a caption with the pane's
// options menu and a close button over the pane, which scrolls when the dock
// is smaller than the pane's minimum size.
class OxPaneDock : public QDockWidget {
    Q_OBJECT
public:
    OxPaneDock(OxPane* pane, QWidget* parent);

    OxPane* getPane() const { return m_pane; }
    QToolButton* getOptionsButton() const { return m_optionsButton; }

private Q_SLOTS:
    void fillOptionsMenu();

private:
    OxPane* m_pane;
    QToolButton* m_optionsButton;
};
