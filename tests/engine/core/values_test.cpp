/*
 * Checks the value types and text formats that the rest of the engine builds on: events,
 * references, printed text, digests, rotations, dates and JSON. Logbook is the sample for stored
 * values: its Describe names the fields, and the same description serves for writing, strict
 * reading and salvage. Strict reading throws a DataError at a value it cannot take, while salvage
 * skips the value and notes its path. The tests need no running engine and share no state.
 */
#include <gmock/gmock.h>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "engine/core/sha256.h"

namespace sandfin {
namespace {

// The trailing underscore is dropped in text, so NULL_ prints as NULL. The gap before HIGH gives a
// value without a name, Tide{2}, which prints as its number.
enum class Tide { NULL_ = -1, LOW, HIGH = 3 };

struct Logbook {
  static void Describe(Type<Logbook>& type) {
    type.Field("tide", &Logbook::tide)
        .Field("depth", &Logbook::depth)
        .Field("date", &Logbook::date)
        .Field("catches", &Logbook::catches)
        .Field("notes", &Logbook::notes);
  }

  Tide tide = Tide::LOW;
  float depth = 7;
  std::optional<DateTime> date;
  OrderedMap<std::string, int> catches;
  std::vector<std::string> notes = {"calm"};
};

TEST(EventTest, ARaiseSurvivesWhatItsSubscribersDo) {
  auto event = std::make_unique<Event<int>>();
  auto mortal = std::make_unique<Object>();
  Object leaver;
  std::string calls;
  // Does its worst during a raise. The outer raise writes a, and the death of mortal silences b.
  // The inner raise reaches the last subscriber and the new one, which gives 1 and d. The event is
  // then destroyed, yet the outer raise still calls the last subscriber with 0, but not the new
  // one, which came after it began.
  event->Subscribe(&leaver, [&](int) {
    calls += 'a';
    mortal.reset();
    event->Unsubscribe(&leaver);
    event->Subscribe([&](int) { calls += 'd'; });
    event->Raise(1);
    event.reset();
  });
  event->Subscribe(mortal.get(), [&](int) { calls += 'b'; });
  event->Subscribe([&](int depth) { calls += ToText(depth); });

  event->Raise(0);

  EXPECT_EQ(calls, "a1d0");
}

TEST(RefTest, StaysNoneWhenItsSlotIsUsedAgain) {
  auto object = std::make_unique<Object>();
  const Ref<Object> stale = object.get();
  object.reset();
  // The new object may take over the slot of the old one, and the old reference must not come back
  // to life with it.
  object = std::make_unique<Object>();

  EXPECT_FALSE(stale);
  EXPECT_EQ(stale, nullptr);
  EXPECT_THROW(stale->Name(), MissingReference);
}

TEST(TextTest, ValuesPrintInTheirPlainForms) {
  EXPECT_EQ(Format("{} {} {} {} {} {}", true, Tide::NULL_, Tide{2}, 0.471F, 4.0F, Ref<Object>()),
            "True NULL 2 0.471 4 null");
  // The three parts are 0.3, 0.0 and 10: a half rounds away from zero, a negative that rounds to
  // zero loses its sign, and FormatUpTo drops trailing zeros.
  EXPECT_EQ(FormatFixed(0.25, 1) + FormatFixed(-0.01, 1) + FormatUpTo(10.001, 2), "0.30.010");
  // A sequence cut short becomes one replacement mark and the letter after it survives, while C0
  // and AF, which can never form a character together, become one mark each. The literal is split
  // because the a would otherwise be read as another hex digit.
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(U"é≡🦈") + "\xE2\x82"
                                             "a\xC0\xAF"),
            U"é≡🦈\uFFFDa\uFFFD\uFFFD");
}

TEST(TextTest, ReleasedTextGivesBackItsRoom) {
  // Assigning an empty string keeps the room of a long one, which a picture's text of a megabyte
  // must not.
  std::string text(1 << 20, 'x');
  Release(text);
  EXPECT_TRUE(text.empty());
  EXPECT_LT(text.capacity(), 64U);
}

