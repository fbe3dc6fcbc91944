#pragma once

#include <QTabBar>

// The one-tab row that shows a brick's title, on the style's own background.
class OxBrickBar : public QTabBar {
    Q_OBJECT
public:
    OxBrickBar(QWidget* parent, const QString& name);
    ~OxBrickBar() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
