#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/quality.h"
#include "support/engine_test.h"

namespace sandfin {
namespace {

using RenderSceneTest = EngineTest;

// Adds one character for each notice, so that a single string holds both their number and their
// order.
struct Watcher : Component, VisibilityListener {
  void OnBecameVisible() override { notices += "+"; }
  void OnBecameInvisible() override { notices += "-"; }

  std::string notices;
};

TEST_F(RenderSceneTest, VisibilityNoticesComeWithoutAContext) {
  RegisterTypes<Watcher>();
  const Ref<Camera> camera = Add<Camera>();
  const auto box = Spawn(R"({"position": [0, 0, -5], "MeshRenderer": {"mesh": "cube"}})");
  const Ref<Watcher> watcher = box->AddComponent<Watcher>();
  // The camera looks along +z and the box stands behind it at z = -5. Being out of view from the
  // start is no change and brings no notice.
  Frames(2);
  EXPECT_EQ(watcher->notices, "");
  camera->GetTransform().SetEulerAngles({0, 180, 0});
  Frames(2);
  EXPECT_EQ(watcher->notices, "+");
  // An empty mask hides the box by its layer, though it still stands in front of the camera.
  camera->cullingMask = {};
  Frames();
  camera->cullingMask = LayerMask::All();
  Frames();
  // The last "-" has to come from SetActive itself, since no frame runs between it and the check.
  box->SetActive(false);
  EXPECT_EQ(watcher->notices, "+-+-");
}

TEST_F(RenderSceneTest, ScreenPointsAgreeWithWhatIsDrawn) {
  const Ref<Camera> camera =
      Spawn(R"({"position": [1, 20, -14], "rotation": [55, 10, 0], "scale": 3, "Camera": {}})")
          ->GetComponent<Camera>();
  const Vec3 point(4, 1, 2);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 screen = camera->WorldToScreenPoint(point);
    const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
    // Dividing by w gives -1 to 1 across the view, and adding 1 and halving gives 0 to 1. On a
    // view 800 pixels wide, 0.5 becomes 0.75 and so pixel 600.
    const Vec2 drawn = (Vec2(clip) / clip.w + 1.F) / 2.F * Vec2(camera->PixelSize());
    EXPECT_LT(glm::distance(Vec2(screen), drawn), 0.01F);
    // The way back needs the depth in the z of the screen point; x and y alone would name a whole
    // line of points.
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 0.001F);
    const Ray ray = camera->ScreenPointToRay(screen);
    // For a direction of length one, the length of this cross product is the point's distance from
    // the line of the ray.
    EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 0.001F);
  }
}

TEST_F(RenderSceneTest, ARenderersOwnMaterialIsNotSharedWithItsCopies) {
  const auto first = Spawn(R"({"MeshRenderer": {"material": "materials/creature.json"}})")
                         ->GetComponent<Renderer>();
  // OwnMaterial gives a renderer a material apart from the asset, so three values must live side
  // by side: 0.5 in the first, 0 in the copy and still 1 in the file's material.
  first->OwnMaterial().SetFloat("_Transparency", 0.5F);
  const Ref<Renderer> copy = Instantiate(first);
  copy->OwnMaterial().SetFloat("_Transparency", 0);
  EXPECT_EQ(first->OwnMaterial().GetFloat("_Transparency"), 0.5F);
  EXPECT_EQ(Content::Load<Material>("materials/creature.json")->GetFloat("_Transparency"), 1);
}

