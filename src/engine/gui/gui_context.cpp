/*
 * Owns the ImGui context, the font atlas and the frame's pictures. The first control begins an
 * ImGui frame through `Open`; `RunPass` raises `OnGui` and then ends and renders that frame, and
 * `Draw` turns its lists into triangles for `Graphics`. `_isOpen` and `_hasPicture` carry this
 * order, so that a pass without controls leaves nothing to draw.
 */
#include "engine/gui/gui_context.h"

#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace sandfin {
namespace {

/// Latin-1, the arrows and "≡".
constexpr ImWchar kGlyphRanges[] = {0x20, 0xFF, 0x2190, 0x2193, 0x2261, 0x2261, 0};

constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {{ImGuiKey_LeftArrow, Key::LeftArrow},
                                                     {ImGuiKey_RightArrow, Key::RightArrow},
                                                     {ImGuiKey_UpArrow, Key::UpArrow},
                                                     {ImGuiKey_DownArrow, Key::DownArrow},
                                                     {ImGuiKey_Backspace, Key::Backspace},
                                                     {ImGuiKey_Delete, Key::Delete},
                                                     {ImGuiKey_Enter, Key::Return},
                                                     {ImGuiKey_A, Key::A},
                                                     {ImGuiKey_C, Key::C}};

std::unique_ptr<GuiContext> context;

void FeedInput(ImGuiIO& io) {
  io.DisplaySize = ImVec2(Display::Size().x, Display::Size().y);
  // ImGui asserts that time passes between frames, so a delta of 0 is raised to 0.0001.
  io.DeltaTime = std::max(Time::Delta(Clock::Real), 1e-4F);
  io.MousePos = {Gui::Pointer().x, Gui::Pointer().y};
  io.MouseDown[0] = Input::IsPointerHeld();
  io.KeyCtrl = Input::IsKeyHeld(Key::LeftControl);
  io.KeyShift = Input::IsKeyHeld(Key::LeftShift);
  for (const auto& [name, key] : kEditingKeys) io.KeysDown[name] = Input::IsKeyHeld(key);
  io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void DrawList(const ImDrawList& list, const Texture* atlas, float height) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const ImDrawCmd& command : list.CmdBuffer) {
    // `minmax` below needs at least one index.
    if (command.ElemCount == 0) continue;
    const auto* texture = static_cast<const Texture*>(command.TextureId);
    const std::span used(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    // Commands share the list's vertices, so only the span that this one uses is converted:
    // indices from 40 to 47 give 8 vertices, which are then numbered from 0 to 7.
    const auto [first, last] = std::ranges::minmax(used);

    vertices.clear();
    for (int i = first; i <= last; ++i) {
      const ImDrawVert& from = list.VtxBuffer[command.VtxOffset + i];
      // Only the atlas has its top row first.
      vertices.push_back({{from.pos.x, height - from.pos.y, 0},
                          {from.uv.x, texture == atlas ? from.uv.y : 1 - from.uv.y},
                          std::bit_cast<Color32>(from.col)});
    }
    indices.clear();
    for (const ImDrawIdx index : used) indices.push_back(index - first);

    const ImVec4& clip = command.ClipRect;
    // Turning y over swaps top and bottom: at a height of 600, a clip from 10 to 50 becomes 550 to
    // 590, so `w` goes into the lower corner.
    const Rect scissor = Rect::FromCorners({clip.x, height - clip.w}, {clip.z, height - clip.y});
    Graphics::DrawTriangles(vertices, indices, Graphics::FlatMaterial(),
                            {.texture = texture, .scissor = scissor});
  }
}

}  // namespace

