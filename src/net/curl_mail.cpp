#include "net/curl_mail.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "net/mime_message.h"

namespace sarovik {

namespace {

struct EasyDeleter {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using StringList = std::unique_ptr<curl_slist, ListDeleter>;

struct Upload {
  const std::string& data;
  std::size_t sent = 0;
};

std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto* upload = static_cast<Upload*>(user);
  const std::size_t n = std::min(size * count, upload->data.size() - upload->sent);
  std::memcpy(buffer, upload->data.data() + upload->sent, n);
  upload->sent += n;
  return n;
}

bool HasControlByte(const std::string& s) {
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) return true;
  }
  return false;
}

// Why an address cannot go into the envelope and the headers; empty when it can. Control
// characters and angle brackets would break the SMTP command or the header line whatever the
// level; level 1 also wants a local part and a domain around an "@".
std::string AddressProblem(const std::string& address, int level) {
  if (HasControlByte(address)) return "the address holds a control character";
  if (address.find_first_of("<>") != std::string::npos) return "the address holds < or >";
  if (level >= 1) {
    const auto at = address.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == address.size())
      return "\"" + address + "\" is not an email address";
  }
  return {};
}

void Wipe(std::string& secret) {
  volatile char* p = secret.data();
  for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
  secret.clear();
}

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
  static const CURLcode global = curl_global_init(CURL_GLOBAL_DEFAULT);
  static_cast<void>(global);
}

CurlMail::~CurlMail() {
  ForgetPassword();
}

void CurlMail::SetPassword(const std::string& password) {
  ForgetPassword();
  password_ = password;
}

void CurlMail::ForgetPassword() {
  Wipe(password_);
}

void CurlMail::Send() {
  // Whatever way this ends, the password does not outlive the attempt.
  struct Forget {
    CurlMail& mail;
    ~Forget() { mail.ForgetPassword(); }
  } forget{*this};

  const std::vector<std::string> recipients = SplitAddresses(recipient_, delimiter_);
  if (recipients.empty()) throw MailError(MailFailure::BadAddress, "no recipient address");
  if (std::string why = AddressProblem(from_, address_validation_); !why.empty())
    throw MailError(MailFailure::BadAddress, "sender: " + why);
  for (const auto& r : recipients)
    if (std::string why = AddressProblem(r, address_validation_); !why.empty())
      throw MailError(MailFailure::BadAddress, "recipient: " + why);
  if (HasControlByte(from_name_) || HasControlByte(recipient_name_) || HasControlByte(subject_))
    throw MailError(MailFailure::BadAddress, "a name or the subject holds a control character");
  if (host_.empty()) throw MailError(MailFailure::Unreachable, "no mail server is set");

  const std::time_t now = std::time(nullptr);
  const std::string message =
      MimeMessage({from_, from_name_, recipients, recipient_name_, subject_, body_}, MailDate(now),
                  NewMessageId(from_, now));

  EasyHandle easy(curl_easy_init());
  if (!easy) throw MailError(MailFailure::Other, "libcurl could not start");
  CURL* h = easy.get();
  StringList rcpt;
  for (const auto& r : recipients) {
    curl_slist* grown = curl_slist_append(rcpt.get(), ("<" + r + ">").c_str());
    if (!grown) throw MailError(MailFailure::Other, "out of memory");
    static_cast<void>(rcpt.release());
    rcpt.reset(grown);
  }

  const bool implicit_tls = tls_mode_ == "tls";
  const std::string url = ServerUrl(host_, port_, implicit_tls);
  const std::string mail_from = "<" + from_ + ">";
  Upload upload{message};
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
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, timeouts_.low_speed_bytes);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, timeouts_.low_speed_seconds);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  if (!user_.empty()) {
    curl_easy_setopt(h, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password_.c_str());
  }

  const CURLcode code = curl_easy_perform(h);
  if (code == CURLE_OK) return;
  long smtp_code = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &smtp_code);
  std::string detail = error[0] ? error : curl_easy_strerror(code);
  if (smtp_code >= 400 && detail.find(std::to_string(smtp_code)) == std::string::npos)
    detail += ", the server answered " + std::to_string(smtp_code);
  throw MailError(FailureOf(code, smtp_code), detail);
}

}  // namespace sarovik