TEST_F(RenderSceneTest, AModelComesInMirroredAndItsBonesBendIt) {
  const auto shark = Spawn(R"({"template": "models/shark.glb", "position": [5, 1, 0]})");
  EXPECT_LT(FindObject("FinL")->GetTransform().Position().x, 5) << "its left is -x";
  for (const ModelAnimation& animation : Content::Load<Model>("models/shark.glb")->animations) {
    for (const ModelTrack& track : animation.tracks) {
      // Tracks name their bones by path below the model's root, so a node renamed or moved on
      // import would show up here.
      EXPECT_TRUE(shark->GetTransform().Find(track.path)) << track.path;
    }
  }

  const auto body = shark->GetComponentInChildren<SkinnedMeshRenderer>();
  const Bounds rest = body->mesh->LocalBounds();
  EXPECT_LT(glm::distance(body->PosedMesh()->LocalBounds().min, rest.min), 0.001F);
  FindObject("Spine1")->GetTransform().SetLocalEulerAngles({90, 0, 0});
  Frames();
  EXPECT_GT(body->PosedMesh()->LocalBounds().max.y, rest.max.y + 0.5F) << "the tail is up";
}

TEST_F(RenderSceneTest, AnSvgIsDrawnForTheSizeAskedWithRowZeroAtTheBottom) {
  WriteContent("art/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
      <rect width="20" height="5" fill="#f00"/></svg>)");
  const auto flag = Content::Load<Texture>("art/flag.svg");
  EXPECT_EQ(flag->SharpAt({20, 10}), flag);
  // 78 wide is 3.9 times the picture's 20, and 20 high is twice its 10. The larger need decides
  // and ends at 4 times, 80 by 40, which is why asking for exactly that size finds the same
  // texture.
  const auto large = flag->SharpAt({78, 20});
  EXPECT_EQ(large->Size(), Vec2Int(80, 40));
  EXPECT_EQ(large, flag->SharpAt({80, 40}));
  // The red covers the upper half of the picture, which is rows 20 to 39 when row zero is at the
  // bottom. Row 19 is the first clear one beneath it.
  EXPECT_EQ(large->Pixel(80, 20), (Color{1, 0, 0, 1}));
  EXPECT_EQ(large->Pixel(79, 19).a, 0);
  EXPECT_THROW(flag->SetPixels({}), std::invalid_argument);

  // The low alphas matter here. Colours multiplied by 4 / 255 and rounded could not be recovered,
  // so equality shows that the round trip leaves them unmultiplied.
  const Bitmap image{{1, 2}, {{1, 2, 3, 4}, {5, 6, 7, 8}}};
  EXPECT_TRUE(Bitmap::FromPng(image.ToPng()).pixels == image.pixels);
}

