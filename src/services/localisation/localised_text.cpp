/*
 * Two ways to put a localised text on screen: a label that is itself a `Text`, and a binder that
 * writes to a `Text` beside it. Both ask `TervaneLocalisation` and pass a callback for the time
 * before start-up has ended.
 */
#include "services/localisation/localised_text.h"

#include "services/localisation/tervane_localisation.h"

namespace sandfin {

void LocalisedTextLabel::Describe(Type<LocalisedTextLabel>& type) {
  type.Base<Text>().Field("localisationKey", &LocalisedTextLabel::localisationKey);
}

void LocalisedTextLabel::OnCreate() {
  Text::OnCreate();
  TervaneLocalisation::OnLanguageChanged.Subscribe(this, &LocalisedTextLabel::RefreshText);
  RefreshText();
}

void LocalisedTextLabel::RefreshText() {
  if (localisationKey.empty()) return;
  // The callback may run much later, so it holds a `Ref` and tests whether the label still exists.
  const auto show = [label = Ref(this)](const std::string& text) {
    if (label) label->SetText(text);
  };
  // Either the text comes back now or the callback gets it later, not both. An empty key leaves
  // the label's own text alone.
  if (const auto text = TervaneLocalisation::GetLocalisedText(localisationKey, show)) show(*text);
}

void LocalisedTextBinder::Describe(Type<LocalisedTextBinder>& type) {
  type.Field("key", &LocalisedTextBinder::key)
      .Handler("AssignTextFromKey", &LocalisedTextBinder::AssignTextFromKey)
      .Handler("OnTextRefresh", &LocalisedTextBinder::OnTextRefresh);
}

void LocalisedTextBinder::AssignTextFromKey() {
  if (key.empty()) return;
  const auto showLater = [binder = Ref(this)](const std::string& text) {
    if (binder) binder->Show(text);
  };
  const std::string text = TervaneLocalisation::GetLocalisedText(key, showLater).value_or("");
  // Before start-up has ended the key is shown as a placeholder, until `showLater` replaces it.
  Show(text.empty() ? key : text);
}

// Looks for the `Text` until one is found and then keeps it. An unchanged text is not set again.
void LocalisedTextBinder::Show(const std::string& text) {
  if (!_label) _label = GetComponent<Text>();
  if (_label && _label->GetText() != text) _label->SetText(text);
}

}  // namespace sandfin
