#include "crashreport.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Filled outside the handler; read by it. Fixed buffers: no allocation once a fault happens.
char g_reportPath[4096];
char g_reportText[16384];
std::size_t g_reportLength = 0;

void writeAll(int fd, const char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written <= 0)
            return;
        data += written;
        length -= std::size_t(written);
    }
}

void onFatalSignal(int signalNumber)
{
    if (g_reportPath[0]) {
        const int fd = ::open(g_reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            writeAll(fd, g_reportText, g_reportLength);
            char line[64] = "Signal: ";
            std::size_t n = std::strlen(line);
            int value = signalNumber;
            char digits[16];
            int count = 0;
            do {
                digits[count++] = char('0' + value % 10);
                value /= 10;
            } while (value && count < 15);
            while (count)
                line[n++] = digits[--count];
            line[n++] = '\n';
            writeAll(fd, line, n);
            ::close(fd);
        }
    }
    const char notice[] = "A fatal error occurred; a crash report was written beside the application log.\n";
    writeAll(STDERR_FILENO, notice, sizeof(notice) - 1);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void copyInto(char* target, std::size_t size, const std::string& text)
{
    const std::size_t n = std::min(size - 1, text.size());
    std::memcpy(target, text.data(), n);
    target[n] = '\0';
}

} // namespace

CrashReport& CrashReport::instance()
{
    static CrashReport report;
    return report;
}

void CrashReport::setAppName(const std::string& name)
{
    m_appName = name;
    rebuild();
}

void CrashReport::setSupportUrl(const std::string& url)
{
    m_supportUrl = url;
    rebuild();
}

void CrashReport::addLogFile(const std::string& path)
{
    if (m_logFile.empty())
        m_logFile = path;
    rebuild();
}

void CrashReport::setDialogMessage(int which, const std::string& text)
{
    if (which == 1 || which == 2)
        m_messages[which - 1] = text;
    rebuild();
}

std::string CrashReport::reportPath() const
{
    if (m_logFile.empty())
        return std::string();
    const std::size_t slash = m_logFile.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string(".") : m_logFile.substr(0, slash);
    return folder + "/crash-report.txt";
}

void CrashReport::rebuild()
{
    const std::string text = "Application: " + m_appName + "\n" + m_messages[0] + "\n" + m_messages[1] +
                             "\nSupport: " + m_supportUrl + "\nAttached log: " + m_logFile + "\n";
    copyInto(g_reportText, sizeof(g_reportText), text);
    g_reportLength = std::strlen(g_reportText);
    copyInto(g_reportPath, sizeof(g_reportPath), reportPath());
}

void CrashReport::installSignalHandlers()
{
    for (int signalNumber : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
        std::signal(signalNumber, onFatalSignal);
}
