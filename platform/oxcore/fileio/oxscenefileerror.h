#pragma once

#include <QString>

// Thrown while reading a scene file that is damaged, truncated or not of the
// expected shape; the loader catches it once and reports the message.
class OxSceneFileError {
public:
    explicit OxSceneFileError(const QString& message) : m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
