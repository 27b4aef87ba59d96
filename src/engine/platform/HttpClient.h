#pragma once

#include "core/Log.h"
#include "engine/base/Subscription.h"
#include "engine/platform/HttpLimits.h"
#include "engine/platform/HttpResponse.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vz {

/// HTTP without threads or blocking: transfers move on in `update`, which the main loop calls, and their handlers
/// run there. Ending the returned subscription cancels the request, and its handler is then never called.
class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Log& log);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    Subscription get(const std::string& url, Handler handler, HttpLimits limits = {});

    using FormField = std::pair<std::string_view, std::string_view>;

    /// Sends `form`, already encoded, as an "application/x-www-form-urlencoded" body.
    Subscription post(const std::string& url, std::string form, Handler handler, HttpLimits limits = {});

    /// Encodes names and values as such a body: "method=User.login&data=%7B%7D".
    [[nodiscard]] static std::string encodeForm(std::initializer_list<FormField> fields);

    /// Saves the body of a 200 answer as `target`, whole or not at all, making its folders.
    Subscription download(const std::string& url, const std::filesystem::path& target, Handler handler,
                          HttpLimits limits = {});

    /// Moves every transfer on, ends those past their time, and calls the handlers of those that ended.
    void update(double seconds);

    /// Blocks until a transfer has something for `update`, or the milliseconds pass. For a tool without frames.
    void wait(int milliseconds);

    [[nodiscard]] std::size_t pending() const { return transfers_.size(); }

private:
    struct Transfer;

    Subscription start(const std::string& url, std::shared_ptr<Transfer> transfer);
    void finish(Transfer& transfer, HttpResponse::Failure failure);

    Log& log_;
    void* multi_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
};

} // namespace vz
