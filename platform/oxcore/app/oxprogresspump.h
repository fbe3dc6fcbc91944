#pragma once

#include "oxcore_export.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the window alive while long work runs on the GUI thread: the
// operation's progress reports let pending events through now and then, so
// that the window repaints and its Cancel can be pressed, while input to the
// window outside the progress widget is held back, so that no second
// operation starts inside the first. Escape cancels an operation that can be
// cancelled. Dialogs the operation opens get their input as usual.
class OXCORE_EXPORT OxProgressPump : public QObject {
    Q_OBJECT
public:
    // `window` is the main window whose input is held back.
    explicit OxProgressPump(QWidget* window, QObject* parent = nullptr);
    ~OxProgressPump() override;

    void start();
    void finish();
    // Delivers pending events when the last delivery is long enough ago.
    void pump();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isHeldBack(QObject* receiver) const;

    QPointer<QWidget> m_window;
    QElapsedTimer m_sinceDelivery;
    bool m_active = false;
    bool m_delivering = false;
};
