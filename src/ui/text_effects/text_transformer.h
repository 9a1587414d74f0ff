#pragma once

#include "ui/text_effects/text_splitter.h"

namespace sandfin {

/// Reshapes each character of the splitter on its object, every frame.
class TextTransformer : public Component {
 protected:
  virtual void TransformCharacter(TextSplitterCharacter& character) = 0;

  void OnCreate() override { _textSplitter = GetComponent<TextSplitter>(); }
  void OnFrame() override;

 private:
  Ref<TextSplitter> _textSplitter;
};

/// Bends the text round a circle whose centre lies one radius below the text's origin.
class TextTransformer_Arc : public TextTransformer {
 public:
  static void Describe(Type<TextTransformer_Arc>& type);

  float _pRadius() const { return _radius; }
  void _pRadius(float radius) { _radius = radius; }

 protected:
  void TransformCharacter(TextSplitterCharacter& character) override;

 private:
  float _radius = 500;
};

}  // namespace sandfin
