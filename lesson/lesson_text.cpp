/*
 * Turns the text of a lesson into fields and numbered steps, and stops at the first error with a
 * `LessonError` that carries its line. The constructor goes through the text line by line: a line
 * with a colon is a step, and any other line with words is a field. A step's actions are cut at
 * semicolons into phrases, and what an `after` holds in brackets becomes nested phrases. Verbs,
 * samples, markers and numbers are checked later, when a reader asks a phrase for them.
 */
#include "lesson/lesson_text.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

namespace lesson {
namespace {

constexpr auto nowhere = std::string_view::npos;
constexpr std::size_t mostDelayedActions = 4;

/// Keeps a message that quotes a damaged file to one short, readable line.
std::string printable(const std::string& message) {
    std::string line = message.substr(0, 200);
    // Holds whether char is signed or not: a byte above 127 is then either below the space or
    // above the tilde. A two-byte UTF-8 letter becomes two question marks.
    std::ranges::replace_if(
        line, [](char c) { return c < ' ' || c > '~'; }, '?');
    return line;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

/// Cuts `text` at each semicolon that stands outside brackets.
std::vector<std::string_view> splitActions(int line, std::string_view text) {
    std::vector<std::string_view> parts;
    bool inBrackets = false;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The exchange sets the flag while testing its old value, so a second [ before any ] is
        // caught here. "a [b; c]; d" is cut into "a [b; c]" and " d".
        if (text[at] == '[' && std::exchange(inBrackets, true)) {
            throw LessonError(line, "an after cannot hold another");
        }
        if (text[at] == ']' && !std::exchange(inBrackets, false)) {
            throw LessonError(line, "] without [");
        }
        if (text[at] == ';' && !inBrackets) {
            parts.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    if (inBrackets) {
        throw LessonError(line, "[ without ]");
    }
    // The last part has no semicolon behind it. It is added even when empty, so "play E;" gives an
    // empty second part, which `actionPhrases` rejects as a missing action.
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<Phrase> actionPhrases(int line, std::string_view text) {
    std::vector<Phrase> phrases;
    for (const std::string_view part : splitActions(line, text)) {
        const std::size_t open = part.find('[');
        const std::size_t close = part.find(']');
        // Without a bracket `open` is npos, and the substr then takes the whole part.
        Phrase phrase{line, wordsOf(part.substr(0, open)), {}};
        if (phrase.words.empty()) {
            phrase.fail("an action is missing");
        }
        // The word `after` and a bracket must come together, and nothing may follow the closing
        // bracket. That also refuses a second pair, as in "after 5 [a] [b]".
        if ((phrase.words[0] == "after") != (open != nowhere) ||
            (open != nowhere && !wordsOf(part.substr(close + 1)).empty())) {
            phrase.fail("expected 'after MS [ACTIONS]'");
        }
        if (open != nowhere) {
            // This goes one level deep at most, because `splitActions` has already refused a
            // bracket within brackets. Empty brackets fail inside the call, since even an empty
            // text gives one part that must hold an action.
            phrase.nested = actionPhrases(line, part.substr(open + 1, close - open - 1));
        }
        if (phrase.nested.size() > mostDelayedActions) {
            phrase.fail("an after holds at most " + std::to_string(mostDelayedActions) +
                        " actions");
        }
        phrases.push_back(std::move(phrase));
    }
    return phrases;
}

template <class Named>
Named findNamed(const Phrase& phrase, std::size_t at, const std::vector<Named>& among,
                const std::string& what) {
    const auto found = std::ranges::find(among, phrase.words.at(at), &Named::name);
    if (found == among.end()) {
        phrase.fail("this lesson has no " + what + " '" + phrase.words.at(at) + "'");
    }
    return *found;
}

} // namespace

LessonError::LessonError(int line, const std::string& problem)
    : std::runtime_error(std::to_string(line) + ": " + printable(problem)) {}

void Phrase::fail(const std::string& problem) const { throw LessonError(line, problem); }

bool Phrase::is(std::string_view verb, std::string_view operands) const {
    // Another verb is no error, so that callers can try one verb after the other; the right verb
    // with the wrong number of words throws. Reading the first word relies on a phrase never being
    // empty.
    if (words[0] != verb) {
        return false;
    }
    const std::size_t given = words.size() - 1;
    // Operands are counted by their spaces: "MARKER SPOT (MS)" has two, so `most` is 3, and the
    // closing parenthesis lets 2 pass as well.
    const std::size_t most =
        operands.empty() ? 0 : static_cast<std::size_t>(std::ranges::count(operands, ' ')) + 1;
    if (given != most && !(operands.ends_with(')') && given + 1 == most)) {
        fail("expected '" + words[0] + (most > 0 ? " " : "") + std::string(operands) + "'");
    }
    return true;
}

int Phrase::number(std::size_t at) const {
    const std::string& word = words.at(at);
    // The zero matters for numbers too large for an int: from_chars then consumes all digits but
    // leaves `parsed` alone, so the test for below 1 rejects them. "12x" fails because parsing
    // stops before the x.
    int parsed = 0;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, parsed).ptr != end || parsed < 1) {
        fail("'" + word + "' is not a whole number above zero");
    }
    return parsed;
}

Sample Phrase::sample(std::size_t at, const SampleSet& among) const {
    return findNamed(*this, at, among, "sample");
}

Marker Phrase::marker(std::size_t at, const MarkerSet& among) const {
    return findNamed(*this, at, among, "marker");
}

// Joins with single spaces, so extra blanks or tabs between the words of a value make no
// difference when it is compared.
std::string Phrase::value() const {
    std::string joined;
    for (std::size_t at = 1; at < words.size(); ++at) {
        joined += (at > 1 ? " " : "") + words[at];
    }
    return joined;
}

LessonText::LessonText(std::string_view text, const std::vector<std::string>& fieldNames) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first word and make a field name or step number
    // unrecognisable.
    text.remove_prefix(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);

