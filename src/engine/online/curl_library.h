#pragma once

#include <curl/curl.h>

#include <string>

namespace sandfin {

/// The functions of the network library that the engine calls, named as the library names them
/// without "curl_". The library is opened when it is first needed, so a game that never goes online
/// never loads it.
struct CurlLibrary {
  /// The file that the library's runtime package installs.
  static constexpr const char* kFileName = "libcurl.so.4";

  /// The library, opened and set up by the first call. Null when it cannot be opened: `Problem`
  /// then says why, and that was logged as an error.
  static const CurlLibrary* Get();
  static const std::string& Problem();

  /// From now on `Get` gives the library in this file instead (see `Network::SimulateLibrary`).
  /// Only while no transfer is under way; a library already opened stays loaded.
  static void Simulate(const std::string& fileName);

  decltype(&curl_global_init) global_init;  ///< Called once, on opening.
  decltype(&curl_free) free;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;

  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_cleanup) easy_cleanup;

  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;

  decltype(&curl_url) url;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_get) url_get;
  decltype(&curl_url_cleanup) url_cleanup;
};

}  // namespace sandfin
