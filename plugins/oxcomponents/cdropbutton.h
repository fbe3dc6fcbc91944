#pragma once

#include <QPushButton>

// The drop target of a shaping page: a thumbnail control dropped here is
// added to a shape mixer by the pane body.
class CDropButton : public QPushButton {
public:
    // `wgt` is the shaping pane's body; it must offer addToMixer(OxEzPropertiesControl*).
    CDropButton(QWidget* parent, QWidget* wgt);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* m_wgt;
};
