#pragma once

#include <QObject>

class OxApp;

// Passes the application's progress to the host's callback as a fraction of
// the operation's steps, until the operation ends.
class OxZRProgressBar : public QObject {
    Q_OBJECT
public:
    using Callback = void (*)(float);

    explicit OxZRProgressBar(OxApp* app);
    void setCallback(Callback callback) { m_callback = callback; }

private:
    void progressStarting(int totalSteps);
    void progressUpdate(int steps);
    void progressFinished();

    Callback m_callback = nullptr;
    int m_totalSteps = 0;
};