// A wrong yes would lose colour, so doubtful forms get a no, even some that do paint white: a fill
// inherited from a group, one in single quotes, or "White" with a capital. A gradient stop that
// states no colour is black by default, and so is a shape without a fill.
TEST(SvgTest, OnlyAPictureThatSurelyPaintsInWhiteIsTakenForItsAlphaAlone) {
  const std::pair<std::string_view, bool> cases[] = {
      {R"svg(<svg width="8" height="8"><ellipse rx="4" ry="4" fill="#FFFFFF"/></svg>)svg", true},
      {R"svg(<svg><defs><radialGradient id="g"><stop offset="0" stop-color="white"/>
          <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
          <path d="M0 0H8V8Z" fill="url(#g)" stroke="none"/></svg>)svg",
       true},
      {R"svg(<!-- <rect/> --><svg><rect width="8" height="8" fill="#fff"/></svg>)svg", true},
      {R"svg(<svg><rect width="8" height="8" fill="#fff" stroke="#f00"/></svg>)svg", false},
      {R"svg(<svg><rect width="8" height="8"/></svg>)svg", false},
      {R"svg(<svg><g fill="#fff"><rect width="8" height="8"/></g></svg>)svg", false},
      {R"svg(<svg><linearGradient id="g"><stop offset="0"/></linearGradient></svg>)svg", false},
      {R"svg(<svg><rect width="8" height="8" fill="#fff" style="fill:#000"/></svg>)svg", false},
      {R"svg(<svg><rect width="8" height="8" fill='#fff'/></svg>)svg", false},
      {R"svg(<svg><rect width="8" height="8" fill="#fff" stroke = "red"/></svg>)svg", false},
      {R"svg(<svg><rect width="8" height="8" fill="White"/></svg>)svg", false},
      {R"svg(<svg><rect width="8" height="8" fill=" #fff"/></svg>)svg", false},
      {R"svg(<svg><image href="a.png"/></svg>)svg", false},
      {R"svg(<svg><rect width="8" height="8" fill="#fff")svg", false},
      {"", false},
  };
  for (const auto& [svg, isWhite] : cases)
    EXPECT_EQ(Bitmap::PaintsInWhiteOnly(svg), isWhite) << svg;
}

// Angle brackets inside comments, CDATA, quoted values and the document type neither open nor
// close an element, and an entity that holds a tag does not upset the balance. Elements left open,
// closed in the wrong order or cut off inside a tag are refused with a DataError.
TEST(SvgTest, AWholeDocumentPassesWhateverItsMarkupHoldsAndOneCutShortDoesNot) {
  const std::pair<std::string_view, bool> cases[] = {
      {R"svg(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY red "#f00"><!ENTITY g "<g>">]>
          <svg width="8" height="8"><rect fill="&red;"/>&g;</svg>)svg",
       true},
      {R"svg(<svg><!-- a > b, <rect> --><?mark a > b?><style><![CDATA[g > rect { } a < b]]>
          </style><g id="a>b" class='c>d'><rect
          width="8" height="8"  /></g ></svg>)svg",
       true},
      {R"svg(<svg><g><rect/></g>)svg", false},
      {R"svg(<svg><g></svg></g>)svg", false},
      {R"svg(<svg><rect id="a>b)svg", false},
      {R"svg(<svg><!-- <rect/></svg>)svg", false},
      {R"svg(<svg><style><![CDATA[</style></svg>)svg", false},
  };
  for (const auto& [svg, isWhole] : cases) {
    if (isWhole) {
      EXPECT_NO_THROW(Bitmap::RequireWholeSvg(svg)) << svg;
    } else {
      EXPECT_THROW(Bitmap::RequireWholeSvg(svg), DataError) << svg;
    }
  }
  // The larger size is drawn in strips, each of which wraps the root in markup of its own.
  constexpr std::string_view kSpacedEnd = R"svg(<svg width="400" height="400"
      viewBox="0 0 400 400"><rect width="400" height="400" fill="#0f0"/></svg
      >)svg";
  // The end tag is split over two lines, so a plain search for its usual six characters would miss
  // it. With a side of 0 the bitmap must still have pixels.
  for (const int side : {0, 800}) {
    EXPECT_EQ(Bitmap::FromSvg(kSpacedEnd, Vec2Int(side)).pixels.back(), (Color32{0, 255, 0}))
        << side;
  }
}

TEST(SvgTest, ADrawingInAlphaAloneIsTheAlphaOfItsColoursWholeAndInStrips) {
  const std::string kGlow = R"svg(<svg width="300" height="100" viewBox="0 0 300 100">
      <circle cx="60" cy="50" r="45" fill="#fff" opacity="0.4"/>
      <rect x="150" y="10" width="120" height="60" fill="#fff"/></svg>)svg";
  // The larger size is drawn in strips.
  for (const Vec2Int& size : {Vec2Int(150, 50), Vec2Int(900, 300)}) {
    const std::size_t count = std::size_t(size.x) * size.y;
    std::vector<Color32> colors(count);
    Bitmap::DrawSvg(kGlow, size, std::as_writable_bytes(std::span(colors)), sizeof(Color32));
    std::vector<std::byte> alpha(count);
    // The last argument is the number of bytes for each pixel: 4 writes a whole Color32, 1 writes
    // the alpha alone.
    Bitmap::DrawSvg(kGlow, size, alpha, 1);
    std::vector<std::byte> expected(count);
    std::ranges::transform(colors, expected.begin(),
                           [](Color32 pixel) { return std::byte{pixel.a}; });
    EXPECT_EQ(alpha, expected) << size.x;
    // An opacity of 0.4 gives alphas near 0.4 * 255 = 102. Finding values between the extremes
    // shows that the comparison above did not match on 0 and 255 alone.
    const auto faint = std::ranges::count_if(
        alpha, [](std::byte value) { return value != std::byte{0} && value != std::byte{255}; });
    EXPECT_GT(faint, 0) << "the faint circle is neither clear nor solid";
  }
  std::vector<std::byte> tooFew(10);
  // 150 by 50 pixels need 7500 bytes at one byte each, so a buffer of 10 has to be refused.
  EXPECT_THROW(Bitmap::DrawSvg(kGlow, {150, 50}, tooFew, 1), std::invalid_argument);
}

TEST_F(RenderSceneTest, AnSvgIsReadAgainToDrawANewSizeAndAFileThatHasGoneGivesTheChequer) {
  constexpr std::string_view kSign = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20"
      height="20"><rect width="20" height="20" fill="{}"/></svg>)";
  const auto write = [&](std::string_view fill) {
    WriteContent("art/sign.svg", Format(kSign, fill));
  };
  write("#f00");
  const auto sign = Content::Load<Texture>("art/sign.svg");
  EXPECT_EQ(sign->SharpAt({40, 40})->Pixel(5, 5), (Color{1, 0, 0, 1}));
  write("#00f");
  // The size must differ from the 40 asked for before, because a size already drawn is handed out
  // again without a look at the file.
  EXPECT_EQ(sign->SharpAt({80, 80})->Pixel(5, 5), (Color{0, 0, 1, 1})) << "no copy of the text";

  const std::pair<std::function<void()>, std::string_view> faults[] = {
      {[&] { std::filesystem::remove(*Content::Locate("art/sign.svg")); }, "there is no such file"},
      {[&] { WriteContent("art/sign.svg", ""); }, "the file is empty"}};
  float pixels = 160;
  for (const auto& [spoil, message] : faults) {
    spoil();
    const auto raster = sign->SharpAt({pixels, pixels});
    // 160, then 320: each fault needs a size not drawn yet, or the spoiled file would not be
    // opened.
    pixels *= 2;
    EXPECT_EQ(raster->Pixel(0, 0), (Color{1, 0, 1, 1})) << message;
    EXPECT_EQ(TakeLog(Format("[Texture] art/sign.svg: {}", message)), 1) << message;
  }
}

TEST_F(RenderSceneTest, APngLetsItsPixelsGoOnceInTheDriverAndReadsThemAgainWhenAsked) {
  EnableDrawing();
  const Bitmap image{{2, 2}, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}}};
  WriteContent("art/tiles.png", image.ToPng());
  const auto tiles = Content::Load<Texture>("art/tiles.png");
  const auto made = std::make_shared<Texture>(image);
  // After binding, the texture read from a file drops its 2 * 2 * 4 = 16 bytes of pixels, since
  // the file can supply them again. The one made in memory has no such source and keeps them.
  tiles->Bind(0);
  made->Bind(0);
  EXPECT_EQ(made->MemorySize() - tiles->MemorySize(), 16) << "only what is made keeps them";
  // Asking for a pixel reads the file again and keeps the result, hence the equal sizes on the
  // next line.
  EXPECT_EQ(tiles->Pixel(1, 0), (Color{0, 1, 0, 1}));
  EXPECT_EQ(tiles->MemorySize(), made->MemorySize());

  const std::pair<std::function<void(const std::string&)>, std::string_view> faults[] = {
      {[](const std::string& path) { std::filesystem::remove(*Content::Locate(path)); },
       "there is no such file"},
      {[&](const std::string& path) { WriteContent(path, Bitmap{{1, 1}, {{}}}.ToPng()); },
       "is no longer 2x2 pixels"}};
  for (const auto& [spoil, message] : faults) {
    // The length of the message makes the name, 21 for one and 23 for the other, so that each
    // fault gets a texture of its own.
    const std::string path = Format("art/{}.png", message.size());
    WriteContent(path, image.ToPng());
    const auto texture = Content::Load<Texture>(path);
    // Has to come before the file is spoiled: only once the pixels are let go does the next
    // question reach the file.
    texture->Bind(0);
    spoil(path);
    EXPECT_EQ(texture->Pixel(0, 0), (Color{1, 0, 1, 1})) << message;
    EXPECT_EQ(TakeLog(Format("[Texture] {}: {}", path, message)), 1) << message;
  }
}

