/*
 * Sets texts in a box of 200 by 100 and inspects the resulting layout: characters, lines, links,
 * font size and meshes. Label() builds the box from JSON fields, and Lines() turns a layout back
 * into a string that can be compared. Info() is read straight after SetText(), with no frame in
 * between.
 */
#include "engine/text/text.h"

#include "engine/text/glyph_atlas.h"
#include "support/canvas_test.h"

namespace sandfin {
namespace {

class RichTextTest : public CanvasTest {
 protected:
  Text& Label(std::string_view fields = R"("size": 40)") {
    return *Show(Format(R"({{"RectTransform": {{"size": [200, 100]}}, "Text": {{{}}}}})", fields))
                ->GetComponent<Text>();
  }

  /// The characters as they are laid out, with a bar before each new line.
  static std::string Lines(Text& text) {
    std::u32string lines;
    int line = 0;
    for (const CharacterInfo& character : text.Info().characters) {
      // The exchange stores the new line number while comparing the old one, so a bar is added
      // just where the number changes.
      if (std::exchange(line, character.line) != character.line) lines += '|';
      lines += character.character;
    }
    return EncodeUtf8(lines);
  }
};

TEST_F(RichTextTest, LinesBreakAndTagsAreTakenOut) {
  // A space, hyphen or newline stays on the line it ends, and a word wider than the box is split
  // between letters. A stray closing tag vanishes, but a tag that is never finished stays as text,
  // and a broken byte becomes U+FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"sand and seagrass", "sand and |seagrass"},
      {"a\n\nb", "a\n|\n|b"},
      {"deep-water", "deep-|water"},
      {"WWWWWWW", "WWWWW|WW"},
      {"<color=#F00>a<size=50%>b</color>c", "abc"},
      {"</size>1 < 2", "1 < 2"},
      {"<b>x<size", "<b>x<size"},
      {"é\xFF€", "é\uFFFD€"},
  };
  Text& text = Label();
  for (const auto& [given, expected] : cases) {
    text.SetText(given);
    EXPECT_EQ(Lines(text), expected);
  }
}

TEST_F(RichTextTest, PairsAreKernedAndTagsStyleTheirCharacters) {
  Text& text = Label();
  text.SetText("AVAH<size=50%><color=#F00>H</color></size> ");
  const std::vector<CharacterInfo>& set = text.Info().characters;
  // Both are an A, but the first is pulled towards the V after it while the third character stands
  // before an H.
  EXPECT_LT(set[0].cell.width, set[2].cell.width - 0.5F);
  EXPECT_NEAR(set[4].cell.width * 2, set[3].cell.width, 0.1F);
  EXPECT_EQ(set[3].mesh.vertices[0].color, kWhite);
  EXPECT_EQ(set[4].mesh.vertices[0].color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(set[5].isVisible);
}

TEST_F(RichTextTest, ATextShrinksOnlyAsFarAsItMustAndMay) {
  Text& text = Label(R"("size": 40, "minSize": 20, "text": "Fits")");
  EXPECT_EQ(text.Info().fontSize, 40);
  text.SetText("Hammerhead");
  EXPECT_EQ(text.Info().lineCount, 1);
  // The box is 200 wide, so a width of 190 to 200 shows that the text shrank no further than
  // needed.
  EXPECT_NEAR(text.Info().size.x, 195, 5);
  text.SetText(std::string(500, 'x'));
  EXPECT_EQ(text.Info().fontSize, 20);
}

TEST_F(RichTextTest, LinksAreFoundUnderAPixel) {
  Text& text = Label(R"("align": "TopLeft", "text": "<link=a>One</link>\nno\n<link=\"b c\">Two")");
  // Pixel rows count upwards, so 395 is the first line and 325 the third. The result is an index
  // into links, or -1 outside them.
  EXPECT_EQ(text.LinkAt({550, 395}), 0);
  EXPECT_EQ(text.LinkAt({550, 360}), -1);
  ASSERT_EQ(text.LinkAt({550, 325}), 1);
  EXPECT_EQ(text.Info().links[1].id, "b c");
}

TEST_F(RichTextTest, AListenerMayHideTheTextAndStillCopyItsCharacters) {
  Text& text = Label();
  int calls = 0;
  text.onBeforeRender.Subscribe([&](TextInfo& info) {
    info.mesh.Clear();
    ++calls;
  });
  text.SetText("Hi");
  Frames(3);
  // Three frames, one call: the listener runs when the text is set, not whenever it is drawn.
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(text.CurrentMesh().vertices, testing::IsEmpty());
  EXPECT_EQ(text.Info().characters[1].mesh.vertices.size(), 4);
}

TEST_F(RichTextTest, TextsAreSetAgainWhenTheAtlasHasRunFull) {
  Text& early = Label(R"("text": "Early")");
  const Vec2 before = early.CurrentMesh().vertices[2].uv;
  const int version = GlyphAtlas::Shared().Version();
  Label(R"("size": 200, "outline": 20, "text": "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst")");
  ASSERT_GT(GlyphAtlas::Shared().Version(), version);
  // Coordinates kept from before the atlas was refilled would show other glyphs.
  EXPECT_NE(early.CurrentMesh().vertices[2].uv, before);
}

TEST_F(RichTextTest, ABadFontIsLoggedOnceAndAnotherStandsIn) {
  WriteContent("broken.ttf", "not a font");
  for (const char* font : {"Nowhere", "broken.ttf"}) {
    const std::string fields = Format(R"("text": "x", "font": "{}")", font);
    EXPECT_TRUE(Label(fields).Info().characters[0].isVisible);
    // The second use of the same bad font must add no message.
    Label(fields);
    EXPECT_EQ(TakeLog(font), 1);
  }
}

}  // namespace
}  // namespace sandfin
