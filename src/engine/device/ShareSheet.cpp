#include "engine/device/ShareSheet.h"

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"

void ShareSheet::Share(const SharedContent& content, Done done) const {
    std::string text;
    for (const std::string& line : {content.subject, content.text, content.url}) {
        if (!line.empty()) text += (text.empty() ? "" : "\n") + line;
    }

    Desktop& desktop = Device::GetDesktop();
    ShareResult result;
    if (!text.empty()) {
        desktop.SetClipboard(text);
        result.textCopied = desktop.Clipboard() == text;
    }
    Device::Complete(std::move(done), result);
}
