#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class FeedbackPlayer;
class TemplatePool;
class Text;

/// One tile of a level's word.
class UILetter : public Component {
 public:
  using Row = std::vector<Ref<UILetter>>;

  static void Describe(Type<UILetter>& type);

  /// Puts a tile of the pool under the root for each letter.
  static Row LayOut(std::u32string_view word, Ref<TemplatePool> pool, Ref<Transform> root);

  /// Takes the first tile with that letter off the list; none when there is none.
  static Ref<UILetter> TakeFirst(Row& tiles, char32_t letter);

  void Configure(char32_t letter);
  void OnCollected();

  char32_t _pLetter = 0;

 private:
  void ShowCollected(bool isCollected);

  Ref<Text> _text;
  Color _colourCollected = kBlack;
  Color _colourUncollected = kWhite;
  Ref<SceneObject> _collectedFace;
  Ref<FeedbackPlayer> _feedbackPlayer;
};

}  // namespace sandfin
