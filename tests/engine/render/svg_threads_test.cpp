// These also run under ThreadSanitizer, in a program with little more than the engine's core.

#include <gtest/gtest.h>

#include "engine/core/main_thread.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/svg_drawing.h"
#include "engine/scene/content.h"

namespace sandfin {
namespace {

// Gives SvgDrawing a pack of one picture and a data folder of its own, without the larger fixture.
// A drawing is started by name, size and bytes for each pixel, and TakePixels then hands over the
// result.
class SvgWorkerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps programs that run at the same time out of each other's folders.
    folder = std::filesystem::temp_directory_path() / ("svg-worker-" + std::to_string(getpid()));
    Files::Write(folder / "pack/rings.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300"
        height="100" viewBox="0 0 300 100"><rect width="300" height="100" fill="#08f"/>
        <circle cx="80" cy="50" r="40" fill="none" stroke="#fff" stroke-width="9"/>
        <circle cx="220" cy="50" r="30" fill="#f80" opacity="0.5"/></svg>)");
    Application::Current().dataFolder = folder / "data";
    Content::Mount(folder / "pack");
  }

  void TearDown() override {
    // The worker stops first, then what was posted to the main thread runs, and the files go last.
    // In another order, work from this test could reach the next one or lose its files midway.
    SvgDrawing::Shutdown();
    MainThread::RunPosted();
    std::filesystem::remove_all(folder);
  }

  /// Drawn on this thread, for comparison.
  static std::vector<std::byte> InPlace(Vec2Int size, int pixelBytes) {
    // The switch is static and so shared by all drawings. It is set back once the pixels are
    // taken, or later drawings would pass the worker by.
    SvgDrawing::drawsInPlace = true;
    std::vector<std::byte> pixels = SvgDrawing::Start("rings.svg", size, pixelBytes)->TakePixels();
    SvgDrawing::drawsInPlace = false;
    return pixels;
  }

  std::filesystem::path folder;
};

TEST_F(SvgWorkerTest, DrawsWhatIsWaitedForAsInPlaceWhetherTakenBackDroppedOrLeftAtAStop) {
  std::vector<std::pair<Vec2Int, std::shared_ptr<SvgDrawing>>> drawings;
  for (int i = 0; i < 48; ++i) {
    // Sizes run from 150x50 to 480x160 and recur every 12 rounds. Each third drawing is of alpha
    // alone, a rule that the loop below repeats and must keep in step with.
    const Vec2Int size = Vec2Int(3, 1) * (50 + i % 12 * 10);
    drawings.emplace_back(size, SvgDrawing::Start("rings.svg", size, i % 3 == 0 ? 1 : 4));
    // Some are let go of, some waited for at once, and the worker stops halfway.
    if (i % 4 == 1) {
      drawings.back().second = nullptr;
    } else if (i % 5 == 2) {
      drawings.back().second->TakePixels();
    }
    // The drawings from 25 on are started after this stop and must come out right as well.
    if (i == 24) SvgDrawing::Shutdown();
  }
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const auto& [size, drawing] = drawings[i];
    // Those let go of have no drawing any more, and those waited for have already given up their
    // pixels.
    if (!drawing || i % 5 == 2) continue;
    const int pixelBytes = i % 3 == 0 ? 1 : 4;
    EXPECT_EQ(drawing->TakePixels(), InPlace(size, pixelBytes)) << i;
    EXPECT_FALSE(drawing->Error());
    EXPECT_TRUE(drawing->IsSolid()) << "the rim aside, the blue covers it all";
  }
}

TEST_F(SvgWorkerTest, AHostileFileIsDrawnOrRefusedByName) {
  const std::string root =
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(width="64" height="64">)";
  const auto repeated = [](std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
  };
  // Each name holds ten of the one before it: a is 10 characters, b is 100, and j would unfold to
  // 10,000,000,000.
  std::string entities = R"(<!ENTITY a "aaaaaaaaaa">)";
  for (char name = 'b'; name <= 'j'; ++name) {
    entities += Format(R"(<!ENTITY {} "{}">)", name, repeated(Format("&{};", char(name - 1)), 10));
  }
  // Without a message the picture is drawn all the same. The root counts as an element, so 24,999
  // groups make exactly 25,000 and pass, and one more is refused. The million rectangles take 30
  // bytes each, about 30 MB against the 8 allowed.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"<!DOCTYPE svg [" + entities + "]>" + root + "<text>&j;</text></svg>", std::nullopt},
      {R"(<!DOCTYPE svg [<!ENTITY x SYSTEM "file:///etc/passwd">]>)" + root +
           "<text>&x;</text></svg>",
       std::nullopt},
      {root +
           R"(<image xlink:href="/etc/passwd" width="9" height="9"/><use href="/etc/passwd#a"/>)" +
           "</svg>",
       std::nullopt},
      {root + repeated("<g/>", Bitmap::kMaxSvgElements - 1) + "</svg>", std::nullopt},
      {root + repeated("<g/>", Bitmap::kMaxSvgElements) + "</svg>",
       "has more than the 25000 elements that a picture may"},
      {root + repeated("<g>", 100'000) + repeated("</g>", 100'000) + "</svg>",
       "has more than the 25000 elements"},
      {root + repeated(R"(<rect width="64" height="64"/>)", 1'000'000) + "</svg>",
       "hostile.svg: holds more than the 8 MB that a file of its kind may"},
  };
  SvgDrawing::drawsInPlace = true;
  for (const auto& [text, error] : cases) {
    Files::Write(folder / "pack/hostile.svg", text);
    const std::shared_ptr<SvgDrawing> drawing = SvgDrawing::Start("hostile.svg", {64, 64}, 4);
    EXPECT_EQ(drawing->TakePixels().empty(), error.has_value()) << text.substr(0, 200);
    // Position 0 means that the message starts with the expected text; what follows it is free.
    EXPECT_EQ(drawing->Error().value_or("").find(error.value_or("")), 0) << text.substr(0, 200);
  }
  SvgDrawing::drawsInPlace = false;
}

}  // namespace
}  // namespace sandfin
