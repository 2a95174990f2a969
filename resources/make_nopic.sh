#!/bin/sh
# Draws NoPic, the placeholder of every picture box without a picture:
# 200 x 200 grey with CLICK, TO and ADD in white capitals on three lines.
# Needs ImageMagick 6 and the DejaVu fonts.
set -eu
out=$(dirname "$0")/images
convert -size 200x200 xc:'#808080' -font DejaVu-Sans-Bold -pointsize 34 -fill white \
  -gravity center -interline-spacing 6 -annotate +0+0 'CLICK\nTO\nADD' \
  -strip -depth 8 -define png:color-type=2 "$out/nopic.png"
