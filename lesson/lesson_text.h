#pragma once

#include "engine/platform.h"
#include "lesson/markers.h"
#include "lesson/samples.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The syntax that both kinds of lesson file share; docs/lesson-format.md describes it.

namespace lesson {

/// `what()` is "line: what is wrong".
class LessonError : public std::runtime_error {
public:
    LessonError(int line, const std::string& problem);
};

/// The words of one field or action, never none. Whatever is asked of a phrase and is not so is
/// thrown as a `LessonError` with the phrase's line.
struct Phrase {
    int line = 0;
    std::vector<std::string> words;
    /// What an `after` holds in its brackets.
    std::vector<Phrase> nested;

    [[noreturn]] void fail(const std::string& problem) const;

    /// Whether the first word is `verb`. If so, as many words must follow as `operands` has, but
    /// for one in parentheses, which may be left out: "MARKER SPOT (MS)".
    bool is(std::string_view verb, std::string_view operands) const;

    /// A whole number above zero.
    int number(std::size_t at) const;
    Sample sample(std::size_t at, const SampleSet& among) const;
    Marker marker(std::size_t at, const MarkerSet& among) const;

    /// The entry of `choices` that the field's value names.
    template <class Value> Value choice(const std::map<std::string, Value>& choices) const {
        const auto chosen = choices.find(value());
        if (chosen == choices.end()) {
            fail(words[0] + " cannot be '" + value() + "'");
        }
        return chosen->second;
    }

    /// All words after the first.
    std::string value() const;
};

/// A lesson file taken apart into its fields and steps.
class LessonText {
public:
    /// The file must hold each of `fieldNames` once, no other field, and at least one step.
    LessonText(std::string_view text, const std::vector<std::string>& fieldNames);

    const Phrase& field(const std::string& name) const { return fields.at(name); }

    /// Checks that the file is the one for `key`, and gives that back.
    std::string sceneKey(const std::string& key) const;

    /// Turns each step's phrases into actions. `play` and `after` mean the same in every lesson;
    /// `readOther` gives the action for any other phrase, or nothing if it knows no such verb.
    template <class Step, class ReadOther>
    std::vector<Step> steps(const SampleSet& samples, ReadOther readOther) const {
        std::vector<Step> read;
        for (const auto& phrases : stepPhrases) {
            read.push_back({actionsOf(phrases, samples, readOther)});
        }
        return read;
    }

private:
    template <class ReadOther,
              class Action = typename std::invoke_result_t<ReadOther, const Phrase&>::value_type>
    static std::vector<Action> actionsOf(const std::vector<Phrase>& phrases,
                                         const SampleSet& samples, ReadOther readOther) {
        using Kind = decltype(Action::kind);
        std::vector<Action> actions;
        for (const Phrase& phrase : phrases) {
            if (phrase.is("play", "SAMPLE")) {
                actions.push_back({.kind = Kind::playSample, .sample = phrase.sample(1, samples)});
            } else if (phrase.is("after", "MS")) {
                actions.push_back({.kind = Kind::afterDelay,
                                   .delayMs = phrase.number(1),
                                   .actions = actionsOf(phrase.nested, samples, readOther)});
            } else if (auto other = readOther(phrase)) {
                actions.push_back(std::move(*other));
            } else {
                phrase.fail("there is no action '" + phrase.words[0] + "' in this kind of lesson");
            }
        }
        return actions;
    }

    void addField(Phrase phrase, const std::vector<std::string>& fieldNames);
    void addStep(int line, std::string_view number, std::string_view actions);

    std::map<std::string, Phrase> fields;
    std::vector<std::vector<Phrase>> stepPhrases;
};

/// Reads `<folder>/<key>.lesson` with `read(text, key)`. If the file is bad, this reports
/// "file:line: what is wrong" and gives nothing.
template <class Data>
std::optional<Data> loadLesson(const engine::Platform& platform, const std::string& folder,
                               const std::string& key,
                               Data (*read)(std::string_view, const std::string&)) {
    const std::string file = folder + "/" + key + ".lesson";
    try {
        const auto text = platform.files.read(file);
        if (!text) {
            throw LessonError(1, "the file is missing or unreadable");
        }
        return read(*text, key);
    } catch (const LessonError& error) {
        platform.console.error(file + ":" + error.what());
        return std::nullopt;
    }
}

} // namespace lesson