/// A PNG whose header claims a size that its few bytes do not hold.
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  // A PNG's header holds the width at byte 16 and the height at byte 20, highest byte first. 60000
  // is EA60 in hexadecimal and is written as 00 00 EA 60. The picture data remains that of a
  // single pixel.
  std::string png = Bitmap{{1, 1}, {{}}}.ToPng();
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  return png;
}

TEST_F(RenderSceneTest, APictureTooLargeIsRefusedBeforeItsPixelsAreMade) {
  constexpr std::string_view kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect/></svg>)";
  // Two limits show here: 16385 by 1 is too long on one side, while 8193 by 8193 has sides that
  // are allowed and too many pixels in all. Lengths count 96 pixels to the inch, so 200in is
  // 19200. A percentage has nothing to be a share of and states no size.
  const std::pair<std::string, std::string> refused[] = {
      {PngClaiming(60000, 60000), "is 60000x60000 pixels, more than a picture may have"},
      {PngClaiming(16385, 1), "is 16385x1 pixels"},
      {PngClaiming(8193, 8193), "is 8193x8193 pixels"},
      {"\x89PNG\r\n", "is no PNG picture"},
      {Format(kSvg, R"(width="60000" height="60000")"), "is 60000x60000 pixels"},
      {Format(kSvg, R"(width="200in" height="1")"), "is 19200x1 pixels"},
      {Format(kSvg, R"(viewBox="0 0 1e9 1e9")"), "is 1000000000x1000000000 pixels"},
      {Format(kSvg, R"(width="100%" height="100%")"), "states no size"},
      {Format(kSvg, ""), "states no size"},
  };
  int files = 0;
  const auto write = [&](const std::string& bytes) {
    // A new number for each file keeps a texture loaded earlier from answering, and the first
    // character decides the extension.
    const std::string path = Format("art/{}.{}", ++files, bytes.starts_with("<") ? "svg" : "png");
    WriteContent(path, bytes);
    return path;
  };
  for (const auto& [bytes, message] : refused) {
    const std::string path = write(bytes);
    EXPECT_EQ(Content::Load<Texture>(path)->Size(), Vec2Int(64)) << message;
    EXPECT_EQ(TakeLog(Format("[Texture] {}: {}", path, message)), 1) << message;
  }

  // The longest side still passes. 10mm is 10 / 25.4 * 96 = 37.8 and becomes 38, 5mm is 18.9 and
  // becomes 19; a stated width and height win over the huge viewBox.
  const std::pair<std::string, Vec2Int> read[] = {
      {Bitmap{{16384, 1}, std::vector<Color32>(16384)}.ToPng(), {16384, 1}},
      {Format(kSvg, R"(viewBox="0 0 16384 2")"), {16384, 2}},
      {Format(kSvg, R"(width="10mm" height="5mm" viewBox="0 0 1e30 1e30")"), {38, 19}},
  };
  for (const auto& [bytes, size] : read)
    EXPECT_EQ(Content::Load<Texture>(write(bytes))->Size(), size);
}

TEST_F(RenderSceneTest, ACheapChangeOfQualityKeepsTheAntiAliasing) {
  const QualityLevel high = Quality::Current();
  // Decoration follows the new level at once, while anti-aliasing counts as an expensive change
  // and keeps its value.
  Quality::SetLevel(0, /*applyExpensiveChanges=*/false);
  EXPECT_EQ(Quality::Names()[Quality::Level()], "Low");
  EXPECT_LT(Quality::Current().decoration, high.decoration);
  EXPECT_EQ(Quality::Current().antiAliasing, high.antiAliasing);
  // A level past the last does not fail; it ends at the one in force when the test began.
  Quality::SetLevel(99);
  EXPECT_EQ(Quality::Current().name, high.name);
}

}  // namespace
}  // namespace sandfin
