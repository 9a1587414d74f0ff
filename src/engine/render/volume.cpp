/*
 * Keeps the enabled volumes in one shared list and lays their overridden parameters over an
 * effect's defaults. Enabling a volume adds it and disabling takes it out. `ApplyOverrides` sorts
 * the list in place and copies field by field.
 */
#include "engine/render/volume.h"

namespace sandfin {
namespace {

std::vector<Ref<Volume>> volumes;

bool IsOverridden(const ValuePart& parameter) {
  return std::ranges::any_of(parameter.type->Parts(parameter.value), [](const ValuePart& part) {
    return part.name == "isOverridden" && *static_cast<const bool*>(part.value);
  });
}

}  // namespace

void Volume::Describe(Type<Volume>& type) { type.Field("priority", &Volume::priority); }

void Volume::OnEnable() { volumes.emplace_back(this); }

void Volume::OnDisable() { std::erase(volumes, Ref(this)); }

void Volume::ApplyOverrides(VolumeComponent& effect, const TypeInfo& type) {
  std::ranges::sort(volumes, {}, [](const Ref<Volume>& volume) {
    // Where priorities 0 and 5 both override a field, 5 is copied last and stays; the id settles
    // ties.
    return std::pair(volume->priority, volume.Id());
  });
  for (const Ref<Volume>& volume : volumes) {
    for (const Ref<VolumeComponent>& source : volume->Owner().GetComponents<VolumeComponent>()) {
      // The types must match exactly, since the fields of `type` are located in both records.
      if (&source->GetType() != &type || !source->IsEnabled()) continue;
      for (const FieldInfo& field : type.Fields()) {
        const ValuePart parameter{field.name, &field.type(), field.locate(RecordOf(*source))};
        if (!IsOverridden(parameter)) continue;
        field.type().Copy(field.locate(RecordOf(effect)), parameter.value, {});
      }
    }
  }
}

}  // namespace sandfin
