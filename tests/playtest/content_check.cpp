#include "playtest/content_check.h"

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/core/json.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/content.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace sandfin {
namespace {

/// What the fields that hold names may name.
struct Names {
  std::set<std::string> sounds;
  std::set<std::string> textKeys;
};

void Require(const std::set<std::string>& names, const Json& value, const char* what,
             const std::string& place) {
  if (value != "" && !names.contains(value.get<std::string>())) {
    Log::Error("{}: there is no {} {}", place, what, WriteJson(value));
  }
}

/// Sound ids, text keys and scene names are plain texts to the loader, and are known by their keys.
void CheckNames(const Json& json, const std::string& path, const Names& names) {
  if (!json.is_structured()) return;
  for (const auto& [key, value] : json.items()) {
    CheckNames(value, path, names);
    if (!value.is_string()) continue;
    const std::string place = Format("{}: {}", path, key);
    if (key == "audioClipId" || key == "_audioGroup") Require(names.sounds, value, "sound", place);
    if (key.ends_with("Node") || key == "key") Require(names.textKeys, value, "text", place);
    if (key == "SceneName" && !Scenes::Exists(value.get<std::string>())) {
      Log::Error("{}: there is no scene {}", place, WriteJson(value));
    }
  }
}

void CollectIds(const Json& json, std::set<std::string>& ids) {
  if (!json.is_structured()) return;
  for (const auto& [key, value] : json.items()) {
    if (key == "id" && value.is_string()) ids.insert(value.get<std::string>());
    CollectIds(value, ids);
  }
}

Names ReadNames(const std::vector<std::string>& jsonPaths) {
  Names names;
  const Json texts = Content::ReadJson("resources/localisation.json");
  for (const auto& [key, text] : texts.at("localisation").items()) names.textKeys.insert(key);
  for (const std::string& path : jsonPaths) {
    const Json json = Content::ReadJson(path);
    if (json.is_object() && json.value("type", "") == "AudioDatabase")
      CollectIds(json, names.sounds);
  }
  return names;
}

/// The game draws a material only once its shader has compiled with the material's keywords.
void Compile(const Asset& asset) {
  if (!TypeOf<Material>().IsInstance(asset)) return;
  const auto& material = static_cast<const Material&>(asset);
  if (material.shader) material.shader->IsSupported(material.keywords);
}

void LoadJson(const std::string& path) {
  const Json json = Content::ReadJson(path);
  if (path.starts_with("scenes/"))
    return World::Discard(*Content::BuildTree(path, /*isScene=*/true));
  if (json.is_object() && json.contains("type")) {
    Compile(*Content::RequireAsset(path, TypeOf<Asset>()));
  } else if (path.starts_with("templates/")) {
    Content::RequireTemplate(path);
  } else if (path.starts_with("resources/") &&
             (json.contains("template") || json.contains("children"))) {
    Content::RequireTemplate(path);
  }
}

void Load(const std::string& path) {
  if (path.ends_with(".json")) return LoadJson(path);
  if (Content::IsTreeFile(path)) Content::RequireTemplate(path);
  if (path.ends_with(".ogg")) Content::RequireAsset(path, TypeOf<AudioClip>());
  if (path.ends_with(".svg") || path.ends_with(".png"))
    Content::RequireAsset(path, TypeOf<Texture>());
}

/// Compiles, as the game does, each shader that no other includes: code may ask for any of them by
/// name. One that is only included is compiled within those that include it.
void CompileShaders(const std::vector<std::string>& paths) {
  std::vector<std::shared_ptr<Shader>> shaders;
  std::set<std::string> included;
  for (const std::string& path : paths) {
    if (!path.ends_with(".glsl")) continue;
    const std::shared_ptr<Shader> shader = Content::Load<Shader>(path);
    // One that could not be read has said so, and has no files.
    if (!shader || shader->Files().empty()) continue;
    shaders.push_back(shader);
    included.insert(std::next(shader->Files().begin()), shader->Files().end());
  }
  for (const std::shared_ptr<Shader>& shader : shaders) {
    if (!included.contains(shader->Files().front())) shader->IsSupported();
  }
}

/// The game stops at once when the scene it starts with is not there.
void CheckStartScene() {
  const std::string& scene = Content::Project().startScene;
  if (!Scenes::Exists(scene)) {
    Log::Error("project.json: startScene: there is no scene {}", WriteJson(scene));
  }
}

}  // namespace

bool CheckContent() {
  int problems = 0;
  const Subscription counter =
      Log::OnLogged().Subscribe([&](const LogEntry& entry) { problems += entry.IsFailure(); });

  std::vector<std::string> paths = Content::List();
  Guarded(CheckStartScene);
  for (const std::string& path : paths) Guarded([&] { Load(path); });
  Guarded([&] { CompileShaders(paths); });
  const std::size_t files = paths.size();

  std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".json"); });
  Guarded([&] {
    const Names names = ReadNames(paths);
    for (const std::string& path : paths) CheckNames(Content::ReadJson(path), path, names);
  });

  FrameLoop::Shutdown();
  Log::OnLogged().Unsubscribe(counter);
  std::puts(Format("{} files, {} problems", files, problems).c_str());
  return problems == 0;
}

}  // namespace sandfin
