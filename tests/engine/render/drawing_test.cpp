/*
 * Draws small scenes to a 64 by 64 screen and checks single pixels, the number of draws and the
 * log. DrawingTest makes a camera that sees two units each way, Quad() places things before it,
 * and Shot() runs a frame and reads the screen back. Later tests reach under the scene: cameras'
 * textures, render passes, broken content and compiled programs kept on disk. Several look at
 * Device::Get(), whose framesSinceCompiling is reset first, so that a value afterwards means that
 * something was compiled.
 */
#include <algorithm>
#include <functional>
#include <thread>

#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/device.h"
#include "engine/render/multisample_target.h"
#include "engine/render/outline.h"
#include "engine/render/pipeline.h"
#include "engine/render/program_cache.h"
#include "engine/render/volume.h"
#include "engine/render/warm_up.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace sandfin {

// GoogleTest looks for PrintTo in the namespace of the printed type, so it has to stay outside the
// unnamed namespace below. Failed comparisons then show a colour as text.
void PrintTo(Color32 color, std::ostream* out) { *out << color.ToColor().ToString(); }

namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kMagenta{255, 0, 255};
// The same as the camera's "#000", so a pixel of this colour is one where nothing was drawn.
constexpr Color32 kBackground{0, 0, 0};

// A position turns into a pixel as 32 + 32 * x, and likewise for y, which grows upwards. A quad is
// one unit wide: at x = 0 it covers pixels 16 to 48, at x = 0.5 pixels 32 to 64. The pixels chosen
// in the tests follow from this.
class DrawingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Display::SetSize({64, 64});
    EnableDrawing();
    WriteContent("materials/solid.json", R"({"shader": "shaders/flat.glsl"})");
    _camera = NewCamera();
  }

  /// Sees x and y from -1 to 1.
  Ref<Camera> NewCamera() {
    // The size of 1 is half the height, so two units fill 64 pixels. From z = -10 the camera looks
    // towards larger z as far as 10, so a smaller z is nearer. Only the Default layer is seen
    // until a test changes the mask.
    return Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "farClip": 20,
        "orthographicSize": 1, "backgroundColor": "#000", "cullingMask": ["Default"]}})")
        ->GetComponent<Camera>();
  }

  Ref<MeshRenderer> Quad(Color color, Vec3 position, std::string material = "solid") {
    const Ref<MeshRenderer> quad = Add<MeshRenderer>();
    quad->mesh = Content::Load<Mesh>("quad");
    quad->SetSharedMaterial(Content::Load<Material>("materials/" + material + ".json"));
    quad->tint = color;
    quad->GetTransform().SetPosition(position);
    return quad;
  }

  // Every call runs another frame, which matters to tests that count draws or frames.
  Bitmap Shot() {
    Frames();
    return Graphics::ReadPixels();
  }

  Ref<Camera> _camera;
};

TEST_F(DrawingTest, SolidThingsHideByDepthAndTransparentOnesBlendFromFarToNear) {
  // The near quad is made before the far one, so drawing in the order of making would be wrong.
  // Half of green over full blue gives 0.5 * 255, about 128, in both channels.
  Quad({0, 1, 0, 0.5F}, {0, 0, 0}, "transparent");
  Quad({0, 0, 1, 1}, {0, 0, 1}, "transparent");
  Quad({1, 0, 0, 1}, {0.75F, 0, -1});
  // Half a turn shows its back to the camera. It would cover pixels up to 24, so the check at 4
  // finds the background.
  Quad({1, 0, 0, 1}, {-0.75F, 0, -1})->GetTransform().SetEulerAngles({0, 180, 0});
  Quad(kWhite, {50, 0, 0});
  const Bitmap shot = Shot();
  EXPECT_NEAR(shot.At(32, 32).g, 128, 1);
  EXPECT_NEAR(shot.At(32, 32).b, 128, 1);
  EXPECT_EQ(shot.At(44, 32), kRed);
  EXPECT_EQ(shot.At(4, 32), kBackground) << "a back face is culled";
  // The turned quad still counts, as its faces are culled only after the draw is sent. The white
  // one at x = 50 is out of view and is not sent: 4 draws of 2 triangles make 8.
  EXPECT_EQ(Graphics::LastFrame().draws, 4);
  EXPECT_EQ(Graphics::LastFrame().triangles, 8);
}

