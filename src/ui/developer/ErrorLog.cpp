/*
 * Takes the newly logged errors at every update and puts each at the head of the shared buffer,
 * newest first. Errors that pass the throttle reach TriggerUpload, which adds a second limit
 * before SendLog sends the whole buffer, not just the new error.
 */
#include "ui/developer/ErrorLog.h"

#include "engine/device/Device.h"
#include "engine/network/Http.h"
#include "engine/network/HttpRequest.h"
#include "engine/text/Unicode.h"
#include "engine/time/Time.h"
#include "foundation/Deployment.h"
#include "state/UserInfo.h"
#include "ui/SystemUI.h"

REGISTER_COMPONENT(ErrorLog);

namespace {

constexpr int kUploadsInARow = 3;
constexpr int64_t kPauseMs = 60'000;
constexpr int kChunkLength = 2000;

// Takes its strings by value because it runs on over many frames, after the caller's temporaries
// are gone.
Routine Upload(std::string address, std::string log) {
    while (!log.empty()) {
        // The limit counts UTF-16 units, while chunk.size() counts bytes, which is what erase
        // needs. The pieces go out one after another, and a failed one ends the upload.
        const std::string chunk = Unicode::Utf16Prefix(log, kChunkLength);
        log.erase(0, chunk.size());
        const HttpRequest request(address + Http::Escape(chunk));
        while (!request.IsDone()) co_await NextFrame();
        if (!request.Succeeded()) co_return;
    }
}

}  // namespace

void ErrorLog::OnUpdate() {
    for (const std::string& error : reader.TakeErrors()) HandleLog(error);
}

void ErrorLog::HandleLog(const std::string& logString) {
    SystemUI::logBuilder.Prepend(logString + "\r\n");
    if (logSender.Pass()) TriggerUpload();
}

// Three uploads may follow each other; after that, triggers are dropped until 60 seconds have
// passed since the last counted one. The trigger that finds the pause over is sent without being
// counted, so three more can follow it.
void ErrorLog::TriggerUpload() {
    if (sendCount < kUploadsInARow) {
        lastSend = Time::SteadyMs();
        ++sendCount;
    } else if (Time::SteadyMs() - lastSend >= kPauseMs) {
        sendCount = 0;
    } else {
        return;
    }
    SendLog();
}

void ErrorLog::SendLog() {
    const std::string& server = Deployment::Current().logServerUrl;
    if (server.empty()) return;
    const DeviceInfo& device = Device::Info();
    const std::string name =
        fmt::format("{} {} {} {}", UserInfo::Name(), device.model, device.appVersion, device.buildId);
    Start(Upload(fmt::format("{}/re-log?NAME=/tasselkin/{}&LOG=", server, Http::Escape(name)),
                 SystemUI::logBuilder.Text()));
}
