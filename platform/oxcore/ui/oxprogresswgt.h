#pragma once

#include "oxcore_export.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The status bar's view of the application's progress: its text, a bar and
// a Cancel button while cancelling is allowed. Hidden between operations.
class OXCORE_EXPORT OxProgressWgt : public QWidget {
    Q_OBJECT
public:
    explicit OxProgressWgt(QWidget* parent = nullptr);

    QProgressBar* getBar() const { return m_bar; }
    QPushButton* getCancelButton() const { return m_cancel; }
    QLabel* getLabel() const { return m_label; }

private Q_SLOTS:
    void started(const QString& text, int steps, bool canCancel);
    void changed(int value, int steps);
    void finished();
    void cancelEnabled(bool enabled);
    void cancelClicked();

private:
    QLabel* m_label;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
};
