#pragma once

#include <QLabel>

// A thumbnail label onto which album thumbnails are dropped.
class LuImageLabel : public QLabel {
    Q_OBJECT
public:
    LuImageLabel(const QString& text, QWidget* parent = nullptr, const QString& name = QString());

Q_SIGNALS:
    // `dropSource` is the widget the drag started from; null from another program.
    void iconDropped(QWidget* dropSource);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