TEST_F(DrawingTest, AnOverlayCameraDrawsItsLayersOverTheBaseOnlyWhileStacked) {
  Quad({1, 0, 0, 1}, {0, 0, 0});
  Quad({0, 1, 0, 1}, {0.5F, 0, 5})->Owner().layer = *FindLayer("UI");
  const Ref<Camera> overlay = NewCamera();
  overlay->cullingMask = LayerMask::Only(*FindLayer("UI"));
  overlay->renderType = CameraRenderType::Overlay;
  // Pixel 56 lies in the green quad alone, which the base camera's mask leaves out and the overlay
  // does not draw yet.
  EXPECT_EQ(Shot().At(56, 32), kBackground);

  _camera->stack.push_back(overlay);
  const Bitmap shot = Shot();
  EXPECT_EQ(shot.At(24, 32), kRed);
  // Both quads cover pixel 40, and green is the farther one. It wins because the overlay comes
  // after the base, whatever the depth.
  EXPECT_EQ(shot.At(40, 32), kGreen);
}

/// Asks in every frame for its camera's picture to cover the screen, as a loading screen does.
struct Cover : Component {
  // Asking lasts for one frame, so disabling the component is enough to end the cover.
  void OnFrame() override { Pipeline::CoverFrame(*GetComponent<Camera>()); }
};

/// Leaves a frame no time to spare.
struct SlowLogic : Component {
  void OnFrame() override { std::this_thread::sleep_for(std::chrono::milliseconds(12)); }
};

TEST_F(DrawingTest, BehindACoverOnlyWhatWasNeverDrawnIsDrawnAndOnlyWithTimeToSpare) {
  RegisterTypes<Cover, SlowLogic>();
  Quad({1, 0, 0, 1}, {0, 0, 0});
  const Ref<Camera> overlay = NewCamera();
  overlay->cullingMask = LayerMask::Only(*FindLayer("UI"));
  overlay->renderType = CameraRenderType::Overlay;
  _camera->stack.push_back(overlay);
  const Ref<MeshRenderer> panel = Quad({0, 1, 0, 1}, {0, 0, 5});
  panel->Owner().layer = *FindLayer("UI");
  // Four units wide, it reaches past the two that the camera sees, so the whole screen is covered.
  panel->GetTransform().SetLocalScale(Vec3(4));
  const Ref<Cover> cover = overlay->Owner().AddComponent<Cover>();
  const Ref<SlowLogic> slow = overlay->Owner().AddComponent<SlowLogic>();

  // A busy machine may leave a frame with no time to spare now and then.
  const auto drawsOnceMore = [&] {
    // Gives up after 30 frames. One with exactly 2 draws is looked for: the cover's panel and the
    // one thing that was not drawn before.
    for (int frame = 0; frame < 30; ++frame) {
      Frames();
      if (Graphics::LastFrame().draws == 2) return true;
    }
    return false;
  };
  Frames(2);
  EXPECT_EQ(Graphics::LastFrame().draws, 1) << "the cover alone, in a frame with no time to spare";
  slow->SetEnabled(false);
  EXPECT_TRUE(drawsOnceMore()) << "the scene's quad, drawn unseen for the first time";
  EXPECT_EQ(Shot().At(32, 32), kGreen);
  EXPECT_EQ(Graphics::LastFrame().draws, 1) << "and not drawn again";

  // A newcomer behind the cover is again something never drawn, although the first quad is
  // settled.
  Quad({0, 0, 1, 1}, {0.5F, 0, -1});
  EXPECT_TRUE(drawsOnceMore()) << "one that comes behind the cover";
  Frames();
  EXPECT_EQ(Graphics::LastFrame().draws, 1);

  cover->SetEnabled(false);
  // With the overlay out of the stack the panel is no longer drawn either, so the 2 draws are the
  // scene's own quads. At pixel 40 both overlap, and blue at z = -1 is nearer.
  _camera->stack.clear();
  const Bitmap shot = Shot();
  EXPECT_EQ(Graphics::LastFrame().draws, 2);
  EXPECT_EQ(shot.At(24, 32), kRed);
  EXPECT_EQ(shot.At(40, 32), kBlue);
}

