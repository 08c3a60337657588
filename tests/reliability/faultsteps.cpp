// Preloaded into a program under test: counts the file-system steps that make a change
// durable or visible (rename, link, unlink, truncate, fsync) and, at the step that
// CUMULET_FAULT_AT names (1 for the first), kills the program with SIGKILL before the step
// (CUMULET_FAULT_MODE=kill, the default) or lets the step fail with EIO (fail). Every step is
// counted whoever makes it: the program's own code, Qt's and the database engine's. The step
// that was hit is written to standard error, so that a test knows its run reached it.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

long counted = 0;

// 0 to go on, -1 when the step is to fail.
int step(const char* name) {
    static const char* const at = std::getenv("CUMULET_FAULT_AT");
    if (!at)
        return 0;
    if (++counted != std::atol(at))
        return 0;
    const char* mode = std::getenv("CUMULET_FAULT_MODE");
    const bool fail = mode && std::strcmp(mode, "fail") == 0;
    char line[96];
    const int length = std::snprintf(line, sizeof line, "fault step %ld: %s %s\n", counted, name,
                                     fail ? "fails" : "kills");
    if (length > 0)
        (void)!::write(2, line, static_cast<size_t>(length));
    if (!fail)
        ::raise(SIGKILL);
    errno = EIO;
    return -1;
}

template <typename F> F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return step("rename") ? -1 : real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return step("renameat") ? -1 : real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept {
    static const auto real =
        next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return step("renameat2") ? -1 : real(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) noexcept {
    static const auto real = next<int (*)(const char*, const char*)>("link");
    return step("link") ? -1 : real(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) noexcept {
    static const auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    return step("linkat") ? -1 : real(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) noexcept {
    static const auto real = next<int (*)(const char*)>("unlink");
    return step("unlink") ? -1 : real(path);
}

int unlinkat(int dir, const char* path, int flags) noexcept {
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    return step("unlinkat") ? -1 : real(dir, path, flags);
}

int ftruncate(int fd, off_t length) noexcept {
    static const auto real = next<int (*)(int, off_t)>("ftruncate");
    return step("ftruncate") ? -1 : real(fd, length);
}

int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    return step("fsync") ? -1 : real(fd);
}

int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    return step("fdatasync") ? -1 : real(fd);
}

} // extern "C"