GuiContext::GuiContext() {
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from saving its window settings to a file.
  io.IniFilename = nullptr;
  // Tells ImGui that `VtxOffset` is honoured, as `DrawList` does, so that a list may outgrow the
  // range of 16-bit indices.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  io.SetClipboardTextFn = [](void*, const char* text) { Window::SetClipboard(text); };
  // Maps ImGui's keys to their own numbers, under which `FeedInput` then fills `KeysDown`.
  for (const auto& [name, key] : kEditingKeys) io.KeyMap[name] = name;

  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = {0, 0};
  style.WindowBorderSize = 0;
  style.ScrollbarSize = Gui::kScrollBarWidth;
  // Enters the default font and builds the first atlas, so that ImGui has a font before any frame
  // begins.
  FontFor({});
}

GuiContext::~GuiContext() { ImGui::DestroyContext(); }

GuiContext& GuiContext::Get() {
  // `context` is set only after the constructor returns, so nothing that the constructor runs may
  // call `Get`.
  if (!context) context = std::make_unique<GuiContext>();
  return *context;
}

GuiContext& GuiContext::Open() {
  if (!Get()._isOpen) context->Begin();
  return *context;
}

void GuiContext::Begin() {
  // A font first asked for while a frame was open is still null here. It's built before
  // `NewFrame`, as the atlas must not change during a frame.
  if (std::ranges::any_of(_fonts, [](const auto& font) { return !font.second; })) BuildAtlas();
  FeedInput(ImGui::GetIO());
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("Screen", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav);
  // `NewFrame` has discarded the last picture, so the textures that its lists pointed to can go.
  _pictures.clear();
  // Counting restarts with each frame, so controls called in the same order keep their ids.
  _lastId = 0;
  _isOpen = true;
}

void GuiContext::RunPass() {
  Guarded([] { Gui::OnGui().Raise(); });
  if (!context) return;
  // Closes the frame and notes whether there was one. Without one, the previous picture is no
  // longer drawn.
  context->_hasPicture = std::exchange(context->_isOpen, false);
  if (!context->_hasPicture) return;
  ImGui::End();
  ImGui::Render();
}

void GuiContext::Draw() {
  if (!context || !context->_hasPicture) return;
  const ImDrawData& data = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    DrawList(*list, context->_atlas.get(), data.DisplaySize.y);
  }
}

void GuiContext::Shutdown() { context.reset(); }

ImFont& GuiContext::FontFor(const GuiStyle& style) {
  // A reference into the map: an unknown font is entered as null, and `BuildAtlas` fills it in
  // through the same entry. While a frame is open, ImGui's current font stands in until the next
  // `Begin`.
  ImFont*& font = _fonts[{style.font, std::max(style.fontSize, 1)}];
  if (!font && !_isOpen) BuildAtlas();
  return font ? *font : *ImGui::GetFont();
}

void GuiContext::BuildAtlas() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // This destroys the atlas's fonts, so the loop makes each entry anew, and an `ImFont` obtained
  // earlier must no longer be used.
  atlas.Clear();
  for (auto& [key, font] : _fonts) {
    const std::string& file = Font::Named(key.first).Bytes();
    ImFontConfig config;
    // The bytes stay with `Font`; the atlas would otherwise free memory that it didn't allocate.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 2;
    font = file.empty() ? atlas.AddFontDefault()
                        : atlas.AddFontFromMemoryTTF(const_cast<char*>(file.data()), file.size(),
                                                     key.second, &config, kGlyphRanges);
  }

  unsigned char* pixels = nullptr;
  Vec2Int size;
  atlas.GetTexDataAsAlpha8(&pixels, &size.x, &size.y);
  _atlas = std::make_shared<Texture>(size, TextureFormat::Alpha8);
  _atlas->SetName("GuiFonts");
  _atlas->SetPixels(std::as_bytes(std::span(pixels, size.x * size.y)));
  atlas.SetTexID(_atlas.get());
  _hasPicture = false;  // It was made of the old atlas.
}

ImTextureID GuiContext::Use(std::shared_ptr<Texture> texture) {
  return _pictures.emplace_back(std::move(texture)).get();
}

}  // namespace sandfin
