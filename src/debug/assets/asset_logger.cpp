/*
 * Groups the objects in memory by kind and identity, and compares such groupings over time.
 * `CreateSnapshot` fills a list for each kind through `Collect`, and `Difference` merges two lists
 * through the same `Tally`, with the older counts negated. `Report` then writes each list as a
 * summary line and a section of details. Saved snapshots stay in one map, by index.
 */
#include "debug/assets/asset_logger.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/sort.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace sandfin::AssetLogger {
namespace {

constexpr int kMemoryWidth = 9;
constexpr std::string_view kRule = "----------------------------";

// `GetSavedSnapshot` hands out pointers into this map. Saving to another index leaves them valid,
// as map entries do not move; saving to the same index changes what they point at.
std::map<int, Snapshot> _savedSnapshots;

/// Calls back with each of a snapshot's lists, as a pointer to the member.
void ForEachKind(const auto& visit) {
  // Filling, comparing and printing all go through here, so a new list in `Snapshot` needs its
  // line here to take part in them.
  visit(&Snapshot::_textureInfos);
  visit(&Snapshot::_shaderInfos);
  visit(&Snapshot::_audioInfos);
  visit(&Snapshot::_meshInfos);
  visit(&Snapshot::_materialInfos);
}

/// Adds the count to the matching entry, or to a new one.
template <class Info>
void Tally(std::vector<Info>& infos, const Info& info, int count) {
  // The search is linear, and the first match wins. An entry keeps the details and the size of the
  // asset that made it; later ones change only its count.
  const auto match = std::ranges::find(infos, info.Identity(), &Info::Identity);
  if (match != infos.end()) {
    match->_count += count;
  } else {
    // The copy arrives with the count of its source, which must be replaced: `Difference` passes a
    // negated one.
    infos.emplace_back(info)._count = count;
  }
}

template <class Info>
void SortByTotal(std::vector<Info>& infos) {
  // The key is negated to put the largest total first. Audio clips hide `SizeForComparison` with
  // their length, so two clips of 3 s weigh 6, whatever their memory. In a difference, groups that
  // shrank have negative totals and come last.
  StableSortBy(infos, [](const Info& info) { return -info.SizeForComparison() * info._count; });
}

template <class Info>
void Collect(std::vector<Info>& infos, const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) {
    if (const auto asset = object.As<typename Info::Kind>()) Tally(infos, Info(*asset), 1);
  }
  SortByTotal(infos);
}

template <class Info>
std::vector<Info> Difference(const std::vector<Info>& before, const std::vector<Info>& now) {
  std::vector<Info> changes;
  // A group of 3 before and 5 now goes to -3 and then to 2. One that is gone stays negative, and
  // one that is unchanged reaches 0 and is erased.
  for (const Info& info : before) Tally(changes, info, -info._count);
  for (const Info& info : now) Tally(changes, info, info._count);
  std::erase_if(changes, [](const Info& info) { return info._count == 0; });
  SortByTotal(changes);
  return changes;
}

std::string CountText(int count, std::string_view suffix, bool asDiff) {
  // A difference gets one more column, for its sign. The suffix counts towards the width.
  return GetNumberString(count, Format("{}{}", count, suffix), asDiff ? 6 : 5, asDiff);
}

std::string SummaryLine(const std::string& name, int count, bool asDiff) {
  return Format("{:<12} {}", name + ":", CountText(count, "", asDiff));
}

template <class Info>
void Report(const std::vector<Info>& infos, bool asDiff, std::string& summary, std::string& lists) {
  const std::string kind = TypeOf<typename Info::Kind>().Name();
  int count = 0;
  std::int64_t memory = 0;
  lists += Format("{0} {1} {0}\n\n", kRule, kind);
  for (const Info& info : infos) {
    count += info._count;
    // A line shows the size of one asset, while the summary multiplies it by the count: two assets
    // of 100 bytes show 100 in the list and add 200 to the total.
    memory += info._memSize * info._count;
    lists += Format("{} {:>{}} {}\n", CountText(info._count, " x", asDiff),
                    MemoryText(info._memSize), kMemoryWidth, info.Details());
  }
  lists += "\n\n";
  summary += Format("{} ({})\n", SummaryLine(kind, count, asDiff),
                    GetNumberString(memory, MemoryText(memory), kMemoryWidth, asDiff));
}

}  // namespace

std::string Snapshot::ToString(bool asDiff) const {
  std::string summary, lists;
  ForEachKind([&](auto infos) { Report(this->*infos, asDiff, summary, lists); });
  return Format("{}{}\n{}\n\n{}", summary,
                SummaryLine(TypeOf<SceneObject>().Name(), _pTotalSceneObjects, asDiff),
                SummaryLine("All", _pTotalAssets, asDiff), lists);
}

Snapshot CreateSnapshot() {
  // One list of objects serves all the kinds and both totals, so the figures belong to the same
  // moment.
  const std::vector<Ref<Object>> objects = AllObjects();
  Snapshot snapshot;
  ForEachKind([&](auto infos) { Collect(snapshot.*infos, objects); });
  snapshot._pTotalSceneObjects = std::ranges::count_if(
      objects, [](const Ref<Object>& object) { return !!object.As<SceneObject>(); });
  snapshot._pTotalAssets = std::ssize(objects);
  return snapshot;
}

void SaveSnapshot(int index) {
  if (index >= 0) _savedSnapshots[index] = CreateSnapshot();
}

const Snapshot* GetSavedSnapshot(int index) {
  const auto slot = _savedSnapshots.find(index);
  return slot == _savedSnapshots.end() ? nullptr : &slot->second;
}

std::optional<Snapshot> GetDiffWithSavedSnapshot(int savedSnapshotIndex) {
  const Snapshot* saved = GetSavedSnapshot(savedSnapshotIndex);
  if (!saved) return std::nullopt;
  // The new snapshot becomes the result, so it keeps its own time stamp. `Difference` builds a
  // separate list before the assignment replaces the one it reads.
  Snapshot diff = CreateSnapshot();
  ForEachKind([&](auto infos) { diff.*infos = Difference(saved->*infos, diff.*infos); });
  diff._pTotalSceneObjects -= saved->_pTotalSceneObjects;
  diff._pTotalAssets -= saved->_pTotalAssets;
  return diff;
}

}  // namespace sandfin::AssetLogger
