/*
 * Takes one download from its first try to its result event. download picks the place to try,
 * Update polls the running transfer each frame, and success or fail either raises the event or
 * goes back to download for the next place. Flags record which places are used up, so that each
 * return moves on. A scene object supplies the frames and shares ownership of the request until it
 * is destroyed.
 */
#include "services/downloads/download_request.h"

#include "engine/platform/application.h"

namespace sandfin {

using enum DownloadLocation;

// A program path of /x/base.apk gives /x/base.apk!/assets, the form in which a jar: URL names an
// archive entry. LocalUrl adds the scheme.
DownloadRequest::DownloadRequest()
    : _dataPath(std::filesystem::absolute(Application::DataFolder())),
      _streamingPath(Application::ProgramFolder().concat("!") / "assets") {}

DownloadRequest_LocalOnly::DownloadRequest_LocalOnly() {
  _pDownloadCaching = EDownloadCaching::NO_CACHING;
  doCacheHeaderInfo = false;
  doRemoteDownload = false;
}

void DownloadRequest::requestUrl(std::string url) {
  // Compared with the address as given, because ParseUrl may rewrite _requestURL. A repeat keeps
  // any localFilePath and asset type set since.
  if (url == _rawURL) return;
  _rawURL = std::move(url);
  ParseUrl();
}

void DownloadRequest::SetAssetType(EDownloadAssetType type) {
  Log::Info("[DownloadRequest] Asset type expected: {}", type);
  _assetTypeExpected = type;
}

Subscription DownloadRequest::AddOnResult(std::function<void()> handler) {
  const auto report = [handler = std::move(handler)](DownloadRequest&) { handler(); };
  onFailCallback.Subscribe(report);
  return onSuccessCallBack.Subscribe(report);
}

void DownloadRequest::RemoveOnResult(Subscription) {
  throw std::logic_error("Removing a result handler of a DownloadRequest is not implemented.");
}

void DownloadRequest::Dispose() {
  // The update object stays, so a request that is still DOWNLOADING finds its transfer gone in the
  // next Update and takes the failure path.
  _engineRequest.reset();
  _localHeaderInfoRequest.reset();
}

void DownloadRequest::ClearDownload() {
  ClearPass();
  _hasTriedStreamingAssets = false;
}

void DownloadRequest::ClearPass() {
  DestroyUpdateObject();
  _hasPreprocessed = false;
  _hasParsedDownloadTime = false;
}

std::optional<std::string> DownloadRequest::_pErrorString() const {
  // The stall timer keeps its value after the transfer is dropped, so a timeout can still be told
  // after Dispose.
  if (HasTimedOut()) return "Download request timed out";
  if (!_engineRequest) return std::nullopt;
  return _engineRequest->Response().error;
}

void DownloadRequest::onPreProcessComplete() {
  _hasPreprocessed = true;
  download();
}

void DownloadRequest::download() {
  // onPreProcessComplete comes back here with the flag set, so an override may take several
  // frames.
  if (!_hasPreprocessed) return preProcessRequest();
  numAttempts = 0;
  Debug("Starting download...");
  if (doLocalDownload && hasLocalFile()) {
    Debug("Downloading local file.");
    return AttemptLocal();
  }
  if (doLocalDownload && !_hasTriedStreamingAssets) {
    Debug("Downloading local file from streaming assets");
    return AttemptLocal();
  }
  if (!doRemoteDownload) {
    if (_downloadLocation == REMOTE) _downloadLocation = LOCAL_PERSISTANT;
    // fail leaves the status to its callers, so it is set first.
    _currentStatus = DownloadStatus::FAILED;
    Debug("Unable to download local file.");
    return fail();
  }
  if (doLocalDownload) {
    Debug("File locations [{}] and [{}] were checked for existing asset and none were found.",
          localFilePath, streamingFilePath);
    Debug("No local copy of asset [{}] exists. Starting download from [{}]", requestName,
          _requestURL);
  } else {
    Debug("Forcing new download from [{}]", _requestURL);
  }
  AttemptRemote();
}

void DownloadRequest::success() {
  // Expiry can be judged only by the stored headers. The first arrival with a local copy therefore
  // goes to read them, and PollLocalHeaderInfo calls success again.
  if (doLocalHeaderInfo && !_hasCheckedForLocalHeaderInfo && _downloadLocation != REMOTE) {
    return fetchLocalHeaderInfo();
  }
  parseDownloadTime();
  if (!IsLocalCopyOutOfDate()) {
    DestroyUpdateObject();
    return onSuccessCallBack.Raise(*this);
  }
  if (_downloadLocation == LOCAL_STREAMING) {
    Debug("Streaming assets copy was out of date. Checking persistant location");
    ClearPass();
    _hasTriedStreamingAssets = true;
  } else {
    Debug("Locally cached copy was out of date. Downloading remotely");
    ClearDownload();
    // Left on, the same expired file would be found and turned down again without end.
    doLocalDownload = false;
    doLocalHeaderInfo = false;
  }
  download();
}

void DownloadRequest::fail() {
  if (!_hasTriedStreamingAssets && _downloadLocation == LOCAL_STREAMING) {
    _hasTriedStreamingAssets = true;
    return download();
  }
  Debug("Request failed [{}]", _pErrorString().value_or(""));
  DestroyUpdateObject();
  onFailCallback.Raise(*this);
}

void DownloadRequest::Update() {
  if (doVerboseDebug)
    Debug("Updating [{}]. Current status [{}]", _downloadLocation, _currentStatus);
  if (_isReadingLocalHeaderInfo) PollLocalHeaderInfo();
  // Tested after the header poll, which may have started a new transfer through success.
  if (_currentStatus != DownloadStatus::DOWNLOADING) return;
  PollTransfer();
  _pOnUpdateDownload.Raise();
}

void DownloadRequest::EnsureUpdateObject() {
  std::string name = Format("Download [{}]", fileName);
  if (_updateObject) return _updateObject->SetName(std::move(name));
  _updateObject = SceneObject::Create(std::move(name));
  // The bound pointer keeps the request alive while it runs. shared_from_this throws if no
  // shared_ptr owns the request.
  _updateObject->AddComponent<UpdateForwarder>()->OnUpdateFunction =
      std::bind_front(&DownloadRequest::Update, shared_from_this());
}

void DownloadRequest::DestroyUpdateObject() {
  const Ref<SceneObject> object = std::exchange(_updateObject, nullptr);
  if (!object) return;
  // It lives to the end of the frame, and must not drive the request until then.
  object->SetActive(false);
  Destroy(object);
}

}  // namespace sandfin
