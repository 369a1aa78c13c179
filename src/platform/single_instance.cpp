#include "platform/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <unistd.h>

namespace korvane {

SingleInstance::SingleInstance(const QString& service)
{
    const QString name = QString("%1 %2").arg(service).arg(getuid());

    // Without the lock, two copies started together would each find the service free.
    QLockFile claiming(QDir::temp().filePath(name + ".lock"));
    claiming.tryLock(5000);

    QLocalSocket socket;
    socket.connectToServer(name);
    handed_over_ = socket.waitForConnected(2000);
    if (handed_over_)
        return;

    QLocalServer::removeServer(name); // left behind by a copy that was killed
    server_.listen(name);
}

void SingleInstance::on_second_start(std::function<void()> action)
{
    const auto answer = [this, action = std::move(action)] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            socket->deleteLater();
            action();
        }
    };
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, answer);
    answer();
}

} // namespace korvane
