/*
 * Words the errors of a read and refuses references by default; a derived reader overrides the
 * look-ups it can serve.
 */
#include "engine/core/reader.h"

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace sandfin {

void Reader::Fail(std::string_view problem) const {
  if (_keys.empty()) throw DataError(Format("{}: {}", _source, problem));
  // Keys "items", "2" and "name" read as "items.2.name" between source and problem.
  throw DataError(Format("{}: {}: {}", _source, Join(_keys, "."), problem));
}

void Reader::FailExpecting(std::string_view expected, const Json& found) const {
  // Cut to 60 bytes so that a large value does not swamp the message.
  Fail(Format("expected {}, found {}", expected, WriteJson(found).substr(0, 60)));
}

Ref<Object> Reader::FindObject(const std::string&, const TypeInfo&) {
  Fail("only content can refer to an object");
}

Ref<Object> Reader::FindHandlerOwner(const std::string&, const std::string&) {
  Fail("only a scene or a template can bind a handler");
}

std::shared_ptr<Object> Reader::ReadAsset(const Json&, const TypeInfo&) {
  Fail("only content can refer to an asset");
}

}  // namespace sandfin
