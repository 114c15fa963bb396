#include "engine/device/ShareSheet.h"

#include "engine/device/Desktop.h"
#include "engine/device/Device.h"
#include "engine/storage/Files.h"
#include "engine/storage/Storage.h"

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
    result.fileShown = Files::Exists(content.file) && desktop.ShowFile(content.file);
    Device::Complete(std::move(done), result);
}

void ShareSheet::SharePicture(ByteView picture, const std::string& fileName, Done done) const {
    const std::filesystem::path file = Storage::CacheFolder() / fileName;
    const bool saved = Files::IsPlainName(fileName) && Files::Write(file, picture);
    Share({.file = saved ? file : std::filesystem::path()}, std::move(done));
}
