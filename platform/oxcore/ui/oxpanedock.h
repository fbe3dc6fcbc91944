#pragma once

#include <QDockWidget>

class OxPane;
class QToolButton;

// The dock that holds one pane in the main window: a caption with the pane's
// options menu and a close button over the pane. The dock is never narrower
// than the pane's layout needs when that fits beside the viewports of the
// smallest window; a wider pane, or one taller than the dock, scrolls.
class OxPaneDock : public QDockWidget {
    Q_OBJECT
public:
    OxPaneDock(OxPane* pane, QWidget* parent);

    // The widest minimum a pane gives its dock: half the smallest window (500 px).
    static constexpr int kMaxFollowedWidth = 250;

    OxPane* getPane() const { return m_pane; }
    QToolButton* getOptionsButton() const { return m_optionsButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void fillOptionsMenu();

private:
    // The dock's minimum width from the pane's minimum size hint.
    void followPaneMinimum();

    OxPane* m_pane;
    QToolButton* m_optionsButton;
};
