/*
 * Decodes notice data into text and plays queued messages one after another. The first message
 * starts the ShowQueue routine and later ones just join the queue. Each stays at the front while
 * it is shown, so a queue that is not empty means the routine is running. Once it runs dry, the
 * banner fades and is destroyed.
 */
#include "ui/system/BoardMessage.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "data/TKUtility.h"
#include "engine/core/Strings.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

REGISTER_COMPONENT(BoardMessage);

namespace {
constexpr size_t kServerOffTimeIndex = 0;
constexpr size_t kServerOnTimeIndex = 1;
constexpr float kFromPos = 245;
constexpr float kToPos = -245;
constexpr float kMaxSize = 520;
constexpr float kMargins = 50;
constexpr float kStandSeconds = 4;
constexpr float kCloseSeconds = 1;
}  // namespace

// For "5,1000/2000/x" the text is that of "_notice_5", with the two times as arguments 0 and 1 and
// "x" as argument 2. A missing or unreadable time rejects the whole notice, while anything after a
// second comma is ignored.
std::optional<std::string> BoardMessage::Decode(std::string_view messageData) {
    const auto parts = Split(messageData, ',');
    if (parts.size() < 2) return std::nullopt;
    const auto fields = Split(parts[1], '/');
    std::vector<std::string> arguments(fields.begin(), fields.end());
    for (const size_t index : {kServerOffTimeIndex, kServerOnTimeIndex}) {
        const auto time = index < fields.size() ? ParseNumber<int64_t>(fields[index]) : std::nullopt;
        if (!time) return std::nullopt;
        arguments[index] = TKUtility::GetLocalizationTimeString(*time);
    }
    const std::string key = Format("_notice_{0}", parts[0]);
    // Without a string for the key, the key itself serves as the text.
    return TryFormatList(DataMgr::FindString(key).value_or(key),
                         std::vector<FormatArg>(arguments.begin(), arguments.end()));
}

void BoardMessage::Configure(Attributes& attributes) {
    attributes.Read("scrollSpeed", scrollSpeed);
}

void BoardMessage::SetBoardMessage(std::string message) {
    messageQueue.push_back(std::move(message));
    // A size of 1 after the push means that the queue was empty. Starting at any other size would
    // run two routines over one queue.
    if (messageQueue.size() == 1) Start(ShowQueue());
}

Routine BoardMessage::ShowQueue() {
    for (; !messageQueue.empty(); messageQueue.pop_front()) co_await ShowMessage(messageQueue.front());
    CloseBoardMessage();
}

Routine BoardMessage::ShowMessage(std::string message) {
    // Puts the message on one line; "\r\n" becomes a single space.
    std::erase(message, '\r');
    std::ranges::replace(message, '\n', ' ');
    messageLabel->SetText(std::move(message));
    const float width = messageLabel->PreferredWidth();
    Node& label = *messageLabel->node;
    label.SetWidth(width);
    node->SetWidth(std::min(width + kMargins, kMaxSize));

    // A width of 400 needs 450 with its margins and stands in the middle; from 470 on the text
    // scrolls.
    if (width + kMargins < kMaxSize) {
        label.SetX(0);
        co_await Seconds(kStandSeconds);
        co_return;
    }
    // From a little right of the banner to a little left of it. A label so long that its ends would never come into
    // view there runs on until its first and last letters have crossed the banner.
    const float reach = std::max(kMaxSize, width / 2 - kFromPos - (kMaxSize - kMargins) / 2);
    // A label 600 wide has a reach of 520 and runs from 765 to -765. At 2400 the reach is 1200 -
    // 245 - 235 = 720, so it runs from 965 to -965.
    for (float x = kFromPos + reach; x >= kToPos - reach; x -= scrollSpeed * Time::Delta()) {
        label.SetX(x);
        co_await NextFrame();
    }
}

void BoardMessage::CloseBoardMessage() {
    // Set before the fade, so that IsClosing already tells callers during the last second that
    // this banner is finished.
    closing = true;
    tweenAlpha->PlayReverse();
    Timers::After(this, kCloseSeconds, [this] { node->Destroy(); });
}
