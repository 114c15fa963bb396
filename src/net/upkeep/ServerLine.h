// A connection as the network manager opens and closes it, together with the sender that writes to it.
#pragma once

#include <functional>
#include <string>

#include "net/Connector.h"

class NWMgrSender;

class ServerLine : public Object {
public:
    // Binds the sender for as long as the line exists.
    ServerLine(NWMgrSender& sender, Connector::Activity& activity);
    ~ServerLine() override;

    // Closes the connection, and makes the new one in the next frame, outside any handler of the old.
    void Open(std::string ip, int port, Action onLoss, std::function<void(bool connected)> resultFunc);
    // Also calls off an Open that has not happened yet.
    void Close();
    // Closes for good, as the app quits.
    void Shutdown();
    // Open as far as this side is concerned.
    bool IsInUse() const { return connector.IsInUse(); }

private:
    NWMgrSender& sender;
    Connector connector;
    Subscription opening;
};
