#!/bin/sh
# Draws the confirmation screen's two pictures (the page is 1000 x 721 pixels):
# the verified picture and the page that explains how to share a pack. The
# boxes sit where the screen puts its labels and link hot spots.
# Needs ImageMagick 6 and the DejaVu fonts.
set -eu
out=$(dirname "$0")/images
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
B=DejaVu-Sans-Bold
R=DejaVu-Sans

# A crowd in blue: blurred noise under a dark gradient.
convert -size 1000x721 -seed 7 xc: +noise Random -channel G -separate +channel \
  -blur 0x2 -level 35%,75% "$tmp/noise.png"
convert -size 1000x721 gradient:'#1a2f6e'-'#050d2b' "$tmp/grad.png"
convert "$tmp/grad.png" \( "$tmp/noise.png" -fill '#2b4aa8' -tint 100 \) \
  -compose soft-light -composite "$tmp/crowd.png"

# ---- verified ----
convert "$tmp/crowd.png" -fill '#00000050' -draw 'rectangle 0,0 1000,721' \
  -fill '#1f9d3a' -stroke white -strokewidth 6 -draw 'circle 500,120 500,30' \
  -fill none -stroke white -strokewidth 20 \
  -draw 'stroke-linecap round stroke-linejoin round polyline 458,122 488,152 546,90' \
  -quality 88 "$out/verified.jpg"

# ---- how to share ----
window() {  # x y w h title -> appends drawing options for a small window
  x=$1 y=$2 w=$3 h=$4
  printf '%s\n' -fill white -stroke '#8090b0' -strokewidth 2 \
    -draw "rectangle $x,$y $((x + w)),$((y + h))" \
    -stroke none -fill '#3a5bbf' -draw "rectangle $x,$y $((x + w)),$((y + 22))"
}
row() {  # x y selected
  if [ "$3" = 1 ]; then
    printf '%s\n' -fill '#3a6fe0' -draw "rectangle $(($1 + 4)),$(($2 - 2)) $(($1 + 241)),$(($2 + 20))"
  fi
  printf '%s\n' -fill '#f2c94c' -draw "rectangle $(($1 + 10)),$(($2 + 3)) $(($1 + 30)),$(($2 + 17))"
}
number() {  # cx cy
  printf '%s\n' -fill white -stroke '#3a5bbf' -strokewidth 4 -draw "circle $1,$2 $(($1 + 30)),$2"
}

IFS='
'
args=$(window 128 88 249 178; window 392 88 249 178; window 664 88 321 178
  row 128 118 0; row 128 142 1; row 128 166 0; row 128 190 0
  row 392 118 1
  number 64 177; number 64 376; number 64 560)
convert "$tmp/crowd.png" \
  -font $B -pointsize 34 -fill white -gravity north -annotate +0+22 'How to share your Data Pack' \
  -gravity northwest $args \
  -font $B -pointsize 30 -fill '#3a5bbf' -stroke none \
  -annotate +55+158 '1' -annotate +55+357 '2' -annotate +55+541 '3' \
  -font $R -pointsize 13 -fill white \
  -annotate +136+91 'Game folder' -annotate +400+91 'Data Packs' -annotate +672+91 'Your Data Pack' \
  -fill '#202020' -annotate +166+120 'Data' -fill white -annotate +166+144 'Data Packs' \
  -fill '#202020' -annotate +166+168 'Images' -annotate +166+192 'Saves' \
  -fill white -annotate +430+120 'Your Data Pack' \
  -fill '#f4f4f4' -stroke '#8090b0' -strokewidth 1 -draw 'rectangle 680,120 850,210' \
  -stroke none -fill '#202020' -annotate +692+128 'Open' -annotate +692+152 'Copy' \
  -fill '#3a6fe0' -draw 'rectangle 681,170 849,192' -fill white -annotate +692+174 'Send To  >' \
  -fill '#f4f4f4' -stroke '#8090b0' -draw 'rectangle 850,170 980,214' -stroke none \
  -fill '#202020' -pointsize 11 -annotate +856+176 'Compressed' -annotate +856+192 '(zipped) folder' \
  -fill '#f2c94c' -draw 'rectangle 880,224 910,254' -fill '#8a6d1e' -draw 'rectangle 892,224 898,254' \
  -fill '#202020' -pointsize 12 -annotate +760+234 'Your Data Pack.zip' \
  -fill '#0f7c8c' -stroke white -strokewidth 3 -draw 'roundrectangle 128,312 337,441 16,16' \
  -fill '#6b3fa0' -draw 'roundrectangle 360,312 569,441 16,16' \
  -fill '#b5562a' -draw 'roundrectangle 128,480 497,634 16,16' \
  -stroke none -fill white -font $B -pointsize 24 \
  -annotate +168+364 'File host 1' -annotate +400+364 'File host 2' -annotate +262+544 'Forum' \
  -fill '#ffffffc0' -draw 'polygon 232,420 246,400 260,420' -draw 'rectangle 241,420 251,432' \
  -draw 'polygon 464,420 478,400 492,420' -draw 'rectangle 473,420 483,432' \
  -draw 'roundrectangle 200,590 250,620 6,6' -draw 'polygon 210,620 220,620 205,632' \
  -draw 'roundrectangle 375,575 425,605 6,6' -draw 'polygon 410,605 418,605 422,617' \
  -quality 90 "$out/distribution.jpg"
