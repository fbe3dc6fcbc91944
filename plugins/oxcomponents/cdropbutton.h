#pragma once

#include <QPushButton>

// The drop target of a shaping page: a thumbnail control dropped here is
// added to a shape mixer by the pane body. Its text is cut short with "…"
// when the button is narrower than the text.
class CDropButton : public QPushButton {
public:
    // `wgt` is the shaping pane's body; it must offer addToMixer(OxEzPropertiesControl*).
    CDropButton(QWidget* parent, QWidget* wgt);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_wgt;
};
