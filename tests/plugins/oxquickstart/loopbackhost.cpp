/*
 * Answers GET requests on a local port with a small page that repeats the path, and keeps the
 * paths in order of arrival.
 */
#include "loopbackhost.h"

#include <QTcpSocket>

LoopbackHost::LoopbackHost()
{
    // No port is given, so the system picks a free one, which address() then reports.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    });
}

QString LoopbackHost::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

void LoopbackHost::refuse()
{
    m_server.close();
}

void LoopbackHost::answer(QTcpSocket* socket)
{
    const QByteArray request = socket->readAll();
    if (!request.startsWith("GET "))
        return;
    // For "GET /a HTTP/1.1" the second space is at 6, so 6 - 4 = 2 characters are taken: "/a".
    const QByteArray path = request.mid(4, request.indexOf(' ', 4) - 4);
    m_paths << QString::fromLatin1(path);
    const QByteArray body = "<html><body><p>served " + path + "</p></body></html>";
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
}
