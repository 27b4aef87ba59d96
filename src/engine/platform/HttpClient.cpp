/*
 * Runs HTTP requests side by side on the caller's thread with libcurl's multi interface. A request
 * is set up by `start` and queued, and its data moves when `update` is called, which must
 * therefore happen regularly. There a transfer gets an outcome, leaves the list, is finished and
 * freed, and then has its handler called. The list and the caller's subscription share the
 * transfer, whose `ended` flag keeps the handler from being called.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/TemporaryFile.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace vz {

// libcurl holds raw pointers to this object, its form and its error buffer, so it must stay at one
// address until its handle is cleaned up.
struct HttpClient::Transfer : Subscription::State {
    CURL* easy = nullptr;
    Handler handler;
    HttpLimits limits;
    double age = 0;
    std::string form;
    std::optional<TemporaryFile> file;
    HttpResponse response;
    std::size_t received = 0;
    /// Set when the transfer has ended and waits for its handler; also set before it starts when it cannot.
    std::optional<HttpResponse::Failure> outcome;
    char error[CURL_ERROR_SIZE] = {};
};

HttpClient::HttpClient(Log& log) : log_(log) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (const auto& transfer : transfers_) {
        // A download whose file could not be made has no handle. Requests still open at this point
        // are dropped without calling their handlers.
        if (!transfer->easy) continue;
        curl_multi_remove_handle(multi_, transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    curl_multi_cleanup(multi_);
    // Balances the global init in the constructor, and comes after the handles are gone.
    curl_global_cleanup();
}

Subscription HttpClient::get(const std::string& url, Handler handler, HttpLimits limits) {
    auto transfer = std::make_shared<Transfer>();
    transfer->handler = std::move(handler);
    transfer->limits = limits;
    return start(url, std::move(transfer));
}

Subscription HttpClient::post(const std::string& url, std::string form, Handler handler, HttpLimits limits) {
    auto transfer = std::make_shared<Transfer>();
    transfer->handler = std::move(handler);
    transfer->limits = limits;
    transfer->form = std::move(form);
    return start(url, std::move(transfer));
}

Subscription HttpClient::download(const std::string& url, const std::filesystem::path& target, Handler handler,
                                  HttpLimits limits) {
    auto transfer = std::make_shared<Transfer>();
    transfer->handler = std::move(handler);
    transfer->limits = limits;
    transfer->file = TemporaryFile::create(target);
    if (!transfer->file) {
        log_.warn("{}: cannot be written", target.string());
        // The transfer is queued with its outcome already set, so the handler hears of the failure
        // from the next `update`, not from inside this call.
        transfer->outcome = HttpResponse::Failure::unwritable;
        return Subscription(transfers_.emplace_back(std::move(transfer)));
    }
    return start(url, std::move(transfer));
}

Subscription HttpClient::start(const std::string& url, std::shared_ptr<Transfer> transfer) {
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    // libcurl copies the address, so `url` may go once this returns.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // An address from outside, or a redirect, reaches no file and no other protocol.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Stops a response whose announced length is too great; the count in `receive` covers those
    // that announce none or send more.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->limits.bytes));
    // Capturing nothing lets the lambda serve as a C callback; the transfer comes in through
    // `user`. The ignored size argument is always 1.
    const curl_write_callback receive = [](char* bytes, std::size_t, std::size_t count, void* user) -> std::size_t {
        auto& transfer = *static_cast<Transfer*>(user);
        transfer.received += count;
        // The limit itself is allowed: with 1000 bytes, chunks of 600 and 400 pass and one more
        // byte fails.
        if (transfer.received > transfer.limits.bytes) {
            transfer.outcome = HttpResponse::Failure::tooLarge;
            // Returning less than `count` makes libcurl abort with a write error. The outcome set
            // just before keeps the real reason, since `update` leaves it alone.
            return 0;
        }
        if (!transfer.file) {
            transfer.response.body.append(bytes, count);
        } else if (!transfer.file->write({bytes, count})) {
            transfer.outcome = HttpResponse::Failure::unwritable;
            return 0;
        }
        return count;
    };
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Lets `update` get from a finished handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    if (!transfer->file && !transfer->form.empty()) {
        // libcurl does not copy these bytes, which is why the form is stored in the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->form.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->form.size()));
    }
    curl_multi_add_handle(multi_, easy);
    return Subscription(transfers_.emplace_back(std::move(transfer)));
}

void HttpClient::update(double seconds) {
    int running = 0;
    // Does the work that is ready and returns without waiting for the network.
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The write callback has already given the precise reason, which the general write error
        // would hide.
        if (transfer->outcome) continue;
        const CURLcode result = message->data.result;
        if (result == CURLE_FILESIZE_EXCEEDED) {
            transfer->outcome = HttpResponse::Failure::tooLarge;
        } else if (result != CURLE_OK) {
            // The buffer stays empty when libcurl has no details, and the generic text for the
            // code is used then.
            log_.info("HTTP request failed: {}", transfer->error[0] ? transfer->error : curl_easy_strerror(result));
            transfer->outcome = HttpResponse::Failure::network;
        } else {
            transfer->outcome = HttpResponse::Failure::none;
        }
    }
    for (const auto& transfer : transfers_) {
        // Age is the sum of the `seconds` passed in, not a clock reading. With a limit of 10 and
        // steps of 0.5, a request survives at 10 and times out at 10.5. One that completed in this
        // same call already has its outcome and is spared.
        transfer->age += seconds;
        if (!transfer->outcome && transfer->age > transfer->limits.seconds) {
            transfer->outcome = HttpResponse::Failure::timeout;
        }
    }
    // Handlers run after the list is settled, so that they may start or cancel requests freely.
    std::vector<std::shared_ptr<Transfer>> ended;
    std::erase_if(transfers_, [&ended](std::shared_ptr<Transfer>& transfer) {
        // Leaves with or without an outcome: a transfer marked `ended` is collected too, but only
        // to free its handle.
        if (!transfer->ended && !transfer->outcome) return false;
        ended.push_back(std::move(transfer));
        return true;
    });
    for (const auto& transfer : ended) {
        // Must precede the cleanup, because the status is read from the handle.
        if (!transfer->ended) finish(*transfer, *transfer->outcome);
        if (transfer->easy) {
            curl_multi_remove_handle(multi_, transfer->easy);
            curl_easy_cleanup(transfer->easy);
        }
    }
    for (const auto& transfer : ended) {
        // Asked again here, since a handler earlier in this loop may have ended a later transfer.
        if (transfer->ended) continue;
        // Set before the call, so the request already counts as over while its handler runs.
        transfer->ended = true;
        log_.guard([&] { transfer->handler(transfer->response); });
    }
}

void HttpClient::finish(Transfer& transfer, HttpResponse::Failure failure) {
    HttpResponse& response = transfer.response;
    // Status stays 0 unless the exchange completed. An answer such as 404 is still `none` as a
    // failure, so its body is kept.
    long status = 0;
    if (transfer.easy && failure == HttpResponse::Failure::none) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    }
    response.status = static_cast<int>(status);
    response.failure = failure;
    if (failure != HttpResponse::Failure::none) response.body.clear();
    // The downloaded file replaces its target only here, after a good response; a failed commit
    // turns the result into `unwritable`.
    if (transfer.file && response.ok() && !transfer.file->commit()) {
        log_.warn("{}: cannot be written", transfer.file->target().string());
        response.failure = HttpResponse::Failure::unwritable;
    }
    // Lets go of the temporary file before the handler runs, whether or not it was committed.
    transfer.file.reset();
}

std::string HttpClient::encodeForm(std::initializer_list<FormField> fields) {
    std::string body;
    const auto encode = [&body](std::string_view text) {
        for (const char character : text) {
            // `isalnum` is undefined for negative values, which a plain `char` may hold for bytes
            // above 127. Such bytes are escaped one by one: "a b&c" gives "a+b%26c", and a UTF-8
            // "é" gives "%C3%A9".
            const auto byte = static_cast<unsigned char>(character);
            if (std::isalnum(byte) || character == '-' || character == '.' || character == '_' || character == '*') {
                body += character;
            } else if (character == ' ') {
                body += '+';
            } else {
                body += fmt::format("%{:02X}", byte);
            }
        }
    };
    for (const auto& [name, value] : fields) {
        // The "=" is written even for an empty name and value, so from the second field on the
        // body is not empty and the separator is added.
        if (!body.empty()) body += '&';
        encode(name);
        body += '=';
        encode(value);
    }
    return body;
}

void HttpClient::wait(int milliseconds) {
    // Returns early when a connection has something to do. It moves no data itself, so `update`
    // must follow.
    curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}

} // namespace vz
