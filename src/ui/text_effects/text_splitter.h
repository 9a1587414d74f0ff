#pragma once

#include "ui/text_effects/character_mesh.h"

namespace sandfin {

/// Stands where one character of a text stood, and holds its mesh on the child "CharacterMesh".
class TextSplitterCharacter : public RectComponent {
 public:
  void SetCharacter(Ref<Text> text, int charIdx, float pivotX, float pivotY);

  char32_t _pCharacter() const { return _characterMesh->_pCharacterInfo().character; }
  Ref<CharacterMesh> _pCharacterMesh() const { return _characterMesh; }

  /// Among all the text's characters, blanks included.
  int _pIndex() const { return _index; }

 private:
  Ref<CharacterMesh> _characterMesh;
  int _index = 0;
};

/// Which of two overlapping characters is in front: normally the later one.
enum class CharacterSortingOrder { Normal, Reverse };

/// Takes the text on its object apart into one pooled object for each visible character, which
/// draw in its place.
class TextSplitter : public Component {
 public:
  using Character = Ref<TextSplitterCharacter>;

  static void Describe(Type<TextSplitter>& type);

  const std::vector<Character>& _pCharacters() const { return _charactersInUse; }
  Ref<Text> _pText() const { return _text; }

  /// Builds all characters anew.
  void CreateCharacters();

  Event<Character> _OnCharacterCreated;
  Event<Character> _OnCharacterDestroyed;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  virtual void OnCharacterCreated(Character) {}
  virtual void OnCharacterDestroyed(Character) {}

 private:
  void OnBeforeTextRenders(TextInfo& info);
  Routine RebuildAtEndOfFrame();
  Character TakeCharacter();
  void ReturnLastCharacter();

  Vec2 _characterPivot{0.5F};
  CharacterSortingOrder _sortingOrder = CharacterSortingOrder::Normal;
  Ref<Text> _text;
  std::vector<Character> _charactersInUse;
  std::vector<Character> _characterPool;
  Vec3 _prevScale{1};
  Routine _rebuild;
};

}  // namespace sandfin
