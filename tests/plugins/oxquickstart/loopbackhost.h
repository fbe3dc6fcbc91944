#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>

// A web host on the loopback address for one test: it answers every GET with
// a small page naming the path, counts the requests, and refuses connections
// once told to.
class LoopbackHost : public QObject {
public:
    LoopbackHost();
    // "127.0.0.1:<port>".
    QString address() const;
    int requests() const { return m_paths.size(); }
    QStringList paths() const { return m_paths; }
    void refuse();

private:
    void answer(QTcpSocket* socket);

    QTcpServer m_server;
    QStringList m_paths;
};
