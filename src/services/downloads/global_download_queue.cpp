/*
 * Gives the app one WebRequestQueue, held by a singleton component. OnInitialise builds the queue
 * and passes its events on, OnFrame keeps it starting requests, and the other calls forward to it
 * once it exists. LoadLocalBundle is a coroutine on top: it queues a local-only request and waits
 * for it to end.
 */
#include "services/downloads/global_download_queue.h"

#include "framework/utility/file_helper.h"

namespace sandfin {

void GlobalDownloadQueue::Describe(Type<GlobalDownloadQueue>& type) {
  type.Base<TervaneComponentSingleton>().Field("_maxConcurrentDownloads",
                                               &GlobalDownloadQueue::_maxConcurrentDownloads);
}

// The path is taken by value because the coroutine may outlive the caller's string.
Task<std::shared_ptr<AssetBundle>> GlobalDownloadQueue::LoadLocalBundle(std::string path) {
  const auto request = std::make_shared<DownloadRequest_LocalOnly>();
  // Comes before the next two steps: it sets localFilePath from the address and may infer an asset
  // type, and either would undo what they set.
  request->requestUrl(FileHelper::AddLocalFileUrlScheme(path));
  request->SetAssetType(EDownloadAssetType::ASSET_BUNDLE);
  // A request looks only for cached copies of its address, and would never open the file itself.
  if (!request->hasLocalFile()) request->localFilePath = path;

  // Without an instance nothing is sent and the wait ends at once. The same test ends the wait if
  // the queue goes away in the meantime.
  const Ref<GlobalDownloadQueue> queue = _pInstance();
  if (queue) queue->Download(request);
  // A request that was cancelled before it started has no result, so the queue is watched too.
  co_await WaitUntil([&] { return request->HasEnded() || !queue || queue->IsAllDownloadsEnded(); });
  // A request that never started is still NOT_DOWNLOADING and so gives null.
  co_return request->_pCurrentStatus() == DownloadStatus::SUCCEEDED ? request->_pAssetBundle()
                                                                    : nullptr;
}

// This and the next two differ only in the place they ask for: LAST, NEXT or NOW. A null request
// throws std::invalid_argument once the queue exists.
int GlobalDownloadQueue::Download(Request request, GroupId groupId) {
  return _downloadQueue ? _downloadQueue->SendRequest(request, std::move(groupId)) : -1;
}

int GlobalDownloadQueue::DownloadNext(Request request, GroupId groupId) {
  return _downloadQueue ? _downloadQueue->SendRequestNext(request, std::move(groupId)) : -1;
}

int GlobalDownloadQueue::DownloadNow(Request request, GroupId groupId) {
  return _downloadQueue ? _downloadQueue->SendRequestNow(request, std::move(groupId)) : -1;
}

void GlobalDownloadQueue::CancelDownload(int id) {
  if (_downloadQueue) _downloadQueue->CancelRequest(id);
}

void GlobalDownloadQueue::CancelDownloads(const GroupId& groupId) {
  if (_downloadQueue) _downloadQueue->CancelRequests(groupId);
}

void GlobalDownloadQueue::PauseDownloads(bool wantPaused, Ref<const Object> requester) {
  if (_downloadQueue) _downloadQueue->PauseRequests(wantPaused, requester);
}

bool GlobalDownloadQueue::IsAllDownloadsEnded(const GroupId& groupId) const {
  // True before the queue exists, so that nobody waits for downloads that cannot have been sent.
  return !_downloadQueue || _downloadQueue->IsAllResponsesReceived(groupId);
}

void GlobalDownloadQueue::OnInitialise() {
  // Built in place and not moved afterwards, because the queue's own callbacks hold its address.
  WebRequestQueue& queue = _downloadQueue.emplace("GlobalDownloadQueue");
  queue._pOnRequestSent.Subscribe(this, [this](int id) { _pOnDownloadStarted.Raise(id); });
  queue._pOnResponseReceived.Subscribe(this, [this](int id) { _pOnDownloadEnded.Raise(id); });
  queue._pOnAllResponsesReceived.Subscribe(this, [this] { _pOnAllDownloadsEnded.Raise(); });
  queue.SetMaxConcurrentDownloads(_maxConcurrentDownloads);
}

bool GlobalDownloadQueue::OnResolveSingletonConflict(Ref<GlobalDownloadQueue> newcomer) {
  _maxConcurrentDownloads = newcomer->_maxConcurrentDownloads;
  // The instance already in place keeps its queue and the requests in it. The newcomer goes
  // together with its whole scene object.
  Destroy(newcomer->Owner());
  return true;
}

void GlobalDownloadQueue::OnFrame() {
  if (_downloadQueue) _downloadQueue->Update();
}

void GlobalDownloadQueue::OnAppPause() {
  // Frames may stop while the app is paused, so waiting requests are started now, without the
  // concurrency check that Update applies.
  if (_downloadQueue) _downloadQueue->FlushRequests();
}

void GlobalDownloadQueue::OnDestroy() {
  // Done while the queue and the events it raises still exist.
  CancelDownloads();
  TervaneComponentSingleton::OnDestroy();
}

}  // namespace sandfin
