#pragma once

#include "oxcore_export.h"

#include <QComboBox>

// A choice of texts in a script dialog (`new OxComboBox( parent )`);
// `currentText` reads and selects.
class OXCORE_EXPORT OxComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit OxComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    Q_INVOKABLE void insertItem(const QString& text) { addItem(text); }
};
