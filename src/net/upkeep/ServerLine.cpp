/*
 * Ties a connector to the sender for its own lifetime, and puts each new connection off to the
 * next frame. Open begins with Close, which drops both a waiting attempt and the present
 * connection, so a later Open replaces an earlier one.
 */
#include "net/upkeep/ServerLine.h"

#include "engine/time/Timers.h"
#include "foundation/Deployment.h"
#include "net/NWMgr.h"

ServerLine::ServerLine(NWMgrSender& sender, Connector::Activity& activity) : sender(sender), connector(activity) {
    sender.SetConnector(&connector);
}

ServerLine::~ServerLine() {
    sender.SetConnector(nullptr);
}

void ServerLine::Open(std::string ip, int port, Action onLoss, std::function<void(bool)> resultFunc) {
    Close();
    opening = Timers::NextFrame(
        this, [=, this, ip = std::move(ip), onLoss = std::move(onLoss), resultFunc = std::move(resultFunc)] {
            const auto read = [](ByteView payload) { NWMgr::mainReader.MessageRead(payload); };
            const bool connected = connector.Connect(ip, port, read, onLoss);
            if (connected) {
                // Settings and frame key are dealt with before the result is reported, so
                // resultFunc finds them done.
                connector.ReadSetting();
                connector.SetEncryptionkey(Deployment::Current().frameKey);
            }
            Call(resultFunc, connected);
        });
}

void ServerLine::Close() {
    opening.Cancel();
    connector.Disconnect();
}

void ServerLine::Shutdown() {
    connector.Shutdown();
    Close();
}