TEST_F(DrawingTest, ACoverHidesNeitherWhatIsStackedOverItNorATextureThatSomethingShows) {
  RegisterTypes<Cover>();
  // Adds to the end of the stack, so the order of the calls is the order of drawing: the cover
  // first, then the layer that has to stay visible over it.
  const auto stacked = [&](const std::string& layer) {
    const Ref<Camera> camera = NewCamera();
    camera->cullingMask = LayerMask::Only(*FindLayer(layer));
    camera->renderType = CameraRenderType::Overlay;
    _camera->stack.push_back(camera);
    return camera;
  };
  stacked("UI")->Owner().AddComponent<Cover>();
  const Ref<MeshRenderer> panel = Quad({0, 1, 0, 1}, {0, 0, 5});
  panel->Owner().layer = *FindLayer("UI");
  panel->GetTransform().SetLocalScale(Vec3(4));
  stacked("IgnoreFog");
  const Ref<MeshRenderer> over = Quad({0, 0, 1, 1}, {0.5F, 0, 0});
  over->Owner().layer = *FindLayer("IgnoreFog");
  const Ref<Camera> map = NewCamera();
  map->targetTexture = std::make_shared<RenderTexture>(Vec2Int(16));
  map->cullingMask = LayerMask::Only(*FindLayer("Minimap"));
  // White all over, as is the map's quad, so what shows the texture keeps its own blue tint.
  map->backgroundColor = {1, 1, 1, 1};
  Quad(kWhite, {0, 0, 0})->Owner().layer = *FindLayer("Minimap");
  // This use is what keeps the map's camera drawing behind the cover. Without it the picture is
  // not needed, as the second half checks.
  over->properties.SetTexture("_MainTex", map->targetTexture);

  Frames(2);
  const Bitmap shot = Shot();
  EXPECT_EQ(Graphics::LastFrame().draws, 3) << "the cover, the quad over it and the map's";
  EXPECT_EQ(shot.At(16, 32), kGreen);
  EXPECT_EQ(shot.At(40, 32), kBlue);

  over->Owner().SetActive(false);
  Frames(2);
  EXPECT_EQ(Graphics::LastFrame().draws, 1) << "the map's picture, which nothing shows now, waits";
  // The Cover component still asks in each frame, but its camera is in no stack now, so it covers
  // nothing. The base camera has nothing on its own layer, which leaves the map's single draw.
  _camera->stack.clear();
  Shot();
  EXPECT_EQ(Graphics::LastFrame().draws, 1) << "with no cover, the map's again";
}

TEST_F(DrawingTest, ACamerasTextureIsReadyInTheSameFrameAndTheRightWayUp) {
  // Made after the main camera, yet its picture has to be ready before the main camera draws. The
  // single Shot() below allows no frame of delay.
  const Ref<Camera> map = NewCamera();
  map->targetTexture = std::make_shared<RenderTexture>(Vec2Int(16));
  map->cullingMask = LayerMask::Only(*FindLayer("Minimap"));
  map->backgroundColor = {0, 0, 1, 1};
  // Fills the upper right quarter of the map. Shown on a quad over pixels 16 to 48, that quarter
  // is 32 to 48 both ways: (40, 40) is red, and (40, 24) below it is the map's blue background.
  // Upside down, the two would change places.
  Quad({1, 0, 0, 1}, {0.5F, 0.5F, 0})->Owner().layer = *FindLayer("Minimap");
  Quad(kWhite, {0, 0, 0})->properties.SetTexture("_MainTex", map->targetTexture);
  const Bitmap shot = Shot();
  EXPECT_EQ(shot.At(40, 40), kRed);
  EXPECT_EQ(shot.At(40, 24), kBlue);
}

TEST_F(DrawingTest, StencilAndScissorConfineWhatIsDrawnOnTop) {
  Graphics::OnDrawScreen().Subscribe(_camera.Get(), [] {
    Geometry mask;
    // The two vectors reach from the middle to the edges: 16 each way around 16 covers x from 0 to
    // 32, over the full height of 64.
    mask.AddQuad({16, 32, 0}, kRight * 16.F, kUp * 32.F, kRed);
    RenderState state = RenderState::Flat();
    // The mask leaves no colour and only adds 1 to the stencil where it lies.
    state.colorWrite = false;
    state.stencilWrite = StencilWrite::Increment;
    Graphics::DrawMesh(Mesh(mask), Graphics::FlatMaterial(), {.state = state});

    Geometry all;
    all.AddQuad({32, 32, 0}, kRight * 32.F, kUp * 32.F, kGreen);
    state = RenderState::Flat();
    state.stencilEquals = 1;
    // The quad covers the whole screen, but the stencil keeps the left half and the scissor the
    // lower half. Only the lower left quarter turns green, and each of the other two pixels fails
    // one of the tests.
    Graphics::DrawTriangles(all.vertices, all.indices, Graphics::FlatMaterial(),
                            {.state = state, .scissor = Rect{0, 0, 64, 32}});
  });
  // Shot() runs a second frame. A stencil kept from the first would count to 2 there, and the test
  // for 1 would fail.
  Frames();
  const Bitmap shot = Shot();
  EXPECT_EQ(shot.At(16, 16), kGreen);
  EXPECT_EQ(shot.At(48, 16), kBackground);
  EXPECT_EQ(shot.At(16, 48), kBackground);
}

