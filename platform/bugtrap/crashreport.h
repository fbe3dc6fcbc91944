#pragma once

#include <string>

// The text and place of the crash report, prepared ahead of time so that the
// fatal-signal handler only has to write bytes.
class CrashReport {
public:
    static CrashReport& instance();

    void setAppName(const std::string& name);
    void setSupportUrl(const std::string& url);
    void addLogFile(const std::string& path);
    void setDialogMessage(int which, const std::string& text);
    void installSignalHandlers();

    std::string reportPath() const;

private:
    void rebuild();
    std::string m_appName;
    std::string m_supportUrl;
    std::string m_logFile;
    std::string m_messages[2];
};
