/*
 * Converts between a slot's text and its SaveData, with an optional digest to detect changed data.
 */
#include "framework/save/save_document.h"

#include "engine/core/log.h"
#include "engine/core/sha256.h"

namespace sandfin {
namespace {

// Taken over the compact text, so the indentation that ToText adds does not affect it.
std::string DigestOf(const Json& data) { return Sha256Hex(WriteJson(data)); }

}  // namespace

std::optional<SaveData> SaveData::Parse(std::string_view text, std::string_view source,
                                        bool checkDigest) {
  Json document = ParseJson(text, source);
  if (!document.is_object() || !document["data"].is_object()) {
    throw DataError(Format("{}: has no object named \"data\"", source));
  }
  SaveData parsed{std::move(document["data"])};
  // The data has been moved out of the document by now, so the digest must come from parsed.data.
  if (checkDigest && document["key"] != DigestOf(parsed.data)) {
    Log::Error("[TervaneSaveData]  ConvertJsonToSaveData - Encryption check failed.");
    return std::nullopt;
  }
  return parsed;
}

std::string SaveData::ToText(bool withDigest) const {
  Json document;
  document["key"] = withDigest ? DigestOf(data) : "";
  document["data"] = data;
  return WriteJson(document, 2);
}

}  // namespace sandfin
