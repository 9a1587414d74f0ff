/*
 * Darkens the screen behind one element and later fades that darkness away. Show builds or reuses
 * a single overlay, raises the element above it and starts a fade; Hide sinks both back among the
 * screens, fades out and cleans up. Both replace the one shared cancellation source first, so at
 * most one fade is in charge of the overlay. Highlight wraps this for a button and hands back a
 * token whose removal leads to Hide.
 */
#include "ui/buttons/ui_highlighter.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {
namespace UIHighlighter {
namespace {

// Within one sorting layer the darkness takes 1000 and the element 1001, so the element is drawn
// above it.
constexpr int kOverlayOrder = 1000;

Ref<Image> overlay;
CancellationSource fadeCts;
float hideDuration = 0;
float hideDelay = 0;
Ref<RectTransform> keptAbove;
Ref<Canvas> addedKeepAboveCanvas;
Ref<GraphicRaycaster> addedKeepAboveRaycaster;

/// What a clean-up has taken away, but lives until the end of the frame.
std::vector<Ref<Component>> retired;

CancellationToken RestartFade() {
  // The new source is in place before the old one is cancelled, so callbacks run by the cancelling
  // already find the fresh one.
  std::exchange(fadeCts, {}).Cancel();
  return fadeCts.Token();
}

/// The object's component, else a new one, which is also noted in `added`.
template <class T>
T& FindOrAdd(SceneObject& object, Ref<T>& added) {
  for (const Ref<T>& component : object.GetComponents<T>()) {
    // A retired component is still found on the object until the frame ends; taking it would leave
    // the new highlight without one afterwards. A component the element already had is not noted
    // in `added`, so Unlift leaves it in place.
    if (std::ranges::find(retired, component.Id(), &Ref<Component>::Id) == retired.end())
      return *component;
  }
  added = object.AddComponent<T>();
  return *added;
}

void Lift(Canvas& canvas, int sortingLayer, int order) {
  canvas.overrideSorting = true;
  canvas.SetSortingLayer(sortingLayer);
  canvas.SetSortingOrder(order);
}

void BuildOverlay(const Canvas& targetCanvas) {
  const Ref<SceneObject> object = SceneObject::Create<RectTransform>(
      "UIHighlighter", Facades<ScreenFacade>::Instance()->_pGuiMainCanvas()->GetTransform());
  object->layer = targetCanvas.Owner().layer;
  object->GetComponent<RectTransform>()->Stretch();
  Lift(*object->AddComponent<Canvas>(), targetCanvas.SortingLayer(), kOverlayOrder);
  overlay = object->AddComponent<Image>();
  overlay->color = kClear;
}

/// Takes away what the highlight added to the element.
void Unlift() {
  std::erase(retired, nullptr);
  Destroy(retired.emplace_back(std::exchange(addedKeepAboveRaycaster, nullptr)));
  Destroy(retired.emplace_back(std::exchange(addedKeepAboveCanvas, nullptr)));
}

/// Puts the darkness back among the screens, just above the element's own, and the element back
/// into it; so that what shows next is above both while the darkness fades.
void Settle() {
  const Ref<ScreenBase> screen =
      keptAbove ? keptAbove->GetComponentInParent<ScreenBase>() : nullptr;
  // Sibling order settles what is on top only under a common parent; otherwise both stay lifted
  // until the clean-up.
  if (!screen || screen->GetTransform().Parent() != overlay->GetTransform().Parent()) return;
  overlay->GetComponent<Canvas>()->overrideSorting = false;
  // With the screen at index 2 the darkness goes to 3.
  overlay->GetTransform().SetSiblingIndex(screen->GetTransform().SiblingIndex() + 1);
  Unlift();
}

// A finished fade cancels its own token through RestartFade. If a newer fade has cancelled it
// already, restarting again would stop that newer one.
Task<> FadeOutAndCleanUp(CancellationToken token) {
  token.OnCancelled(CleanupOverlay);
  co_await FadeTo(overlay, 0, hideDuration, hideDelay, token);
  // Cancelling runs the clean-up, whether the fade has ended or another takes its place.
  if (!token.IsCancelled()) RestartFade();
}

}  // namespace

void Show(Ref<RectTransform> keepAbove, float targetAlpha, float fadeInDuration,
          float fadeOutDuration, float fadeInDelay, float fadeOutDelay,
          const CancellationToken& removeToken) {
  hideDuration = fadeOutDuration;
  hideDelay = fadeOutDelay;
  // Comes before the overlay is tested, since interrupting a fade-out destroys the overlay and a
  // new one must then be built.
  const CancellationToken token = RestartFade();

  const Ref<Canvas> canvas = keepAbove->GetComponentInParent<Canvas>();
  if (!canvas) return Log::Warning("UIHighlighter: no Canvas in parents of {}", keepAbove->Name());
  if (!overlay) BuildOverlay(*canvas);
  keptAbove = keepAbove;
  Lift(FindOrAdd(keepAbove->Owner(), addedKeepAboveCanvas), canvas->SortingLayer(),
       kOverlayOrder + 1);
  FindOrAdd(keepAbove->Owner(), addedKeepAboveRaycaster);

  FadeTo(overlay, targetAlpha, fadeInDuration, fadeInDelay, token);
  removeToken.OnCancelled(Hide);
}

void Hide() {
  if (!overlay) return;
  const CancellationToken token = RestartFade();
  // Restarting may have cut short an earlier fade-out, whose clean-up has removed the overlay; a
  // second Hide thus ends the darkness at once.
  if (!overlay) return;
  Settle();
  FadeOutAndCleanUp(token);
}

Task<> FadeTo(Ref<Image> image, float targetAlpha, float duration, float delay,
              CancellationToken token) {
  const float startAlpha = image->color.a;
  co_await Delay(delay);
  // From 0 to 0.5 over 0.5 seconds, the alpha is 0.25 after 0.25 seconds. A duration of 0 sets the
  // target on the first pass without dividing. The image is tested each time because a clean-up
  // may destroy it between frames.
  for (float elapsed = 0; image && !token.IsCancelled(); elapsed += Time::Delta(Clock::Unscaled)) {
    image->color.a =
        elapsed < duration ? Lerp(startAlpha, targetAlpha, elapsed / duration) : targetAlpha;
    if (elapsed >= duration) break;
    co_await NextFrame();
  }
}

void CleanupOverlay() {
  if (overlay) Destroy(std::exchange(overlay, nullptr)->Owner());
  keptAbove = nullptr;
  Unlift();
}

}  // namespace UIHighlighter

std::optional<HighlightRemoveToken> UIExtensions::Highlight(Ref<Button> button, float alpha,
                                                            float fadeInDuration,
                                                            float fadeOutDuration,
                                                            float fadeInDelay, float fadeOutDelay) {
  const Ref<RectTransform> rect = button->GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  const CancellationSource source;
  UIHighlighter::Show(rect, alpha, fadeInDuration, fadeOutDuration, fadeInDelay, fadeOutDelay,
                      source.Token());
  return HighlightRemoveToken(source);
}

}  // namespace sandfin
