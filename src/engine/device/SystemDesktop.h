// The real desktop, reached through SDL for the clipboard, xdg-open for pages and files, and zenity to choose one.
#pragma once

#include <vector>

#include <sys/types.h>

#include "engine/device/Desktop.h"
#include "engine/storage/FileDescriptor.h"

class SystemDesktop : public Desktop {
public:
    ~SystemDesktop() override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    bool ChoosePicture(const std::string& title, ChosenFile done, Unopened unopened) override;
    void Update() override;

private:
    bool Launch(const std::string& url, Unopened unopened) override;

    pid_t chooser = 0;  // the running file chooser
    FileDescriptor chooserOutput;
    ChosenFile onChosen;
    Unopened onUnopened;

    struct Opener {
        pid_t process;
        Unopened unopened;
    };
    std::vector<Opener> openers;  // each runs until the page is shown, or found unshowable
};
