/*
 * Steps through comic templates at a key press, and finds the rope that goes with a particle
 * marker.
 */
#include "debug/helpers/previews.h"

#include "engine/effects/rope.h"
#include "engine/platform/input.h"

namespace sandfin {

void ComicViewer::Describe(Type<ComicViewer>& type) {
  type.Required("_comicRoot", &ComicViewer::_comicRoot)
      .Field("_comicTemplates", &ComicViewer::_comicTemplates);
}

void ComicViewer::OnFrame() {
  // An empty list has to stop here, since the step below divides by its length.
  if (!Input::WasKeyPressed(Key::Space) || _comicTemplates.empty()) return;
  if (_currentComic) Destroy(_currentComic);
  if (const Ref<SceneObject> comic = _comicTemplates[_currentComicIndex]) {
    _currentComic = Instantiate(comic, {_comicRoot, _comicRoot->Position(), kNoRotation});
  }
  // With three templates the index runs 0, 1, 2 and then 0 again.
  _currentComicIndex = (_currentComicIndex + 1) % std::ssize(_comicTemplates);
}

void DebugParticleFrames::Describe(Type<DebugParticleFrames>& type) {
  type.Field("size", &DebugParticleFrames::size);
}

// The rope is looked up on the marker's own object.
void DebugParticleFrames::OnCreate() { actor = GetComponent<Rope>(); }

}  // namespace sandfin
