#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

/// One blocking GET. It follows redirects, speaks only HTTP and HTTPS, and leaves the host's signals alone.
class HttpRequest {
public:
    /// `timeoutMs` is for the whole transfer.
    HttpRequest(const std::string& url, long timeoutMs);

    /// False when libcurl gave no handle; the transfer then fails.
    explicit operator bool() const { return _handle != nullptr; }

    /// Sets a further option of libcurl's. Numbers must be `long`.
    template <class Value>
    void set(CURLoption option, Value value) {
        if (_handle)
            curl_easy_setopt(_handle.get(), option, value);
    }

    /// True when the whole answer arrived.
    bool perform();

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle;
};
