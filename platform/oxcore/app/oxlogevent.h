#pragma once

#include "oxcore_export.h"

#include <QEvent>
#include <QString>

// A log line posted to the application object from a thread other than the GUI thread.
class OXCORE_EXPORT OxLogEvent : public QEvent {
public:
    static const QEvent::Type LogType = QEvent::Type(QEvent::User + 3);
    explicit OxLogEvent(const QString& text, bool statusLine = false) : QEvent(LogType), m_text(text), m_statusLine(statusLine) {}
    const QString& text() const { return m_text; }
    bool isStatusLine() const { return m_statusLine; }

private:
    QString m_text;
    bool m_statusLine;
};
