#pragma once

#include "oxezmixerdragwgt.h"

#include <QPointer>

class OxEzMixerDriver;

// The 30 x 30 handle of a mixer page: dragging it drives the mixer, one drag
// being one undo step.
class OxEzMixerDriverWgt : public OxEzMixerDragWgt {
    Q_OBJECT
public:
    OxEzMixerDriverWgt(QWidget* page, OxEzMixerDriver* driver);

    OxEzMixerDriver* getDriver() const;

protected:
    void draggedTo(const QPoint& centre) override;
    void pressed() override;
    void released() override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointer<OxEzMixerDriver> m_driver;
    bool m_hovered = false;
};
