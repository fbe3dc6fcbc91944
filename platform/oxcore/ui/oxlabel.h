#pragma once

#include "oxcore_export.h"

#include <QLabel>

// A text of a script dialog (`new OxLabel( parent )`; `text`, `alignment`).
class OXCORE_EXPORT OxLabel : public QLabel {
    Q_OBJECT
public:
    explicit OxLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};
