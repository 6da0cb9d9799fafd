/*
 * Runs REST requests as small state machines that Update advances once per frame. A wrapper's
 * arguments are frozen in a shared Call, and a Routine carries one run of it through sending,
 * reading the reply on a worker thread, and waiting before a retry. Step returns true when a
 * routine is finished, and Update then drops it. Callbacks and alerts run on the thread that calls
 * Update; only the parsing and the read function run elsewhere. The session cookie taken from one
 * successful reply goes out with each later attempt.
 */
#include "client/net/server_request_manager.h"

#include <fmt/format.h>
#include <chrono>

#include "base/log.h"
#include "client/net/request_body.h"
#include "client/net/web_request_utils.h"

namespace Orrindel::Client {

using Platform::HttpRequest;
using Platform::HttpResponse;

// What a wrapper fixed when it was called: enough to build the same request again for each attempt and for
// the RETRY of the communication-error alert.
struct ServerRequestManager::Call {
  HttpRequest request;  // without the cookie, which is added per attempt
  // Runs on a worker thread, so it must not touch state that the frame loop uses without its own
  // locking.
  ReadData read;
  // Receives the std::any that read produced, so the two must agree on the type inside it.
  Deliver deliver;
  std::function<void()> cancelAction;
  RequestOptions options = RequestOptions::None;
};

// What the worker hands back. When error is set, result is not used and deliver is not called.
struct ParseOutcome {
  std::any result;
  std::optional<std::string> error;
};

// One run of a Call. The state tells which members count: transfer while Sending, parse while
// Reading, retryWaitLeft while WaitingToRetry.
struct ServerRequestManager::Routine {
  enum class State { Sending, Reading, WaitingToRetry };
  std::shared_ptr<const Call> call;
  State state = State::Sending;
  int currentRetry = 0;
  double loadingWidgetDelay = 0;
  bool loadingWidgetActive = false;
  double retryWaitLeft = 0;
  std::shared_ptr<Platform::HttpTransfer> transfer;
  std::chrono::steady_clock::time_point sentAt;
  std::future<ParseOutcome> parse;

