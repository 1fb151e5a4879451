// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/print/cups_queue.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include "qt/print/pdf_check.h"

// Runs a private cupsd out of a temporary folder and drives it through the CUPS command-line
// tools. Start writes the configuration, spawns the scheduler, waits until it answers and adds the
// queue; WaitForJobs then polls that queue, and Stop ends the process and deletes the folder. They
// share the folder, the queue name, the process id and the variable CUPS_SERVER, which points
// lpstat and lpadmin at the private socket. WaitForJobs therefore needs a Start that succeeded,
// while OutputDir reads only the user's account and the system's cups-pdf settings and works
// before it.
extern char** environ;

namespace sarovik::testing {

namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kPdfBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
constexpr const char* kPdfConfig = "/etc/cups/cups-pdf.conf";

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> CupsPdfQueue::Start(const std::string& queue) {
  for (const char* needed : {kCupsd, kPdfBackend, kPdfPpd})
    if (!std::filesystem::exists(needed)) return std::string(needed) + " is not installed";
  // cups-pdf runs only as root, and only a scheduler running as root runs it so.
  if (::geteuid() != 0) return std::string("the CUPS PDF printer needs cupsd to run as root");

  // mkdtemp writes the final name over the six X's, so the pattern has to be a mutable string.
  // dir_ is set only once the folder exists, which leaves Stop nothing to delete after an earlier
  // return.
  std::string pattern = (std::filesystem::temp_directory_path() / "sarovik-cups-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return std::string("no temporary folder");
  dir_ = pattern;
  queue_ = queue;
  // The filters run as the unprivileged user lp: they must reach the spooled files and write
  // their own temporary files.
  ::chmod(dir_.c_str(), 0755);
  // The umask can take bits away from the modes of new folders, hence the chmod after each
  // creation. tmp gets 01777: every user may create files there but not delete those of others.
  for (const char* sub : {"etc", "etc/ppd", "spool", "cache", "state", "tmp", "log"}) {
    std::filesystem::create_directories(dir_ / sub);
    ::chmod((dir_ / sub).c_str(), sub == std::string("tmp") ? 01777 : 0755);
  }
  const std::string socket = (dir_ / "cups.sock").string();
  WriteFile(dir_ / "etc/cupsd.conf", "Listen " + socket +
                                         "\n"
                                         "LogLevel warn\n"
                                         "WebInterface No\n"
                                         "Browsing No\n"
                                         "DefaultAuthType None\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n"
                                         "</Location>\n"
                                         "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                         "  </Limit>\n</Policy>\n");
  const std::string d = dir_.string();
  WriteFile(dir_ / "etc/cups-files.conf",
            "ServerRoot " + d + "/etc\nRequestRoot " + d + "/spool\nCacheDir " + d +
                "/cache\nStateDir " + d + "/state\nTempDir " + d + "/tmp\nAccessLog " + d +
                "/log/access_log\nErrorLog " + d + "/log/error_log\nPageLog " + d +
                "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                "SystemGroup root\n");

  const std::string conf = (dir_ / "etc/cupsd.conf").string();
  const std::string files = (dir_ / "etc/cups-files.conf").string();
  // With -f cupsd stays in the foreground, so pid_ remains the scheduler's own process, which Stop
  // can signal and reap.
  const char* argv[] = {kCupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string log = (dir_ / "log/cupsd.out").string();
  // The order matters: descriptor 2 becomes a copy of 1 only after 1 has been opened on the log.
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const int spawned =
      posix_spawn(&pid_, kCupsd, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number and may leave pid_ undefined, so pid_ is reset before
  // Stop looks at it.
  if (spawned != 0) {
    pid_ = -1;
    Stop();
    return std::string("cupsd could not be started");
  }

  ::setenv("CUPS_SERVER", socket.c_str(), 1);
  bool running = false;
  // Up to 100 rounds of 100 ms give the scheduler at least 10 seconds to answer.
  for (int tries = 0; tries < 100 && !running; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // A scheduler that has already exited is reaped here. Its id may then be reused, so pid_ is
    // cleared to keep Stop from signalling another process.
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      break;
    }
    running = std::filesystem::exists(socket) && RunCommand("lpstat -r").exit_code == 0;
  }
  if (!running) {
    // The logs lie in the folder that Stop deletes, so they are read first.
    const std::string why =
        "cupsd did not start: " + ReadFile(log) + ReadFile(dir_ / "log/error_log");
    Stop();
    return why;
  }
  // The default PDF to PostScript renderer turns the fonts into Type 3 glyphs without text;
  // through pdftocairo the printed PDF keeps its text for pdftotext.
  const CommandResult added = RunCommand("lpadmin -p '" + queue + "' -v cups-pdf:/ -E -P '" +
                                         kPdfPpd + "' -o pdftops-renderer-default=pdftocairo");
  if (added.exit_code != 0) {
    Stop();
    return "lpadmin could not add the queue: " + added.err;
  }
  return std::nullopt;
}

// Clearing pid_ and dir_ makes a repeated call do nothing, such as the destructor's after a failed
// Start. The scheduler is reaped before its folder is removed, so it no longer writes there.
void CupsPdfQueue::Stop() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  if (!dir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    dir_.clear();
    ::unsetenv("CUPS_SERVER");
  }
}

// Reads the Out setting of cups-pdf, as the backend expands it for this user.
std::filesystem::path CupsPdfQueue::OutputDir() const {
  const passwd* user = ::getpwuid(::geteuid());
  const std::string home = user != nullptr ? user->pw_dir : "";
  const std::string name = user != nullptr ? user->pw_name : "";
  std::string out = "${HOME}/PDF";
  std::smatch m;
  const std::string config = ReadFile(kPdfConfig);
  // Out must stand at the start of a line, so "#Out /x" does not match and the default stays. "Out
  // /srv/${USER}" gives "/srv/" and the user's name.
  if (std::regex_search(config, m, std::regex(R"((?:^|\n)Out[ \t]+([^\n]+))"))) out = m[1];
  out = std::regex_replace(out, std::regex(R"(\$\{HOME\})"), home);
  out = std::regex_replace(out, std::regex(R"(\$\{USER\})"), name);
  return out;
}

// A filter that fails stops the queue with the job still in it.
std::optional<std::string> CupsPdfQueue::WaitForJobs(std::chrono::seconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    const CommandResult jobs = RunCommand("lpstat -W not-completed -o '" + queue_ + "'");
    // An empty list counts only if lpstat succeeded; one that cannot reach the scheduler may print
    // nothing either.
    if (jobs.exit_code == 0 && jobs.out.empty()) return std::nullopt;
    // A stopped queue keeps its job, so without this check the loop would run until the timeout
    // and the error log would go unreported.
    if (RunCommand("lpstat -p '" + queue_ + "'").out.find("disabled") != std::string::npos)
      return "the queue stopped: " + ReadFile(dir_ / "log/error_log");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return std::string("the job did not finish in time");
}

}  // namespace sarovik::testing
