// Everything that ties the client to one operator's servers and data: addresses, URLs, keys and pass phrases. It is
// kept as a JSON file whose members are named like these fields.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct Deployment {
    // The local servers lead here: sign-in then offers a test identity.
    bool isLocal = false;

    // The login server, until the patch list names another, and the ports of the other two.
    std::string loginV4Address;
    std::string loginV6Address;  // or a host name; may be empty
    int loginPort = 0;
    int gamePort = 0;
    int battlePort = 0;
    // The user who runs them, where they run on this computer: a port of theirs that another user's program has taken
    // is not theirs. -1 where they run elsewhere.
    int64_t serversUser = -1;

    // The content server. Every URL here is https.
    std::string cdnUrl;               // ends with "/"
    std::string cdnByPassUrl;         // the redirection file, ".../android/CdnByPass.txt"
    std::string cdnPrefix;            // the start of a CDN URL that...
    std::string objectStoragePrefix;  // ...this replaces, to reach the maintenance notice
    std::string trustedAuthority;     // PEM text of a certificate authority to trust beside the system's; may be empty

    // Pages for the player's browser.
    std::string webPageUrl;  // "?page_id=" follows
    std::string forumKoreanUrl;
    std::string forumWorldwideUrl;
    std::string storeUrl;

    // Nothing is sent where these are empty.
    std::string logServerUrl;  // scheme, host and port
    std::string analyticsUrl;

    // These must match the servers and the published content.
    std::string frameKey;          // 32 letters and digits: enciphers the login frame
    std::string tablePassPhrase;   // 16 characters: enciphers the rules table
    std::string assetKeyPhrase;    // names bundles on the device and on the content server
    std::string assetFallbackKey;  // names the resume files
    std::string assetCipherKey;    // 32 digits: the asset library's text cipher
    std::string certCode;          // the password of the built-in certificate

    // Outside services.
    std::string signInClientId;
    std::map<std::string, std::string> adUnitIds;  // by placement key
    std::string videoAdGameId;

    // The developer overlay.
    std::array<int, 9> overlaySecret{};  // the cells of a 3 x 3 grid to drag through; 0 is bottom left, 8 top right
    std::string serverLabel;

    // Names the servers that this deployment leads to, as far as the device can tell them apart: it changes with
    // anything that decides where a sign-in goes, so that a copy of a file that leads elsewhere names other servers.
    // The device keeps an account for each, and a key goes only to the servers that issued it. 32 hexadecimal digits.
    std::string ServersIdentity() const;

    // The deployment in use; Development() until another is set. Set it before other threads start to read it.
    static const Deployment& Current();
    // `source`: the file that it was read from, if any.
    static void SetCurrent(Deployment deployment, std::filesystem::path source = {});

    // Servers that were restarted may have had to take other ports, and then say so in their file. This reads the file
    // that the deployment in use came from again, and takes its addresses when it names the same servers (by their
    // authority, frame key and user) elsewhere, and the player's user alone can have written it. Returns the
    // ServersIdentity() that it had then, when any server but the page server moved; the pages are followed either
    // way. Call these on the main thread: the other threads read only the keys.
    static std::optional<std::string> FollowMovedServers();
    // The same for the pages alone, which the page server may have moved while the others stayed.
    static void FollowMovedPages();

    // The keys with which the repository's own content is packed, and no addresses or frame key: the local servers
    // add theirs. The content's keys are development values, public, and protect nothing; the frame key, which admits
    // a peer to the servers, is made by each set of servers for itself.
    static Deployment Development();

    // Both throw std::runtime_error, naming the file and the fault: Load a Told, which the player is shown. A member
    // that the file lacks stays empty.
    static Deployment Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;
};