TEST_F(DrawingTest, AnOutlineRimsItsMeshesOnlyWhileItIsOn) {
  const Ref<MeshRenderer> box = Quad({1, 0, 0, 1}, {0, 0, 0});
  box->mesh = Content::Load<Mesh>("cube");
  const Ref<Outline> outline = box->Owner().AddComponent<Outline>();
  outline->color = {0, 1, 0, 1};
  outline->width = 90;
  // The cube's front ends at pixel 48, so 50 is just outside it and only a rim can colour it. The
  // outline starts switched off, even with its colour and width set.
  EXPECT_EQ(Shot().At(50, 32), kBackground);
  outline->mode = OutlineMode::Visible;
  const Bitmap shot = Shot();
  EXPECT_EQ(shot.At(50, 32), kGreen);
  EXPECT_EQ(shot.At(32, 32), kRed);
}

TEST_F(DrawingTest, BlitsKeepTheMinimumInEveryTargetFormat) {
  Material minimum = Material(Shader::Find("flat"));
  minimum.state.blend = Blend::Minimum;
  Texture source({3, 1}, TextureFormat::RGB8);
  // The length is given by hand because the bytes hold zeros, at which a plain string would end.
  source.SetPixels(std::as_bytes(std::span<const char>("\x10\0\0\xF0\0\0\0\0\0", 9)));
  for (const TextureFormat format :
       {TextureFormat::R8, TextureFormat::R16F, TextureFormat::RGBA8}) {
    const RenderTexture target({3, 1}, format, false);
    const Graphics::TargetScope scope(&target);
    // 0.4 * 255 is 102. The first pixel's 0x10 is smaller and replaces it; the second's 0xF0 is
    // larger, so 102 stays. A format that ignored the blend mode would show 0xF0.
    Graphics::Clear(Color{0.4F, 0, 0, 0});
    Graphics::Blit(&source, &target, &minimum);
    const Bitmap result = Graphics::ReadPixels(&target);
    EXPECT_EQ(result.At(0, 0).r, 0x10) << ToText(format);
    EXPECT_EQ(result.At(1, 0).r, 102) << ToText(format);
  }
}

TEST_F(DrawingTest, AntiAliasingSoftensAnEdge) {
  const RenderTexture target({4, 4});
  const Graphics::TargetScope scope(&target);
  MultisampleTarget samples;
  // Clearing and drawing go to the samples between Begin() and End(), and the target is read only
  // after End().
  samples.Begin(4);
  Graphics::Clear(kBlack);
  Graphics::SetPixelView();
  Geometry half;
  // The right edge lies at x = 1.5, through the middle of pixel 1. Half of its samples are red,
  // giving about 128 where a single sample would give 0 or 255.
  half.AddQuad({0, 0, 0}, kRight * 1.5F, kUp * 4.F, kRed);
  Graphics::DrawMesh(Mesh(half), Graphics::FlatMaterial());
  samples.End();
  EXPECT_NEAR(Graphics::ReadPixels(&target).At(1, 1).r, 128, 2);
}

struct DepthTint : VolumeComponent {
  // The field names are the keys under which the scene's JSON sets the two values.
  static void Describe(Type<DepthTint>& type) {
    type.Field("color", &DepthTint::color).Field("depth", &DepthTint::depth);
  }

  // The clear default has no alpha, so IsNeeded() stays false until a volume gives a colour.
  VolumeParameter<Color> color{kClear};
  VolumeParameter<float> depth{0.9F};
};

/// Paints whatever is deeper than the volumes say, working out where that is at half the size.
class DepthTintFeature : public RendererFeature, RenderPass {
  void AddPasses(const Camera&, std::vector<RenderPass*>& passes) override {
    // The feature is its own pass and hands out a bare pointer. The pipeline's settings hold the
    // feature by shared pointer, which keeps it alive while they are in use.
    passes.push_back(this);
  }
  bool IsNeeded(const Camera&) const override {
    return Volume::Resolve<DepthTint>()->color.value.a > 0;
  }
  void Execute(PassContext& context) override {
    // A screen of 64 by 64 gives a layer of 32 by 32, and the depth is asked for at that same
    // size.
    const Vec2Int size = context.camera.PixelSize() / 2;
    const std::shared_ptr<RenderTexture> layer = RenderTexture::Temporary(size);
    Material material(Shader::Find("Hidden/DepthTint"));
    material.SetColor("_Color", Volume::Resolve<DepthTint>()->color.value);
    material.SetFloat("_Depth", Volume::Resolve<DepthTint>()->depth.value);
    material.SetTexture("_CameraDepthTexture", context.Depth(size));
    // There is no source picture, as the shader works from the depth alone. Where it gives zero
    // the layer is transparent, and Overlay() leaves the picture beneath as it was.
    Graphics::Blit(nullptr, layer.get(), &material);
    context.Overlay(*layer);
  }
};

