/*
 * Keeps the table by which weak handles tell whether their object still lives. The constructor
 * fills a slot with a fresh id and Retire empties it. Slots are reused but ids are not, so an old
 * handle stays dead when its slot gets a new object.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/type.h"

namespace sandfin {
namespace {

constexpr ObjectId kNoObject = ~ObjectId{0};
constinit detail::ObjectSlot emptySlot{kNoObject, nullptr};

struct SlotTable {
  std::vector<detail::ObjectSlot> slots{emptySlot};
  std::vector<std::uint32_t> free;
  ObjectId lastId = 0;
};

/// Never freed, because objects in other statics may outlive any static here.
SlotTable& Table() {
  static auto* table = new SlotTable;
  return *table;
}

}  // namespace

// Constant initialisation lets an empty handle be tested before the first object creates the
// table.
constinit detail::ObjectSlot* detail::objectSlots = &emptySlot;

void detail::ThrowMissingReference(const char* follower) {
  throw MissingReference("Followed a missing or destroyed " + TypeNameInSignature(follower) + ".");
}

Object::Object() {
  SlotTable& table = Table();
  if (table.free.empty()) {
    table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
    table.slots.emplace_back();
    // Growing may move the slots, so the pointer that handles read must be set again.
    detail::objectSlots = table.slots.data();
  }
  _handle = {table.free.back(), ++table.lastId};
  table.free.pop_back();
  table.slots[_handle.slot] = {_handle.id, this};
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // The destructor calls this again after an early Retire; without the test the slot would be
  // freed twice and two objects could share it.
  if (!IsAlive()) return;
  Table().slots[_handle.slot] = emptySlot;
  Table().free.push_back(_handle.slot);
}

const TypeInfo& Object::GetType() const {
  const TypeInfo* type = FindType(typeid(*this));
  return type ? *type : TypeOf<Object>();
}

std::string Object::ToString() const { return Name() + " (" + GetType().Name() + ")"; }

std::size_t Object::MemorySize() const { return GetType().Size(); }

std::vector<Ref<Object>> AllObjects() {
  std::vector<Ref<Object>> objects;
  for (const detail::ObjectSlot& slot : Table().slots) {
    if (slot.object) objects.emplace_back(slot.object);
  }
  // Reused slots put young objects before old ones, while ids rise with age.
  std::ranges::sort(objects, {}, &Ref<Object>::Id);
  return objects;
}

}  // namespace sandfin
