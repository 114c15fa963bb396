// The steps of a script. Defining a Step makes it known by its first word.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace drive {

class Session;

// The words after a step's name, taken from the left. Spaces within quotes do not end a word.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool Empty() const { return rest.empty(); }
    std::string Word();  // with its quotes, as a path needs them
    std::string Text();  // all that is left, without quotes around it
    float Number();
    int64_t Integer();
    Vec2 Point();

private:
    std::string_view rest;
};

class Step {
public:
    using Function = void (*)(Session&, Arguments&);

    Step(const std::string& name, Function run) { All()[name] = run; }

    // Runs one line of a script, which may be empty or a comment.
    static void Run(Session& session, std::string_view line);

private:
    static std::map<std::string, Function>& All();
};

// Thrown by a step to have the rest of the script played by a new process on the same home.
struct Restart {
    bool killed = false;  // the game gets no chance to shut down
    int64_t laterMs = 0;
};

}  // namespace drive
