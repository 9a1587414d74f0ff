#pragma once

#include "framework/singletons/component_singleton.h"
#include "services/downloads/download_request.h"

namespace sandfin {

/// The app's one queue of downloads. Until it has initialised, it gives the id -1 and does nothing.
class GlobalDownloadQueue : public TervaneComponentSingleton<GlobalDownloadQueue> {
 public:
  using GroupId = WebRequestQueue::GroupId;
  using Request = std::shared_ptr<DownloadRequest>;

  static void Describe(Type<GlobalDownloadQueue>& type);

  /// Reads a bundle file of this device through the queue; none when that fails.
  static Task<std::shared_ptr<AssetBundle>> LoadLocalBundle(std::string path);

  int Download(Request request, GroupId groupId = {});
  int DownloadNext(Request request, GroupId groupId = {});
  int DownloadNow(Request request, GroupId groupId = {});
  void CancelDownload(int id);
  void CancelDownloads(const GroupId& groupId = {});
  void PauseDownloads(bool wantPaused, Ref<const Object> requester);
  bool IsAllDownloadsEnded(const GroupId& groupId = {}) const;

  Event<int> _pOnDownloadStarted;
  Event<int> _pOnDownloadEnded;
  Event<> _pOnAllDownloadsEnded;

 private:
  void OnInitialise() override;
  bool OnResolveSingletonConflict(Ref<GlobalDownloadQueue> newcomer) override;
  void OnFrame() override;
  void OnAppPause() override;
  void OnDestroy() override;

  int _maxConcurrentDownloads = 1;
  std::optional<WebRequestQueue> _downloadQueue;
};

}  // namespace sandfin
