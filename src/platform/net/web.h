#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One field of a form. With a file name it is sent as a file.
struct FormField {
  std::string name;
  std::string content;
  std::string fileName;
};

/// What to ask of an http or https address.
struct WebRequest {
  static WebRequest Get(std::string url);
  /// Posts the text, URL-encoded, as a form body.
  static WebRequest PostText(std::string url, std::string_view text);
  static WebRequest PostRaw(std::string url, std::string bytes, std::string contentType);
  /// URL-encoded, or multipart when a field is a file.
  static WebRequest PostForm(std::string url, std::vector<FormField> fields);

  std::string url;
  bool post = false;
  std::map<std::string, std::string> headers;
  std::string body;
  std::vector<FormField> multipart;
  float timeoutSeconds = 0;  ///< 0 or less: web::kDefaultTimeoutSeconds.
};

/// How a request ended.
struct WebReply {
  /// The value of a header, whatever the letter case of its name; empty when there is none.
  std::string Header(std::string_view name) const;

  bool ok = false;  ///< A whole reply arrived, and its status is no error.
  int status = 0;
  std::string body;
  std::string error;
  std::map<std::string, std::string> headers;  ///< Names are in lower case.
};

/// A request under way. It always ends in a later frame, and is cancelled when this object goes.
///
///     const engine::WebCall call(engine::WebRequest::Get(url));
///     while (!call.done()) co_await engine::NextFrame();
class WebCall {
 public:
  using Callback = std::function<void(const WebReply&)>;
  struct State;

  explicit WebCall(WebRequest request, Callback onDone = {});
  WebCall(WebCall&&) = default;
  WebCall& operator=(WebCall&&) = default;

  bool done() const;
  const WebReply& reply() const;

 private:
  std::shared_ptr<State> state;
};

namespace web {

/// Addresses of this host are answered from content/Web/, with no socket.
inline constexpr std::string_view kPackagedHost = "packaged.invalid";

/// Longer replies fail.
inline constexpr std::size_t kMaxReplyBytes = 16 << 20;

/// The time limit of a request that names none. No request waits for ever.
inline constexpr float kDefaultTimeoutSeconds = 10;

/// Moves the open requests on without waiting, and delivers those that have ended. Every frame does this.
void Poll();

/// Waits until every open request has ended, as each does by its time limit; the next Poll delivers them. For scripted
/// runs and tests.
void FinishOpenRequests();

/// Whether the device counts as online. While it does not, only packaged addresses answer.
bool IsReachable();

/// The address of the public time service, and of a page whose "date" header tells the time. While one is not set, this
/// is a packaged address that answers with the device's time.
std::string TimeServiceAddress();
std::string TimePageAddress();

}  // namespace web
}  // namespace engine
