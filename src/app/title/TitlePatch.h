// The first half of the start-up: finds the content server, heeds a maintenance notice and a demand for a newer app,
// brings the bundles up to date and loads the tables.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/title/TitleGauge.h"
#include "engine/time/Routine.h"

class TitlePatch : public Component {
public:
    // When it ends without Succeeded(), the player has been told why the start-up cannot go on. It may start before
    // the title is shown: it then shows nothing until Reveal, and where the files ask the player nothing it ends
    // before.
    Routine PatchAnalysis();
    void Reveal() { revealed = true; }
    bool Succeeded() const { return succeeded; }

private:
    // Leaves the text in `fetched`, or none after a failure.
    Routine Fetch(std::string url);
    Routine FindContentServer();
    Routine ShowMaintenance(std::string notice);
    bool BeginUpdate();
    bool BeginUpdateAhead();
    Routine OnceRevealed(std::function<void()> tell);
    Routine FollowUpdate();
    void RefreshGauge();

    Child<TitleGauge> gauge{this, "gauge"};

    std::optional<std::string> fetched;
    /// A fetch failed on the dates of the server's certificate.
    bool clockDoubted = false;
    bool revealed = false;
    bool succeeded = false;
};
