#pragma once

#include <QTabBar>

// A tab bar that can have no selected tab while Qt keeps a current index:
// the Shape pane's page and mixer bars take turns at being selected.
// Deliberately without a meta-object of its own: it reports QTabBar's class
// name and signals.
class OxEzTabBar : public QTabBar {
public:
    explicit OxEzTabBar(QWidget* parent = nullptr);

    // Selects a tab, or none with -1; announces the choice through
    // currentChanged even when Qt's current index does not change.
    void selectTab(int index);
    // Qt's current index while a tab is selected, else -1.
    int selectedTab() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool selected = true;
};
