#!/usr/bin/env bash
# The recorder as a command, and a picture from another maker's encoder.
# shellcheck source=tests/shell_checks.sh
source "$(dirname "$0")/shell_checks.sh"
record=$build/tools/record

pictures_of() {
    "$record" "$@" | pamfile -allimages | grep -c 'PPM raw, 320 by 200  maxval 255'
}
expect "a run cut short" "$(pictures_of morph --refreshes 5)" 5
expect "a whole run has one picture more" "$(pictures_of waves --key 5:27)" 7
expect "no pictures" "$(status_of "$record" waves --key 5:27 --no-pictures) $(wc -c <out)" "0 0"
expect "a full disk" "$("$record" waves >/dev/full 2>err || echo $?)" 1

while read -ra arguments; do
    expect "usage for '${arguments[*]}'" \
        "$(status_of "$record" "${arguments[@]}") $(wc -c <out) $(cut -c1-13 err)" "2 0 usage: record"
done <<END

nonesuch
morph --loud
morph --refreshes
morph --refreshes -1
morph --refreshes 5x
morph --refreshes 99999999999
morph --driver 12
morph --driver 255:0
morph --driver 1:64
morph --key 5
morph --key 5:256
morph --key 5:0,72,1
morph --mouse 5:1,2
morph --mouse 5:1,2,2
morph --stop
END

le32() {
    local shift
    for shift in 0 8 16 24; do printf '%b' "\\x$(printf %02x $(($1 >> shift & 255)))"; done
}

# The working directory comes first, so this archive replaces the shipped one. Netpbm encodes the
# title picture upside down, and the program must end on just that.
last_picture() {
    "$record" glint --key 0:27 | tail -c 192015
}
last_picture >shipped.ppm
size=$(stat -c %s "$build/tools/dulm3.dta")
script_bytes=5600  # the picture follows the flight's script, and a directory of two follows it
head -c $((size - 46)) "$build/tools/dulm3.dta" | tail -c +$((script_bytes + 1)) >ours.pcx
{ printf 'P6 256 1 255\n' && tail -c 768 ours.pcx; } >palette.ppm
pcxtoppm ours.pcx | pamflip -topbottom | ppmtopcx -8bit -quiet -palette palette.ppm >theirs.pcx
size=$(stat -c %s theirs.pcx)
{ cat theirs.pcx && printf '\1\0statdulm.pcc' && le32 0 && le32 "$size" && le32 "$size"; } >dulm3.dta
expect "netpbm's picture" "$(last_picture | cksum)" "$(pamflip -topbottom shipped.ppm | cksum)"

truncate -s -1 dulm3.dta
expect "a damaged archive" "$(status_of "$record" glint --key 0:27) $(cat err)" \
    "1 zORVA loader: dulm3.dta corrupted..."
