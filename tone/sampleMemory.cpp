// SPDX-License-Identifier: GPL-3.0-or-later
#include "sampleMemory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace tone {

namespace {

// Maps private anonymous pages for the audio buffers and unmaps them on destruction; a failed
// mapping is kept as a null base.
std::size_t roundUpToPages(std::size_t bytes)
{
    const long page = sysconf(_SC_PAGESIZE);
    const std::size_t pageSize = page > 0 ? std::size_t(page) : 4096;
    // With 16384-byte pages 32768 stays 32768; with 65536-byte pages it becomes 65536.
    return (bytes + pageSize - 1) / pageSize * pageSize;
}

void *mapReadWrite(std::size_t size)
{
    void *base = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return base == MAP_FAILED ? nullptr : base;
}

} // namespace

// size_ is declared before base_, so it is already set when the mapping needs it.
SampleMemory::SampleMemory()
    : size_(roundUpToPages(kBytes))
    , base_(mapReadWrite(size_))
{
}

SampleMemory::~SampleMemory()
{
    if (base_)
        munmap(base_, size_);
}

} // namespace tone
