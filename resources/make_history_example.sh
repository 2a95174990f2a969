#!/bin/sh
# Draws the title histories screen's example (1008 x 444 pixels): an
# encyclopedia title-history table whose first four data rows are highlighted
# in full and the fifth not, with two notes under it. Invented names.
# Needs ImageMagick 6 and the DejaVu fonts.
set -eu
out=$(dirname "$0")/images/history_example.jpg
B=DejaVu-Sans-Bold
R=DejaVu-Sans
cols="8 48 228 368 508 668 728 788 948"
heads="No.|Champion|Date|Event|Location|Reign|Days|Notes|Ref."
rows="1|Rex Halloran|March 4, 1998|Frost Fight|Dayton, Ohio|1|119|Won the final.|[3]
2|Dorian Pike|October 12, 1998|Fall Fury|Erie, Pennsylvania|1|231||[6]
3|The Iron Vultures|June 2, 1999|Spring Siege|Akron, Ohio|1|172||[7]
4|Lou Varga|November 20, 1999|Night Raid|Toledo, Ohio|1|44||[8]
5|Moss Tate|January 3, 2000|Cold Front|Canton, Ohio|1|42||[9]"
set -- -size 1008x444 xc:white -stroke '#a2a9b1' -strokewidth 1 -fill '#eaecf0' \
  -draw 'rectangle 4,8 1003,40'
y=40
n=0
echo "$rows" > /tmp/history_rows.$$
while IFS= read -r line; do
  n=$((n + 1))
  if [ $n -le 4 ]; then fill='#3367d6'; ink=white; else fill='#f8f9fa'; ink='#202122'; fi
  set -- "$@" -stroke '#a2a9b1' -fill "$fill" -draw "rectangle 4,$y 1003,$((y + 36))"
  i=0
  for x in $cols; do
    i=$((i + 1))
    cell=$(printf '%s' "$line" | cut -d'|' -f$i)
    [ -n "$cell" ] && set -- "$@" -stroke none -fill "$ink" -font $R -pointsize 13 \
      -annotate +$((x + 4))+$((y + 23)) "$cell"
  done
  y=$((y + 36))
done < /tmp/history_rows.$$
rm -f /tmp/history_rows.$$
i=0
for x in $cols; do
  i=$((i + 1))
  cell=$(printf '%s' "$heads" | cut -d'|' -f$i)
  set -- "$@" -stroke none -fill '#202122' -font $B -pointsize 13 -annotate +$((x + 4))+30 "$cell"
done
set -- "$@" -fill '#1a1a40' -font $B -pointsize 24 \
  -annotate +20+300 '- Do not include the header row (No. / Champion / Date ...)' \
  -annotate +20+350 '- Make sure the rows you want are highlighted in full,' \
  -annotate +44+385 'from the first cell to the last'
convert "$@" -quality 88 "$out"
