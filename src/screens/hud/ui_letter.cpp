/*
 * Lays out a word as a row of letter tiles and lights them as letters are found. The caller keeps
 * the row that LayOut returns as its list of open tiles; TakeFirst removes a tile from it for each
 * letter found, and the caller then calls OnCollected on that tile.
 */
#include "screens/hud/ui_letter.h"

#include "engine/effects/feedback_player.h"
#include "screens/hud/hud_helpers.h"

namespace sandfin {

void UILetter::Describe(Type<UILetter>& type) {
  type.Field("_text", &UILetter::_text)
      .Field("_colourCollected", &UILetter::_colourCollected)
      .Field("_colourUncollected", &UILetter::_colourUncollected)
      .Field("_collectedFace", &UILetter::_collectedFace)
      .Field("_feedbackPlayer", &UILetter::_feedbackPlayer);
}

UILetter::Row UILetter::LayOut(std::u32string_view word, Ref<TemplatePool> pool,
                               Ref<Transform> root) {
  Row tiles;
  if (!pool || !root) return tiles;
  for (const char32_t letter : word) {
    const Ref<UILetter> tile = Hud::AppendFromPool<UILetter>(*pool, *root);
    // A letter without a tile is left out, so the row can be shorter than the word.
    if (!tile) continue;
    tile->Configure(letter);
    tiles.push_back(tile);
  }
  return tiles;
}

Ref<UILetter> UILetter::TakeFirst(Row& tiles, char32_t letter) {
  const auto found = std::ranges::find_if(
      tiles, [&](const Ref<UILetter>& tile) { return tile && tile->_pLetter == letter; });
  if (found == tiles.end()) return nullptr;
  // Copied before the erase, which makes the iterator invalid. As the tile leaves the list, a
  // repeated letter works: in "SEES" the first S takes tile 0 and the next S takes tile 3.
  const Ref<UILetter> tile = *found;
  tiles.erase(found);
  return tile;
}

void UILetter::Configure(char32_t letter) {
  _pLetter = letter;
  GameExtensions::SetTextIfChanged(_text, EncodeUtf8({&letter, 1}));
  // A tile from the pool may still show the collected look of its last word.
  ShowCollected(false);
}

void UILetter::OnCollected() {
  ShowCollected(true);
  if (_feedbackPlayer) _feedbackPlayer->Play();
}

void UILetter::ShowCollected(bool isCollected) {
  if (_text) _text->color = isCollected ? _colourCollected : _colourUncollected;
  Extensions::SetActiveIfChanged(_collectedFace, isCollected);
}

}  // namespace sandfin
