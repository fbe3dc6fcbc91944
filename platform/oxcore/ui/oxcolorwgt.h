#pragma once

#include "oxcore_export.h"

#include <QColor>
#include <QToolButton>

// A button showing a colour; a click asks for another one (through the
// question seam, so that tests and unattended runs answer it).
class OXCORE_EXPORT OxColorWgt : public QToolButton {
    Q_OBJECT
public:
    explicit OxColorWgt(const QColor& color, QWidget* parent = nullptr, const QString& name = QString());

    QColor getValue() const { return m_color; }
    void setValue(const QColor& color);

public Q_SLOTS:
    // Returns whether a colour was chosen.
    bool chooseColor();

private:
    QColor m_color;
};
