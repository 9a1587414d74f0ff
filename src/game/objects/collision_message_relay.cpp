/*
 * Forwards filtered contacts as named messages that climb the hierarchy from this object to the
 * root, with the other collider's object as sender. An empty handler name relays nothing, and an
 * empty tag accepts any collider.
 */
#include "game/objects/collision_message_relay.h"

#include "game/level/game_manager.h"

namespace sandfin {

void CollisionMessageRelay::Describe(Type<CollisionMessageRelay>& type) {
  type.Field("_onEnter", &CollisionMessageRelay::_onEnter)
      .Field("_onStay", &CollisionMessageRelay::_onStay)
      .Field("_onExit", &CollisionMessageRelay::_onExit)
      .Field("_tag", &CollisionMessageRelay::_tag);
}

void CollisionMessageRelay::RelayInLevel(const std::string& handler, Ref<Collider> other) const {
  // Exits bypass this check, so a handler that undoes an enter still gets its call.
  if (GameManager::_pIsInitialized()) Relay(handler, other);
}

void CollisionMessageRelay::Relay(const std::string& handler, Ref<Collider> other) const {
  if (handler.empty() || !other || (!_tag.empty() && !other->HasTag(_tag))) return;
  const Ref<Object> sender = other->Owner();
  for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
    at->Owner().SendMessage(handler, sender);
  }
}

}  // namespace sandfin
