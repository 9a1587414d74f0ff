#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Button;
class Image;
class RectTransform;

/// Puts the one spotlight on an element: darkens everything, and lifts the element above that. The
/// darkness blocks no input.
namespace UIHighlighter {

/// Cancelling the token hides it. Delays are in game time, fades in unscaled time.
void Show(Ref<RectTransform> keepAbove, float targetAlpha = 0.6F, float fadeInDuration = 0.5F,
          float fadeOutDuration = 0.5F, float fadeInDelay = 0, float fadeOutDelay = 0,
          const CancellationToken& removeToken = {});
void Hide();

/// Ends quietly, where it is, once the token is cancelled.
Task<> FadeTo(Ref<Image> image, float targetAlpha, float duration, float delay,
              CancellationToken token);
void CleanupOverlay();

}  // namespace UIHighlighter

/// Ends a highlight. Only the first call counts.
class HighlightRemoveToken {
 public:
  explicit HighlightRemoveToken(CancellationSource cts) : _cts(std::move(cts)) {}

  void Remove() { _cts.Cancel(); }
  void Dispose() { Remove(); }

 private:
  CancellationSource _cts;
};

namespace UIExtensions {

/// None for a button without a rect transform.
std::optional<HighlightRemoveToken> Highlight(Ref<Button> button, float alpha = 0.5F,
                                              float fadeInDuration = 0.5F,
                                              float fadeOutDuration = 0.5F, float fadeInDelay = 0,
                                              float fadeOutDelay = 0);

}  // namespace UIExtensions
}  // namespace sandfin
