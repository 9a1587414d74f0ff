#pragma once

#include <filesystem>

#include "engine/online/http.h"
#include "engine/scene/scene_object.h"
#include "services/downloads/web_request_queue.h"

namespace sandfin {

class AssetBundle;

enum class DownloadStatus { NOT_DOWNLOADING, DOWNLOADING, FAILED, SUCCEEDED, ERROR };
enum class DownloadLocation { REMOTE, LOCAL_PERSISTANT, LOCAL_STREAMING };
enum class EDownloadCaching { NO_CACHING, CACHE_TO_DISK, DOWNLOAD_TO_DISK };
enum class EDownloadAssetType { NONE, TEXT, TEXTURE, ASSET_BUNDLE, VIDEO };

struct FormDataEntry {
  std::string key;
  std::string value;
};

/// Lends the frame to something that is no component, across scenes.
class UpdateForwarder : public Component {
 public:
  std::function<void()> OnUpdateFunction;

 private:
  void OnCreate() override { Owner().KeepAcrossScenes(); }
  void OnFrame() override {
    if (OnUpdateFunction) OnUpdateFunction();
  }
};

/// Fetches one file: from its copy in the data folder, else from the pack's "assets" folder, else
/// from its address. A copy is used until its stored headers say that it has expired. Make it with
/// `std::make_shared`; once sent, it keeps itself until it has reported.
class DownloadRequest : public IWebRequest, public std::enable_shared_from_this<DownloadRequest> {
 public:
  DownloadRequest();

  const std::string& requestUrl() const { return _requestURL; }

  /// Names the cache files after the address, and infers a picture or a video from its extension.
  void requestUrl(std::string url);
  void SetAssetType(EDownloadAssetType type);

  void Send() override { download(); }
  Subscription AddOnResult(std::function<void()> handler) override;

  /// Not supported: throws `std::logic_error`.
  void RemoveOnResult(Subscription subscription) override;
  void Dispose() override;
  std::string ToString() const override { return "DownloadRequest"; }

  /// Stops the request without a report.
  void ClearDownload();

  DownloadStatus _pCurrentStatus() const { return _currentStatus; }
  bool HasEnded() const { return _currentStatus > DownloadStatus::DOWNLOADING; }
  bool _pDoCacheDownload() const { return _pDownloadCaching == EDownloadCaching::CACHE_TO_DISK; }
  bool hasLocalFile() const;
  const std::filesystem::path& dataPath() const { return _dataPath; }
  std::optional<std::string> _pErrorString() const;

  /// Outlasts `Dispose`, which a queue calls as soon as its last request has ended.
  const std::shared_ptr<AssetBundle>& _pAssetBundle() const {
    return _assetBundleFromEngineRequest;
  }

  DateTime _pDownloadDate();
  TimeSpan _pCacheTimeout();
  bool _pIsCacheInDate();

  std::string fileName;
  std::string requestName;  ///< For the log.
  std::filesystem::path localFilePath;
  std::filesystem::path streamingFilePath;
  std::vector<FormDataEntry> formData;  ///< Entries make the request a form POST.
  std::string _postData;                ///< Posted as JSON when there is no form.
  HttpHeaders formHeaders;
  bool doDebug = false;
  bool doVerboseDebug = false;
  float _requestTimeout = 2.5F;  ///< Seconds without progress; negative for no limit.
  bool doRemoteDownload = true;
  bool doLocalDownload = true;
  bool doLocalHeaderInfo = true;
  EDownloadCaching _pDownloadCaching = EDownloadCaching::CACHE_TO_DISK;
  bool doCacheHeaderInfo = true;
  bool doUseCacheTimeout = true;
  bool doFail8x8Textures = false;
  int numAttempts = 0;
  int maxAttempts = 3;  ///< Retries at each place, after the first try.

  Event<DownloadRequest&> onSuccessCallBack;
  Event<DownloadRequest&> onFailCallback;
  Event<std::string&> _pOnParseUrl;
  Event<std::string&> _OnFileNameGenerated;
  Event<> _pOnUpdateDownload;

 protected:
  /// Runs before each pass, and must end in `onPreProcessComplete`.
  virtual void preProcessRequest() { onPreProcessComplete(); }

  /// Runs after an accepted transfer, and must end in `onPostProcessComplete`.
  virtual void postProcessResponse() { onPostProcessComplete(); }
  void onPreProcessComplete();
  void onPostProcessComplete() { success(); }

  std::unique_ptr<HttpTransfer> _engineRequest;

 private:
  // The course of a request, in download_request.cpp.
  void download();
  void success();
  void fail();
  void ClearPass();
  void Update();
  void EnsureUpdateObject();
  void DestroyUpdateObject();
  void Debug(const LogText& format, const auto&... args) const {
    if (doDebug || doVerboseDebug) Log::Info("DownloadRequest: {}", Format(format.text, args...));
  }

  // Attempts, in download_request_transfer.cpp.
  void AttemptLocal();
  void AttemptRemote();
  std::unique_ptr<HttpTransfer> StartTransfer(HttpRequest request);
  std::string LocalUrl(const std::filesystem::path& persistent,
                       const std::filesystem::path& packaged) const;
  void PollTransfer();
  bool CheckStalled(const HttpTransfer& transfer);
  bool HasTimedOut() const { return _requestTimeout >= 0 && _timeoutTimer > _requestTimeout; }
  std::optional<std::string> ReasonToReject(const HttpResponse& response) const;
  void Accept(const HttpResponse& response);
  void RetryOrFail(const std::string& reason);

  // The cache, in download_request_cache.cpp.
  void ParseUrl();
  void InferAssetType();
  bool WriteCache(std::string_view body) const;
  bool WriteHeaderInfo() const;
  void fetchLocalHeaderInfo();
  void PollLocalHeaderInfo();
  void ReadHeaderInfo(const std::string& text);
  void parseDownloadTime();
  bool IsLocalCopyOutOfDate();

  std::unique_ptr<HttpTransfer> _localHeaderInfoRequest;
  DownloadLocation _downloadLocation = DownloadLocation::REMOTE;
  HttpHeaders _responseHeaders;
  Ref<SceneObject> _updateObject;
  DateTime _downloadTime;
  TimeSpan _cacheTimeout;
  std::filesystem::path _dataPath;
  std::filesystem::path _streamingPath;
  std::string _rawURL;
  std::string _requestURL;
  std::filesystem::path _persistantHeaderInfoFilePath;
  std::filesystem::path _streamingHeaderInfoFilePath;
  int _lastBytes = 0;  ///< The last progress seen, in hundred-thousandths.
  float _timeoutTimer = 0;
  bool _hasTriedStreamingAssets = false;
  bool _hasPreprocessed = false;
  bool _hasCheckedForLocalHeaderInfo = false;
  bool _isReadingLocalHeaderInfo = false;
  bool _hasParsedDownloadTime = false;
  DownloadStatus _currentStatus = DownloadStatus::NOT_DOWNLOADING;
  EDownloadAssetType _assetTypeExpected = EDownloadAssetType::NONE;
  std::shared_ptr<AssetBundle> _assetBundleFromEngineRequest;
};

/// Never goes to the network, and writes nothing.
class DownloadRequest_LocalOnly : public DownloadRequest {
 public:
  DownloadRequest_LocalOnly();

  std::string ToString() const override { return "DownloadRequest_LocalOnly"; }
};

}  // namespace sandfin
