// A download's single attempts: sending one, watching it, and judging its answer.

#include "engine/render/bitmap.h"
#include "engine/scene/asset_bundle.h"
#include "framework/utility/file_helper.h"
#include "services/downloads/download_request.h"

namespace sandfin {
namespace {

using enum DownloadLocation;

constexpr int kPartialContent = 206;
// Progress of 0.25 becomes step 25000 and is logged as 25%. Growth of less than one step, about
// 10.7 kB in a download of 1 GiB, can pass as no progress.
constexpr int kProgressSteps = 100'000;
constexpr std::size_t kMaxDownloadBytes = std::size_t{1} << 30;

bool Is8x8Picture(std::string_view bytes) {
  try {
    return Bitmap::FromPng(bytes).size == Vec2Int(8);
  } catch (const DataError&) {
    // Bytes that cannot be read as PNG are not counted as an 8x8 picture.
    return false;
  }
}

}  // namespace

void DownloadRequest::AttemptLocal() {
  _currentStatus = DownloadStatus::DOWNLOADING;
  // Chosen anew for each try, and before LocalUrl, which reads it to pick the path.
  _downloadLocation = hasLocalFile() ? LOCAL_PERSISTANT : LOCAL_STREAMING;
  const std::string url = LocalUrl(localFilePath, streamingFilePath);
  Debug("Downloading from Local file path [{}]", url);
  _engineRequest = StartTransfer({.url = url});
}

void DownloadRequest::AttemptRemote() {
  _currentStatus = DownloadStatus::DOWNLOADING;
  _downloadLocation = REMOTE;
  HttpRequest request{.url = _requestURL, .headers = formHeaders};
  // Form entries win over _postData when both are set. The request is built from the fields each
  // time, so a retry sends whatever they hold by then.
  if (!formData.empty()) {
    HttpHeaders fields;
    for (const auto& [key, value] : formData) fields.emplace_back(key, value);
    request.PostForm(fields);
  } else if (!_postData.empty()) {
    request.PostJson(_postData);
  }
  _engineRequest = StartTransfer(std::move(request));
  Debug("Request sent [{}]", _requestURL);
}

std::unique_ptr<HttpTransfer> DownloadRequest::StartTransfer(HttpRequest request) {
  // Without this reset, a retry after a timeout would count as timed out at once.
  _lastBytes = 0;
  _timeoutTimer = 0;
  // The object's frames drive the polling, so a transfer started without it would never be looked
  // at.
  EnsureUpdateObject();
  request.maxBytes = kMaxDownloadBytes;
  request.timeoutSeconds = 0;
  return std::make_unique<HttpTransfer>(std::move(request));
}

std::string DownloadRequest::LocalUrl(const std::filesystem::path& persistent,
                                      const std::filesystem::path& packaged) const {
  // Callers must have settled on a local place first, since REMOTE would get the data folder path.
  return _downloadLocation == LOCAL_STREAMING
             ? "jar:" + FileHelper::AddLocalFileUrlScheme(packaged.native())
             : FileHelper::AddLocalFileUrlScheme(persistent.native());
}

void DownloadRequest::PollTransfer() {
  if (!_engineRequest) {
    _currentStatus = DownloadStatus::FAILED;
    Debug("Download became null.");
    return fail();
  }
  // Must run on each poll, as it adds up the time without progress.
  if (CheckStalled(*_engineRequest)) {
    return RetryOrFail(Format("Timed out after [{}] seconds.", _requestTimeout));
  }
  if (!_engineRequest->IsDone()) return;
  // The answer lives inside _engineRequest, which a retry replaces. Reasons are therefore passed
  // as strings of their own, and the answer must not be touched once RetryOrFail has run.
  const HttpResponse& response = _engineRequest->Response();
  if (!response.error.empty()) return RetryOrFail(Format("Error [{}]", response.error));

  Debug("Download complete. Response code [{}]", response.status);
  if (const auto reason = ReasonToReject(response)) return RetryOrFail(*reason);
  Accept(response);
}

bool DownloadRequest::CheckStalled(const HttpTransfer& transfer) {
  const int progress = FloorToInt(transfer.Progress() * kProgressSteps);
  // Stores the new step and compares it with the last one. Both begin at 0, so the wait for the
  // first bytes also counts towards the limit.
  if (std::exchange(_lastBytes, progress) == progress) {
    _timeoutTimer += Time::Delta(Clock::Unscaled);
    const float shown = std::floor(_timeoutTimer * 10) / 10;
    if (doVerboseDebug) Debug("Updating timeout [{}/{}]", shown, _requestTimeout);
  } else {
    _timeoutTimer = 0;
    if (doVerboseDebug) Debug("Updating progress [{}%]", progress * 100 / kProgressSteps);
  }
  return HasTimedOut();
}

std::optional<std::string> DownloadRequest::ReasonToReject(const HttpResponse& response) const {
  if (response.status == kPartialContent) {
    return "Download had response code 206 ( partial content )";
  }
  // The picture test is left out for such a download, but applies when the saved copy is later
  // read from disk.
  const bool goesStraightToDisk =
      _downloadLocation == REMOTE && _pDownloadCaching == EDownloadCaching::DOWNLOAD_TO_DISK;
  const bool isTexture = _assetTypeExpected == EDownloadAssetType::TEXTURE && !goesStraightToDisk;
  if (isTexture && doFail8x8Textures && Is8x8Picture(response.body)) {
    return "Download had 8x8 pixel texture. Assuming failed/corrupt download.";
  }
  return std::nullopt;
}

void DownloadRequest::Accept(const HttpResponse& response) {
  // Set before WriteHeaderInfo, which saves this field.
  _responseHeaders = response.headers;
  if (_assetTypeExpected == EDownloadAssetType::ASSET_BUNDLE) {
    _assetBundleFromEngineRequest = AssetBundle::FromBytes(response.body);
    // Caching a damaged bundle would serve it until it expires.
    if (!_assetBundleFromEngineRequest && _downloadLocation == REMOTE) {
      return RetryOrFail("Download was no whole asset bundle.");
    }
  }
  // The headers are written only once the body is on disk. A failed write is not retried; it ends
  // the request with ERROR.
  if (_downloadLocation == REMOTE && !(WriteCache(response.body) && WriteHeaderInfo())) {
    _currentStatus = DownloadStatus::ERROR;
    return fail();
  }
  // Must come before post-processing, because parseDownloadTime works only on a request that has
  // SUCCEEDED.
  _currentStatus = DownloadStatus::SUCCEEDED;
  postProcessResponse();
}

void DownloadRequest::RetryOrFail(const std::string& reason) {
  Debug("{}", reason);
  // With maxAttempts at 3 the counter goes 0, 1, 2, 3, which makes four tries in one place.
  // download sets it back to 0, so the next place gets its own four.
  if (numAttempts >= maxAttempts) {
    _currentStatus = DownloadStatus::FAILED;
    return fail();
  }
  Debug("Retrying download...");
  ++numAttempts;
  // Calls the attempt directly, since going through download would reset the counter and never run
  // out of retries.
  if (_downloadLocation == REMOTE) return AttemptRemote();
  AttemptLocal();
}

}  // namespace sandfin