TEST_F(DrawingTest, APassLaysWhatTheSceneDepthShowsOverThePictureWithWhatVolumesOverride) {
  RegisterTypes<DepthTint>();
  // One text holds both stages, and VERTEX picks between them. The condition is strict: a depth
  // equal to the limit is not painted.
  WriteContent("shaders/Hidden/DepthTint.glsl", R"(varying vec2 uv;
      #ifdef VERTEX
      void main() { uv = aUv; gl_Position = vec4(aPosition, 1.0); }
      #else
      uniform sampler2D _CameraDepthTexture;
      uniform vec4 _Color;
      uniform float _Depth;
      void main() {
        fragColor = texture(_CameraDepthTexture, uv).r > _Depth ? _Color : vec4(0.0);
      }
      #endif)");
  Pipeline::SetActive(std::make_shared<PipelineSettings>());
  Pipeline::Active()->features.push_back(std::make_shared<DepthTintFeature>());
  // Covers the upper half of the middle columns. Pixel (32, 48) is on the quad, about halfway into
  // the camera's range, and (32, 16) shows the empty far end.
  Quad({1, 0, 0, 1}, {0, 0.5F, 0});
  const auto strong = Spawn(R"({"Volume": {"priority": 1}, "DepthTint": {"color": "#0F0"}})");
  const auto weak = Spawn(R"({"Volume": {}, "DepthTint": {"color": "#00F"}})");
  // Sets the value without marking it as overridden, so it must not count and the limit stays at
  // 0.9. If it did count, the quad's depth would be over 0 and pixel (32, 48) would turn green.
  strong->GetComponent<DepthTint>()->depth.value = 0;
  EXPECT_EQ(Shot().At(32, 16), kBackground) << "post-processing is off";

  _camera->postProcessing = true;
  // Straight to the screen, by way of a picture of the pipeline's own, and into a texture.
  const auto texture = std::make_shared<RenderTexture>(Vec2Int(64, 64));
  // Each round sets both the scale and the target, so nothing carries over from the round before.
  // A null target means that the screen is read.
  for (const auto& [scale, target] :
       {std::pair(1.F, std::shared_ptr<RenderTexture>()), {0.5F, nullptr}, {1.F, texture}}) {
    Pipeline::Active()->renderScale = scale;
    _camera->targetTexture = target;
    Frames();
    const Bitmap shot = Graphics::ReadPixels(target.get());
    EXPECT_EQ(shot.At(32, 16), kGreen) << scale << (target ? " into a texture" : "");
    EXPECT_EQ(shot.At(32, 48), kRed) << scale << (target ? " into a texture" : "");
  }
  // The camera has to draw to the screen again, as Shot() reads nothing else.
  _camera->targetTexture = nullptr;
  Pipeline::Active()->renderScale = 1;
  strong->SetActive(false);
  // With the stronger volume gone, the one of lower priority decides the colour. With neither, the
  // pass has nothing to paint.
  EXPECT_EQ(Shot().At(32, 16), kBlue);
  weak->SetActive(false);
  EXPECT_EQ(Shot().At(32, 16), kBackground);

  _camera->postProcessing = false;
  Frames(5);
  EXPECT_TRUE(Device::Get().temporaries.empty()) << "the pass's targets go once unused";
  _camera->postProcessing = true;
  strong->SetActive(true);
  EXPECT_EQ(Shot().At(32, 16), kGreen) << "and are made again";
}

TEST_F(DrawingTest, BrokenFilesAreLoggedOnceAndDrawnAsPlaceholders) {
  // The fault sits in the included part, so the message has to lead there and not just to the file
  // that the material names.
  WriteContent("shaders/bad.glsl", "#include \"bad_part.glsl\"\n");
  WriteContent("shaders/bad_part.glsl", "void main() { nonsense }");
  WriteContent("materials/bad.json", R"({"shader": "shaders/bad.glsl"})");
  WriteContent("models/bad.glb", "glTF and then some nonsense");
  WriteContent("art/bad.png", "nonsense");
  const std::string svg = Content::ReadFile("art/app_icon.svg");
  // Half of a good picture: it starts as a proper SVG and only its end is missing.
  WriteContent("art/cut.svg", svg.substr(0, svg.size() / 2));
  // The four quads each fill a quarter of the screen, one for every kind of broken content: a
  // shader, a model, a picture and an absent file.
  Quad(kWhite, {-0.5F, 0.5F, 0}, "bad");
  Spawn(R"({"template": "models/bad.glb", "position": [0.5, 0.5, 0]})");
  Quad(kWhite, {-0.5F, -0.5F, 0})
      ->properties.SetTexture("_MainTex", Content::Load<Texture>("art/bad.png"));
  const Ref<MeshRenderer> last = Quad(kWhite, {0.5F, -0.5F, 0});
  last->properties.SetTexture("_MainTex", Content::Load<Texture>("art/absent.svg"));
  // With Shot() three frames run before the log is read, so a fault reported in each frame would
  // be counted more than once.
  Frames(2);
  const Bitmap shot = Shot();
  // Takes one pixel from each quarter, 4 pixels in from its lower left corner.
  for (const int x : {4, 36}) {
    for (const int y : {4, 36}) EXPECT_EQ(shot.At(x, y), kMagenta) << x << ", " << y;
  }
  last->properties.SetTexture("_MainTex", Content::Load<Texture>("art/cut.svg"));
  EXPECT_EQ(Shot().At(36, 4), kMagenta) << "an SVG cut short";
  // A shader's message names the file and line where the driver found the fault.
  EXPECT_EQ(TakeLog("shaders/bad.glsl: shaders/bad_part.glsl:1"), 1);
  EXPECT_EQ(TakeLog("cut.svg: is cut short"), 1);
  for (const char* file : {"bad.glb", "bad.png", "absent.svg"}) {
    EXPECT_EQ(TakeLog(file), 1) << file;
  }
}

TEST_F(DrawingTest, AMeshThatIsNotReadableLetsGoOfItsGeometryAndStillDraws) {
  const Ref<MeshRenderer> quad = Quad({1, 0, 0, 1}, {0, 0, 0});
  // A mesh of its own, since the loaded "quad" is shared with whatever else loads it and must keep
  // its geometry.
  auto mesh = std::make_shared<Mesh>(Content::Load<Mesh>("quad")->Data());
  mesh->isReadable = false;
  quad->mesh = mesh;
  EXPECT_EQ(Shot().At(32, 32), kRed);
  EXPECT_TRUE(mesh->Data().vertices.empty());
  // The count outlives the geometry, as later draws still need it: two triangles of 3 indices.
  EXPECT_EQ(mesh->IndexCount(), 6);
  EXPECT_EQ(Shot().At(32, 32), kRed) << "from what the driver holds";

  // The geometry was let go of, so the edit starts from nothing and the new quad replaces the old
  // one. It reaches 0.25 each way around 0.5, which is pixels 40 to 56.
  mesh->Edit().AddQuad({0.5F, 0.5F, 0}, {0.25F, 0, 0}, {0, 0.25F, 0}, {});
  const Bitmap moved = Shot();
  EXPECT_EQ(moved.At(32, 32), kBackground);
  EXPECT_EQ(moved.At(48, 48), kRed) << "an edit is drawn, and then let go of";
  EXPECT_TRUE(mesh->Data().vertices.empty());
}

/// Spoils the kept programs' files, given in the order of their names.
using Spoil = std::function<void(const std::vector<std::filesystem::path>&)>;

struct Spoiling {
  const char* name;
  Spoil spoil;
  /// Whether the log names each file. One too large to read is left to the data cache to report.
  bool isNamed = true;
};

// Rewrites each file with what the change makes of its bytes. The key passed along is the file's
// name without its extension, the one under which Unpack() expects the entry.
void EachFile(const std::vector<std::filesystem::path>& files,
              const std::function<std::string(std::string, const std::string& key)>& change) {
  for (const std::filesystem::path& file : files) {
    Files::Write(file, change(Files::Read(file), file.stem().string()));
  }
}

const Spoiling kSpoilings[] = {
    {"rotated",
     [](const auto& files) {
       std::vector<std::string> entries;
       for (const auto& file : files) entries.push_back(Files::Read(file));
       // Entries A, B, C become B, C, A, so every file holds a whole entry that belongs to another
       // key.
       std::ranges::rotate(entries, entries.begin() + 1);
       for (std::size_t i = 0; i < files.size(); ++i) Files::Write(files[i], entries[i]);
     }},
    {"swapped",
     [](const auto& files) {
       const std::string first = Files::Read(files[0]);
       Files::Write(files[0], Files::Read(files[1]));
       Files::Write(files[1], first);
     }},
    {"cut short",
     [](const auto& files) {
       EachFile(files, [](const std::string& entry, const auto&) {
         return entry.substr(0, entry.size() / 2);
       });
     }},
    {"bit-flipped",
     [](const auto& files) {
       EachFile(files, [](std::string entry, const auto&) {
         // Flips one bit three quarters of the way in, leaving the length as it was: in an entry
         // of 1000 bytes, byte 750 changes.
         entry[entry.size() * 3 / 4] ^= 0x10;
         return entry;
       });
     }},
    {"oversized",
     [](const auto& files) {
       // Sparse, so that the test itself writes next to nothing.
       for (const auto& file : files) std::filesystem::resize_file(file, std::uintmax_t(3) << 29);
     },
     false},
    {"foreign",
     [](const auto& files) {
       EachFile(files, [](const auto&, const auto&) { return std::string("not a program"); });
     }},
    {"whole and under its key, but of bytes that the driver turns down",
     [](const auto& files) {
       EachFile(files, [](const std::string& entry, const std::string& key) {
         ProgramCache::Binary binary = ProgramCache::Unpack(entry, key);
         std::ranges::fill(binary.bytes, '\x5A');
         // Packed anew, the entry passes every check made by Unpack(), so only the driver can
         // refuse it and the fallback to compiling is put to use.
         return ProgramCache::EntryOf(key, binary);
       });
     }},
    {"of the older form, the format and then the binary",
     [](const auto& files) {
       EachFile(files, [](const std::string& entry, const std::string& key) {
         const ProgramCache::Binary binary = ProgramCache::Unpack(entry, key);
         std::string old(4, '\0');
         // Lowest byte first: a format of 0x1234 is written as 34 12 00 00. Nothing in this form
         // tells which key the entry belongs to.
         for (int i = 0; i < 4; ++i) old[i] = char(binary.format >> (8 * i) & 0xFF);
         return old + binary.bytes;
       });
     }},
};

TEST_F(DrawingTest, AKeptProgramLoadsWithoutCompilingOnlyUnderItsOwnKeyAndWhole) {
  // The colour is fixed in the shader, so if the two programs were exchanged, the pixels would
  // show it.
  WriteContent("shaders/green.glsl", R"(
#ifdef VERTEX
void main() { gl_Position = _ViewProjection * _Model * vec4(aPosition, 1.0); }
#else
void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
)");
  WriteContent("materials/green.json", R"({"shader": "shaders/green.glsl"})");
  // Draws each program in a run of its own, as far as the renderer knows.
  const auto drawAfresh = [&] {
    // All three resets are needed. Programs or content left in memory would be used without a look
    // at the files, and an old count would pass for a new compilation.
    ProgramCache::ForgetKept();
    Content::UnloadEverything();
    Device::Get().framesSinceCompiling.reset();
    const Ref<MeshRenderer> red = Quad({1, 0, 0, 1}, {-0.5F, 0, 0});
    const Ref<MeshRenderer> green = Quad(kWhite, {0.5F, 0, 0}, "green");
    const Bitmap shot = Shot();
    // Both go before the next call, so that each run draws one red and one green quad only.
    Destroy(red);
    Destroy(green);
    // The files are written in the background, and all of them by the end of a run.
    Files::FinishBackgroundWrites();
    Frames();
    return std::pair(shot.At(16, 32), shot.At(48, 32));
  };
  const auto keptFiles = [&] {
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "shader_cache")) {
      files.push_back(file.path());
    }
    // A folder is listed in no set order, while the spoilers are promised the files by name.
    std::ranges::sort(files);
    return files;
  };
  // Inside this test the name hides the direction kRight that other tests use.
  const auto kRight = std::pair(kRed, kGreen);
  // The first run finds no files and fills the folder. The second proves that they load, without
  // which the spoiling below would show nothing.
  ASSERT_EQ(drawAfresh(), kRight);
  ASSERT_GE(keptFiles().size(), 2U);
  ASSERT_EQ(drawAfresh(), kRight);
  ASSERT_FALSE(Device::Get().framesSinceCompiling) << "the programs came from their files";

  // Each round ends with whole files again, which the next one needs, as some spoilers unpack the
  // entries before they change them.
  for (const Spoiling& spoiling : kSpoilings) {
    SCOPED_TRACE(spoiling.name);
    const std::vector<std::filesystem::path> files = keptFiles();
    spoiling.spoil(files);
    EXPECT_EQ(drawAfresh(), kRight) << "no program is another's";
    EXPECT_TRUE(Device::Get().framesSinceCompiling) << "they were compiled";
    // The messages are taken even when their number is not checked, so that they do not count in
    // the next round.
    const int named = TakeLog("shader_cache");
    if (spoiling.isNamed) EXPECT_GE(named, 2) << "and each spoilt file was named";
    for (const std::filesystem::path& file : keptFiles()) {
      // An oversized file that was left in place would fail here, before its bytes are read into
      // memory.
      EXPECT_LT(std::filesystem::file_size(file), ProgramCache::kLargestEntry);
      EXPECT_NO_THROW(ProgramCache::Unpack(Files::Read(file), file.stem().string()))
          << file << " was kept again";
    }
    EXPECT_EQ(drawAfresh(), kRight);
    EXPECT_FALSE(Device::Get().framesSinceCompiling) << "and loads again";
  }
}

TEST_F(DrawingTest, AVariantThatALoadedSceneDoesNotDrawIsFreedAndMadeAgainWhenDrawn) {
  WriteContent("materials/clipped.json",
               R"({"shader": "shaders/flat.glsl", "keywords": ["ALPHA_CLIP"]})");
  WriteContent("scenes/Beside.json", R"({"children": []})");
  Quad({1, 0, 0, 1}, {-0.5F, 0, 0});
  const Ref<MeshRenderer> hidden = Quad({0, 0, 1, 1}, {0.5F, 0, 0}, "clipped");
  ASSERT_EQ(Shot().At(48, 32), kBlue);
  // The frame after this draws the red quad alone. That makes the clipped variant one that the
  // last frame did not use when the scene loads.
  hidden->Owner().SetActive(false);
  Frames();

  // Additive, so both quads outlive the load, and only the freeing of variants is left to tell
  // them apart.
  const Task<bool> load = Scenes::Load("Beside", LoadSceneMode::Additive);
  Frames();
  ASSERT_TRUE(load.Result());
  // With nothing kept to load it from, a variant that was freed has to be compiled. The files are
  // written in the background: one still to be written would come back after the folder went.
  ProgramCache::ForgetKept();
  Files::FinishBackgroundWrites();
  std::filesystem::remove_all(DataFolder() / "shader_cache");
  // Reset after the load, so that only what the next frames compile is counted.
  Device::Get().framesSinceCompiling.reset();
  EXPECT_EQ(Shot().At(16, 32), kRed);
  EXPECT_FALSE(Device::Get().framesSinceCompiling) << "what the last frame drew is kept";

  hidden->Owner().SetActive(true);
  EXPECT_EQ(Shot().At(48, 32), kBlue);
  // The kept files are gone as well, so drawing the quad again can only go through the compiler.
  EXPECT_TRUE(Device::Get().framesSinceCompiling) << "what it did not draw was freed";
}

TEST_F(DrawingTest, EveryMaterialOfThePackCompilesAndATinyWindowDoesNoHarm) {
  for (const std::string& path : Content::List("materials")) {
    const auto material = Content::Load<Material>(path);
    ASSERT_TRUE(material) << path;
    // Asked with the material's own keywords, as another variant of the shader could compile where
    // this one does not.
    EXPECT_TRUE(material->shader->IsSupported(material->keywords)) << path;
  }
  Quad({1, 0, 0, 1}, {0, 0, 0});
  // The one pixel spans the camera's whole view, and its middle falls on the quad.
  Display::SetSize({1, 1});
  EXPECT_EQ(Shot().At(0, 0), kRed);
}

TEST_F(DrawingTest, WithNoWindowOnADisplayNothingIsWarmedUpAndNothingWaitsForIt) {
  // There is no second context to compile in, so Start() has nothing to do.
  EXPECT_EQ(Window::SharedContext::Open(), nullptr);
  WarmUp::Start();
  // Done at once, with no frame run, so a caller that waits for it is not held up. Stop() must
  // then be harmless as well, and none of it is logged.
  EXPECT_TRUE(WarmUp::IsDone());
  WarmUp::Stop();
  EXPECT_EQ(TakeLog("[WarmUp]"), 0);
}

}  // namespace
}  // namespace sandfin
