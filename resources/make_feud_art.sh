#!/bin/sh
# Draws the two fills of the feuds wizard's heat bar (drawn stretched over a
# bar of up to 533 x 41 pixels): warm for any heat below 100, hot at 100.
# Needs ImageMagick 6.
set -eu
out=$(dirname "$0")/images
convert -size 41x533 gradient:'#ffd24a'-'#e0661c' -rotate 90 \
  \( -size 533x41 gradient:'#ffffff60'-'#00000040' \) -compose overlay -composite \
  -depth 8 -strip "$out/feud_warm.png"
convert -size 41x533 gradient:'#ff8a1c'-'#c80a0a' -rotate 90 \
  \( -size 533x41 gradient:'#ffffff60'-'#00000040' \) -compose overlay -composite \
  -depth 8 -strip "$out/feud_hot.png"
