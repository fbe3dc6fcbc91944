#pragma once

#include "oxcore_export.h"

#include <QCheckBox>

// An option of a script dialog (`new OxCheckBox( parent )`; `text`, `checked`).
class OXCORE_EXPORT OxCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit OxCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
};
