/*
 * Cuts a line of a script into words and hands them to the function registered under the first.
 * Arguments is a view that shrinks from the left as words are taken, so the line must outlive it.
 * Whatever a step leaves unread fails the line, though only after the step has run.
 */
#include "tools/drive/Step.h"

#include "engine/core/Strings.h"
#include "tools/drive/Session.h"

namespace drive {
namespace {

// The first of the characters that stands outside quotes.
size_t FindUnquoted(std::string_view text, std::string_view characters) {
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (!quoted && characters.find(text[i]) != characters.npos) return i;
    }
    // The size stands for "not found", so that substr takes all of the text; a quote that is never
    // closed has the same effect.
    return text.size();
}

template <class Number>
Number ToNumber(const std::string& word) {
    const std::optional<Number> number = ParseNumber<Number>(word);
    if (!number) throw Failure(word + " is not a number");
    return *number;
}

}  // namespace

Arguments::Arguments(std::string_view text) : rest(Trim(text)) {}

std::string Arguments::Word() {
    if (Empty()) throw Failure("the step lacks an argument");
    // From "Big Box"/icon 3 this takes "Big Box"/icon, and 3 is left for the next call.
    const std::string_view word = rest.substr(0, FindUnquoted(rest, " \t"));
    rest = Trim(rest.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Text() {
    const std::string_view text = std::exchange(rest, {});
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

float Arguments::Number() {
    return ToNumber<float>(Word());
}

int64_t Arguments::Integer() {
    return ToNumber<int64_t>(Word());
}

Vec2 Arguments::Point() {
    // Braces evaluate from left to right, so x is read before y; call parentheses would not
    // promise that.
    return {Number(), Number()};
}

std::map<std::string, Step::Function>& Step::All() {
    static std::map<std::string, Function> steps;
    return steps;
}

void Step::Run(Session& session, std::string_view line) {
    Arguments arguments(line.substr(0, FindUnquoted(line, "#")));
    if (arguments.Empty()) return;
    const auto step = All().find(arguments.Word());
    if (step == All().end()) throw Failure("there is no such step");
    step->second(session, arguments);
    if (!arguments.Empty()) throw Failure("the step has too many arguments");
}

}  // namespace drive
