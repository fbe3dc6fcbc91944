#pragma once

#include "oxcore_export.h"

#include <QDialog>

// The dialog preset scripts build their options in (`new OxDialog`). Its
// modal run goes through the question seam, so queued answers and
// unattended runs decide it without showing it.
class OXCORE_EXPORT OxDialog : public QDialog {
    Q_OBJECT
public:
    explicit OxDialog(QWidget* parent = nullptr) : QDialog(parent) {}

public Q_SLOTS:
    int exec() override;
};
