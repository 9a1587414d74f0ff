#pragma once

#include "engine/core/event.h"
#include "engine/scene/content.h"

namespace sandfin {

class AudioSource;
class RenderTexture;
class Texture;
class TheoraVideo;

/// An Ogg file with Theora pictures, and perhaps Vorbis sound. It is read when a player prepares.
class VideoClip final : public Asset {
 public:
  /// Throws `DataError` when there is no such file.
  static std::shared_ptr<VideoClip> Load(const std::string& path);

  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
};

/// Plays a clip into a render texture, on real time as sounds do. Disabling it stops it.
class VideoPlayer final : public Component {
 public:
  static void Describe(Type<VideoPlayer>& type);

  VideoPlayer();
  ~VideoPlayer() override;

  /// Stops, and opens the clip by the next frame: `onPrepared` or `onError` follows. Works on an
  /// inactive object too.
  void Prepare();
  bool IsPreparing() const { return _preparation.IsRunning(); }
  bool IsPrepared() const { return _video != nullptr; }

  /// Prepares first if it must. On an inactive object it starts on activation.
  void Play();

  /// Holds the picture.
  void Pause();

  /// Lets go of the clip's data, so that playing starts over.
  void Stop();
  bool IsPlaying() const { return _isPlaying; }

  /// Both are 0 while it is not prepared.
  int FramesShown() const;
  int FrameCount() const;

  std::shared_ptr<VideoClip> clip;
  std::shared_ptr<RenderTexture> target;
  Ref<AudioSource> audioSource;  ///< None plays the clip in silence.

  Event<> onPrepared;
  Event<> onEndReached;
  Event<const std::string&> onError;

 private:
  void OnFrame() override;
  void OnDisable() override { Stop(); }
  Task<> Open();
  void StartSound();
  void ShowFrames(int count);
  void Fail(const std::string& message);

  std::unique_ptr<TheoraVideo> _video;
  std::shared_ptr<Texture> _picture;
  Task<> _preparation;
  double _seconds = 0;
  bool _isPlaying = false;
  bool _isSoundStarted = false;
};

}  // namespace sandfin
