#pragma once
// An `umbral` process of its own, for what only a whole process shows: its standard output and
// error, its exit status, its answer to signals.
#include <string>
#include <sys/types.h>
#include <vector>

namespace test {

class UmbralProcess {
  public:
    // Starts build/<preset>/umbral with `args`, in this process's environment minus `unset`.
    explicit UmbralProcess(const std::vector<std::string>& args, const std::vector<std::string>& unset = {});
    ~UmbralProcess(); // a process still running is killed
    UmbralProcess(const UmbralProcess&) = delete;
    UmbralProcess& operator=(const UmbralProcess&) = delete;

    // Reads its output until a line that starts with `prefix`; false if the output ends first.
    bool waitForLine(const std::string& prefix);
    void signal(int signal) const;
    // Reads the rest of its output and waits for it to end: the exit status, or 1000 + the number
    // of the signal that killed it.
    int finish();

    const std::string& out() const { return out_; }
    const std::string& err() const { return err_; }

  private:
    bool readSome(); // false once both outputs are closed

    pid_t pid_ = -1;
    int outFd_ = -1, errFd_ = -1;
    std::size_t lineStart_ = 0; // where waitForLine looks next in out_
    std::string out_, err_;
};

} // namespace test
