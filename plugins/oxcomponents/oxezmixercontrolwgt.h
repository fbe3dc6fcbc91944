#pragma once

#include "oxezmixerdragwgt.h"

#include <QPointer>

class OxEzMixerControl;

// The thumbnail of one mixer control: drag it to move the control, its
// context menu deletes it from the mixer.
class OxEzMixerControlWgt : public OxEzMixerDragWgt {
    Q_OBJECT
public:
    OxEzMixerControlWgt(QWidget* page, OxEzMixerControl* control);

    OxEzMixerControl* getControl() const { return m_control; }

public Q_SLOTS:
    // Takes the control out of its mixer (the property keeps its value) and
    // deletes this widget later.
    void remove();

protected:
    void draggedTo(const QPoint& centre) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPointer<OxEzMixerControl> m_control;
};
