#include "engine/render/svg_drawing.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/worker_thread.h"
#include "engine/platform/device.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture_cache.h"
#include "engine/scene/content.h"

namespace sandfin {

/// The thread that draws the pictures, in the order asked, while the main thread goes on.
class SvgWorker {
 public:
  static SvgWorker& Get() {
    // Never destroyed: textures held by other statics may ask for it as the program ends.
    static auto* const worker = new SvgWorker();
    return *worker;
  }

  void Queue(std::shared_ptr<SvgDrawing> drawing) {
    _thread.Wake([&] { _queue.push_back(std::move(drawing)); });
  }

  /// Writes the entry of a picture that was drawn elsewhere, once no drawing waits.
  void Store(std::string key, std::string entry) {
    _thread.Wake([&] { _stores.emplace_back(std::move(key), std::move(entry)); });
  }

  /// Takes the drawing back from the queue, if the worker has not begun it.
  bool Withdraw(const SvgDrawing& drawing) {
    const std::scoped_lock guard(_lock);
    return std::erase_if(_queue, [&](const auto& queued) { return queued.get() == &drawing; }) > 0;
  }

  void Stop() {
    _thread.Stop([this] {
      // What is still waited for is drawn where it is waited for, or by the next worker.
      std::erase_if(_queue, [](const auto& queued) { return queued.use_count() == 1; });
    });
  }

 private:
  // What the reader parsed, and the packed entry, stay in this thread's heap otherwise: each job
  // lets go of them and then returns the free memory.
  WorkerThread::Job Next(bool isStopping) {
    // What was drawn is kept before it stops.
    if (!_stores.empty() && (isStopping || _queue.empty())) {
      return [store = TakeFirst(_stores)]() mutable {
        Guarded([&] { PictureCache::Store(store.first, store.second); });
        Release(store.first);
        Release(store.second);
        ReturnFreeMemory();
      };
    }
    if (isStopping || _queue.empty()) return {};
    return [drawing = TakeFirst(_queue)]() mutable {
      Draw(drawing);
      drawing = nullptr;
      ReturnFreeMemory();
    };
  }

  static void Draw(const std::shared_ptr<SvgDrawing>& drawing) {
    // One that nothing waits for any more is not worth drawing.
    std::string entry;
    if (drawing.use_count() > 1) {
      Guarded([&] {
        if (drawing->Make()) entry = PictureCache::EntryOf(drawing->_key, drawing->_pixels);
      });
    }
    const std::string key = drawing->_key;
    drawing->Finish();
    // Written once the picture is handed over, as a write waits for the disk.
    Guarded([&] { PictureCache::Store(key, entry); });
  }

  std::mutex _lock;  ///< Guards the queues.
  std::deque<std::shared_ptr<SvgDrawing>> _queue;
  std::deque<std::pair<std::string, std::string>> _stores;  ///< Keys and entries.
  WorkerThread _thread{_lock, [this](bool isStopping) { return Next(isStopping); }};
};

std::shared_ptr<SvgDrawing> SvgDrawing::Start(std::string path, Vec2Int size, int pixelBytes) {
  auto drawing = std::make_shared<SvgDrawing>(std::move(path), size, pixelBytes);
  try {
    drawing->_text = Content::ReadFile(drawing->_path);
  } catch (const DataError& error) {
    drawing->_error = error.what();
    drawing->Finish();
    return drawing;
  }
  if (drawsInPlace) {
    drawing->DrawHere();
  } else {
    SvgWorker::Get().Queue(drawing);
  }
  return drawing;
}

void SvgDrawing::Shutdown() { SvgWorker::Get().Stop(); }

std::vector<std::byte> SvgDrawing::TakePixels() {
  Wait();
  return std::move(_pixels);
}

void SvgDrawing::Wait() {
  if (IsDone()) return;
  // One that the worker has not begun is quicker drawn here than behind the others.
  if (SvgWorker::Get().Withdraw(*this)) return DrawHere();
  _isDone.wait(false, std::memory_order_acquire);
}

void SvgDrawing::DrawHere() {
  // Packed here, as a fifth of the pixels' memory, while the worker may be busy for a while.
  if (Make()) SvgWorker::Get().Store(_key, PictureCache::EntryOf(_key, _pixels));
  Finish();
}

bool SvgDrawing::Make() {
  const std::size_t byteCount = std::size_t(_size.x) * _size.y * _pixelBytes;
  _key = PictureCache::KeyOf(_text, _size, _pixelBytes);
  std::optional<std::vector<std::byte>> kept = PictureCache::Load(_key, byteCount);
  if (kept) {
    _pixels = std::move(*kept);
  } else {
    try {
      DrawPixels();
    } catch (const DataError& error) {
      _error = error.what();
      _pixels = std::vector<std::byte>();
      return false;
    }
  }
  _isSolid = sandfin::IsSolid(_pixels, _size, _pixelBytes);
  Release(_text);
  return !kept;
}

void SvgDrawing::DrawPixels() {
  // A white picture's alpha is taken row by row from the reader's, with no copy of its colours.
  _pixels.resize(std::size_t(_size.x) * _size.y * _pixelBytes);
  Bitmap::DrawSvg(std::exchange(_text, {}), _size, _pixels, _pixelBytes);
}

void SvgDrawing::Finish() {
  _isDone.store(true, std::memory_order_release);
  _isDone.notify_all();
}

bool IsSolid(std::span<const std::byte> pixels, Vec2Int size, int pixelBytes) {
  if (pixels.empty() || size.x < 3 || size.y < 3) return false;
  for (int y = 1; y < size.y - 1; ++y) {
    for (int x = 1; x < size.x - 1; ++x) {
      const std::size_t alpha = (std::size_t(y) * size.x + x) * pixelBytes + pixelBytes - 1;
      if (pixels[alpha] < std::byte{250}) return false;
    }
  }
  return true;
}

}  // namespace sandfin
