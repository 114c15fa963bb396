// What the start-up makes of the small files on the content server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "assets/IP_Port.h"

struct Deployment;

class StartupFiles {
public:
    // The content server that the redirection file names for exactly this version, if any and if it is https.
    static std::optional<std::string> RedirectedCdn(std::string_view redirectionFile, std::string_view appVersion);

    static std::string MaintenanceUrl(const std::string& cdnUrl, const Deployment& deployment);
    // The notice in the language asked for, else in English, else in any; none when it holds no text at all.
    static std::optional<std::string> MaintenanceText(std::string_view notice, int language);

    // Takes over the addresses and ports that the patch list's header states.
    static void SetIpPort(IP_Port& servers, const IP_Port& header);
};
