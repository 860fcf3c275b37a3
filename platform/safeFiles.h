// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files in folders that may be anyone's: a class's shared folder, a report
// folder all pupils can write, or a data folder someone planted a link in.
// A read takes only a regular file of bounded size and never follows a
// link or waits on a FIFO; a write makes a new file and never replaces or
// follows what is already there. Every step is checked; errno is kept for
// the message.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct ReadResult {
    enum class Status {
        Ok,
        Missing,    // nothing at the path
        NotRegular, // a link, FIFO, device or folder: left alone, unread
        TooLarge,   // a regular file over the cap: left unread
        Failed,     // the read itself failed (error holds errno)
    };
    Status status = Status::Failed;
    std::string bytes;
    int error = 0;
};

// Reads the file at path whole if it is a regular file of at most maxBytes.
ReadResult readRegularFile(const std::string &path, std::size_t maxBytes);

struct PublishResult {
    bool ok = false;
    std::string fileName; // the name the file got in the folder
    int error = 0;        // errno of the step that failed
};

// Writes bytes as a new file in folder, named stem + extension, or
// stem + " (2)" + extension and so on when that name is taken. The file
// appears whole or not at all; what was there before is never touched.
PublishResult publishNewFile(const std::string &folder, const std::string &stem, const std::string &extension,
                             std::string_view bytes);

} // namespace platform