TEST(TextTest, DigestsMatchTheStandardsVectors) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A million bytes are exactly 15,625 blocks of 64, so the padding has to fill a block of its
  // own.
  EXPECT_EQ(Sha256Hex(std::string(1'000'000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(MathTest, TurnsFollowTheAxesOfTheWorld) {
  const auto isNear = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3F; };
  EXPECT_TRUE(isNear(FromEuler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(isNear(FromEuler({90, 0, 0}) * kForward, -kUp));
  // Angles come back between 0 and 360, so 250 must not return as -110.
  EXPECT_TRUE(isNear(ToEuler(FromEuler({20, 250, 300})), {20, 250, 300}));
  EXPECT_TRUE(isNear(ToEuler(LookRotation({-1, 0, 0})), {0, 270, 0}));
  // Opposite directions have no single axis between them, so only the turned vector is compared
  // and not the rotation itself.
  EXPECT_TRUE(isNear(FromToRotation(kUp, -kUp) * kUp, -kUp));
}

TEST(DateTimeTest, ReadsWhatItWritesAndRefusesTheRest) {
  EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00.0000000");
  // Half past one at two hours ahead of UTC is 23:30 on the day before, which in a leap year is 29
  // February. The fraction is filled up to seven digits.
  EXPECT_EQ(DateTime::ParseIso("2024-03-01T01:30:00.12+02:00")->ToIso(),
            "2024-02-29T23:30:00.1200000Z");
  // Ticks are tenths of a microsecond since the first day of year 1: 719,162 days of
  // 864,000,000,000 ticks each.
  EXPECT_EQ(DateTime::ParseHttp("Thu, 01 Jan 1970 00:00:00 GMT")->ticks, 621355968000000000);
  // In turn: no text, a day that 2023 lacks, an hour past 23 and an unknown zone letter.
  for (const char* text :
       {"", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00", "2024-01-01T00:00:00X"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST(StoredValueTest, RoundTripsAndToleratesOtherVersionsButNotWrongTypes) {
  const std::string stored = R"({"tide":3,"depth":0.1,"date":"2026-01-02T03:04:05.0000000Z",)"
                             R"("catches":{"tuna":1,"bass":2},"notes":[]})";
  Logbook book;
  // The three bytes in front are a UTF-8 byte order mark, which the parser skips. The text written
  // back has the keys in the order of Describe, and 0.1 without the digits of a float's rounding
  // error.
  FromJson(ParseJson("\xEF\xBB\xBF" + stored, "test"), book);
  EXPECT_EQ(WriteJson(ToJson(book)), stored);

  book = {};
  // An unknown key is ignored, an absent one leaves the field at its default, and null empties the
  // list instead of keeping "calm".
  FromJson(ParseJson(R"({"moon": 1, "notes": null})", "test"), book);
  EXPECT_EQ(book.depth, 7);
  EXPECT_TRUE(book.notes.empty());

  // 3,000,000,000 is past the largest int, 2,147,483,647. The 100,000 brackets must end in an
  // error too, and not in an exhausted stack.
  for (const std::string& text : {std::string(R"({"catches": {"cod": 3000000000}})"),
                                  std::string(R"({"depth": "deep"})"), std::string(100000, '[')}) {
    EXPECT_THROW(FromJson(ParseJson(text, "test"), book), DataError);
  }
}

TEST(JsonTest, AKeyThatComesAgainKeepsItsPlaceAndTakesTheLastValue) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": 1, "b": 2, "a": 3})", R"({"a":3,"b":2})"},
      {R"([{"x": {"y": 1}, "z": 0, "x": [2]}, {"x": 1}])", R"([{"x":[2],"z":0},{"x":1}])"},
      {R"({"a": {"a": 1, "a": 2}, "a": {"b": 3}})", R"({"a":{"b":3}})"},
  };
  // The later value replaces the earlier one whole: an object is not merged with the object before
  // it, and nothing of the first x remains when an array follows.
  for (const auto& [text, read] : cases) EXPECT_EQ(WriteJson(ParseJson(text, "test")), read);
}

TEST(JsonTest, RefusesDeepNestingAndMistakesNamingTheSource) {
  const auto repeated = [](std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
  };
  const auto nested = [&](int depth) { return repeated("[", depth) + repeated("]", depth); };
  EXPECT_NO_THROW(ParseJson(nested(128), "deep.json"));
  // Columns count from 1 and point at the character that breaks the text: the closing brace after
  // tru is the tenth, and the stray 2 is the fifth.
  const std::pair<std::string, const char*> cases[] = {
      {nested(129), "deep.json: is nested too deeply"},
      {repeated(R"({"a": )", 100'000), "deep.json: is nested too deeply"},
      {R"({"a": tru})", "deep.json: parse error at line 1, column 10"},
      {"[1] 2", "deep.json: parse error at line 1, column 5"},
  };
  for (const auto& [text, error] : cases) {
    try {
      ParseJson(text, "deep.json");
      // Reached only when nothing was thrown. The text is cut because one case is 600,000
      // characters long.
      ADD_FAILURE() << text.substr(0, 20);
    } catch (const DataError& thrown) {
      EXPECT_THAT(thrown.what(), testing::StartsWith(error));
    }
  }
}

TEST(StoredValueTest, SalvageLeavesOutOnlyWhatCannotBeRead) {
  Logbook book;
  // Differs from the default of 7, to show that a value that cannot be read leaves the field as it
  // was and does not reset it.
  book.depth = 2;
  Reader reader("test", Reader::Mode::Salvage);
  const Json stored = ParseJson(R"({"tide": "high", "date": 5, "depth": [1],
                                    "catches": {"tuna": 1, "cod": "many", "eel": 3},
                                    "notes": ["calm", 7, "rough"]})",
                                "test");
  ValueTypeOf<Logbook>().Read(&book, stored, reader);
  EXPECT_EQ(book.tide, Tide::LOW);
  EXPECT_EQ(book.depth, 2);
  EXPECT_EQ(book.date, std::nullopt);
  EXPECT_EQ(WriteJson(ToJson(book.catches)), R"({"tuna":1,"eel":3})");
  EXPECT_EQ(book.notes, (std::vector<std::string>{"calm", "rough"}));
  // Paths name the place in the stored text, so the 7 is notes.1 although the list that was read
  // has no gap.
  EXPECT_THAT(reader.Skipped(),
              testing::ElementsAre("test: tide: expected one of NULL, LOW, HIGH, found \"high\"",
                                   "test: date: expected a date, found 5",
                                   "test: depth: expected a number, found [1]",
                                   "test: catches.cod: expected a whole number in range, found "
                                   "\"many\"",
                                   "test: notes.1: expected a text, found 7"));
}

}  // namespace
}  // namespace sandfin
