// SPDX-License-Identifier: GPL-3.0-or-later
// A read that takes only what it can finish: the file is opened without
// following a link and without waiting on a FIFO, checked to be a regular
// file, and read no further than the cap, however much it grows meanwhile.

#include "safeFiles.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

ReadResult readRegularFile(const std::string &path, std::size_t maxBytes)
{
    using Status = ReadResult::Status;
    ReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        // ELOOP: the name is a link.
        result.status = errno == ENOENT ? Status::Missing : errno == ELOOP ? Status::NotRegular : Status::Failed;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = errno;
        result.status = Status::Failed;
    } else if (!S_ISREG(info.st_mode)) {
        result.status = Status::NotRegular;
    } else if (std::size_t(info.st_size) > maxBytes) {
        result.status = Status::TooLarge;
    } else {
        result.status = Status::Ok;
        result.bytes.resize(std::size_t(info.st_size));
        std::size_t done = 0;
        for (;;) {
            // One byte beyond the cap tells a file that grew past it.
            if (done == result.bytes.size())
                result.bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(done * 2, 4096)));
            const ssize_t got = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.error = errno;
                result.status = Status::Failed;
                break;
            }
            if (got == 0)
                break;
            done += std::size_t(got);
            if (done > maxBytes) {
                result.status = Status::TooLarge;
                break;
            }
        }
        result.bytes.resize(result.status == Status::Ok ? done : 0);
    }
    ::close(fd);
    return result;
}

} // namespace platform
