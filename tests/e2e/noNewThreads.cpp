// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program, refuses it every new thread, as a system out of
// threads or memory would.

#include <cerrno>
#include <pthread.h>

extern "C" int pthread_create(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *)
{
    return EAGAIN;
}