  bool IsBackground() const { return HasOption(call->options, RequestOptions::BackgroundRequest); }
};

ServerRequestManager::ServerRequestManager(std::shared_ptr<RequestHost> host) : host(std::move(host)) {}

// Routines end with their manager; a parse still running is waited for by its future.
ServerRequestManager::~ServerRequestManager() = default;

void ServerRequestManager::StartGet(std::string endpoint, ReadData read, Deliver deliver,
                                    std::function<void()> cancelAction, RequestOptions options,
                                    std::optional<std::string> serverOverride) {
  auto call = std::make_shared<Call>();
  std::string base = serverOverride ? *serverOverride : host->RestApiUrl();
  call->request.Method = "GET";
  // The slash is added here, so an endpoint is given without a leading one: base "b" and endpoint
  // "a/1" give "b/a/1".
  call->request.Url = fmt::format("{0}/{1}", base, endpoint);
  call->request.Headers = {
      {"Accept", "application/json"}, {"apikey", host->DeviceId()}, {"version", host->VersionHash()}};
  call->read = std::move(read);
  call->deliver = std::move(deliver);
  call->cancelAction = std::move(cancelAction);
  call->options = options;
  Start(std::move(call));
}

void ServerRequestManager::StartPost(std::string endpoint, const std::optional<Json>& requestParams, ReadData read,
                                     Deliver deliver, std::function<void()> cancelAction, RequestOptions options) {
  auto call = std::make_shared<Call>();
  call->request.Method = "POST";
  call->request.Url = fmt::format("{0}/{1}", host->RestApiUrl(), endpoint);
  call->request.Headers = {
      {"Content-Type", "application/json"}, {"apikey", host->DeviceId()}, {"version", host->VersionHash()}};
  // The body is serialized once, so each retry sends identical bytes. It also happens before
  // Start, so a failure here comes before input is switched off.
  call->request.Body = SerializeRequestBody(requestParams, options);
  call->read = std::move(read);
  call->deliver = std::move(deliver);
  call->cancelAction = std::move(cancelAction);
  call->options = options;
  Start(std::move(call));
}

// Begins a run with a fresh retry count, for a new request as well as for RETRY. Input is switched
// off before the request leaves, so the player cannot act in between.
void ServerRequestManager::Start(std::shared_ptr<const Call> call) {
  auto routine = std::make_unique<Routine>();
  routine->call = std::move(call);
  if (!routine->IsBackground()) host->DisableInput();
  Send(*routine);
  routines.push_back(std::move(routine));
}

void ServerRequestManager::Send(Routine& routine) {
  // Works on a copy because the Call is shared and const. The cookie is added to the copy, so a
  // retry carries the newest cookie and not the one from the first attempt.
  HttpRequest request = routine.call->request;
  if (sessionCookie) request.Headers.emplace_back("Cookie", *sessionCookie);
  routine.state = Routine::State::Sending;
  routine.sentAt = std::chrono::steady_clock::now();
  routine.transfer = http.Send(std::move(request));
}

void ServerRequestManager::Update(double deltaSeconds) {
  http.Poll();
  // A handler may start new routines (RETRY); they join the list at its end and take their first step next
  // frame, since the list is walked by position up to its size at the start.
  size_t count = routines.size();
  auto it = routines.begin();
  for (size_t i = 0; i < count && it != routines.end(); ++i) {
    // Stays true if Step throws, so a failing routine is removed instead of being stepped again
    // each frame.
    bool ended = true;
    try {
      ended = Step(**it, deltaSeconds);
    } catch (const std::exception& error) {
      Log::Error("[ServerRequestManager] A request failed inside its routine: {}", error.what());
      host->EnableInput();  // an ended request never leaves input switched off
    }
    it = ended ? routines.erase(it) : std::next(it);
  }
}

// Returns true when the routine is finished and may be erased, false when it needs another frame.
bool ServerRequestManager::Step(Routine& routine, double deltaSeconds) {
  switch (routine.state) {
    case Routine::State::WaitingToRetry:
      routine.retryWaitLeft -= deltaSeconds;
      if (routine.retryWaitLeft <= 0) Send(routine);
      return false;
    case Routine::State::Reading: return FinishSuccess(routine);
    case Routine::State::Sending: break;
  }
  if (!routine.transfer->IsDone()) {
    // The widget appears only after the wait has added up to LoadingWidgetDelaySeconds, so quick
    // requests do not make it flash. Background requests never show it.
    if (!routine.IsBackground() && !routine.loadingWidgetActive) {
      routine.loadingWidgetDelay += deltaSeconds;
      if (routine.loadingWidgetDelay >= LoadingWidgetDelaySeconds) {
        host->ToggleLoadingWidget(true);
        routine.loadingWidgetActive = true;
      }
    }
    return false;
  }
  if (WebRequestUtils::IsSuccessful(routine.transfer->Response())) return BeginSuccess(routine);
  return HandleFailure(routine);
}

bool ServerRequestManager::BeginSuccess(Routine& routine) {
  const HttpResponse& response = routine.transfer->Response();
  // Measured from the latest Send, so earlier attempts and retry waits are not counted, nor is the
  // parsing that follows.
  lastResponseTime = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - routine.sentAt).count());
  // Keeps only the name=value part: "k=v; Path=/" is stored as "k=v". Without a semicolon, find
  // gives npos and the whole header is kept. Cookies with another prefix leave the stored one as
  // it is.
  if (auto cookie = response.Header("Set-Cookie"); cookie && cookie->starts_with(SessionCookiePrefix))
    sessionCookie = cookie->substr(0, cookie->find(';'));

  // The worker reads only these copies and writes only its outcome.
  std::string responseString = response.Body;
  std::string url = response.Url.empty() ? routine.call->request.Url : response.Url;
  ReadData read = routine.call->read;
  // std::launch::async is required: a deferred task would never report ready to the zero-length
  // wait in FinishSuccess, and the routine would stay in Reading forever.
  routine.parse = std::async(std::launch::async, [responseString = std::move(responseString), url, read] {
    ParseOutcome outcome;
    try {
      Json body = Json::Parse(responseString);
      if (!body.IsObject()) throw JsonError("the reply is not a JSON object");
      // Only a missing "data" is refused; a null one is passed on to read, which decides what it
      // means.
      const Json* data = body.Find("data");
      if (!data) throw JsonError("the reply has no \"data\" member");
      outcome.result = read(*data);
    } catch (const std::exception& error) {
      outcome.error = fmt::format(
          "Error reading REST API response data. Possibly malformed data. URL: {0}, Message: {1}", url, error.what());
    }
    return outcome;
  });
  // The response reference above points into the transfer, so this must come after the copies are
  // made.
  routine.transfer.reset();
  routine.state = Routine::State::Reading;
  return FinishSuccess(routine);
}

