#!/usr/bin/env bash
# A typing limit limits typing only: QLineEdit::setMaxLength also cuts the text
# the program puts into the box, so a stored value would lose characters. Fails
# on any call of it under src/ (or the folder given) outside the typing
# limiter, naming each call; use setTypingLimit or liftLengthLimit instead.
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-src}"

if found=$(grep -rnE --include='*.cpp' --include='*.h' "setMaxLength[[:space:]]*\(" "$root" |
           grep -vE "^$root/ui/TypingLimiter\.cpp:"); then
  echo "$found"
  echo "A box is given a length limit beside the typing limiter (above); use setTypingLimit" \
       "or liftLengthLimit of src/ui/TypingLimiter.h, which leave program-set text whole." >&2
  exit 1
fi
exit 0
