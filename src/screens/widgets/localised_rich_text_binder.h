#pragma once

#include "engine/scene/scene_object.h"
#include "services/localisation/localised_text.h"

namespace sandfin {

/// Fills the rich text beside it from a key, whenever it is enabled.
class LocalisedRichTextBinder : public LocalisedTextBinder {
 public:
  std::string _pUIText() const { return GetComponent<Text>()->GetText(); }
  void _pUIText(const std::string& text) { GetComponent<Text>()->SetText(text); }
};

}  // namespace sandfin
