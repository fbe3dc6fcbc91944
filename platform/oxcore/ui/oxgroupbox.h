#pragma once

#include "oxcore_export.h"

#include <QGroupBox>

// A titled frame of a script dialog (`new OxGroupBox( parent )`); scripts
// lay out its children with an OxGridLayout.
class OXCORE_EXPORT OxGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit OxGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
};
