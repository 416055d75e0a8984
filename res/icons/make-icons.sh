#!/usr/bin/env bash
# Draws the toolbar images and the application icon with ImageMagick's drawing primitives.
# The PNG files are committed; run this again only after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")"

outline='#1c3f73'

draw() {  # name size primitives...
  local name=$1 size=$2
  shift 2
  convert -size "${size}x${size}" xc:none "$@" -strip -define png:exclude-chunks=date,time "PNG32:${name}.png"
}

# A sheet of paper with a folded corner.
draw new-file 16 -fill white -stroke "$outline" \
  -draw 'polygon 3,1 10,1 13,4 13,14 3,14' -fill '#dde6f2' -draw 'polygon 10,1 10,4 13,4'
# An open folder.
draw open-file 16 -fill '#e8b84a' -stroke '#7a5a12' \
  -draw 'polygon 1,3 6,3 7,5 14,5 14,13 1,13' -fill '#f6d77e' -draw 'polygon 3,7 15,7 13,13 1,13'
# A floppy disk: shutter above, label below.
draw save 16 -fill "$outline" -stroke "$outline" -draw 'rectangle 1,1 14,14' \
  -fill '#c9d3de' -stroke none -draw 'rectangle 4,1 11,5' -fill "$outline" -draw 'rectangle 9,2 10,4' \
  -fill white -draw 'rectangle 3,8 12,14'
# The disk again with a pen across it: save under another name.
draw save-as 16 -fill "$outline" -stroke "$outline" -draw 'rectangle 1,1 12,12' \
  -fill '#c9d3de' -stroke none -draw 'rectangle 3,1 9,4' -fill white -draw 'rectangle 3,7 10,12' \
  -stroke '#b03a2e' -strokewidth 2 -draw 'line 8,14 14,8'
# A clipboard holding a sheet.
draw paste 16 -fill '#a0703c' -stroke '#5c3d1a' -draw 'rectangle 2,2 13,14' \
  -fill white -stroke none -draw 'rectangle 4,4 11,13' -fill '#7d7d7d' -draw 'rectangle 5,1 10,3' \
  -fill "$outline" -draw 'rectangle 5,6 10,6' -draw 'rectangle 5,8 10,8' -draw 'rectangle 5,10 9,10'
# A form with a title bar and two fields.
draw properties 16 -fill white -stroke "$outline" -draw 'rectangle 1,2 14,13' \
  -fill "$outline" -stroke none -draw 'rectangle 1,2 14,4' -fill '#9aa8b8' \
  -draw 'rectangle 3,6 5,7' -draw 'rectangle 7,6 12,7' -draw 'rectangle 3,9 5,10' -draw 'rectangle 7,9 12,10'
# The three drawing tools.
draw rectangle 16 -fill '#cfe3ff' -stroke "$outline" -draw 'rectangle 2,3 13,12'
draw circle 16 -fill '#cfe3ff' -stroke "$outline" -draw 'ellipse 7.5,7.5 6,6 0,360'
draw polygon 16 -fill '#cfe3ff' -stroke "$outline" -draw 'polygon 2,5 8,1 14,6 11,14 4,12'
# Help: a question mark in a blue disc.
draw question 16 -fill '#2f6fbf' -stroke "$outline" -draw 'ellipse 7.5,7.5 7,7 0,360' \
  -fill white -stroke none -font DejaVu-Sans-Bold -pointsize 12 -gravity center -annotate +0+0 '?'
# A framed landscape: sky, sun and a hill.
draw picture 16 -fill '#bfe0ff' -stroke "$outline" -draw 'rectangle 1,2 14,13' \
  -fill '#f2c530' -stroke none -draw 'ellipse 10,5 2,2 0,360' \
  -fill '#4f9a3a' -draw 'polygon 2,12 6,7 9,10 11,8 13,12'

# The application icon: a picture with two areas marked over it.
for size in 48 64 128; do
  s=$(( size ))
  draw "zonewright-$size" "$s" -fill '#bfe0ff' -stroke "$outline" -strokewidth "$(( s / 24 ))" \
    -draw "roundrectangle $(( s/16 )),$(( s/8 )) $(( s - s/16 - 1 )),$(( s - s/8 - 1 )) $(( s/16 )),$(( s/16 ))" \
    -fill '#4f9a3a' -stroke none -draw "polygon $(( s/16 + 1 )),$(( s - s/8 - 2 )) $(( s*3/8 )),$(( s/2 )) $(( s*5/8 )),$(( s*3/4 )) $(( s*3/4 )),$(( s*5/8 )) $(( s - s/16 - 2 )),$(( s - s/8 - 2 ))" \
    -fill '#f2c53080' -stroke '#b03a2e' -strokewidth "$(( s / 32 + 1 ))" \
    -draw "rectangle $(( s/6 )),$(( s/4 )) $(( s/2 )),$(( s/2 ))" \
    -fill '#ffffff60' -draw "ellipse $(( s*2/3 )),$(( s*3/8 )) $(( s/6 )),$(( s/6 )) 0,360"
done
cp zonewright-64.png zonewright.png
