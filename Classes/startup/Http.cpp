/*
 * Wraps one libcurl easy handle: the constructor sets the options that requests share, callers may
 * add their own, and `perform` then blocks until the transfer ends.
 */
#include "startup/Http.h"

namespace {

constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr long MOST_REDIRECTS = 30;

// The static runs libcurl's global set-up once, at the first request, even when several threads
// get here together. If it failed, later calls return null too.
CURL* newHandle() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready ? curl_easy_init() : nullptr;
}

bool isOnThisDevice(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

} // namespace

HttpRequest::HttpRequest(const std::string& url, long timeoutMs) : _handle(newHandle(), curl_easy_cleanup) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_HEADER, 0L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    set(CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    set(CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    set(CURLOPT_NOSIGNAL, 1L);
    // A proxy named in the environment could not reach a server on this device.
    if (isOnThisDevice(url))
        set(CURLOPT_PROXY, "");
}

bool HttpRequest::perform() {
    return _handle && curl_easy_perform(_handle.get()) == CURLE_OK;
}
