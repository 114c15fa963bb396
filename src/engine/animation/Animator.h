// Plays the clips of its template element as states. It begins with the clip named by "start" whenever it is enabled;
// a clip leads on to its "next"; triggers and flags play the clip that says so in its "when".
#pragma once

#include <map>
#include <string>

#include "engine/animation/ClipPlayer.h"

class Animator : public ClipPlayer {
public:
    // From its beginning. On an inactive node it waits for the activation, and replaces "start" that once.
    void Play(std::string_view clipName);

    void SetTrigger(std::string_view name);             // when="name"
    void SetBool(std::string_view name, bool value);    // when="name=true", "name=false"; acts on a change only
    void SetInteger(std::string_view name, int value);  // when="name=3"; likewise

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeginFollowing(const Clip& ended) override;
    void SetFlag(std::string_view name, std::string value, std::string_view initial);
    bool PlayWhen(std::string_view condition);

    std::map<std::string, std::string> flags;
};
