#pragma once

#include "debug/assets/asset_info.h"

/// Reports on the assets that are in memory, and on how they have changed.
namespace sandfin::AssetLogger {

/// Each list has its largest total first.
struct Snapshot {
  std::string ToString(bool asDiff = false) const;

  DateTime _timeStamp = DateTime::Now();
  int _pTotalSceneObjects = 0;
  int _pTotalAssets = 0;  ///< Objects of every kind.
  std::vector<AssetInfo_Texture> _textureInfos;
  std::vector<AssetInfo_Shader> _shaderInfos;
  std::vector<AssetInfo_AudioClip> _audioInfos;
  std::vector<AssetInfo_Mesh> _meshInfos;
  std::vector<AssetInfo_Material> _materialInfos;
};

Snapshot CreateSnapshot();

/// Does nothing for a negative index.
void SaveSnapshot(int index);
const Snapshot* GetSavedSnapshot(int index);

/// What has changed since then; none for an empty slot.
std::optional<Snapshot> GetDiffWithSavedSnapshot(int savedSnapshotIndex);

}  // namespace sandfin::AssetLogger
