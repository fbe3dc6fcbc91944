#pragma once

#include "oxcore_export.h"

#include <QPushButton>

// A push button drawn with a drop-down arrow; its text names the current
// choice. It opens nothing itself: callers answer clicked().
class OXCORE_EXPORT OxDropButton : public QPushButton {
    Q_OBJECT
public:
    explicit OxDropButton(QWidget* parent = nullptr, const QString& name = QString());

protected:
    void paintEvent(QPaintEvent* event) override;
};
