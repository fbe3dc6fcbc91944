#pragma once

#include "oxbasicpropertywgt.h"

#include <QColor>

class QToolButton;

// The row of a colour property (OxColorProperty): a swatch that opens a
// colour chooser; accepting it is one edit.
class OXCORE_EXPORT OxColorPropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    explicit OxColorPropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    QToolButton* getSwatch() const { return m_swatch; }

public Q_SLOTS:
    // Asks for a colour (through the question seam); returns whether one was chosen.
    bool chooseColor();

protected:
    void updateFromProperties() override;

private:
    QToolButton* m_swatch;
};
