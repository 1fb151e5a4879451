// SPDX-License-Identifier: GPL-3.0-or-later
// without-unnamed-files COMMAND [ARGUMENTS...]: runs COMMAND where opening an unnamed file
// (O_TMPFILE) fails with EOPNOTSUPP, as on a file system that has none, so that tests see the
// writers' path for such file systems on any machine.

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#endif

#ifdef __NR_open
constexpr unsigned kOpen = __NR_open;
#else
constexpr unsigned kOpen = 0xffffffffu;
#endif

// The flag bit that tells O_TMPFILE from O_DIRECTORY.
constexpr unsigned kUnnamedBit = 020000000;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: without-unnamed-files COMMAND [ARGUMENTS...]\n");
    return 2;
  }
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 0, 9),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_STMT(BPF_JMP | BPF_JA | BPF_K, 2),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kOpen, 0, 4),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamedBit, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
    std::perror("without-unnamed-files: seccomp");
    return 125;
  }
  execvp(argv[1], argv + 1);
  std::perror("without-unnamed-files: exec");
  return 127;
}
