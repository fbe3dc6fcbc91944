#pragma once

#include "oxcore_export.h"

#include <QPixmap>
#include <QPushButton>

// A button of a script dialog (`new OxPushButton( parent )`; `text`, and the
// `clicked` and `pressed` signals scripts connect to).
class OXCORE_EXPORT OxPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit OxPushButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    // Shows `pixmap` (`new Pixmap( fileName )`) on the button.
    Q_INVOKABLE void setPixmap(const QPixmap& pixmap) { setIcon(QIcon(pixmap)); }
};
