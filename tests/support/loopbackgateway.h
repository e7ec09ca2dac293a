#pragma once
// An SMS gateway on the loopback interface: records the request line of each GET it
// gets and answers with `status` and `body`. Its address goes into a gateway setting.
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackGateway {
public:
    explicit LoopbackGateway(QByteArray status = "200 OK", QByteArray body = "Sent.")
        : m_status(std::move(status)), m_body(std::move(body))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                m_received += s->readAll();
                if (!m_received.contains("\r\n\r\n")) return;
                requests.append(QString::fromLatin1(m_received.left(m_received.indexOf("\r\n"))));
                m_received.clear();
                s->write("HTTP/1.1 " + m_status + "\r\nContent-Length: " + QByteArray::number(m_body.size()) +
                         "\r\nConnection: close\r\n\r\n" + m_body);
                s->disconnectFromHost();
            });
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QStringList requests;

private:
    QTcpServer m_server;
    QByteArray m_status, m_body, m_received;
};
