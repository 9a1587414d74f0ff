/*
 * Slides an element from an offset to its home position, once on creation, and fades it in if it
 * has a canvas group.
 */
#include "screens/comics/comic_reveal.h"

#include "engine/animation/canvas_tweens.h"
#include "engine/canvas/canvas_group.h"

namespace sandfin {

void ComicReveal::Describe(Type<ComicReveal>& type) {
  type.Field("_delay", &ComicReveal::_delay)
      .Field("_duration", &ComicReveal::_duration)
      .Field("_fromOffset", &ComicReveal::_fromOffset)
      .Field("_ease", &ComicReveal::_ease);
}

void ComicReveal::OnCreate() {
  // The home position is read here, before the first shift moves the element. A share of 0.25 with
  // an offset of 100 puts it 25 from home.
  const auto shift = [this, home = GetRect().AnchoredPosition()](float share) {
    GetRect().SetAnchoredPosition(home + _fromOffset * share);
  };
  // Applied at once, or the element would sit at home during the delay.
  shift(1);
  Tweens::Value(this, 1, 0, _duration, shift).SetDelay(_delay).SetEase(_ease);

  if (const auto group = GetComponent<CanvasGroup>()) {
    group->alpha = 0;
    // Half the duration, so a slide of 1 s is fully opaque after 0.5 s.
    Tweens::Fade(group, 1, _duration / 2).SetDelay(_delay);
  }
}

}  // namespace sandfin
