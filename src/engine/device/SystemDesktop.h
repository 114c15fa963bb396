// The real desktop, reached through SDL and, for the file chooser, zenity.
#pragma once

#include <sys/types.h>

#include "engine/device/Desktop.h"
#include "engine/storage/FileDescriptor.h"

class SystemDesktop : public Desktop {
public:
    ~SystemDesktop() override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    bool ChoosePicture(ChosenFile done) override;
    void Update() override;

private:
    bool Launch(const std::string& url) override;

    pid_t chooser = 0;  // the running file chooser
    FileDescriptor chooserOutput;
    ChosenFile onChosen;
};