    std::istringstream lines{std::string(text)};
    int line = 0;
    for (std::string whole; std::getline(lines, whole);) {
        ++line;
        // The comment is cut off before the colon is looked for, so a colon in a comment does not
        // make a step. The view points into `whole` and is good for this pass of the loop; what is
        // kept is copied into words.
        const std::string_view code = std::string_view(whole).substr(0, whole.find("//"));
        if (const std::size_t colon = code.find(':'); colon != nowhere) {
            addStep(line, code.substr(0, colon), code.substr(colon + 1));
        } else if (auto words = wordsOf(code); !words.empty()) {
            addField({line, std::move(words), {}}, fieldNames);
        }
    }

    if (stepPhrases.empty()) {
        throw LessonError(std::max(line, 1), "the lesson has no steps");
    }
    for (const std::string& name : fieldNames) {
        if (!fields.contains(name)) {
            // A missing field has no line of its own and is reported at the first step. Both
            // front() calls are sound: there is a step by now, and `actionPhrases` gives at least
            // one phrase.
            stepPhrases.front().front().fail("the field " + name + " is due before the steps");
        }
    }
}

void LessonText::addField(Phrase phrase, const std::vector<std::string>& fieldNames) {
    // A copy, not a reference, because the phrase is moved into the map under this name at the
    // end.
    const std::string name = phrase.words[0];
    if (std::ranges::count(fieldNames, name) == 0) {
        phrase.fail("'" + name + "' is neither a field nor a numbered step");
    }
    if (!stepPhrases.empty()) {
        phrase.fail("the field " + name + " is due before the steps");
    }
    if (fields.contains(name)) {
        phrase.fail("the field " + name + " is given twice");
    }
    if (phrase.words.size() == 1) {
        phrase.fail("the field " + name + " has no value");
    }
    fields.emplace(name, std::move(phrase));
}

void LessonText::addStep(int line, std::string_view number, std::string_view actions) {
    const std::string due = std::to_string(stepPhrases.size() + 1);
    // Compares text, not numbers: blanks around the number are ignored, but "03" is refused where
    // step 3 is due. Gaps, repeats and a missing number fail in the same way.
    if (wordsOf(number) != std::vector{due}) {
        throw LessonError(line, "step " + due + " is due here");
    }
    stepPhrases.push_back(actionPhrases(line, actions));
}

std::string LessonText::sceneKey(const std::string& key) const {
    if (const Phrase& named = field("sceneKey"); named.value() != key) {
        named.fail("sceneKey must be " + key + ", as the file is named");
    }
    return key;
}

} // namespace lesson
