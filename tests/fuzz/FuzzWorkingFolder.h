// SPDX-FileCopyrightText: 2026 The carrots developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace fuzzing {

// The score file lives in the working folder, so each input runs in a folder of the fuzz
// run's own, on a tmpfs where there is one (syncing to a disk would slow every input to a
// crawl), and the folder the fuzzer was started in is current again in between: relative
// corpus and artifact paths keep meaning what they meant.
class WorkingFolder {
 public:
  WorkingFolder() {
    started_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    path_ = base + "/carrots-fuzz-XXXXXX";
    if (started_ < 0 || mkdtemp(path_.data()) == nullptr) fail("no working folder");
  }
  ~WorkingFolder() {
    leave();
    unlink((path_ + "/file1.txt").c_str());
    rmdir(path_.c_str());
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  void enter() const {
    if (chdir(path_.c_str()) != 0) fail("cannot enter the working folder");
  }
  void leave() const {
    if (fchdir(started_) != 0) fail("cannot return to the folder the fuzzer started in");
  }

  // Ends the run as a crash that the fuzzer records, from the folder it started in.
  [[noreturn]] void fail(const char* what) const {
    if (started_ >= 0 && fchdir(started_) != 0) std::perror("fchdir");
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
  }

 private:
  int started_ = -1;
  std::string path_;
};

// The working folder entered for one input and left again afterwards.
class InWorkingFolder {
 public:
  explicit InWorkingFolder(const WorkingFolder& folder) : folder_(folder) { folder_.enter(); }
  ~InWorkingFolder() { folder_.leave(); }
  InWorkingFolder(const InWorkingFolder&) = delete;
  InWorkingFolder& operator=(const InWorkingFolder&) = delete;

 private:
  const WorkingFolder& folder_;
};

}  // namespace fuzzing
