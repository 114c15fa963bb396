// The client behind every HttpRequest. It connects and transfers on a thread of its own; requests learn how they
// ended on the main thread. It speaks HTTPS alone, and always validates certificates: any other address fails without
// a connection.
#pragma once

#include <string>
#include <string_view>

class Http {
public:
    // `trustedAuthority` is the PEM text of a certificate authority to trust beside the system's, or empty.
    static void Open(const std::string& trustedAuthority = {});
    // Fails the requests that are still running.
    static void Close();

    // Tells the requests whose transfers have ended, without blocking. Once a frame.
    static void Update();
    // Blocks until no transfer is running. Called once a frame instead of Update, it makes every request end in the
    // frame after its start, so that a run on a virtual clock repeats exactly.
    static void FinishTransfers();

    // Percent-encodes a text for use as a query value or a path segment.
    static std::string Escape(std::string_view text);
};
