// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/curl_mail.h"

#include <curl/curl.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "net/mime_message.h"
#include "shell/mail/mail_address.h"

namespace sarovik {

namespace {

// Sends one mail over SMTP with libcurl. Send checks the addresses and headers, builds the whole
// message in memory, sets up a curl handle and blocks in curl_easy_perform, while a second thread
// watches the deadline. Connection is the state shared by the sending, cancelling and watching
// threads: curl opens and closes its socket through it, and a stop shuts that socket down and
// records the reason. Begin must come before the watchdog starts, and Finish before it is joined.
// Every failure Send detects leaves as a MailError, and the password is wiped on each way out.
struct EasyDeleter {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using StringList = std::unique_ptr<curl_slist, ListDeleter>;

// Holds a reference, so the message must outlive the transfer; sent is how far curl has read.
struct Upload {
  const std::string& data;
  std::size_t sent = 0;
};

// Once all is sent n is 0, which is how libcurl learns that the message has ended.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const std::size_t n = std::min(size * count, upload->data.size() - upload->sent);
  std::memcpy(buffer, upload->data.data() + upload->sent, n);
  upload->sent += n;
  return n;
}

// The bytes are compared unsigned, so that UTF-8 bytes from 128 up, negative in a signed char, do
// not count as below 32.
bool HasControlByte(const std::string& s) {
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) return true;
  }
  return false;
}

// Why an address cannot go into the envelope and the headers; empty when it can. Control
// characters and angle brackets would break the SMTP command or the header line whatever the
// level; level 1 wants exactly one plain address.
std::string EnvelopeProblem(const std::string& address, int level) {
  if (HasControlByte(address)) return "the address holds a control character";
  if (address.find_first_of("<>") != std::string::npos) return "the address holds < or >";
  if (level >= 1)
    if (std::string why = AddressProblem(address); !why.empty())
      return QuoteForMessage(address) + " " + why;
  return {};
}

// The connection's socket is kept where CancelSend can reach it; curl opens and closes it
// through these two callbacks.
curl_socket_t OpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
  return static_cast<CurlMail::Connection*>(user)->Open(*address);
}

int CloseSocket(void* user, curl_socket_t socket) {
  return static_cast<CurlMail::Connection*>(user)->Close(socket);
}

// A nonzero result makes libcurl abort the transfer. This also ends a send that was stopped while
// it had no socket to shut down, as during name lookup.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<CurlMail::Connection*>(user)->stopped() == CurlMail::Connection::Stop::None
             ? 0
             : 1;
}

// The writes go through a volatile pointer because the compiler could otherwise drop them as
// stores nobody reads before the clear.
void Wipe(std::string& secret) {
  volatile char* p = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
  secret.clear();
}

// The SMTP reply counts only for codes not listed here: a timeout stays TimedOut even after a 4xx
// reply, while a send error after a 550 becomes Refused.
MailFailure FailureOf(CURLcode code, long smtp_code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return MailFailure::Unreachable;
    case CURLE_OPERATION_TIMEDOUT:
      return MailFailure::TimedOut;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CLIENTCERT:
      return MailFailure::Tls;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
      return MailFailure::LoginDenied;
    default:
      // libcurl reports a refusal of the sender, a recipient or the data as a send error; the
      // server's last reply tells it apart from a broken connection.
      return smtp_code >= 400 ? MailFailure::Refused : MailFailure::Other;
  }
}

std::string ServerUrl(const std::string& host, int port, bool implicit_tls) {
  const bool ipv6 = host.find(':') != std::string::npos && host.front() != '[';
  return std::string(implicit_tls ? "smtps://" : "smtp://") + (ipv6 ? "[" + host + "]" : host) +
         ":" + std::to_string(port);
}

}  // namespace

CurlMail::CurlMail(CurlMailTimeouts timeouts) : timeouts_(timeouts) {
  // A static local is initialized once, even when several threads construct their first CurlMail
  // together, so libcurl's global setup runs a single time for the process.
  static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
  static_cast<void>(global);
}

CurlMail::~CurlMail() {
  ForgetPassword();
}

void CurlMail::SetPassword(const std::string& password) {
  // Wiping comes first because assigning a longer password may move the string to a new buffer and
  // free the old one with its contents.
  ForgetPassword();
  password_ = password;
}

void CurlMail::ForgetPassword() {
  Wipe(password_);
}

curl_socket_t CurlMail::Connection::Open(const curl_sockaddr& address) {
  std::lock_guard lock(mutex_);
  // libcurl may try several addresses in turn; refusing a socket after a stop keeps the next
  // attempt from starting.
  if (stop_ != Stop::None) return CURL_SOCKET_BAD;
  socket_ = ::socket(address.family, address.socktype, address.protocol);
  return socket_;
}

int CurlMail::Connection::Close(curl_socket_t socket) {
  // Closing under the lock keeps StopSend from shutting down a number that has just been closed
  // and given to another file.
  std::lock_guard lock(mutex_);
  // Two connection attempts can overlap, so closing the older one must not forget the newer.
  if (socket == socket_) socket_ = CURL_SOCKET_BAD;
  return ::close(socket);
}

void CurlMail::Connection::StopSend(Stop why) {
  std::lock_guard lock(mutex_);
  if (stop_ == Stop::None) stop_ = why;
  // The socket stays open until curl closes it, so its number cannot be taken by another file
  // meanwhile.
  if (socket_ != CURL_SOCKET_BAD) ::shutdown(socket_, SHUT_RDWR);
}

CurlMail::Connection::Stop CurlMail::Connection::stopped() const {
  std::lock_guard lock(mutex_);
  return stop_;
}

