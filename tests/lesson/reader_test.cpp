/*
 * Reads lesson texts of both kinds and checks the records or the exact error messages they give.
 * errorIn picks the reader by key and turns its exception into a string; expectErrors breaks a
 * good text in one place at a time and compares that string. The random test damages good texts
 * with mutate and asks only that each gives a record or an error on a line that exists.
 */
#include "lesson/lesson_data.h"
#include "lesson/lesson_text.h"
#include "lessons/legacy/legacy_lesson_data.h"
#include "tests/support/rig.h"

#include <random>

using namespace lesson;
using namespace support;
using namespace std::string_literals;

namespace {

/// "line: what is wrong", or nothing for a good file.
std::string errorIn(const std::string& text, const std::string& key) {
    try {
        // Keys compare as text, which works as long as the numbers have two digits: song01 to
        // song40 go to the first reader, song41 and up to the legacy one.
        if (key < "song41") {
            readLesson(text, key);
        } else {
            legacy::readLegacyLesson(text, key);
        }
        return "";
    } catch (const LessonError& error) {
        // Only LessonError is caught. Anything else a reader throws fails the test, which is what
        // the random files rely on.
        return error.what();
    }
}

// One change to a good text: the first place where good occurs becomes bad, and error is the whole
// message due. An empty bad cuts the piece out.
struct Fault {
    std::string good;
    std::string bad;
    std::string error;
};

void expectErrors(const std::string& text, const std::string& key,
                  const std::vector<Fault>& faults) {
    // The unbroken text must pass first, or an error could come from something other than the
    // change.
    ASSERT_EQ(errorIn(text, key), "");
    for (const auto& [good, bad, error] : faults) {
        // The change is made to a copy, so faults do not add up. A good that does not occur in the
        // text makes replace throw.
        EXPECT_EQ(errorIn(std::string(text).replace(text.find(good), good.size(), bad), key), error)
            << bad;
    }
}

TEST(Reader, TakesCommentsAndTheHabitsOfOtherEditors) {
    // The comment after the bracket holds a semicolon, so it must be cut off before the actions
    // are split. The # of F#2 belongs to the name and starts no comment.
    const auto data =
        readLesson("\xEF\xBB\xBF// Title: x\r\n" +
                       lessonWith({"\t1 :after 80[play F#2 ;slide one2 77 50] // a; b\r"}),
                   "song01");
    // The step holds one action, the after, and the two it delays are nested in that.
    const auto& delayed = data.steps.at(0).actions.at(0).actions;
    ASSERT_EQ(delayed.size(), 2U);
    EXPECT_EQ(delayed[0].sample.file(), "F#2.ogg");
    EXPECT_EQ(delayed[1].marker, (Marker{MarkerKind::one, 2}));
    EXPECT_EQ(delayed[1].timeMs, 50);
}

TEST(Reader, SaysWhereALessonIsWrongAndHow) {
    expectErrors(
        lessonWith({"1: play E", "2: hide"}), "song01",
        {
            {"song01", "song02", "1: sceneKey must be song01, as the file is named"},
            {"stepCount 2", "stepCount 3", "2: stepCount is 3, but the last step is 2"},
            {"stepCount 2", "stepCount", "2: the field stepCount has no value"},
            {"stepCount 2", "sceneKey song01", "2: the field sceneKey is given twice"},
            {"stepCount 2", "", "8: the field stepCount is due before the steps"},
            {"stepCount 2", "tempo 90", "2: 'tempo' is neither a field nor a numbered step"},
            {"Set34", "Set36", "3: sampleSet cannot be 'sampleSet36'"},
            {"Set10", "Set9", "4: markerSet cannot be 'markerSet9'"},
            {"fret.png", "../fret.png", "5: boardImage cannot be '../fret.png'"},
            {"77", "76", "6: extraSpots cannot be '76'"},
            {"true", "yes", "7: hidesBannerOnLeave cannot be 'yes'"},
            {"1: play E\n2: hide", "", "8: the lesson has no steps"},
            {"2: hide", "3: hide", "9: step 2 is due here"},
            {"2: hide", "stepCount 1", "9: the field stepCount is due before the steps"},
            {"play E", "", "8: an action is missing"},
            {"play E", "play E;", "8: an action is missing"},
            {"play E", "play", "8: expected 'play SAMPLE'"},
            {"play E", "hide one", "8: expected 'hide'"},
            {"play E", "slide one", "8: expected 'slide MARKER SPOT (MS)'"},
            {"play E", "new one 1", "8: there is no action 'new' in this kind of lesson"},
            {"play E", "play A#1", "8: this lesson has no sample 'A#1'"},
            {"play E", "play \x1b\0\xff"s, "8: this lesson has no sample '?\?\?'"},
            {"play E", "place zero3 1", "8: this lesson has no marker 'zero3'"},
            {"play E", "place one 75", "8: this lesson has no spot 75"},
            {"play E", "place one 0", "8: '0' is not a whole number above zero"},
            {"play E", "slide one 2 5x", "8: '5x' is not a whole number above zero"},
            {"play E", "after 99999999999 [hide]",
             "8: '99999999999' is not a whole number above zero"},
            {"play E", "after 5", "8: expected 'after MS [ACTIONS]'"},
            {"play E", "after 5 [hide] hide", "8: expected 'after MS [ACTIONS]'"},
            {"play E", "play E [hide]", "8: expected 'after MS [ACTIONS]'"},
            {"play E", "after 5 []", "8: an action is missing"},
            {"play E", "after 5 [hide", "8: [ without ]"},
            {"play E", "hide]", "8: ] without ["},
            {"play E", "after 5 [after 5 [hide]]", "8: an after cannot hold another"},
            {"play E", "after 5 [hide; hide; hide; hide; hide]",
             "8: an after holds at most 4 actions"},
        });
}

TEST(Reader, HoldsALegacyLessonToItsOwnSamplesFieldsAndSpots) {
    // The two kinds have separate verbs: hide is unknown here just as new is unknown in the other
    // kind. Spots end where the named table does, so 24 passes and 25 does not.
    expectErrors(
        "sceneKey song41\nsampleFiles E G4\nspotTable spotTable24\n1: play G4; new three2 24",
        "song41",
        {
            {"E G4", "E F4", "2: there is no sample 'F4'"},
            {"E G4", "G4 G4", "2: the sample G4 is listed twice"},
            {"Table24", "Table25", "3: spotTable cannot be 'spotTable25'"},
            {"play G4", "play A1", "4: this lesson has no sample 'A1'"},
            {"play G4", "hide", "4: there is no action 'hide' in this kind of lesson"},
            {"three2", "one2", "4: this lesson has no marker 'one2'"},
            {"three2 24", "three2 25", "4: this lesson has no spot 25"},
        });
}

// Makes one random change: cuts out up to 11 characters, inserts a splinter, overwrites a
// character, copies a piece of the text elsewhere, or drops the rest.
void mutate(std::string& text, std::mt19937& random) {
    // 4294967297 is one more than 2 to the power of 32 and would turn into 1 if it were cut to 32
    // bits. The s suffix makes the zero byte a string of length one instead of an empty one.
    static const Lines splinters{"[", "]", ";",          ":",         "\n",    " ",   "//",
                                 "-", "0", "4294967297", "after 1 [", "slide", "\0"s, "\r"};
    // The position may equal the size. Each call below accepts that, so even a text already cut to
    // nothing can be changed again.
    const std::size_t at = random() % (text.size() + 1);
    switch (random() % 5) {
    case 0:
        text.erase(at, random() % 12);
        break;
    case 1:
        text.insert(at, splinters[random() % splinters.size()]);
        break;
    case 2:
        text.replace(at, 1, 1, static_cast<char>(random()));
        break;
    case 3:
        text.insert(at, text.substr(random() % (text.size() + 1), random() % 40));
        break;
    default:
        text.resize(at);
    }
}

TEST(RandomFiles, GiveARecordOrAnErrorWithItsLine) {
    const std::map<std::string, std::string> seeds{
        {"song01", lessonWith({"1: play E; hide; place zero2 1 // open", "2: slide one 77",
                               "3: after 80 [play F#2; hide; slide one 2 50]; after 9 [hide]"})},
        {"song42", "sceneKey song42\nsampleFiles E slap\nspotTable spotTable73\n"
                   "1: play E; new one 73\n2: after 100 [play slap; remove one; new zero2 5]\n"}};
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(7);
    int accepted = 0;
    for (int round = randomRounds(20'000); round > 0; --round) {
        // One round in three goes to the legacy reader.
        const std::string key = round % 3 == 0 ? "song42" : "song01";
        std::string text = seeds.at(key);
        for (auto changes = 1 + random() % 3; changes > 0; --changes) {
            mutate(text, random);
        }
        const std::string error = errorIn(text, key);
        accepted += error.empty() ? 1 : 0;
        if (!error.empty()) {
            // The message starts with the line number and stoi stops at the colon. A message
            // without a number would make it throw and so fail the test.
            ASSERT_GE(std::stoi(error), 1) << text;
            ASSERT_LE(std::stoi(error), std::ranges::count(text, '\n') + 1) << text;
        }
    }
    // Guards against a reader that passes the checks above by refusing everything.
    EXPECT_GT(accepted, 0);
}

} // namespace
