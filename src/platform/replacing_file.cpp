#include "platform/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

TReplacingFile::TReplacingFile(const std::string& target, TLinks links) : target_(target) {
    struct stat own {};
    // A replaced link takes nothing over from the file it names, not even its permissions.
    const bool replaceLink =
        links == TLinks::Replace && lstat(target.c_str(), &own) == 0 && S_ISLNK(own.st_mode);
    if (char* real = replaceLink ? nullptr : realpath(target.c_str(), nullptr)) {
        target_ = real;
        std::free(real);
    }
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = target_ + ".tmp" + std::to_string(getpid()) + "_" +
                                 std::to_string(counter.fetch_add(1));
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return;
        }
        // The new file keeps the permissions and, where allowed, the owner of the old one.
        struct stat st {};
        if (!replaceLink && stat(target_.c_str(), &st) == 0) {
            if (fchown(fd, st.st_uid, st.st_gid) != 0) {
                // Only root may hand a file to another owner; the permissions still follow.
            }
            fchmod(fd, st.st_mode & 07777);
        }
        close(fd);
        tempPath_ = path;
        return;
    }
}

TReplacingFile::~TReplacingFile() {
    if (Created() && !committed_) {
        unlink(tempPath_.c_str());
    }
}

bool TReplacingFile::Commit() {
    if (!Created() || committed_) {
        return false;
    }
    const int fd = open(tempPath_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    committed_ = ok && rename(tempPath_.c_str(), target_.c_str()) == 0;
    return committed_;
}
