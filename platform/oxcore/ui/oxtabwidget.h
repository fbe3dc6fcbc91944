#pragma once

#include "oxcore_export.h"

#include <QTabWidget>

// Tab pages of a script dialog (`new OxTabWidget( parent )`).
class OXCORE_EXPORT OxTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit OxTabWidget(QWidget* parent = nullptr) : QTabWidget(parent) {}

    // Appends `page` under `label`; returns its index.
    Q_INVOKABLE int addTab(QWidget* page, const QString& label) { return QTabWidget::addTab(page, label); }
};
