/*
 * Draws canvases for real and checks the pixels, the number of draws and the memory that textures
 * take. Most tests show JSON, run frames and sample the screen as letters around its middle. The
 * tests of large and small pictures follow one texture as it leaves the driver and comes back:
 * they note its memory once drawn, hide the picture, let time pass or something else load, and
 * compare the memory again. Content that a test needs is written before the object that uses it is
 * shown.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/picture_preparation.h"
#include "engine/core/text.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "support/canvas_test.h"

namespace sandfin {
namespace {

// The base SetUp has to run first, as it makes the canvas whose camera gets the black background.
// On black, a dot in Colors() means that nothing bright was drawn there.
class CanvasPixelTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    canvas->camera->backgroundColor = kBlack;
    EnableDrawing();
  }

  /// A letter for the colour at each offset from the middle: Red, Green, Blue, White, or a dot.
  static std::string Colors(std::initializer_list<Vec2Int> offsets) {
    const Bitmap shot = Graphics::ReadPixels();
    std::string letters;
    for (const Vec2Int& offset : offsets) {
      const Color32 color = shot.At(640 + offset.x, 360 + offset.y);
      // The three channels form an index from 0 to 7: green and blue without red give 2 + 4 = 6,
      // so C. A mixture has its own letter and cannot pass for a pure colour.
      letters += ".RGYBMCW"[(color.r > 127) + 2 * (color.g > 127) + 4 * (color.b > 127)];
    }
    return letters;
  }

  /// A green SVG picture of that size, shown whole, with its texture and what it takes in the
  /// driver once drawn.
  struct Shown {
    Ref<SceneObject> picture;
    std::shared_ptr<Texture> texture;
    std::size_t memory;
  };
  Shown ShowGreenPicture(const std::string& path, Vec2Int size) {
    WriteContent(path, Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
        <rect width="{0}" height="{1}" fill="#0f0"/></svg>)",
                              size.x, size.y));
    const auto picture =
        Show(Format(R"({{"RectTransform": {{"size": [{}, {}]}}, "Image": {{"sprite": "{}"}}}})",
                    size.x, size.y, path));
    const auto texture = Content::Load<Texture>(path);
    // The memory is read after Show, so it is that of a picture already drawn. Later checks
    // compare with it exactly.
    return {picture, texture, texture->MemorySize()};
  }
};

TEST_F(CanvasPixelTest, BatchingKeepsTheOrderThatSortingOverrides) {
  Show(R"({"RectTransform": {}, "children": [
    {"name": "Low", "RectTransform": {"size": 300}, "Canvas": {},
     "Image": {"sprite": "art/kit/circle.svg", "color": "#F00"}},
    {"name": "Middle", "RectTransform": {"size": 200}, "Image": {"color": "#0F0"}},
    {"name": "High", "RectTransform": {}, "Image": {"sprite": "art/kit/circle.svg", "color": "#00F"}},
    {"name": "Apart", "RectTransform": {"offset": [400, 0]}, "Image": {"color": "#FFF"}}]})");
  // The samples step outwards: inside High's radius of 50, inside Middle's half width of 100,
  // inside Low's radius of 150, and on Apart.
  EXPECT_EQ(Colors({{0, 0}, {80, 0}, {130, 0}, {400, 0}}), "BGRW");
  // Four pictures take three draws. Apart overlaps none of the others and has no sprite, like
  // Middle, so the two can share a draw, while High has to come after the Middle that it covers.
  EXPECT_EQ(Graphics::LastFrame().draws, 3);

  Find<Canvas>("Low")->overrideSorting = true;
  Find<Canvas>("Low")->SetSortingOrder(1);
  Frames();
  // Low is the first child and would be at the bottom, but its own order now puts its red circle
  // over both samples.
  EXPECT_EQ(Colors({{0, 0}, {80, 0}}), "RR");
}

TEST_F(CanvasPixelTest, MasksCutByShapeAndByRectangle) {
  Show(R"({"RectTransform": {"size": [400, 120]}, "RectMask": {}, "children": [
    {"name": "Round", "RectTransform": {"size": 200}, "Mask": {"showGraphic": false},
     "Image": {"sprite": "art/kit/circle.svg"},
     "children": [{"name": "Red", "RectTransform": {"size": 900}, "Image": {"color": "#F00"}}]},
    {"name": "Free", "RectTransform": {"offset": [0, 200]}, "Image": {"color": "#0F0"},
     "Canvas": {"overrideSorting": true}}]})");
  // The rectangle reaches 60 up and the circle 100 around. So {95, 55} is inside the rectangle but
  // about 110 from the middle, cut by the circle, and {0, 80} is inside the circle but cut by the
  // rectangle. Free lies outside both and still shows, because its canvas overrides the sorting.
  EXPECT_EQ(Colors({{0, 0}, {90, 0}, {95, 55}, {150, 0}, {0, 80}, {0, 200}}), "RR...G");
}

TEST_F(CanvasPixelTest, FillsUncoverTheRightPart) {
  const auto image = Show(R"({"RectTransform": {}, "Image": {}})")->GetComponent<Image>();
  // The letters stand for the quarters clockwise from the upper right. An angle of 0 starts at the
  // top and 180 at the bottom, so half a clockwise turn from 180 covers the two left quarters. At
  // 0.99 the gap is under 4 degrees wide beside the top, far from the samples on the diagonals.
  const std::tuple<ImageFill, float, float, const char*> cases[] = {
      {ImageFill::Clockwise, 0, 0.25F, "W..."},     {ImageFill::Clockwise, 0, 0.75F, "WWW."},
      {ImageFill::Clockwise, 180, 0.5F, "..WW"},    {ImageFill::Anticlockwise, 0, 0.25F, "...W"},
      {ImageFill::Anticlockwise, 0, 0.99F, "WWWW"}, {ImageFill::Clockwise, 0, 0, "...."},
      {ImageFill::FromLeft, 0, 0.5F, "..WW"},       {ImageFill::FromTop, 0, 0.5F, "W..W"},
  };
  for (const auto& [fill, angle, amount, expected] : cases) {
    // One image serves all the cases, so each also checks that nothing of the fill before it
    // remains.
    image->SetFill(fill, angle);
    image->SetFillAmount(amount);
    Frames();
    EXPECT_EQ(Colors({{30, 30}, {30, -30}, {-30, -30}, {-30, 30}}), expected)
        << ToText(fill) << amount;
  }
}

TEST_F(CanvasPixelTest, SlicedPicturesKeepTheirBordersAndVectorsStaySharp) {
  WriteContent("pictures/borders.json",
               R"({"type": "SpriteBorders", "borders": {"frame.svg": [4, 4, 4, 4]}})");
  WriteContent("pictures/frame.svg", R"(<svg width="12" height="12" viewBox="0 0 12 12">
    <rect width="12" height="12" fill="red"/><rect x="2" y="2" width="8" height="8" fill="#0f0"/></svg>)");
  const auto image =
      Show(R"({"RectTransform": {"size": 384}, "Image": {"sprite": "pictures/frame.svg"}})")
          ->GetComponent<Image>();
  // The edge is at 192 and the red frame keeps its width of 2, so 191 is red and 188 is green.
  // Stretched 32 times along with the picture, the frame would be 64 wide and both would be red.
  EXPECT_EQ(Colors({{191, 0}, {188, 0}}), "RG");
  image->SetFit(ImageFit::Contain);
  Frames();
  const Bitmap shot = Graphics::ReadPixels();
  // Contain scales the whole picture by 384 / 12 = 32, so the red begins at 192 - 64 = 128. Pure
  // colours 2 pixels before and 1 pixel after that line show that the vector was drawn at this
  // size and not enlarged from 12 pixels.
  EXPECT_EQ(shot.At(640 + 126, 360), (Color32{0, 255, 0}));
  EXPECT_EQ(shot.At(640 + 129, 360), (Color32{255, 0, 0}));
}

TEST_F(CanvasPixelTest, ALargePictureDrawnInStripsIsTheSameAsInOnePiece) {
  const std::string svg = Content::ReadFile("art/backgrounds/map_region_1.svg");
  const Bitmap whole = Bitmap::FromSvg(svg);
  const Bitmap joined = Bitmap::FromSvg(svg, whole.size);
  // The loop below uses one index for both bitmaps, so their sizes have to agree first.
  ASSERT_EQ(joined.size, whole.size);
  int unlike = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    // The two ways may differ slightly: a pixel counts only when its green is off by more than 24
    // levels.
    unlike += std::abs(whole.pixels[i].g - joined.pixels[i].g) > 24;
  }
  EXPECT_LT(unlike, 200);

  const auto texture = Content::Load<Texture>("art/backgrounds/map_region_1.svg");
  ASSERT_EQ(texture->Size(), whole.size);
  // The texture must match the joined bitmap to the byte, with none of the tolerance above.
  EXPECT_TRUE(std::ranges::equal(texture->Bytes(), std::as_bytes(std::span(joined.pixels))));
}

TEST_F(CanvasPixelTest, ALargePictureLeavesTheDriverAfterAWhileUnseenAndComesBackWhenShown) {
  // Long after the start, so that only the time since the picture was last drawn can count.
  Seconds(10);
  const auto [picture, texture, shown] = ShowGreenPicture("pictures/wide.svg", {600, 300});
  // Four bytes for each pixel, so at least 720,000.
  EXPECT_GE(shown, 600 * 300 * 4);

  picture->SetActive(false);
  Seconds(2);
  EXPECT_EQ(texture->MemorySize(), shown) << "a picture that is soon back stays";
  // This makes 6 seconds unseen in all, so the limit lies somewhere between 2 and 6.
  Seconds(4);
  // Something small may remain in the count, so the bound is not zero.
  EXPECT_LT(texture->MemorySize(), 10'000);

  picture->SetActive(true);
  Frames();
  // The second sample is 10 pixels from the right and the upper edge, so the picture has to be
  // back as a whole after a single frame.
  EXPECT_EQ(Colors({{0, 0}, {290, 140}}), "GG");
  EXPECT_EQ(texture->MemorySize(), shown);
}

TEST_F(CanvasPixelTest, ALargePictureThatIsGoneLeavesTheDriverAsAnotherComesInUnlessItIsAwaited) {
  Seconds(10);
  const auto [gone, goneTexture, goneShown] = ShowGreenPicture("pictures/gone.svg", {600, 300});
  const auto [awaited, awaitedTexture, awaitedShown] =
      ShowGreenPicture("pictures/awaited.svg", {600, 300});
  gone->SetActive(false);
  awaited->SetActive(false);
  // Two frames are far too short for the limit on unseen time, so whatever leaves below does so
  // because of the new picture.
  Frames(2);
  // Asked for again, as a screen asks for what it is about to show, and not yet drawn.
  ASSERT_TRUE(PreparePictures(awaited->GetTransform()));
  Frames(2);

  WriteContent("pictures/next.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="600"
      height="300"><rect width="600" height="300" fill="#00f"/></svg>)");
  const Ref<SceneObject> next =
      Spawn(R"({"RectTransform": {"size": [600, 300]}, "Image": {"sprite": "pictures/next.svg"}})",
            canvas->GetTransform());
  // The new picture stays hidden, so it comes in through PreparePictures alone and not by being
  // drawn.
  next->SetActive(false);
  // The preparation can take several calls while workers are busy, so it is asked again until it
  // returns true.
  ASSERT_TRUE(AwaitWorkers([&] { return PreparePictures(next->GetTransform()); }));
  EXPECT_LT(goneTexture->MemorySize(), 10'000) << "gone at once, not after seconds";
  EXPECT_EQ(awaitedTexture->MemorySize(), awaitedShown);

  awaited->SetActive(true);
  Frames();
  EXPECT_EQ(Colors({{0, 0}}), "G");
  awaited->SetActive(false);
  gone->SetActive(true);
  Frames();
  EXPECT_EQ(Colors({{0, 0}, {290, 140}}), "GG") << "a picture that has left comes back when shown";
  EXPECT_EQ(goneTexture->MemorySize(), goneShown);
}

TEST_F(CanvasPixelTest, ALargePictureThatIsUpButNotDrawnStaysInTheDriverWhatEverComesIn) {
  Seconds(10);
  WriteContent("scenes/Beside.json", R"({"children": []})");
  WriteContent("pictures/cover.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280"
      height="720"><rect width="1280" height="720" fill="#00f"/></svg>)");
  /// Hides a picture that stays up, and gives what shows it again.
  using Hide = std::function<std::function<void()>(SceneObject & picture)>;
  // In each case the picture stays active and merely does not reach the screen, unlike in the
  // tests that call SetActive(false). Each function returns what undoes its own way of hiding.
  const std::pair<const char*, Hide> cases[] = {
      {"under an opaque picture",
       [&](SceneObject&) {
         const auto cover = Show(R"({"RectTransform": {"anchor": "Fill"},
             "Image": {"sprite": "pictures/cover.svg"}})");
         return [cover] { cover->SetActive(false); };
       }},
      {"at no alpha",
       [](SceneObject& picture) {
         const Ref<CanvasGroup> group = picture.AddComponent<CanvasGroup>();
         group->alpha = 0;
         return [group] { group->alpha = 1; };
       }},
      {"out of view",
       [](SceneObject& picture) {
         picture.GetTransform().SetLocalPosition(Vec3(4000, 0, 0));
         // This keeps a reference to the picture, so it has to be called before the picture is
         // destroyed at the end of the case.
         return [&picture] { picture.GetTransform().SetLocalPosition(Vec3(0)); };
       }},
  };
  int count = 0;
  for (const auto& [name, hide] : cases) {
    SCOPED_TRACE(name);
    // The counter gives each case a path of its own, so none begins with the texture of the case
    // before.
    const auto [picture, texture, shown] =
        ShowGreenPicture(Format("pictures/live{}.svg", count++), {600, 300});
    const std::function<void()> showAgain = hide(*picture);
    Frames(2);

    // Another large picture comes in, time passes and a scene loads.
    const Ref<SceneObject> next = Spawn(
        R"({"RectTransform": {"size": [600, 300]}, "Image": {"sprite": "pictures/cover.svg"}})",
        canvas->GetTransform());
    next->SetActive(false);
    ASSERT_TRUE(AwaitWorkers([&] { return PreparePictures(next->GetTransform()); }));
    // As long as it takes for a hidden large picture to leave in the test above.
    Seconds(6);
    const Task<bool> load = Scenes::Load("Beside", LoadSceneMode::Additive);
    // The load needs a frame to finish before its result can be asked for.
    Frames();
    ASSERT_TRUE(load.Result());
    EXPECT_EQ(texture->MemorySize(), shown) << "it never left";

    showAgain();
    Frames();
    EXPECT_EQ(Colors({{0, 0}, {290, 140}}), "GG");
    // Both go, so that the next case starts without them on the canvas.
    Destroy(next);
    Destroy(picture);
  }
}

TEST_F(CanvasPixelTest, ASmallPictureStaysInTheDriverUnseenUntilASceneLoadsWithoutIt) {
  Seconds(10);
  WriteContent("scenes/Beside.json", R"({"children": []})");
  const auto [picture, texture, shown] = ShowGreenPicture("pictures/small.svg", {100, 100});
  // At 100 by 100 this is 40,000 bytes, well above the bound of 10,000 that tells below whether it
  // has left.
  EXPECT_GE(shown, 100 * 100 * 4);

  picture->SetActive(false);
  Seconds(6);
  EXPECT_EQ(texture->MemorySize(), shown) << "a small one is not worth drawing again for time";
  const Task<bool> load = Scenes::Load("Beside", LoadSceneMode::Additive);
  Frames();
  ASSERT_TRUE(load.Result());
  // The picture object still exists, but while it is inactive it does not keep its texture through
  // a load.
  EXPECT_LT(texture->MemorySize(), 10'000);

  picture->SetActive(true);
  Frames();
  EXPECT_EQ(Colors({{0, 0}}), "G");
  EXPECT_EQ(texture->MemorySize(), shown);
}

TEST_F(CanvasPixelTest, ALargePictureThatComesBackIntoTheDriverIsTheSameAsInMemory) {
  Seconds(10);
  // A colour for every row, and a shape in the top strip, so that a strip out of place shows.
  WriteContent("pictures/rows.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="600"
      height="300" viewBox="0 0 600 300"><defs><linearGradient id="g" x1="0" y1="0" x2="0"
      y2="300" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#f00"/>
      <stop offset="1" stop-color="#00f"/></linearGradient></defs>
      <rect width="600" height="300" fill="url(#g)"/><circle cx="150" cy="40" r="30" fill="#0f0"/>
      </svg>)svg");
  const auto picture =
      Show(R"({"RectTransform": {"size": [600, 300]}, "Image": {"sprite": "pictures/rows.svg"}})");
  const auto texture = Content::Load<Texture>("pictures/rows.svg");
  picture->SetActive(false);
  Seconds(6);
  ASSERT_LT(texture->MemorySize(), 10'000) << "it has left the driver";

  // Its second draw reads back what its first kept.
  picture->SetActive(true);
  Frames();
  const Bitmap shot = Graphics::ReadPixels();
  // The picture's top is at 150 above the middle, so 110 is its row 40: the centre of the circle
  // on the left and nearly pure red on the right. The last sample is at row 290, close to the blue
  // end.
  EXPECT_EQ(Colors({{-150, 110}, {150, 110}, {0, -140}}), "GRB");
  // The driver's pixels take 720,000 bytes and a second copy would double that, past the bound of
  // 900,000. This comes before Bytes() so that pixels drawn again for that call cannot count.
  EXPECT_LT(texture->MemorySize(), 600 * 300 * 5) << "no copy of the pixels besides the driver's";
  const std::span<const std::byte> bytes = texture->Bytes();
  ASSERT_EQ(bytes.size(), 600 * 300 * 4) << "they are drawn again when asked for";
  int unlike = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 600; ++x) {
      Color32 pixel;
      std::memcpy(&pixel, &bytes[(y * 600 + x) * 4], 4);
      // The picture's lower left corner is at 640 - 300 = 340 and 360 - 150 = 210, and both sides
      // count rows from the bottom.
      const Color32 seen = shot.At(340 + x, 210 + y);
      // Alpha is left out, since only the colours are compared with the screen.
      unlike += std::tie(seen.r, seen.g, seen.b) != std::tie(pixel.r, pixel.g, pixel.b);
    }
  }
  EXPECT_EQ(unlike, 0);
}

TEST_F(CanvasPixelTest, AWhitePictureKeepsItsAlphaAloneAndIsTintedAsBeforeWhereverItIsDrawn) {
  Seconds(10);
  // The left half is solid white, the upper right quarter is half opaque and the lower right
  // quarter is empty, which gives three alphas to follow.
  WriteContent("pictures/glow.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1000"
      height="400" viewBox="0 0 1000 400"><rect width="500" height="400" fill="#fff"/>
      <rect x="500" width="500" height="200" fill="#FFFFFF" opacity="0.5"/></svg>)svg");
  const auto picture = Show(R"({"RectTransform": {"size": [1000, 400]},
      "Image": {"sprite": "pictures/glow.svg", "color": "#0F0"}})");
  const auto texture = Content::Load<Texture>("pictures/glow.svg");
  EXPECT_EQ(texture->PixelFormat(), TextureFormat::Alpha8);
  const auto seen = [&] {
    const Bitmap shot = Graphics::ReadPixels();
    return std::tuple(shot.At(640 - 250, 360), shot.At(640 + 250, 360 + 100),
                      shot.At(640 + 250, 360 - 100));
  };
  const auto first = seen();
  EXPECT_EQ(std::get<0>(first), (Color32{0, 255, 0}));
  // Half of 255 over black, with room for rounding.
  EXPECT_NEAR(std::get<1>(first).g, 128, 2);
  EXPECT_EQ(std::get<2>(first), (Color32{0, 0, 0}));
  // One byte for each pixel makes 400,000, where four bytes would make 1,600,000.
  EXPECT_LT(texture->MemorySize(), 1000 * 400 + 10'000);

  // Read back from what its first draw kept.
  picture->SetActive(false);
  Seconds(6);
  ASSERT_LT(texture->MemorySize(), 10'000);
  picture->SetActive(true);
  Frames();
  EXPECT_EQ(seen(), first);
  // Only alpha is kept, yet a pixel reads as white. Rows count from the bottom, so y = 300 is in
  // the half opaque part and y = 100 in the empty one.
  EXPECT_EQ(texture->Pixel(100, 100), (Color{1, 1, 1, 1}));
  EXPECT_NEAR(texture->Pixel(700, 300).a, 0.5F, 0.01F);
  EXPECT_EQ(texture->Pixel(700, 100).a, 0);
}

TEST_F(CanvasPixelTest, GlyphsAddedAfterTheAtlasIsInTheDriverAreDrawnWithoutACopyOfIt) {
  const auto label = Show(R"({"RectTransform": {"size": 600}, "Text": {"text": "-", "size": 200}})")
                         ->GetComponent<Text>();
  const auto whites = [] {
    const Bitmap shot = Graphics::ReadPixels();
    return std::ranges::count_if(shot.pixels, [](Color32 pixel) { return pixel.g > 200; });
  };
  const std::int64_t dash = whites();
  // The dash must be visible itself, or the comparison after the change would prove little.
  ASSERT_GT(dash, 500);
  label->SetText("-I");
  Frames();
  EXPECT_GT(whites(), dash + 2000) << "the new glyph is in the driver";
  const auto atlas = Text::GlyphTexture();
  // The new glyph got into the driver although no copy of the atlas is held in memory.
  EXPECT_TRUE(atlas->Bytes().empty());
  EXPECT_LT(atlas->MemorySize(), 1024 * 1024 + 10'000);
}

TEST_F(CanvasPixelTest, AGrownAtlasIsSmallAgainOnceASceneLoadsAndTheTextsLookTheSame) {
  WriteContent("scenes/Beside.json", R"({"children": []})");
  // This text stays on the screen throughout, so its glyphs have to outlast both changes of the
  // atlas.
  Show(R"({"RectTransform": {"size": 600}, "Text": {"text": "Ij", "size": 120}})");
  const Bitmap before = Graphics::ReadPixels();
  const auto large = Show(R"({"RectTransform": {"position": [0, 300, 0], "size": [1200, 100]},
    "Text": {"size": 200, "outline": 20, "text": "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst"}})");
  ASSERT_GT(Text::GlyphTexture()->Size().x, 1024);

  // A hidden text no longer needs its glyphs, which lets the atlas shrink at the load although the
  // object remains.
  large->SetActive(false);
  const Task<bool> load = Scenes::Load("Beside", LoadSceneMode::Additive);
  Frames();
  ASSERT_TRUE(load.Result());
  Frames();
  EXPECT_EQ(Text::GlyphTexture()->Size(), Vec2Int(1024));
  // The pixels must be equal exactly, so a glyph that moved within the atlas may not change at all
  // on the screen.
  EXPECT_EQ(Graphics::ReadPixels().pixels, before.pixels);

  large->SetActive(true);
  Frames();
  EXPECT_GT(Text::GlyphTexture()->Size().x, 1024) << "it grows again for a text that needs it";
}

TEST_F(CanvasPixelTest, NothingIsDrawnBehindASolidBackgroundOrInAClearGroup) {
  Show(R"({"template": "templates/kit/button_coral.json"})");
  const auto cover = Show(R"({"template": "templates/kit/background.json", "CanvasGroup": {}})");
  // The two counts of 1 differ in meaning: at full alpha only the cover is drawn, as it hides the
  // button, and at zero only the button is. Half alpha needs both.
  for (const auto& [alpha, draws] : {std::pair(1.F, 1), {0.5F, 2}, {0.F, 1}}) {
    cover->GetComponent<CanvasGroup>()->alpha = alpha;
    Frames();
    EXPECT_EQ(Graphics::LastFrame().draws, draws) << alpha;
  }
}

TEST_F(CanvasPixelTest, ATextInTheWorldHasItsOutlineAndIsHiddenByWhatIsNearer) {
  Spawn(R"({"layer": "UI", "position": [0, 0, 8], "scale": 0.01, "RectTransform": {},
    "Canvas": {"mode": "World"},
    "Text": {"text": "I", "size": 200, "outline": 16, "outlineColor": "#F00"}})");
  Frames();
  // From the middle outwards: the white stroke, its red outline, and the background.
  EXPECT_EQ(Colors({{0, 0}, {30, 0}, {70, 0}}), "WR.");
  // The quad is at depth 5 and the text at 8, so the quad has to win.
  Spawn(R"({"layer": "UI", "position": [0, 0, 5],
    "MeshRenderer": {"mesh": "quad", "tint": "#00F", "material": {"shader": "shaders/flat.glsl"}}})");
  Frames();
  EXPECT_EQ(Colors({{0, 0}}), "B");
}

TEST_F(CanvasPixelTest, TheWidgetSheetIsDrawnAtAnySize) {
  ASSERT_TRUE(LoadScene("WidgetSheet"));
  Frames(2);
  EXPECT_LT(Graphics::LastFrame().draws, 50);
  for (const Vec2Int& size : {Vec2Int(1, 1), {1280, 1}, {300, 720}}) {
    Display::SetSize(size);
    Frames(2);
    // Nothing is expected of the tap itself. It sends a pointer through the layout at sizes as
    // small as one pixel, where a division by an empty extent would do harm.
    Tap({0, 0});
  }
}

}  // namespace
}  // namespace sandfin
