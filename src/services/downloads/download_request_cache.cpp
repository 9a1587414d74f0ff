// The download cache: what its files are called, what they hold, and when they expire.

#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "framework/utility/file_helper.h"
#include "framework/utility/json_extensions.h"
#include "services/downloads/download_request.h"
#include "services/downloads/simple_data_serializer.h"

namespace sandfin {
namespace {

namespace fs = std::filesystem;

constexpr std::array URL_FILENAME_PARTS_TO_REPLACE{"://", ".", "/", "?", "&", "="};
constexpr std::array IMAGE_FILE_EXTENSIONS{"png",  "jpeg", "jpg", "bmp", "gif",
                                           "tiff", "ppm",  "pgm", "pbm", "pnm"};
constexpr std::array VIDEO_FILE_EXTENSIONS{"mp4"};
constexpr std::string_view kOlderBundleExtension = ".scenepack";
constexpr std::string_view kHeaderInfoTag = "[DownloadRequest] localHeaderInfoDownloadSuccess: ";

// The extension is dropped: pic.png gets pic_headerInfo.txt in the same folder. A name made by
// ParseUrl has its dots replaced, so it normally goes in whole.
fs::path HeaderInfoPath(const fs::path& file) {
  return file.parent_path() / file.stem().concat("_headerInfo.txt");
}

/// Negative for an answer that must not be reused.
TimeSpan ReadLifetime(std::string_view cacheControl) {
  // The result stays at -1 second unless a readable max-age is found. "max-age=3600" gives an
  // hour, while "max-age=0" gives -1 second again.
  constexpr int kExpired = -1;
  int seconds = kExpired;
  const auto readDirective = [&](int, const std::string& key, const auto& value) {
    const std::optional<int> age = ParseNumber<int>(Trim(value.value_or("")));
    if (key == "max-age" && age) seconds = *age == 0 ? kExpired : *age;
    if (key == "no-cache" || key == "no-store") seconds = kExpired;
  };
  SimpleDataSerializer(',', '=', "").DeserializePairs(cacheControl, {}, readDirective);
  return TimeSpan::FromSeconds(seconds);
}

}  // namespace

// Listeners of _pOnParseUrl may change the address in place, and they run first so that the file
// names follow the final address. Both header paths derive from the file name and must be set
// after _OnFileNameGenerated, whose listeners may change it too.
void DownloadRequest::ParseUrl() {
  _requestURL = _rawURL;
  _pOnParseUrl.Raise(_requestURL);
  _requestURL = ReplaceAll(_requestURL, kOlderBundleExtension, ".assetbundle");

  fileName = _requestURL;
  for (const char* part : URL_FILENAME_PARTS_TO_REPLACE) fileName = ReplaceAll(fileName, part, "_");
  _OnFileNameGenerated.Raise(fileName);

  localFilePath = _dataPath / fileName;
  streamingFilePath = _streamingPath / fileName;
  _persistantHeaderInfoFilePath = HeaderInfoPath(localFilePath);
  _streamingHeaderInfoFilePath = HeaderInfoPath(streamingFilePath);
  InferAssetType();
}

void DownloadRequest::InferAssetType() {
  const std::string path = ToLower(_requestURL.substr(0, _requestURL.find_first_of("?#")));
  const auto endsIn = [&](const char* extension) {
    return path.ends_with(Format(".{}", extension));
  };
  if (std::ranges::any_of(IMAGE_FILE_EXTENSIONS, endsIn)) SetAssetType(EDownloadAssetType::TEXTURE);
  if (std::ranges::any_of(VIDEO_FILE_EXTENSIONS, endsIn)) SetAssetType(EDownloadAssetType::VIDEO);
}

// Looks at the data folder copy alone. A packaged copy is found only by trying to read it.
bool DownloadRequest::hasLocalFile() const { return Files::Exists(localFilePath); }

bool DownloadRequest::WriteCache(std::string_view body) const {
  // True here means that nothing went wrong, not that a file was written. A false makes Accept end
  // the request with ERROR.
  if (_pDownloadCaching == EDownloadCaching::NO_CACHING) return true;
  Debug("Download complete. Writing download to file [{}]", localFilePath);
  return FileHelper::WriteBinaryFile(localFilePath, body);
}

bool DownloadRequest::WriteHeaderInfo() const {
  if (!doCacheHeaderInfo) return true;
  // Saved as one JSON object, which ReadHeaderInfo turns back into headers when the copy is next
  // used.
  Json headers = Json::object();
  for (const auto& [name, value] : _responseHeaders) headers.emplace(name, value);
  Debug("Header info save location [{}]", _persistantHeaderInfoFilePath);
  return FileHelper::WriteTextFile(_persistantHeaderInfoFilePath, WriteJson(headers));
}

void DownloadRequest::fetchLocalHeaderInfo() {
  // Set before the read, or success would send the request here again after it. The status is
  // already SUCCEEDED during the read, so HasEnded is true before a result event has been raised.
  _hasCheckedForLocalHeaderInfo = true;
  _isReadingLocalHeaderInfo = true;
  const std::string url = LocalUrl(_persistantHeaderInfoFilePath, _streamingHeaderInfoFilePath);
  Debug("Fetching local header info from [{}]", url);
  _localHeaderInfoRequest = StartTransfer({.url = url});
}

/// A file is read at once, so there is nothing to wait for. A read that was disposed of counts as
/// one that failed.
void DownloadRequest::PollLocalHeaderInfo() {
  // The flag and the transfer are both cleared before success runs, since success may start a new
  // download at once. A failed or empty read goes on to success as well, just without stored
  // headers.
  _isReadingLocalHeaderInfo = false;
  if (const std::unique_ptr<HttpTransfer> read = std::move(_localHeaderInfoRequest)) {
    const HttpResponse& response = read->Response();
    if (!response.error.empty()) {
      Debug("local header file download failed. Error [{}]", response.error);
    } else if (response.body.empty()) {
      Debug("local header file download succeeded but was empty!");
    } else {
      ReadHeaderInfo(response.body);
    }
  }
  DestroyUpdateObject();
  success();
}

void DownloadRequest::ReadHeaderInfo(const std::string& text) {
  Debug("Local header file downloaded. [{}]", text);
  const std::optional<Json> root = Extensions::LoadJson(text);
  if (!root) return Log::Error("{}Failed to read json string: {}", kHeaderInfoTag, text);
  if (!root->is_object()) {
    return Log::Error("{}Unexpected JSON root object type: {}", kHeaderInfoTag, root->type_name());
  }
  for (const auto& [name, value] : root->items()) {
    if (value.is_null()) {
      Log::Error("{}Null value for key: {}", kHeaderInfoTag, name);
    } else {
      // Added to the headers that came with the file itself. A value that is no string is kept as
      // its JSON text, so the number 60 becomes "60".
      _responseHeaders.emplace_back(
          name, value.is_string() ? value.get<std::string>() : WriteJson(value));
    }
  }
}

void DownloadRequest::parseDownloadTime() {
  // Without a success there are no headers to judge. The parsed flag stays unset, so the getters
  // try again on their next call.
  if (_currentStatus != DownloadStatus::SUCCEEDED) return;
  const std::string date = FindHeader(_responseHeaders, "DATE").value_or("");
  // A missing or unreadable date counts as the present moment. The result is made local because
  // _pIsCacheInDate compares it with the local clock.
  _downloadTime = DateTime::ParseHttp(date).value_or(DateTime::UtcNow()).ToLocal();

  const std::optional<std::string> cacheControl = FindHeader(_responseHeaders, "CACHE-CONTROL");
  _cacheTimeout = cacheControl ? ReadLifetime(*cacheControl) : TimeSpan();
  // Without this header there is no lifetime to check, so the copy is used however old it is.
  if (!cacheControl) doUseCacheTimeout = false;
  _hasParsedDownloadTime = true;
}

DateTime DownloadRequest::_pDownloadDate() {
  if (!_hasParsedDownloadTime) parseDownloadTime();
  return _downloadTime;
}

TimeSpan DownloadRequest::_pCacheTimeout() {
  if (!_hasParsedDownloadTime) parseDownloadTime();
  return _cacheTimeout;
}

bool DownloadRequest::_pIsCacheInDate() {
  // A copy dated 12:00 with a lifetime of 3600 seconds is good until just before 13:00. A zero or
  // negative lifetime is out of date whatever the date says.
  return _pCacheTimeout() > TimeSpan() && DateTime::Now() < _pDownloadDate() + _pCacheTimeout();
}

bool DownloadRequest::IsLocalCopyOutOfDate() {
  // An answer from the network is never out of date here; otherwise one with max-age=0 would be
  // fetched again and again. success calls parseDownloadTime first because that can switch
  // doUseCacheTimeout off, and this line reads the switch before _pIsCacheInDate could parse
  // anything.
  return _downloadLocation != DownloadLocation::REMOTE && doUseCacheTimeout && !_pIsCacheInDate();
}

}  // namespace sandfin
