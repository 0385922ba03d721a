"""What the checks of the build share: how they report what they found."""

import sys


def report(found, stamp=None):
    """Names each problem and fails; with none, touches `stamp`, which tells the build that the check has passed."""
    for problem in found:
        print(f"error: {problem}", file=sys.stderr)
    if found:
        sys.exit(1)
    if stamp:
        with open(stamp, "w", encoding="utf-8"):
            pass
