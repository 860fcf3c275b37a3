// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the lab keeps what must outlive one run on a display: a folder of
// its own in the user's runtime folder, $XDG_RUNTIME_DIR/interference.
//
// The folder is used only when it is the user's own, of mode 0700 and no
// symlink: in a folder others can write, files the lab opens could be turned
// against it. Inside it nothing is opened through a symlink, files are made
// with O_EXCL and mode 0600, only regular files are read (a FIFO never holds
// the lab up), and a file is replaced whole through a temporary one.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class RuntimeFolder {
public:
    // Whether a folder that cannot be used is said on stderr (once per
    // program: the first folder opened says it).
    enum class Say { Once, Nothing };

    // Opens the folder, making it if need be.
    explicit RuntimeFolder(Say say = Say::Once);
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;

    bool usable() const { return folder_ != -1; }

    // The file's text: a regular file of at most `limit` bytes; else empty.
    std::optional<std::string> read(const std::string &name, std::size_t limit) const;
    // Writes the text under a temporary name and renames it over `name`.
    bool replace(const std::string &name, std::string_view text) const;
    bool remove(const std::string &name) const;
    // A regular file opened to read and write, made if need be; the caller
    // closes it. -1 when it cannot be.
    int openLockFile(const std::string &name) const;

    // While it lives, no other lab or watchdog changes the folder's records,
    // so a record read is still the one removed. Waits up to a second for a
    // holder; held() false then.
    class Hold {
    public:
        explicit Hold(const RuntimeFolder &folder);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
        bool held() const { return held_; }

    private:
        int folder_;
        bool held_ = false;
    };

private:
    int folder_ = -1;
};

// The Wayland display alone as a file-name part ("wayland-0"); empty when
// WAYLAND_DISPLAY is not set. X11 displays are named by their server
// (x11LabLock.h).
std::string waylandDisplayKey();

// A text made safe as a file-name part: letters, digits, '.' and '-' kept,
// the rest '_', at most 40 characters.
std::string fileNamePart(std::string_view text);

} // namespace platform
