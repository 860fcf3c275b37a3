# SPDX-License-Identifier: GPL-3.0-or-later
"""The variables that name the private test servers, for Python tests: from
the environment, else as CTest's service fixtures (scripts/test-service.sh)
wrote them into INTERFERENCE_TEST_SERVICES; as serviceVariable() in
realService.h does for the C++ tests; a value from a fixture goes into the
environment too."""

import os
import pathlib


def service_variable(name):
    if name in os.environ:
        return os.environ[name]
    folder = pathlib.Path(os.environ.get("INTERFERENCE_TEST_SERVICES", ""))
    if not folder.name:
        return ""
    for env in sorted(folder.glob("*.env")):
        for line in env.read_text().splitlines():
            key, _, value = line.partition("=")
            if key == name:
                # The programs the test starts reach the same server.
                os.environ[name] = value
                return value
    return ""
