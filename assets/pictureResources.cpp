// SPDX-License-Identifier: GPL-3.0-or-later
// The library's one source file; the pictures themselves are compiled in
// as Qt resources.
#include "pictureResources.h"
