// What the game asks of the desktop around it: the browser, the clipboard, the file viewer and the file chooser.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

class Desktop {
public:
    using ChosenFile = std::function<void(const std::filesystem::path&)>;
    // Called in a later frame when the desktop took an address but could not show it after all (no browser).
    using Unopened = std::function<void()>;

    virtual ~Desktop() = default;

    // Opens an http or https address in the browser. False for any other text, and when no opener can be started;
    // `unopened` follows when the opener then finds nothing to show it with.
    bool OpenUrl(const std::string& url, Unopened unopened = {}) {
        return (url.starts_with("https://") || url.starts_with("http://")) && Launch(url, std::move(unopened));
    }
    // Shows a file that the game has written.
    bool ShowFile(const std::filesystem::path& file, Unopened unopened = {});

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    // Lets the player choose a picture in a chooser over the game's window, titled `title`; the path is empty when they
    // choose none. False, without a call of `done`, when no chooser can be started; `unopened` follows instead of
    // `done` when the chooser that started then ends without showing itself.
    virtual bool ChoosePicture(const std::string& title, ChosenFile done, Unopened unopened) = 0;

    virtual void Update() {}

private:
    virtual bool Launch(const std::string& url, Unopened unopened) = 0;
};