// Clears what the previous send left. finished_ is true between sends, so a Watch started before
// this would return at once and guard nothing.
void CurlMail::Connection::Begin() {
  std::lock_guard lock(mutex_);
  stop_ = Stop::None;
  finished_ = false;
}

void CurlMail::Connection::Finish() {
  {
    // Setting the flag under the mutex means Watch cannot miss the notification between testing
    // finished_ and going to sleep.
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  finished_changed_.notify_all();
}

void CurlMail::Connection::Watch(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  // With a predicate, wait_until ignores spurious wakeups and returns false only if the deadline
  // passed with the send unfinished.
  if (finished_changed_.wait_until(lock, deadline, [this] { return finished_; })) return;
  // StopSend takes the same mutex, which is not recursive, so holding it here would deadlock.
  lock.unlock();
  StopSend(Stop::Expired);
}

void CurlMail::CancelSend() {
  connection_.StopSend(Connection::Stop::Cancelled);
}

void CurlMail::Send() {
  // Whatever way this ends, the password does not outlive the attempt.
  struct Forget {
    CurlMail& mail;
    ~Forget() { mail.ForgetPassword(); }
  } forget{*this};

  // All checks run before libcurl is touched, so a bad address or header costs no connection.
  const std::vector<std::string> recipients = SplitAddresses(recipient_, delimiter_);
  if (recipients.empty()) throw MailError(MailFailure::BadAddress, "no recipient address");
  if (std::string why = EnvelopeProblem(from_, address_validation_); !why.empty())
    throw MailError(MailFailure::BadAddress, "sender: " + why);
  for (const auto& r : recipients)
    if (std::string why = EnvelopeProblem(r, address_validation_); !why.empty())
      throw MailError(MailFailure::BadAddress, "recipient: " + why);
  if (HasControlByte(from_name_) || HasControlByte(recipient_name_) || HasControlByte(subject_))
    throw MailError(MailFailure::BadAddress, "a name or the subject holds a control character");
  if (host_.empty()) throw MailError(MailFailure::Unreachable, "no mail server is set");

  // One time serves both the Date header and the message id.
  const std::time_t now = std::time(nullptr);
  const std::string message =
      MimeMessage({from_, from_name_, recipients, recipient_name_, subject_, body_}, MailDate(now),
                  NewMessageId(from_, now));

  EasyHandle easy(curl_easy_init());
  if (!easy) throw MailError(MailFailure::Other, "libcurl could not start");
  CURL* h = easy.get();
  StringList rcpt;
  for (const auto& r : recipients) {
    // On failure the append returns null and leaves the old list to rcpt, which frees it.
    curl_slist* grown = curl_slist_append(rcpt.get(), ("<" + r + ">").c_str());
    if (!grown) throw MailError(MailFailure::Other, "out of memory");
    // For a list that is not empty the append returns the same head, so rcpt must let go first;
    // reset alone would free the list it is about to hold.
    static_cast<void>(rcpt.release());
    rcpt.reset(grown);
  }

  const bool implicit_tls = tls_mode_ == "tls";
  const std::string url = ServerUrl(host_, port_, implicit_tls);
  const std::string mail_from = "<" + from_ + ">";
  Upload upload{message};
  // Starts empty so that the code after the transfer can tell whether libcurl wrote a text.
  char error[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(h, CURLOPT_USE_SSL,
                   static_cast<long>(tls_mode_ == "none" ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, mail_from.c_str());
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_READFUNCTION, ReadUpload);
  curl_easy_setopt(h, CURLOPT_READDATA, &upload);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, timeouts_.connect_seconds);
  curl_easy_setopt(h, CURLOPT_TIMEOUT, timeouts_.total_seconds);
  // The wait for the server's answer to the end of the data is bounded apart from the total
  // time in libcurl, by two minutes unless told otherwise.
  curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeouts_.total_seconds);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, timeouts_.low_speed_bytes);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, timeouts_.low_speed_seconds);
  // Keeps libcurl from using signals for its timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETDATA, &connection_);
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
  curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, &connection_);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &connection_);
  // Progress is called only when this is off, and it is on by default.
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  // Without a user name no login is set up, and the password is not handed to libcurl.
  if (!user_.empty()) {
    curl_easy_setopt(h, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password_.c_str());
  }

  // libcurl bounds the wait for the answer to the end of the data apart from the total time, so
  // a watchdog holds the whole send to it.
  connection_.Begin();
  // The deadline is computed in the capture, on this thread, so a slow thread start does not
  // extend it.
  std::thread watchdog([this, deadline = std::chrono::steady_clock::now() +
                                         std::chrono::seconds(timeouts_.total_seconds)] {
    connection_.Watch(deadline);
  });
  const CURLcode code = curl_easy_perform(h);
  // Wakes the watchdog; without it the join would wait until the deadline even after a quick send.
  connection_.Finish();
  watchdog.join();
  // The stop reason is looked at before curl's code, because a socket that was shut down shows up
  // there as an ordinary send, receive or callback error.
  switch (connection_.stopped()) {
    case Connection::Stop::Cancelled:
      throw MailError(MailFailure::Cancelled, "cancelled by the user");
    case Connection::Stop::Expired:
      throw MailError(MailFailure::TimedOut,
                      "no answer within " + std::to_string(timeouts_.total_seconds) + " s");
    case Connection::Stop::None:
      break;
  }
  if (code == CURLE_OK) return;
  long smtp_code = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &smtp_code);
  std::string detail = error[0] ? error : curl_easy_strerror(code);
  // Adds the reply code only if the text lacks it: a detail that already mentions 550 is not given
  // it twice.
  if (smtp_code >= 400 && detail.find(std::to_string(smtp_code)) == std::string::npos)
    detail += ", the server answered " + std::to_string(smtp_code);
  throw MailError(FailureOf(code, smtp_code), detail);
}

}  // namespace sarovik
