/*
 * Draws a text as one pooled object for each visible character. When the text is about to render,
 * its own mesh is emptied and a rebuild is set for the end of the frame; enabling the splitter or
 * changing its world scale rebuilds at once. A rebuild returns the characters in use to the pool
 * before it takes any, so an object may stand for another letter afterwards.
 */
#include "ui/text_effects/text_splitter.h"

namespace sandfin {
namespace {

// Compared with a squared length, so a change of scale counts from about 0.00001.
constexpr float kMinSqrScaleChange = 1e-10F;

template <class T>
Ref<T> AddChild(std::string name, const Component& parent) {
  const auto child = SceneObject::Create<RectTransform>(std::move(name), parent.GetTransform());
  child->layer = parent.Owner().layer;
  child->hideFlags = HideFlags::HideAndDontSave;
  return child->AddComponent<T>();
}

}  // namespace

void TextSplitterCharacter::SetCharacter(Ref<Text> text, int charIdx, float pivotX, float pivotY) {
  _index = charIdx;
  if (!_characterMesh) {
    _characterMesh = AddChild<CharacterMesh>("CharacterMesh", *this);
    _characterMesh->GetRect().Stretch();
  }
  const CharacterInfo& info = text->Info().characters.at(charIdx);
  Owner().SetName(EncodeUtf8({&info.character, 1}));

  const Vec2 pivot(pivotX, pivotY);
  RectTransform& rect = GetRect();
  rect.SetPivot(pivot);
  rect.SetSizeDelta(info.box.Size());
  // Places the pivot so that the box stays where the text laid it out, whatever the pivot: a box
  // from 10 to 30 with a pivot of 0.5 is placed at 20.
  rect.SetLocalPosition({info.box.Min() + info.box.Size() * pivot, 0});
  _characterMesh->GetRect().SetPivot(pivot);
  _characterMesh->SetCharacter(text, charIdx);
}

void TextSplitter::Describe(Type<TextSplitter>& type) {
  type.Field("_characterPivot", &TextSplitter::_characterPivot)
      .Field("_sortingOrder", &TextSplitter::_sortingOrder)
      .Handler("CreateCharacters", &TextSplitter::CreateCharacters);
}

void TextSplitter::OnCreate() {
  _text = GetComponent<Text>();
  if (!_text) {
    Log::Error("No text component found");
    return SetEnabled(false);
  }
  _text->onBeforeRender.Subscribe(this, &TextSplitter::OnBeforeTextRenders);
  _prevScale = GetTransform().WorldScale();
}

void TextSplitter::OnEnable() {
  // A text that was laid out while the splitter was off would go on drawing.
  if (_text) _text->MarkMeshDirty();
  CreateCharacters();
}

void TextSplitter::OnFrame() {
  const Vec3 scale = GetTransform().WorldScale();
  if (SqrLength(scale - _prevScale) < kMinSqrScaleChange) return;
  // Updated only along with a rebuild, so a slow drift in scale adds up until it passes the
  // threshold.
  _prevScale = scale;
  CreateCharacters();
}

void TextSplitter::OnBeforeTextRenders(TextInfo& info) {
  if (!IsEnabled()) return;
  info.mesh.Clear();
  // Several renders in one frame share a single rebuild.
  if (!_rebuild.IsRunning()) _rebuild = RebuildAtEndOfFrame();
}

Routine TextSplitter::RebuildAtEndOfFrame() {
  co_await EndOfFrame();
  CreateCharacters();
}

// Characters go back last to first and are taken from the pool's end, so the first visible
// character normally gets the same object again.
void TextSplitter::CreateCharacters() {
  while (!_charactersInUse.empty()) ReturnLastCharacter();
  if (!_text) _text = GetComponent<Text>();
  for (int i = 0; _text && i < std::ssize(_text->Info().characters); ++i) {
    if (!_text->Info().characters[i].isVisible) continue;
    const Character character = TakeCharacter();
    character->SetCharacter(_text, i, _characterPivot.x, _characterPivot.y);
    const bool isReversed = _sortingOrder == CharacterSortingOrder::Reverse;
    // Later siblings draw in front. Putting each new character at index 0 leaves the first one
    // frontmost.
    character->GetTransform().SetSiblingIndex(isReversed ? 0 : GetTransform().ChildCount());
    _OnCharacterCreated.Raise(character);
    OnCharacterCreated(character);
  }
}

TextSplitter::Character TextSplitter::TakeCharacter() {
  // Drops characters whose objects have been destroyed while they lay in the pool.
  std::erase(_characterPool, nullptr);
  if (_characterPool.empty()) _characterPool.push_back(AddChild<TextSplitterCharacter>("", *this));
  const Character character = _characterPool.back();
  _characterPool.pop_back();
  character->Owner().SetActive(true);
  return _charactersInUse.emplace_back(character);
}

void TextSplitter::ReturnLastCharacter() {
  const Character character = _charactersInUse.back();
  _charactersInUse.pop_back();
  if (!character) return;
  character->Owner().SetActive(false);
  // Undoes what an animator may have done to the character. Its position needs no reset, since
  // `SetCharacter` sets it anew.
  character->GetTransform().SetLocalScale(Vec3(1));
  character->GetTransform().SetLocalRotation(kNoRotation);
  _characterPool.push_back(character);
  _OnCharacterDestroyed.Raise(character);
  OnCharacterDestroyed(character);
}

}  // namespace sandfin
