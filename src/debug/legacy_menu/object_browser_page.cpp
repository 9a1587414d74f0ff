/*
 * Browses live values by reflection, with a stack of levels whose last entry is what the page
 * shows. Pressing a part's button resolves the current target again, pushes a level for that part
 * and rebuilds title, buttons and text; going back pops one level. Levels keep names instead of
 * pointers to values, so a target that has gone shows as "null" and leaves no stale pointer
 * behind.
 */
#include "debug/legacy_menu/object_browser_page.h"

#include "framework/utility/reflection_extensions.h"

namespace sandfin {
namespace {

using Browser = TervaneDebugMenu_SystemObject;

std::optional<ValuePart> PartOf(const ValuePart& whole, const std::string& name) {
  const std::vector<ValuePart> parts = whole.type->Parts(whole.value);
  const auto part = std::ranges::find(parts, name, &ValuePart::name);
  return part == parts.end() ? std::nullopt : std::optional(*part);
}

}  // namespace

// With parts {"items", "2"} this resolves the owner, then its "items", then element "2". A name
// that no longer matches empties the value, and the remaining names are skipped.
std::optional<ValuePart> Browser::Target::Find() const {
  if (!owner) return std::nullopt;
  std::optional value = ValuePart{owner->Name(), &owner->GetType(), RecordOf(*owner)};
  for (const std::string& name : parts) {
    if (value) value = PartOf(*value, name);
  }
  return value;
}

Browser::TervaneDebugMenu_SystemObject(std::string title) : TervaneDebugMenu(std::move(title)) {
  AddInfoTextFunction([this] { return TargetText(); }, true);
}

std::optional<ValuePart> Browser::_pCurrentTarget() const {
  return _levels.empty() ? std::nullopt : _levels.back().target.Find();
}

Ref<Object> Browser::CurrentObject() const {
  if (_levels.empty() || !_levels.back().target.parts.empty()) return nullptr;
  return _levels.back().target.owner;
}

std::string Browser::TargetText() const {
  if (const Ref<Object> object = CurrentObject()) return object->ToString();
  const std::optional<ValuePart> target = _pCurrentTarget();
  return target ? target->type->Text(target->value) : "null";
}

void Browser::Reset() {
  _levels.clear();
  Refresh();
}

void Browser::SetTarget(const std::string& path, const ValueType* type, Target target) {
  if (path == _pCurrentPath()) return;
  _levels.push_back({path, type, std::move(target)});
  Refresh();
}

void Browser::SetTargetPrevious() {
  if (_levels.empty()) return;
  _levels.pop_back();
  Refresh();
}

void Browser::OpenPart(const std::string& name, bool isElement) {
  const std::optional<ValuePart> whole = _pCurrentTarget();
  const std::optional<ValuePart> part = whole ? PartOf(*whole, name) : std::nullopt;
  // The part may have vanished since its button was made; the rebuild drops such a button.
  if (!part) return Refresh();

  Target target = _levels.back().target;
  target.parts.push_back(name);
  // A part that refers to another object becomes a new owner with no parts, so later lookups don't
  // depend on the object it was reached through. The path text still grows.
  if (Object* object = part->type->Target(part->value)) target = {object};
  SetTarget(Format(isElement ? "{}[{}]" : "{}.{}", _pCurrentPath(), name), part->type, target);
}

void Browser::Refresh() {
  _debugMenuName = _pCurrentPath();
  if (!_debugMenuName.empty() && _pCurrentType()) {
    _debugMenuName += Format(" ({})", _pCurrentType()->Name());
  }
  RefreshButtons();
  RecalculateSizes();
}

void Browser::RefreshButtons() {
  RemoveButtons(_myButtons);
  // The first level gets no "<--", since popping it would leave the page without a target.
  if (_levels.size() > 1) _myButtons.push_back(NewButton("<--", [this] { SetTargetPrevious(); }));
  const std::optional<ValuePart> target = _pCurrentTarget();
  if (!target) return;

  const bool isList = Extensions::IsArrayOrList(*target);
  for (const ValuePart& part : target->type->Parts(target->value)) {
    _myButtons.push_back(NewButton(isList ? "Element " + part.name : part.name,
                                   [this, isList, name = part.name] { OpenPart(name, isList); }));
  }
  // Buttons that the object adds are recorded in _myButtons too, so that the next rebuild removes
  // them.
  if (const Ref<ITarget> custom = CurrentObject().As<ITarget>()) {
    custom->OnRefreshButtons(
        [this](const PageButton& button) { AddButton(_myButtons.emplace_back(button)); }, *this);
  }
}

}  // namespace sandfin
