#pragma once

#include <QPushButton>

// A push button onto which album thumbnails are dropped.
class LuImageButton : public QPushButton {
    Q_OBJECT
public:
    LuImageButton(const QString& text, QWidget* parent = nullptr, const QString& name = QString());

Q_SIGNALS:
    // `dropSource` is the widget the drag started from; null from another program.
    void iconDropped(QWidget* dropSource);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
