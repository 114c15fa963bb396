// Puts every logged error into SystemUI's log buffer, and uploads the buffer to the deployment's log server, if it
// names one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Timers.h"

class ErrorLog : public Component {
public:
    // Starts an upload, whatever the rate limit says.
    void SendLog();

private:
    static constexpr double kSecondsBetweenTriggers = 2;

    void OnUpdate() override;
    void HandleLog(const std::string& logString);
    void TriggerUpload();

    Log::Reader reader;
    Throttle logSender{kSecondsBetweenTriggers};
    int64_t lastSend = 0;
    int sendCount = 0;
};