bool ServerRequestManager::FinishSuccess(Routine& routine) {
  // A zero wait only asks whether the worker is done, so a long parse does not hold up the frame.
  if (routine.parse.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  ParseOutcome outcome = routine.parse.get();
  bool background = routine.IsBackground();
  if (outcome.error) {
    Log::Error("{}", *outcome.error);
    ShowOkAlert("Client Error", "An error occurred while reading data from the server. The team has been notified.",
                routine.call->cancelAction);
    if (!background) host->ToggleLoadingWidget(false);
    host->EnableInput();
    return true;
  }
  if (!background) host->ToggleLoadingWidget(false);
  // A callback that throws must not leave input switched off.
  try {
    if (routine.call->deliver) routine.call->deliver(outcome.result);
  } catch (const std::exception& error) {
    Log::Error("[ServerRequestManager] The callback of {} failed: {}", routine.call->request.Url, error.what());
  }
  host->EnableInput();
  return true;
}

// Picks the reaction by status code. 503, 403, 404 and 409 are never retried; other failures may
// be, and this is the one path that returns false.
bool ServerRequestManager::HandleFailure(Routine& routine) {
  // A copy, since the retry branch below releases the transfer while the response may still be
  // needed.
  HttpResponse response = routine.transfer->Response();
  if (response.Url.empty()) response.Url = routine.call->request.Url;
  host->ToggleLoadingWidget(false);
  auto body = [&]() -> std::optional<Json> {
    try {
      Json parsed = Json::Parse(response.Body);
      if (parsed.IsObject()) return parsed;
    } catch (const std::exception&) {
    }
    return std::nullopt;
  };

  switch (response.Code) {
    case 503:
    case 403:
    case 404: {
      std::optional<Json> parsed = body();
      // Decided before the body is looked at, because the alert for a missing route uses fixed
      // texts and needs nothing from the reply.
      if (response.Code == 404) {
        HandleRouteNotFound(response);
        return true;
      }
      if (!parsed) break;  // unreadable: the generic alert below, and input comes back
      if (response.Code == 503) {
        try {
          HandleServerMaintenance(response);
        } catch (const std::exception& error) {
          Log::Error("[ServerRequestManager] Unreadable maintenance reply from {}: {}", response.Url, error.what());
          break;
        }
      } else {
        HandleForbidden(*parsed);
      }
      return true;  // behind an alert without buttons: input stays off
    }
    case 409:
      if (std::optional<Json> parsed = body()) {
        HandleConflict(*parsed, routine.call->cancelAction);
        host->EnableInput();
        return true;
      }
      break;
    default: {
      // Counted before the test, so MaxRetries excludes the first attempt: with a limit of 2, the
      // counts 1 and 2 retry and 3 gives up, after three requests in all.
      routine.currentRetry += 1;
      if (routine.currentRetry <= MaxRetries && WebRequestUtils::IsTransientError(response)) {
        routine.transfer.reset();
        routine.retryWaitLeft = RetryDelaySeconds;
        routine.state = Routine::State::WaitingToRetry;
        return false;
      }
      // Silences only the failures that reach this branch, after the retries. With no alert to
      // close, cancelAction is called directly.
      if (HasOption(routine.call->options, RequestOptions::SuppressAlert)) {
        host->EnableInput();
        if (routine.call->cancelAction) routine.call->cancelAction();
        return true;
      }
      if (WebRequestUtils::IsTransientError(response)) {
        HandleCommunicationError(routine);
      } else {
        HandleServerErrorReply(response, routine.call->cancelAction);
      }
      host->EnableInput();
      return true;
    }
  }
  // A 503, 403 or 409 whose body cannot be read.
  Log::Error("Unreadable error reply from REST API. URL: {0}, Response code: {1}\n{2}", response.Url, response.Code,
             response.Body);
  ShowGenericServerError(std::nullopt, routine.call->cancelAction);
  host->EnableInput();
  return true;
}

// Reads the message from the routine's transfer, so it must be called before that is reset. The
// lambda holds the Call and not the routine, which is erased while the alert is still open.
void ServerRequestManager::HandleCommunicationError(const Routine& routine) {
  std::shared_ptr<const Call> call = routine.call;
  std::string message = fmt::format("An error occurred while communicating with the server. {0}",
                                    WebRequestUtils::UserErrorMessage(routine.transfer->Response()));
  // RETRY starts the same request over, from its first attempt. The manager outlives every alert it raises.
  host->ShowAlert(
      "Communication Error", message, "RETRY", [this, call] { Start(call); }, "CANCEL", call->cancelAction);
}

}  // namespace Orrindel::Client
