#pragma once

#include <QPushButton>

// The small round button at the right end of a brick's title row that opens
// the brick's menu; the style may mask it to its shape.
class OxTabBarOptionsBtn : public QPushButton {
    Q_OBJECT
public:
    OxTabBarOptionsBtn(QWidget* parent, const QString& name);
    ~OxTabBarOptionsBtn() override;

    void updateMask();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToStyle();
};
